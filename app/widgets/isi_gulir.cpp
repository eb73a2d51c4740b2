#include "widgets/isi_gulir.h"

#include <QLayout>

IsiGulir::IsiGulir(QWidget* parent) : QWidget(parent)
{
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

QSize IsiGulir::minimumSizeHint() const
{
    // The width its layout needs; the height follows the width given.
    const QSize min = QWidget::minimumSizeHint();
    return {min.width(), 0};
}
