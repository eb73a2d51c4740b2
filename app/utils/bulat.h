#pragma once
// The one rounding rule for money and quantities: halves away from zero.
// Rounding and whole-rupiah arithmetic saturate at the ends of qint64
// instead of wrapping: a value from the service or a typed one can be
// absurdly large, and a wrong sign or a wrapped total is worse than the
// largest representable amount.
#include <QtGlobal>
#include <QtNumeric>

#include <cmath>
#include <limits>
#include <string_view>

namespace bulat {

inline constexpr qint64 terbesar = std::numeric_limits<qint64>::max();
inline constexpr qint64 terkecil = std::numeric_limits<qint64>::min();

// Whole number, halves away from zero (std::llround semantics); values
// beyond qint64 give its ends, NaN gives 0.
inline qint64 utuh(double v)
{
    if (std::isnan(v))
        return 0;
    // 2^63 is exactly representable; every double below it in magnitude
    // rounds into range (the largest double below 2^63 is a whole number).
    constexpr double batas = 9223372036854775808.0;
    if (v >= batas)
        return terbesar;
    if (v <= -batas)
        return terkecil;
    return static_cast<qint64>(std::llround(v));
}

// Rounded to `desimal` decimals, halves away from zero. A value too large
// to carry those decimals is already as precise as a double gets and comes
// back unchanged, as do NaN and the infinities.
inline double ke(double v, int desimal)
{
    const double f = std::pow(10.0, desimal);
    const double skala = v * f;
    // From 2^52 on every double is a whole number: nothing left to round.
    if (!std::isfinite(skala) || std::abs(skala) >= 4503599627370496.0)
        return v;
    return std::round(skala) / f;
}

// Whole-rupiah arithmetic held at the ends of qint64.
inline qint64 tambah(qint64 a, qint64 b)
{
    qint64 r = 0;
    if (qAddOverflow(a, b, &r))
        return b > 0 ? terbesar : terkecil;
    return r;
}

inline qint64 kurang(qint64 a, qint64 b)
{
    qint64 r = 0;
    if (qSubOverflow(a, b, &r))
        return b < 0 ? terbesar : terkecil;
    return r;
}

inline qint64 kali(qint64 a, qint64 b)
{
    qint64 r = 0;
    if (qMulOverflow(a, b, &r))
        return (a < 0) != (b < 0) ? terkecil : terbesar;
    return r;
}

// The largest amount a field takes and a document may total: twelve
// digits, Rp 999.999.999.999. Sums and products above are held at the ends
// of qint64 (above), so a total past it is seen, never wrapped.
inline constexpr qint64 uangMaks = 999'999'999'999;
// The largest count or quantity (stock, opname counts, denominations).
inline constexpr qint64 jumlahMaks = 999'999;

// Whether an amount or total lies past the largest amount, either way.
inline bool lewatUang(qint64 v) { return v > uangMaks || v < -uangMaks; }

// The line a save refuses with when a line or document total would pass
// the largest amount.
inline constexpr const char* pesanLewatUang = "Total melebihi batas Rp 999.999.999.999. Kurangi jumlah atau harga.";
// Its first sentence: a form whose total is made of other figures than a
// quantity and a price names after it what to lower.
inline constexpr const char* pesanLewatUangTotal = "Total melebihi batas Rp 999.999.999.999.";
static_assert(std::string_view(pesanLewatUang).starts_with(pesanLewatUangTotal));

} // namespace bulat
