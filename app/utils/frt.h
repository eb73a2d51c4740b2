#pragma once
// Quantities: services are sold in FRT units in steps of 0.1 (0.1 .. 999.9),
// parts in whole units; every rounding takes halves away from zero.
#include <QString>
#include <QtGlobal>

#include <optional>

namespace frt {

// A decimal number typed with a comma or a point (trimmed; optional sign and
// exponent; no thousands separators); none when the text is no number.
std::optional<double> bacaDesimal(const QString& teks);

// A whole number typed as digits with an optional sign (trimmed), however
// many digits: twenty nines read as 1e20 for the caller to bound. None for
// anything else.
std::optional<double> bacaUtuh(const QString& teks);

// A typed service quantity: rounded to one decimal and held within
// 0.1 .. 999.9; none when the text is no finite number.
std::optional<double> parseFrt(const QString& teks);

// One decimal for a service line, a whole number for a part line.
double bulatQty(bool jasa, double qty);
// The smallest and the largest quantity of a line: 0.1 .. 999.9 FRT of a
// service, 1 .. 999 of a part.
inline double qtyMin(bool jasa)
{
    return jasa ? 0.1 : 1;
}
inline double qtyMaks(bool jasa)
{
    return jasa ? 999.9 : 999;
}

// 2 → "2", 1.5 → "1,5", 1.234 → "1,23", 2.001 → "2".
QString qtyTeks(double qty);
// The same with a decimal point, as the work-order board writes it: 1.5 → "1.5".
QString qtyTeksTitik(double qty);

// Unit price × quantity in whole rupiah.
qint64 totalBaris(qint64 harga, double qty);

} // namespace frt
