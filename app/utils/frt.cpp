/*
 * Reads typed quantities and writes them back. bacaDesimal and bacaUtuh check the whole trimmed
 * text against a pattern before converting. parseFrt rounds a decimal and clamps it to the service
 * range. The text and total helpers round through bulat.
 */
#include "utils/frt.h"

#include "utils/bulat.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace frt {

std::optional<double> bacaDesimal(const QString& teks)
{
    // The pattern needs at least one digit and one point at most, so "." and "1,000.5" (two points
    // after the comma swap) are refused, while "1,5" reads as 1.5.
    static const QRegularExpression pola(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    const QString t = teks.trimmed().replace(QLatin1Char(','), QLatin1Char('.'));
    if (!pola.match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    // An exponent such as "1e999" reads as infinite and is refused.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> bacaUtuh(const QString& teks)
{
    static const QRegularExpression pola(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = teks.trimmed();
    if (!pola.match(t).hasMatch())
        return std::nullopt;
    return t.toDouble();
}

std::optional<double> parseFrt(const QString& teks)
{
    const auto v = bacaDesimal(teks);
    if (!v)
        return std::nullopt;
    // Rounding comes before clamping: "0,04" rounds to 0 and is raised to 0.1, and "1000" is
    // lowered to 999.9.
    const double r = bulat::ke(*v, 1);
    return std::clamp(r, qtyMin(true), qtyMaks(true));
}

double bulatQty(bool jasa, double qty)
{
    return jasa ? bulat::ke(qty, 1) : bulat::ke(qty, 0);
}

namespace {

// A whole quantity prints without decimals. Otherwise the value is rounded to two places, printed
// shortest, and its point is swapped for the mark: 1.5 gives "1,5", and 2.001 rounds to 2 and
// prints "2".
QString teksQty(double qty, QChar tanda)
{
    if (qty == bulat::ke(qty, 0))
        return QString::number(qty, 'f', 0);
    QString s = QString::number(bulat::ke(qty, 2), 'f', QLocale::FloatingPointShortest);
    s.replace(QLatin1Char('.'), tanda);
    if (s.endsWith(QString(tanda) + QLatin1Char('0')))
        s.chop(2);
    return s;
}

} // namespace

QString qtyTeks(double qty) { return teksQty(qty, QLatin1Char(',')); }

QString qtyTeksTitik(double qty) { return teksQty(qty, QLatin1Char('.')); }

qint64 totalBaris(qint64 harga, double qty)
{
    return bulat::utuh(static_cast<double>(harga) * qty);
}

} // namespace frt
