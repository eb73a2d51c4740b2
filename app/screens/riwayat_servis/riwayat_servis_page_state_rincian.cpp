// The selected service of the history page: its work order, the vehicle's
// other finished services and the actions on it.
#include "screens/riwayat_servis/riwayat_servis_page_state.h"

#include "data/akses.h"
#include "data/pesan_wa.h"
#include "services/cetak_wo_layanan.h"
#include "services/estimasi_api.h"
#include "services/galat_halaman.h"
#include "services/kasir_api.h"
#include "services/layanan.h"
#include "services/pelanggan_api.h"
#include "services/pembuka_wa.h"
#include "services/riwayat_servis_api.h"
#include "services/wo_api.h"
#include "ui_state/kilasan.h"
#include "utils/catatan.h"
#include "utils/format.h"

#include <QLoggingCategory>
#include <QPointer>

void RiwayatServisPageState::_muatRincianBilaBerganti()
{
    if (!_terpilih) {
        // With no selection, the detail is cleared and signalled only if something was held, so
        // repeated clears emit nothing.
        if (_rincian.rekaman() || _rincian.id()) {
            _rincian.kosongkan();
            Q_EMIT rincianBerubah();
        }
        return;
    }
    // The work order loads only for a new service id.
    if (_rincian.id() != _terpilih->id)
        _muatRincian(*_terpilih);
    // The vehicle history loads only when the vehicle is known and differs from the one loaded, so
    // services of the same vehicle share one load.
    if (_terpilih->kendaraanId && _terpilih->kendaraanId != _kendaraan.id())
        _muatRiwayatKendaraan(*_terpilih->kendaraanId);
}

QCoro::Task<void> RiwayatServisPageState::_muatRincian(ServisRiwayat s)
{
    co_await _rincian.muat(s.id, wo_api::muatDetailWo(s.id));
}

QCoro::Task<void> RiwayatServisPageState::_muatRiwayatKendaraan(qint64 kendaraanId)
{
    // The vehicle's first 10 finished services, without the rinci detail.
    co_await _kendaraan.muat(
        kendaraanId,
        riwayat_servis_api::muatHalamanServis(1, kendaraanId, QStringLiteral("done"), 10, {.rinci = false}));
}

const QList<ServisRiwayat>& RiwayatServisPageState::riwayatKendaraan() const
{
    // A static empty list keeps the returned reference valid when nothing is loaded.
    static const QList<ServisRiwayat> kosong;
    return _kendaraan.rekaman() ? _kendaraan.rekaman()->baris : kosong;
}

std::optional<KpiRiwayatServis> RiwayatServisPageState::kpiKendaraan() const
{
    if (!_kendaraan.rekaman())
        return std::nullopt;
    return _kendaraan.rekaman()->kpi;
}

std::optional<qint64> RiwayatServisPageState::kmTampil() const
{
    const std::optional<WoRuvo>& wo = _rincian.rekaman();
    // The work order's odometer is used only when the work order is the selected service's and has
    // a value. Otherwise the row's km is used, and with no selection there is none.
    if (wo && _terpilih && wo->id == _terpilih->id && wo->odometer)
        return wo->odometer;
    return _terpilih ? _terpilih->km : std::nullopt;
}

QString RiwayatServisPageState::teksRingkasKendaraan() const
{
    const std::optional<KpiRiwayatServis> kpi = kpiKendaraan();
    // Before the vehicle's counters arrive, this shows the load's error text, or "Memuat…" while
    // it is pending.
    if (!kpi)
        return _kendaraan.galat().value_or(QStringLiteral("Memuat…"));
    // Example: "12× servis selesai · total " and the formatted value, then, when one is found, the
    // previous service's date and the km gap since it.
    QString t = format::angka(kpi->total) + QStringLiteral("× servis selesai · total ") +
        format::rp(kpi->totalNilai);
    if (!_terpilih)
        return t;
    if (const auto lalu = riwayat_servis::servisSebelumnya(riwayatKendaraan(), *_terpilih)) {
        t += QStringLiteral(" · servis sebelumnya ") + format::tglPendek(lalu->masuk.date());
        if (const auto jarak = riwayat_servis::jarakKm(kmTampil(), *lalu))
            t += QStringLiteral(" (") + format::angka(*jarak) + QStringLiteral(" km lalu)");
    }
    return t;
}

WoRuvo RiwayatServisPageState::_wo(const ServisRiwayat& s)
{
    // Built from the row alone; fields the row does not carry keep their defaults. cetak uses it
    // when the loaded work order is not this service's.
    WoRuvo w;
    w.id = s.id;
    w.kode = s.kode;
    w.tahap = &TahapWoRuvo::dari(s.tahap);
    w.plat = s.plat;
    w.kendaraan = s.kendaraan;
    w.pelanggan = s.pelanggan;
    w.odometer = s.km;
    w.mekanikNama = s.mekanik;
    w.masuk = s.masuk;
    w.keluhan = s.keluhan;
    w.garansi = s.garansi;
    return w;
}

bool RiwayatServisPageState::bisaBuatWo() const
{
    // With no user function, or no user, F4 is not allowed.
    const std::optional<PenggunaContoh> u = _ling.pengguna ? _ling.pengguna() : std::nullopt;
    return u && akses::aksesDiizinkan(*u, {QStringLiteral("wo.create")});
}

