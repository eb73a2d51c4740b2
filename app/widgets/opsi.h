#pragma once
// Options of the choice controls: (value, label) pairs in display order.
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace opsi {

template <typename T>
using Daftar = std::vector<std::pair<T, QString>>;

template <typename T>
QStringList label(const Daftar<T>& pilihan)
{
    QStringList hasil;
    for (const auto& o : pilihan)
        hasil << o.second;
    return hasil;
}

// Index of the first option equal to nilai, or -1.
template <typename T>
int indeks(const Daftar<T>& pilihan, const std::optional<T>& nilai)
{
    if (!nilai)
        return -1;
    for (size_t i = 0; i < pilihan.size(); ++i)
        if (pilihan[i].first == *nilai)
            return int(i);
    return -1;
}

// The value one step (arah -1 or +1) from nilai, held to the first and last
// option; the first option when nilai is none of them; none without options.
template <typename T>
std::optional<T> geser(const Daftar<T>& pilihan, const std::optional<T>& nilai, int arah)
{
    if (pilihan.empty())
        return std::nullopt;
    const int i = indeks(pilihan, nilai);
    const int j = i < 0 ? 0 : std::min(std::max(i + arah, 0), int(pilihan.size()) - 1);
    return pilihan[size_t(j)].first;
}

} // namespace opsi
