#include "ui_state/temuan_baru.h"

namespace temuan_baru {

namespace {

// Whether record `c` could have come after read `sebelum`: not held by it,
// and above its mark.
bool bisaBaru(const Bacaan& sebelum, const Calon& c)
{
    return c.id > sebelum.puncak &&
        std::none_of(sebelum.calon.cbegin(), sebelum.calon.cend(),
                     [&c](const Calon& s) { return s.id == c.id; });
}

} // namespace

std::optional<Calon> muncul(const Bacaan& sebelum, const Bacaan& sesudah)
{
    // A cut read could hide the record, or an older one that looks new.
    if (!sebelum.utuh || !sesudah.utuh)
        return std::nullopt;
    std::optional<Calon> hasil;
    for (const Calon& c : sesudah.calon) {
        if (!bisaBaru(sebelum, c))
            continue;
        if (hasil)
            return std::nullopt;
        hasil = c;
    }
    return hasil;
}

std::optional<IngatanTakPasti::Temuan> baru(const Bacaan& sebelum, const Bacaan& sesudah)
{
    const std::optional<Calon> c = muncul(sebelum, sesudah);
    if (!c)
        return std::nullopt;
    IngatanTakPasti::Temuan t = c->temuan;
    t.id = c->id;
    return t;
}

namespace {

QCoro::Task<Bacaan> saringSemua(Cari cari, std::function<QCoro::Task<bool>(qint64 id)> cocok,
                                std::optional<Bacaan> sebelum)
{
    auto tugas = cari(sebelum);
    Bacaan hasil = co_await std::move(tugas);
    if (!sebelum || !hasil.utuh)
        co_return hasil;
    QList<Calon> sama;
    for (const Calon& c : std::as_const(hasil.calon)) {
        if (!bisaBaru(*sebelum, c))
            continue;
        auto periksa = cocok(c.id);
        const bool ya = co_await std::move(periksa);
        if (!ya)
            continue;
        sama.append(c);
        // Two are already more than one: no record is found.
        if (sama.size() > 1)
            break;
    }
    hasil.calon = std::move(sama);
    co_return hasil;
}

} // namespace

Cari saring(Cari cari, std::function<QCoro::Task<bool>(qint64 id)> cocok)
{
    return [cari = std::move(cari), cocok = std::move(cocok)](std::optional<Bacaan> sebelum) {
        return saringSemua(cari, cocok, std::move(sebelum));
    };
}

} // namespace temuan_baru
