#pragma once
// The stored record a new record whose save lost its answer turned out to
// be: one that appeared after the send. The runner (PelaksanaAksi) looks up
// the records that could be it by their natural keys (a plate, a phone, a
// supplier and total, a name) when the save is pressed and again after the
// drop; the one record among them that was not there before is it. None
// when no record came, more than one came, or either look-up failed: a
// record that was stored before the send is never taken for it, also when
// the list on the screen did not show it. Widget-free.
#include "ui_state/ingatan_tak_pasti.h"


#include <QCoroTask>
#include <QList>

#include <functional>
#include <optional>

namespace temuan_baru {

// A stored record that could be the new one: its id, and as the questions
// name it.
struct Calon {
    qint64 id = 0;
    IngatanTakPasti::Temuan temuan;
};

// The look-up: every stored record that could be the new one, on every
// page of the service's answer (see semuaHalaman).
using Cari = std::function<QCoro::Task<QList<Calon>>()>;

// The one record of `sesudah` not in `sebelum`; none for none or several.
std::optional<IngatanTakPasti::Temuan> baru(const QList<Calon>& sebelum, const QList<Calon>& sesudah);

// A page of a search as the service answers it: its rows and the number of
// rows on all pages.
template <typename T> struct Halaman {
    QList<T> baris;
    int total = 0;
};

namespace rinci {
template <typename T>
QCoro::Task<QList<Calon>> semuaHalaman(std::function<QCoro::Task<Halaman<T>>(int halaman)> muat,
                                       std::function<std::optional<Calon>(const T&)> calon, int batasHalaman)
{
    QList<Calon> hasil;
    int dibaca = 0;
    for (int h = 1; h <= batasHalaman; ++h) {
        auto tugas = muat(h);
        const Halaman<T> halaman = co_await std::move(tugas);
        for (const T& x : halaman.baris)
            if (std::optional<Calon> c = calon(x))
                hasil.append(std::move(*c));
        dibaca += int(halaman.baris.size());
        if (halaman.baris.isEmpty() || dibaca >= halaman.total)
            break;
    }
    co_return hasil;
}
} // namespace rinci

// The look-up over a paged search of the service (`muat` gives page h,
// from 1, of the search by the record's natural keys): every page up to
// `batasHalaman`; `calon` keeps the rows that could be the new record.
template <typename T>
Cari semuaHalaman(std::function<QCoro::Task<Halaman<T>>(int halaman)> muat,
                  std::function<std::optional<Calon>(const T&)> calon, int batasHalaman = 10)
{
    return [muat = std::move(muat), calon = std::move(calon), batasHalaman] {
        return rinci::semuaHalaman<T>(muat, calon, batasHalaman);
    };
}

// The look-up `cari` keeping the records `cocok` finds to be the same as
// the new one by what their rows do not carry (the parts of a stock take,
// the lines of a transfer), asked of each record it found.
Cari saring(Cari cari, std::function<QCoro::Task<bool>(qint64 id)> cocok);

} // namespace temuan_baru
