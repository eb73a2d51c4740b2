/*
 * Formats a date as its day number and the month's short name.
 */
#include "screens/riwayat/tanggal_pendek.h"

#include "utils/format.h"

namespace riwayat_page {

QString _tglPendek(QDate tanggal)
{
    return QString::number(tanggal.day()) + QLatin1Char(' ') + format::namaBulanPendek(tanggal.month());
}

} // namespace riwayat_page
