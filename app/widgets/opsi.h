#pragma once
// Options of the choice controls: (value, label) pairs in display order.
#include <QStringList>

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

} // namespace opsi
