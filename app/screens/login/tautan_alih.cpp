#include "screens/login/tautan_alih.h"

#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QPainter>

#include <cmath>

namespace {
kit::Gaya gayaTautanAlih(bool sorot)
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
    return {int(std::ceil(Teks::lebarTeks(teks(), gayaTautanAlih(false)))) + 4, int(std::ceil(gayaTautanAlih(false).tinggiBaris()))};
}

void TautanAlih::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Teks::lukis(p, QRectF(rect()), teks(), gayaTautanAlih(sorot()), Qt::AlignRight, false);
}
