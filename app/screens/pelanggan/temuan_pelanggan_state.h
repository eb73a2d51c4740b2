#pragma once
// The stored customers and vehicles a lost new one may have become, looked
// up by its natural key over every page of the service's search: a
// customer by its phone (the customers page and the cashier's new-customer
// dialog share the one look-up), a vehicle by its plate, under whichever
// customer. The runner (PelaksanaAksi::TanpaId::cariTemuan) calls the
// look-up before the send and again after a drop, and takes the one record
// that appeared after the send as the record found; the look-up keeps the
// rows it read, so the screen shows that record as the service holds it.
// Widget-free.
#include "data/pelanggan.h"
#include "ui_state/temuan_baru.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace temuan_pelanggan {

// A stored customer as the screens name it: "Joko Susilo (081377772222)".
QString namaPelanggan(const PelangganRuvo& p);
// A stored vehicle as the screens name it: its plate, with its customer's
// name when that is not `pemilik` ("B 1234 XY milik Siti Rahmawati").
QString namaKendaraan(const KendaraanRuvo& k, qint64 pemilik);

namespace rinci {
// What the look-ups of one write read: the records that could be it before
// the send and after the drop, and the rows of the latest.
template <typename T> struct Jejak {
    int kali = 0;
    std::optional<QList<temuan_baru::Calon>> sebelum;
    std::optional<QList<temuan_baru::Calon>> sesudah;
    QList<T> baris;
    QList<T> bacaan;
};

template <typename T>
QCoro::Task<QList<temuan_baru::Calon>> catat(temuan_baru::Cari cari, std::shared_ptr<Jejak<T>> jejak)
{
    const int ke = ++jejak->kali;
    jejak->bacaan.clear();
    auto tugas = cari();
    QList<temuan_baru::Calon> hasil = co_await std::move(tugas);
    (ke == 1 ? jejak->sebelum : jejak->sesudah) = hasil;
    jejak->baris = jejak->bacaan;
    co_return hasil;
}
} // namespace rinci

// The look-up of one write, and what it read.
template <typename T> class Cari {
public:
    Cari(std::function<QCoro::Task<temuan_baru::Halaman<T>>(int halaman)> muat,
         std::function<std::optional<temuan_baru::Calon>(const T&)> calon)
        : _jejak(std::make_shared<rinci::Jejak<T>>())
    {
        // The rows that could be the record are kept as they are read.
        _cari = temuan_baru::semuaHalaman<T>(std::move(muat),
                                             [jejak = _jejak, calon = std::move(calon)](const T& x) {
                                                 std::optional<temuan_baru::Calon> c = calon(x);
                                                 if (c)
                                                     jejak->bacaan.append(x);
                                                 return c;
                                             });
    }

    // For TanpaId::cariTemuan: the first call is the look-up before the
    // send, the next one the look-up after the drop.
    temuan_baru::Cari cari() const
    {
        return [cari = _cari, jejak = _jejak] { return rinci::catat<T>(cari, jejak); };
    }
    // The record found (as temuan_baru::baru takes it), as the latest
    // look-up read it; none when none or more than one came, or a look-up
    // failed.
    std::optional<T> ditemukan() const
    {
        if (!_jejak->sebelum || !_jejak->sesudah || !temuan_baru::baru(*_jejak->sebelum, *_jejak->sesudah))
            return std::nullopt;
        for (const temuan_baru::Calon& c : std::as_const(*_jejak->sesudah)) {
            const bool lama = std::any_of(_jejak->sebelum->cbegin(), _jejak->sebelum->cend(),
                                          [&c](const temuan_baru::Calon& s) { return s.id == c.id; });
            if (lama)
                continue;
            for (const T& x : std::as_const(_jejak->baris))
                if (x.id == c.id)
                    return x;
        }
        return std::nullopt;
    }
    // The rows that could be the record, as the latest look-up read them.
    const QList<T>& terbaca() const { return _jejak->baris; }

private:
    std::shared_ptr<rinci::Jejak<T>> _jejak;
    temuan_baru::Cari _cari;
};

// The stored customers under a phone.
Cari<PelangganRuvo> pelanggan(const QString& telepon);
// The stored vehicles with a plate; `pemilik` names the others' customers.
Cari<KendaraanRuvo> kendaraan(const QString& plat, qint64 pemilik);

} // namespace temuan_pelanggan
