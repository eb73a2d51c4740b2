#pragma once
// Stepping the selection of a list that keeps its own selected item.
#include <algorithm>
#include <iterator>
#include <optional>

namespace panah_hasil {

// The item to select after moving `langkah` places from the current one
// (the first item for which `terpilih` holds), clamped to the list; none when
// nothing changes. Without a current item a forward step takes the first
// item, any other step the last.
template <typename Daftar, typename Uji>
auto geserDaftar(const Daftar& daftar, Uji terpilih, int langkah) -> std::optional<typename Daftar::value_type>
{
    const int n = static_cast<int>(std::size(daftar));
    if (n == 0)
        return std::nullopt;
    int p = -1;
    for (int i = 0; i < n; ++i) {
        if (terpilih(daftar[i])) {
            p = i;
            break;
        }
    }
    const int target = p < 0 ? (langkah >= 1 ? 0 : n - 1) : std::clamp(p + langkah, 0, n - 1);
    if (target == p)
        return std::nullopt;
    return daftar[target];
}

} // namespace panah_hasil
