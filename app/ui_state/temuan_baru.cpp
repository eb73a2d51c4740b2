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
        hasil->id = c.id;
    }
    return hasil;
}

namespace {

QCoro::Task<QList<Calon>> saringSemua(Cari cari, std::function<QCoro::Task<bool>(qint64 id)> cocok)
{
    auto tugas = cari();
    const QList<Calon> semua = co_await std::move(tugas);
    QList<Calon> hasil;
    for (const Calon& c : semua) {
        auto periksa = cocok(c.id);
        const bool sama = co_await std::move(periksa);
        if (sama)
            hasil.append(c);
    }
    co_return hasil;
}

} // namespace

Cari saring(Cari cari, std::function<QCoro::Task<bool>(qint64 id)> cocok)
{
    return [cari = std::move(cari), cocok = std::move(cocok)] { return saringSemua(cari, cocok); };
}

} // namespace temuan_baru
