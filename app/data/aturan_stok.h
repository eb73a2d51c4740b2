#pragma once
// The stock list's rules for a part row: how its stock stands against the
// minimum (the colour of its figure and bar), how far the bar is filled,
// and the margin of its sell price over its cost.
#include "data/stok.h"

namespace stok_page {

enum class TingkatStok { habis, kritis, aman };

// habis: free stock 0 or less; kritis: at most the minimum; aman otherwise.
TingkatStok tingkatStok(const PartRuvo& p);
// The bar's fill in percent: free stock over max(3 × minimum, 1), at most
// 100; 0 while nothing is free.
double isiBatang(const PartRuvo& p);
// round((sell − cost) / sell × 100), halves away from zero; 0 for a sell price of 0.
qint64 margin(const PartRuvo& p);
// Shown in red: no sell price, or a margin under 20 %.
bool marginRendah(const PartRuvo& p);
// _tgl: a movement's time as "3 Mei 08:30" (no year); "—" without one.
QString waktuGerak(const std::optional<QDateTime>& waktu);

} // namespace stok_page
