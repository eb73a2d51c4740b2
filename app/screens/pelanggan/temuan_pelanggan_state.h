#pragma once
// The stored customers and vehicles a lost new one may have become, looked
// up by its natural key in the service's search: a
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
// What the look-ups of one write read: before the send and after the drop,
// and the rows of the latest that could be it.
template <typename T> struct Jejak {
    std::optional<temuan_baru::Bacaan> sebelum;
    std::optional<temuan_baru::Bacaan> sesudah;
    QList<T> baris;
    QList<T> bacaan;
};

template <typename T>
QCoro::Task<temuan_baru::Bacaan> catat(temuan_baru::Cari cari, std::shared_ptr<Jejak<T>> jejak,
                                       std::optional<temuan_baru::Bacaan> sebelum)
{
    const bool kedua = sebelum.has_value();
    jejak->bacaan.clear();
    auto tugas = cari(std::move(sebelum));
    temuan_baru::Bacaan hasil = co_await std::move(tugas);
    (kedua ? jejak->sesudah : jejak->sebelum) = hasil;
    jejak->baris = jejak->bacaan;
    co_return hasil;
}
} // namespace rinci

// The look-up of one write, and what it read.
template <typename T> class Cari {
public:
    // How the service lists the records: newest first (read down to the
    // first read's mark, temuan_baru::terbaruDulu) or in another order
    // (every page, temuan_baru::semuaHalaman).
    enum class Urutan : quint8 { terbaruDulu, lain };

    Cari(std::function<QCoro::Task<temuan_baru::Halaman<T>>(int halaman)> muat,
         std::function<std::optional<temuan_baru::Calon>(const T&)> calon, Urutan urutan)
        : _jejak(std::make_shared<rinci::Jejak<T>>())
    {
        // The rows that could be the record are kept as they are read.
        std::function<std::optional<temuan_baru::Calon>(const T&)> catatCalon =
            [jejak = _jejak, calon = std::move(calon)](const T& x) {
                std::optional<temuan_baru::Calon> c = calon(x);
                if (c)
                    jejak->bacaan.append(x);
                return c;
            };
        _cari = urutan == Urutan::terbaruDulu
            ? temuan_baru::terbaruDulu<T>(std::move(muat), std::move(catatCalon))
            : temuan_baru::semuaHalaman<T>(std::move(muat), std::move(catatCalon));
    }

    // For TanpaId::cariTemuan.
    temuan_baru::Cari cari() const
    {
        return [cari = _cari, jejak = _jejak](std::optional<temuan_baru::Bacaan> sebelum) {
            return rinci::catat<T>(cari, jejak, std::move(sebelum));
        };
    }
    // The record found (as temuan_baru::baru takes it), as the latest
    // look-up read it; none when none or more than one came, a look-up
    // failed or a read was cut.
    std::optional<T> ditemukan() const
    {
        if (!_jejak->sebelum || !_jejak->sesudah)
            return std::nullopt;
        const std::optional<temuan_baru::Calon> c = temuan_baru::muncul(*_jejak->sebelum, *_jejak->sesudah);
        if (!c)
            return std::nullopt;
        for (const T& x : std::as_const(_jejak->baris))
            if (x.id == c->id)
                return x;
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
