#include "widgets/tukar_widget.h"

#include <QLayout>
#include <QWidget>

void tukarWidget(QLayout* l, QWidget* lama, QWidget* baru)
{
    // replaceWidget hands the old item over to the caller.
    if (QLayoutItem* item = l->replaceWidget(lama, baru))
        delete item;
    else
        l->addWidget(baru);
    lama->hide();
    lama->deleteLater();
}
