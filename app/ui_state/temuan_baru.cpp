#include "ui_state/temuan_baru.h"

namespace temuan_baru {

std::optional<IngatanTakPasti::Temuan> baru(const QList<Calon>& sebelum, const QList<Calon>& sesudah)
{
    std::optional<IngatanTakPasti::Temuan> hasil;
    for (const Calon& c : sesudah) {
        if (std::any_of(sebelum.cbegin(), sebelum.cend(), [&c](const Calon& s) { return s.id == c.id; }))
            continue;
        if (hasil)
            return std::nullopt;
        hasil = c.temuan;
    }
    return hasil;
}

} // namespace temuan_baru
