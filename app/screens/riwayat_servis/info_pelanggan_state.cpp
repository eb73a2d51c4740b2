/*
 * Loads the customer card's data in two stages: first the customer by id, with a search text built
 * from the phone or name, then the vehicles and the five latest services, started together and
 * awaited in turn. Each parallel request catches its own exception into Hasil, so neither throws
 * while the other is still pending. The errors are rethrown afterwards and turned into the page's
 * error text. A QPointer stops the code from touching the object if it was destroyed during any
 * await. berubah() fires with _memuat cleared at the end, unless the object is gone.
 */
#include "screens/riwayat_servis/info_pelanggan_state.h"

#include "services/galat_halaman.h"
#include "services/pelanggan_api.h"
#include "utils/format.h"

#include <QPointer>

#include <exception>

namespace {

// Holds either a value or the caught exception; nilai keeps its default when galat is set.
template <typename T>
struct Hasil {
    T nilai{};
    std::exception_ptr galat;
};

// A request that never throws, so that two can run side by side and both
// be awaited.
QCoro::Task<Hasil<HalamanKendaraan>> kendaraanDari(qint64 id)
{
    Hasil<HalamanKendaraan> h;
    try {
        h.nilai = co_await pelanggan_api::muatKendaraan(50, {.pelangganId = id});
    } catch (...) {
        h.galat = std::current_exception();
    }
    co_return h;
}

QCoro::Task<Hasil<QList<RiwayatServisRuvo>>> riwayatDari(qint64 id)
{
    Hasil<QList<RiwayatServisRuvo>> h;
    try {
        h.nilai = co_await pelanggan_api::muatRiwayatServis(id, std::nullopt, 5);
    } catch (...) {
        h.galat = std::current_exception();
    }
    co_return h;
}

} // namespace

InfoPelangganState::InfoPelangganState(Permintaan p, QObject* parent) : QObject(parent), _p(std::move(p)) {}

QString InfoPelangganState::teksCari(const QString& hp, const QString& nama)
{
    const QString digit = format::hanyaDigit(hp);
    return digit.isEmpty() ? nama : digit;
}

QCoro::Task<void> InfoPelangganState::muat()
{
    QPointer<InfoPelangganState> diri(this);
    try {
        const std::optional<PelangganRuvo> p =
            co_await pelanggan_api::cariPelangganMenurutId(teksCari(_p.hp, _p.nama), _p.pelangganId);
        if (!diri)
            co_return;
        if (!p) {
            _galat = QStringLiteral("Pelanggan \"") + _p.nama + QStringLiteral("\" tidak ditemukan.");
            _memuat = false;
            Q_EMIT berubah();
            co_return;
        }
        // Both requests are in flight before either is awaited, so awaiting the vehicles first
        // does not hold back the services request.
        auto tugasKendaraan = kendaraanDari(p->id);
        auto tugasRiwayat = riwayatDari(p->id);
        Hasil<HalamanKendaraan> kend = co_await tugasKendaraan;
        Hasil<QList<RiwayatServisRuvo>> riw = co_await tugasRiwayat;
        if (!diri)
            co_return;
        // If both failed, the vehicle error is the one reported; any failure leaves _pelanggan,
        // _kendaraan and _riwayat unchanged.
        if (kend.galat)
            std::rethrow_exception(kend.galat);
        if (riw.galat)
            std::rethrow_exception(riw.galat);
        _pelanggan = p;
        _kendaraan = std::move(kend.nilai.baris);
        _riwayat = std::move(riw.nilai);
    } catch (...) {
        if (!diri)
            co_return;
        _galat = galat_halaman::teks(std::current_exception());
    }
    _memuat = false;
    Q_EMIT berubah();
}
