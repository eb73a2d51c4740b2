/*
 * Paints a text whose colour comes from one of two sources, chosen by the hover flag. The three
 * presets differ only in font, colour sources, alignment and cursor. The sources are functions
 * called at paint time, so the colour is read again on each paint.
 */
#include "widgets/tautan.h"

#include "theme/warna_tetap.h"
#include "widgets/ringkas.h"

#include <QPainter>

#include <cmath>

TeksSorot::TeksSorot(QString teks, kit::Gaya gaya, SumberWarna warna, SumberWarna warnaSorot,
    Aksi saatTekan, Qt::Alignment rata, QWidget* parent)
    : Sorot(parent), _teks(std::move(teks)), _gaya(std::move(gaya)), _warna(std::move(warna)),
      _warnaSorot(std::move(warnaSorot)), _rata(rata)
{
    aturSaatTekan(std::move(saatTekan));
    // Maximum width with a zero minimum lets a layout narrow the widget below its text's width but
    // never widen it.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

QSize TeksSorot::sizeHint() const
{
    // Rounding up keeps the hint no smaller than the measured text.
    return {int(std::ceil(Teks::lebarTeks(_teks, _gaya))), int(std::ceil(Teks::tinggiBaris(_gaya)))};
}

void TeksSorot::aturTeks(const QString& teks)
{
    if (teks == _teks)
        return;
    _teks = teks;
    // The size hint depends on the text, so the layout must ask again, and the widget repaints.
    updateGeometry();
    update();
}

QSize TeksSorot::minimumSizeHint() const { return {0, sizeHint().height()}; }

void TeksSorot::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    Teks::lukis(p, QRectF(rect()), _teks, kit::denganWarna(_gaya, warnaSekarang()), _rata);
}

Tautan::Tautan(const QString& teks, Aksi saatTekan, Qt::Alignment rata, QWidget* parent)
    : TeksSorot(
          teks, kit::t(12, 600), kit::aksenTua, [] { return kit::rgba(warna::teksBatal); },
          std::move(saatTekan), rata, parent)
{
    // Only this preset sets the pointing-hand cursor.
    setCursor(Qt::PointingHandCursor);
}

TautanKecil::TautanKecil(const QString& teks, Aksi saatTekan, double ukuran, QWidget* parent)
    : TeksSorot(teks, kit::t(ukuran, 600), kit::aksenTua, kit::aksenGelap, std::move(saatTekan),
          Qt::AlignLeft, parent)
{
}

TandaHapus::TandaHapus(Aksi saatTekan, double ukuran, QWidget* parent)
    : TeksSorot(
          QStringLiteral("×"), kit::t(ukuran), [] { return kit::rgba(warna::samar); },
          [] { return kit::rgba(warna::galat); }, std::move(saatTekan), Qt::AlignHCenter, parent)
{
}
