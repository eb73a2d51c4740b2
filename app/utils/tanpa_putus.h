#pragma once
// Text a wrapping line keeps in one piece: its blanks become no-break
// spaces (a plate number, a figure with its word or unit).
#include <QString>

namespace tanpa_putus {

inline QString teks(QString t)
{
    return t.replace(QLatin1Char(' '), QChar(0x00A0));
}

} // namespace tanpa_putus
