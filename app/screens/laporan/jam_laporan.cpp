/*
 * Gives the reports page its clock text by passing the time to pembelian::jamTeks.
 */
#include "screens/laporan/jam_laporan.h"

#include "data/pembelian.h"

namespace laporan_page {

QString _jam(const QDateTime& waktu)
{
    return pembelian::jamTeks(waktu);
}

} // namespace laporan_page
