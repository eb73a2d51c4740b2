#pragma once
// The one rounding rule for money and quantities: halves away from zero.
#include <QtGlobal>

#include <cmath>

namespace bulat {

// Whole number, halves away from zero (std::llround semantics).
inline qint64 utuh(double v) { return static_cast<qint64>(std::llround(v)); }

// Rounded to `desimal` decimals, halves away from zero.
inline double ke(double v, int desimal)
{
    const double f = std::pow(10.0, desimal);
    return static_cast<double>(std::llround(v * f)) / f;
}

} // namespace bulat
