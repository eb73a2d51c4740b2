#include "widgets/teks_potong.h"

#include <QPaintDevice>
#include <QPainter>
#include <QWidget>

namespace teks_potong {

namespace {

Pendengar& pendengar()
{
    static Pendengar p;
    return p;
}

} // namespace

void dengarkan(Pendengar p) { pendengar() = std::move(p); }

void lapor(const QPainter& p, const QString& teks, double perlu, double ada)
{
    const Pendengar& dengar = pendengar();
    if (!dengar)
        return;
    // A widget's painter names the widget even while it paints into a grab.
    QPaintDevice* d = p.device();
    const QWidget* tempat = d && d->devType() == QInternal::Widget ? static_cast<QWidget*>(d) : nullptr;
    dengar(tempat, teks, perlu, ada);
}

} // namespace teks_potong
