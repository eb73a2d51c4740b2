#pragma once
// The stored record a new record whose save lost its answer turned out to
// be: one that appeared after the send. The runner (PelaksanaAksi) looks up
// the records that could be it by their natural keys (a plate, a phone, a
// supplier and total, a name) when the save is pressed and again after the
// drop; the one record among them that was not there before is it. None
// when no record came, more than one came, either look-up failed, or a
// read stopped where the record could lie beyond: a record that was stored
// before the send is never taken for it, also when the list on the screen
// did not show it. Widget-free.
#include "ui_state/ingatan_tak_pasti.h"


#include <QCoroTask>
#include <QList>

#include <algorithm>
#include <functional>
#include <optional>

namespace temuan_baru {

// A stored record that could be the new one: its id, and as the questions
// name it.
struct Calon {
    qint64 id = 0;
    IngatanTakPasti::Temuan temuan;
};

// What one read of a look-up saw.
struct Bacaan {
    // The stored records read that could be the new one.
    QList<Calon> calon;
    // For a look-up over a list that the service gives newest first
    // (terbaruDulu): the highest id among the rows read. A record stored
    // after the read has a higher one. 0 for a look-up that reads the whole
    // list (semuaHalaman) and for an empty list.
    qint64 puncak = 0;
    // Whether the read holds every record the verdict needs: the whole
    // list, or, after the send, every record above the first read's mark.
    // False when a page limit cut it where the new record could lie beyond:
    // the verdict is then unknown.
    bool utuh = true;
};

// The look-up, called twice with the same keys: before the send with none,
// after a drop with what that first read saw (a look-up over a newest-first
// list then reads only down to its mark). It throws when the service
// cannot be read.
using Cari = std::function<QCoro::Task<Bacaan>(std::optional<Bacaan> sebelum)>;

// The one record of `sesudah` that `sebelum` did not hold and that lies
// above its mark; none for none or several, or when either read was cut.
std::optional<Calon> muncul(const Bacaan& sebelum, const Bacaan& sesudah);
// As the questions name it.
std::optional<IngatanTakPasti::Temuan> baru(const Bacaan& sebelum, const Bacaan& sesudah);

// A page of a search as the service answers it: its rows and the number of
// rows on all pages.
template <typename T> struct Halaman {
    QList<T> baris;
    int total = 0;
};

namespace rinci {
template <typename T>
QCoro::Task<Bacaan> semuaHalaman(std::function<QCoro::Task<Halaman<T>>(int halaman)> muat,
                                 std::function<std::optional<Calon>(const T&)> calon, int batasHalaman)
{
    Bacaan hasil;
    hasil.utuh = false;
    int dibaca = 0;
    for (int h = 1; h <= batasHalaman; ++h) {
        auto tugas = muat(h);
        const Halaman<T> halaman = co_await std::move(tugas);
        for (const T& x : halaman.baris)
            if (std::optional<Calon> c = calon(x))
                hasil.calon.append(std::move(*c));
        dibaca += int(halaman.baris.size());
        if (halaman.baris.isEmpty() || dibaca >= halaman.total) {
            hasil.utuh = true;
            break;
        }
    }
    co_return hasil;
}

template <typename T>
QCoro::Task<Bacaan> terbaruDulu(std::function<QCoro::Task<Halaman<T>>(int halaman)> muat,
                                std::function<std::optional<Calon>(const T&)> calon,
                                std::optional<Bacaan> sebelum)
{
    auto tugas = muat(1);
    const Halaman<T> halaman = co_await std::move(tugas);
    Bacaan hasil;
    for (const T& x : halaman.baris)
        hasil.puncak = std::max(hasil.puncak, x.id);
    if (!sebelum) {
        // Before the send: the mark, and what is there already.
        for (const T& x : halaman.baris)
            if (std::optional<Calon> c = calon(x))
                hasil.calon.append(std::move(*c));
        co_return hasil;
    }
    // After the send: the rows above the mark came since; they lie above
    // every row that was there before, so the page holds them all once it
    // reaches one of those (or holds the whole list).
    bool lama = false;
    bool urut = true;
    for (const T& x : halaman.baris) {
        if (x.id <= sebelum->puncak) {
            lama = true;
            continue;
        }
        // A newer row below an older one: the list is not newest first,
        // and what lies beyond the page tells as much.
        if (lama)
            urut = false;
        if (std::optional<Calon> c = calon(x))
            hasil.calon.append(std::move(*c));
    }
    hasil.utuh = urut && (lama || halaman.baris.size() >= halaman.total);
    co_return hasil;
}
} // namespace rinci

// The look-up over a paged search of the service in any order (`muat`
// gives page h, from 1, of the search by the record's natural keys): every
// page up to `batasHalaman`; `calon` keeps the rows that could be the new
// record. A search with more pages than that is cut, and its verdict
// unknown.
template <typename T>
Cari semuaHalaman(std::function<QCoro::Task<Halaman<T>>(int halaman)> muat,
                  std::function<std::optional<Calon>(const T&)> calon, int batasHalaman = 10)
{
    return [muat = std::move(muat), calon = std::move(calon), batasHalaman](std::optional<Bacaan>) {
        return rinci::semuaHalaman<T>(muat, calon, batasHalaman);
    };
}

// The look-up over a search the service lists newest first, each record
// stored after the others with a higher id (`muat` as for semuaHalaman; T
// has an `id`): the first page only, each time. Before the send it gives
// the highest id read, the mark; after the drop the rows above the mark
// are what came since. When every row of that page lies above the mark and
// more pages follow, the verdict is unknown.
template <typename T>
Cari terbaruDulu(std::function<QCoro::Task<Halaman<T>>(int halaman)> muat,
                 std::function<std::optional<Calon>(const T&)> calon)
{
    return [muat = std::move(muat), calon = std::move(calon)](std::optional<Bacaan> sebelum) {
        return rinci::terbaruDulu<T>(muat, calon, std::move(sebelum));
    };
}

// The look-up `cari` keeping the records `cocok` finds to be the same as
// the new one by what their rows do not carry (the parts of a stock take,
// the lines of a transfer). Asked after the send only, and only of the
// records that could have come since (not in the first read, above its
// mark); the first read keeps what it found, to be told apart from.
Cari saring(Cari cari, std::function<QCoro::Task<bool>(qint64 id)> cocok);

} // namespace temuan_baru