void RiwayatServisPageState::buatWo()
{
    if (!_terpilih || !bisaBuatWo())
        return;
    // Nothing happens if the environment gives no bukaFormWo.
    if (_ling.bukaFormWo)
        _ling.bukaFormWo(_terpilih->plat);
}

QCoro::Task<void> RiwayatServisPageState::woDibuat(HasilBuat hasil, bool cetak)
{
    // The flash comes first; printing follows only when the form asked for it.
    _kilasan->kilas(hasil.kode + QStringLiteral(" dibuat — lanjutkan di menu Work Order"), false, 5000);
    QPointer<RiwayatServisPageState> diri(this);
    const std::optional<HasilCetak> dicetak = co_await cetak_wo_layanan::cetakWoBaruBilaPerlu(hasil.id, cetak);
    // The flash is shown only if the state survived the await and a print result came back.
    if (diri && dicetak)
        _kilasan->kilas(dicetak->pesan, !dicetak->ok, 5000);
}

void RiwayatServisPageState::estimasiDibuat(HasilBuat hasil)
{
    // The new estimate's id is stored so the estimate page can select it.
    estimasi_api::estimasiBaru().atur(hasil.id);
    _kilasan->kilas(QStringLiteral("Estimasi ") + hasil.kode + QStringLiteral(" tersimpan (lihat di menu Estimasi)"), false, 5000);
}

QCoro::Task<void> RiwayatServisPageState::cetak(ServisRiwayat s)
{
    // A second print while one is running is ignored; the flag is signalled so the panel can show
    // it.
    if (_mencetak)
        co_return;
    _mencetak = true;
    Q_EMIT rincianBerubah();
    _kilasan->kilas(QStringLiteral("Mengirim ") + s.kode + QStringLiteral(" ke printer…"));
    // The loaded work order is used when it is this service's; otherwise one is built from the
    // row.
    const WoRuvo wo = rincian() && rincian()->id == s.id ? *rincian() : _wo(s);
    QPointer<RiwayatServisPageState> diri(this);
    try {
        const HasilCetak hasil = co_await cetak_wo_layanan::cetakWoLengkap(wo);
        if (diri)
            _kilasan->kilas(hasil.pesan, !hasil.ok, 5000);
    } catch (...) {
        // Errors are flashed as errors for 6000 ms.
        if (diri)
            _kilasan->kilas(galat_halaman::teks(std::current_exception()), true, 6000);
    }
    // If the state is destroyed the flag is never cleared, since there is no state left.
    if (!diri)
        co_return;
    _mencetak = false;
    Q_EMIT rincianBerubah();
}

QCoro::Task<void> RiwayatServisPageState::kirimWa(ServisRiwayat s)
{
    // The message needs the loaded work order of this very service.
    if (!rincian() || rincian()->id != s.id) {
        _kilasan->kilas(QStringLiteral("Rincian servis belum termuat."), true);
        co_return;
    }
    const WoRuvo wo = *rincian();
    // The active shop name is the fallback; the cashier's shop name replaces it when it loads, and
    // a failure is only logged.
    QString toko = layanan::namaTokoAktif()();
    QPointer<RiwayatServisPageState> diri(this);
    try {
        toko = (co_await kasir_api::muatTokoKasir()).nama;
    } catch (...) {
        qCWarning(catatan::riwayatServis)
            << "nama toko tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
    // Without a link opener no message is opened.
    if (!diri || !_ling.pembuka)
        co_return;
    const QString hasil = co_await wa::bukaWa(*_ling.pembuka, wo.hpPelanggan,
        wa::susunPesanWaServis(wo, toko, s.masuk));
    if (diri)
        _kilasan->kilas(hasil, false, 5000);
}

void RiwayatServisPageState::bukaDiPelanggan()
{
    if (!_terpilih || !_terpilih->pelangganId)
        return;
    // The phone number is sent only when the loaded work order is the selected service's.
    const QString hp = rincian() && rincian()->id == _terpilih->id ? rincian()->hpPelanggan : QString();
    pelanggan_api::pelangganUntukDibuka().aturPaksa(
        pelanggan_api::PermintaanBuka{hp, *_terpilih->pelangganId, _terpilih->kendaraanId, _terpilih->pelanggan});
    // The request is stored even when no bukaMenu is given.
    if (_ling.bukaMenu)
        _ling.bukaMenu(Menu::pelanggan);
}

void RiwayatServisPageState::saringPelanggan()
{
    if (!_terpilih || !_terpilih->pelangganId)
        return;
    // The selection is copied before _ganti, so the filter uses the customer's id and name as they
    // were at the click.
    const ServisRiwayat s = *_terpilih;
    _ganti([this, s] {
        _pelangganId = s.pelangganId;
        _labelPelanggan = s.pelanggan;
    });
}

void RiwayatServisPageState::saringKendaraan()
{
    if (!_terpilih || !_terpilih->kendaraanId)
        return;
    // The vehicle filter takes the selection's id, with the plate as the chip's label.
    const ServisRiwayat s = *_terpilih;
    _ganti([this, s] {
        _kendaraanId = s.kendaraanId;
        _labelKendaraan = s.plat;
    });
}
