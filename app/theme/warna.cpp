/*
 * Builds text styles: buat turns a font family, a size and Opsi into a QFont, and keeps the
 * colour, the requested size and the line-height multiple beside it. t and mono differ only in the
 * family they pass.
 */
#include "theme/warna.h"

#include "utils/bulat.h"

#include <QFontMetricsF>

#include <algorithm>

namespace warna {

namespace {

GayaTeks buat(const char* keluarga, double ukuran, const Opsi& o)
{
    QFont f(QString::fromLatin1(keluarga));
    // The pixel size is rounded and kept at least 1; GayaTeks still keeps the unrounded size.
    f.setPixelSize(std::max<int>(1, static_cast<int>(bulat::utuh(ukuran))));
    // The weight is clamped to 1..1000 before the cast to QFont::Weight.
    f.setWeight(static_cast<QFont::Weight>(std::clamp(o.w, 1, 1000)));
    if (o.jarak)
        f.setLetterSpacing(QFont::AbsoluteSpacing, *o.jarak);
    f.setUnderline(o.dekor == Dekor::garisBawah);
    f.setStrikeOut(o.dekor == Dekor::coret);
    return GayaTeks{f, o.c, ukuran, o.tinggi};
}

} // namespace

double GayaTeks::tinggiBaris() const
{
    // Example: tinggi 1.5 at ukuran 13 gives 19.5 px; without a multiple, the font's metrics
    // height is used.
    if (tinggi)
        return *tinggi * ukuran;
    return QFontMetricsF(font).height();
}

GayaTeks t(double ukuran, const Opsi& o) { return buat(keluargaSans, ukuran, o); }

GayaTeks mono(double ukuran, const Opsi& o) { return buat(keluargaMono, ukuran, o); }

} // namespace warna
