/*
 * Applies the stock list's per-row rules; each is a plain function of one part row, with the
 * margin rounded through bulat::utuh and the movement time built from the format helpers.
 */
#include "data/aturan_stok.h"

#include "utils/bulat.h"
#include "utils/format.h"

#include <algorithm>

namespace stok_page {

TingkatStok tingkatStok(const PartRuvo& p)
{
    if (p.tersedia <= 0)
        return TingkatStok::habis;
    return p.tersedia <= p.stokMin ? TingkatStok::kritis : TingkatStok::aman;
}

double isiBatang(const PartRuvo& p)
{
    if (p.tersedia <= 0)
        return 0;
    // Example: a minimum of 4 gives a base of 12, so 6 free fills 50 %. A minimum of 0 falls back
    // to a base of 1, so any free stock fills the bar.
    const double dasar = std::max<double>(3.0 * double(p.stokMin), 1.0);
    return std::min(double(p.tersedia) / dasar * 100.0, 100.0);
}

qint64 margin(const PartRuvo& p)
{
    if (p.hargaJual == 0)
        return 0;
    return bulat::utuh((double(p.hargaJual) - double(p.hargaModal)) / double(p.hargaJual) * 100.0);
}

bool marginRendah(const PartRuvo& p)
{
    return p.hargaJual == 0 || margin(p) < 20;
}

QString waktuGerak(const std::optional<QDateTime>& waktu)
{
    if (!waktu || !waktu->isValid())
        return QStringLiteral("—");
    return format::tglPendek(waktu->date()) + QLatin1Char(' ') + format::jamMenit(*waktu);
}

} // namespace stok_page
