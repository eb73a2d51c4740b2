#pragma once
// The kit's shorthand over the theme: t(size, weight, colour) and
// mono(size, weight, colour) text styles, and the accent colours of the
// active palette, read at every paint.
#include "theme/tema.h"
#include "theme/warna.h"

#include <QColor>

#include <optional>

namespace kit {

using Gaya = warna::GayaTeks;

inline QColor rgba(QRgb argb) { return QColor::fromRgba(argb); }

inline Gaya t(double ukuran, int tebal = 400, QColor c = rgba(warna::teks),
    std::optional<double> jarak = std::nullopt)
{
    return warna::t(ukuran, {.c = c, .w = tebal, .jarak = jarak, .tinggi = std::nullopt, .dekor = warna::Dekor::tidak});
}

inline Gaya mono(double ukuran, int tebal = 400, QColor c = rgba(warna::teks),
    std::optional<double> jarak = std::nullopt)
{
    return warna::mono(ukuran, {.c = c, .w = tebal, .jarak = jarak, .tinggi = std::nullopt, .dekor = warna::Dekor::tidak});
}

inline Gaya denganWarna(Gaya g, QColor c)
{
    g.c = c;
    return g;
}

inline Gaya denganTinggi(Gaya g, double tinggi)
{
    g.tinggi = tinggi;
    return g;
}

inline QColor aksen() { return W::aksen(); }
inline QColor aksenTua() { return W::aksenTua(); }
inline QColor aksenGelap() { return W::aksenGelap(); }
inline QColor aksenPucat() { return W::aksenPucat(); }
inline QColor aksenMuda() { return W::aksenMuda(); }
inline QColor aksenMati() { return W::aksenMati(); }

// c mixed toward white by the fraction t.
inline QColor campurPutih(QColor c, double t)
{
    return Palet::campurPutih(c, t);
}
// c with its opacity multiplied by f.
inline QColor redup(QColor c, double f)
{
    c.setAlphaF(c.alphaF() * f);
    return c;
}

} // namespace kit
