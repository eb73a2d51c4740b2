#pragma once
// Which page numbers a pager shows: the first, the last, the current one
// and its neighbours, more at either end, with gap markers between runs.
#include <vector>

namespace nomor_halaman {

// Marks a gap ("…") in the result of tampil().
inline constexpr int jeda = -1;

// Page indexes (0-based) to show for `jumlah` pages with `halaman` current.
std::vector<int> tampil(int jumlah, int halaman);

} // namespace nomor_halaman
