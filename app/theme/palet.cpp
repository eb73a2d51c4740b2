/*
 * Builds accent colour families from one colour: gelapkan lowers HSL lightness to make darker
 * shades, and campurPutih blends toward white to make pale tints. Both round through bulat::utuh
 * and clamp each channel to 0..255. dari composes them in Palet's field order. merah returns a
 * fixed red family that is built once and handed out by reference.
 */
#include "theme/palet.h"

#include "utils/bulat.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns a 0..1 channel into a byte: it scales by 255, rounds with bulat::utuh, then clamps to
// 0..255, so a float result a hair outside 0..1 still gives a valid channel.
int keByte(double v) { return static_cast<int>(std::clamp<qint64>(bulat::utuh(v * 255.0), 0, 255)); }

} // namespace

QColor Palet::gelapkan(QColor c, double t)
{
    // HSL in doubles, so the result does not depend on QColor's 16-bit
    // internal precision.
    const double r = c.red() / 255.0, g = c.green() / 255.0, b = c.blue() / 255.0;
    const double maks = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double kroma = maks - min;
    double hue = 0.0;
    // A grey has kroma 0, so its hue stays 0 and its saturation comes out 0 below, and a grey
    // darkens to a grey.
    if (kroma > 0.0) {
        if (maks == r)
            hue = 60.0 * std::fmod((g - b) / kroma, 6.0);
        else if (maks == g)
            hue = 60.0 * ((b - r) / kroma + 2.0);
        else
            hue = 60.0 * ((r - g) / kroma + 4.0);
    }
    // fmod keeps the sign of its dividend, so a red-dominant colour with blue above green gives a
    // negative hue; adding 360 brings it back into 0..360.
    if (hue < 0.0)
        hue += 360.0;
    const double terang = (maks + min) / 2.0;
    // At lightness 0 or 1 the divisor 1 - |2L - 1| is 0, so saturation is set to 0 there instead
    // of dividing by zero.
    const double satur = (terang == 0.0 || terang == 1.0) ? 0.0 : kroma / (1.0 - std::abs(2.0 * terang - 1.0));

    // Example: lightness 0.5 with t 0.10 gives 0.40; a t larger than the lightness clamps to 0 and
    // yields black.
    const double l = std::clamp(terang - t, 0.0, 1.0);
    const double k = (1.0 - std::abs(2.0 * l - 1.0)) * std::clamp(satur, 0.0, 1.0);
    const double x = k * (1.0 - std::abs(std::fmod(hue / 60.0, 2.0) - 1.0));
    const double m = l - k / 2.0;
    double rr = 0, gg = 0, bb = 0;
    // Picks the 60-degree hue sector to place kroma and x; the m added afterwards lifts all three
    // channels to the target lightness.
    if (hue < 60)
        rr = k, gg = x;
    else if (hue < 120)
        rr = x, gg = k;
    else if (hue < 180)
        gg = k, bb = x;
    else if (hue < 240)
        gg = x, bb = k;
    else if (hue < 300)
        rr = x, bb = k;
    else
        rr = k, bb = x;
    return QColor(keByte(rr + m), keByte(gg + m), keByte(bb + m), c.alpha());
}

QColor Palet::campurPutih(QColor c, double t)
{
    // Each channel moves the fraction t of its distance to 255. For example, 200 with t 0.5 gives
    // 227.5 before rounding. Alpha is blended the same way, so a translucent colour also becomes
    // more opaque.
    auto ke = [t](int ch) { return static_cast<int>(std::clamp<qint64>(bulat::utuh(ch + (255 - ch) * t), 0, 255)); };
    return QColor(ke(c.red()), ke(c.green()), ke(c.blue()), ke(c.alpha()));
}

Palet Palet::dari(QColor aksen)
{
    // The arguments fill Palet's fields by position, so they must follow its declaration order:
    // aksen, aksenTua, aksenGelap, aksenPucat, aksenMuda, aksenBingkai, aksenSamar, aksenMati,
    // aksenPekat.
    return Palet{
        aksen,
        gelapkan(aksen, 0.04),
        gelapkan(aksen, 0.10),
        campurPutih(aksen, 0.92),
        campurPutih(aksen, 0.85),
        campurPutih(aksen, 0.77),
        campurPutih(aksen, 0.97),
        campurPutih(aksen, 0.65),
        gelapkan(aksen, 0.30),
    };
}

const Palet& Palet::merah()
{
    // Hand-set values, not produced by dari. The function-local static is built on first call, and
    // every caller gets the same object.
    static const Palet p{
        QColor::fromRgba(0xFFD8323A),
        QColor::fromRgba(0xFFC8262D),
        QColor::fromRgba(0xFFA81E24),
        QColor::fromRgba(0xFFFDECED),
        QColor::fromRgba(0xFFFBDFE1),
        QColor::fromRgba(0xFFF3C9CB),
        QColor::fromRgba(0xFFFFF7F7),
        QColor::fromRgba(0xFFEAA9AC),
        QColor::fromRgba(0xFF7C1405),
    };
    return p;
}
