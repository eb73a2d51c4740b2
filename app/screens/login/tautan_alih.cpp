/*
 * A hover link drawn right-aligned: the darker accent while hovered, the deep accent otherwise.
 * Its width is fixed to its text.
 */
#include "screens/login/tautan_alih.h"

#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QPainter>

#include <cmath>

namespace {
kit::Gaya gayaTautan(bool sorot)
{
    return kit::t(11, 600, sorot ? kit::aksenGelap() : kit::aksenTua());
}
} // namespace

TautanAlih::TautanAlih(QString teks, Aksi saatTekan, QWidget* parent)
    : SorotTeks(std::move(teks), std::move(saatTekan), parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QSize TautanAlih::sizeHint() const
{
    // Width is the text's measured width rounded up plus 4 pixels; height is one line of the link
    // style.
    return {int(std::ceil(Teks::lebarTeks(teks(), gayaTautan(false)))) + 4, int(std::ceil(gayaTautan(false).tinggiBaris()))};
}

void TautanAlih::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Teks::lukis(p, QRectF(rect()), teks(), gayaTautan(sorot()), Qt::AlignRight, false);
}
