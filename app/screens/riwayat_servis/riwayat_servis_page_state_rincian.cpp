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
#include "utils/format.h"
#include "ui_state/kilasan.h"

#include <QLoggingCategory>
#include <QPointer>

Q_DECLARE_LOGGING_CATEGORY(logRiwayatServis)

void RiwayatServisPageState::_muatRincianBilaBerganti()
{
    if (!_terpilih) {
        if (_rincian || _idRincian) {
            _rincian.reset();
            _idRincian.reset();
            Q_EMIT rincianBerubah();
        }
        return;
    }
    if (_idRincian != _terpilih->id)
        _muatRincian(*_terpilih);
    if (_terpilih->kendaraanId && _terpilih->kendaraanId != _idKendaraanDimuat)
        _muatRiwayatKendaraan(*_terpilih->kendaraanId);
}

QCoro::Task<void> RiwayatServisPageState::_muatRincian(ServisRiwayat s)
{
    const int nomor = ++_nomorRincian;
    _idRincian = s.id;
    _rincian.reset();
    _galatRincian.reset();
    Q_EMIT rincianBerubah();
    QPointer<RiwayatServisPageState> diri(this);
    try {
        WoRuvo wo = co_await wo_api::muatDetailWo(s.id);
        if (!diri || _nomorRincian != nomor)
            co_return;
        _rincian = std::move(wo);
    } catch (...) {
        if (!diri || _nomorRincian != nomor)
            co_return;
        _galatRincian = galat_halaman::teks(std::current_exception());
    }
    Q_EMIT rincianBerubah();
}

QCoro::Task<void> RiwayatServisPageState::_muatRiwayatKendaraan(qint64 kendaraanId)
{
    // Another vehicle's services never stand under this one's title, not
    // even while this one's are on their way.
    _idKendaraanDimuat = kendaraanId;
    _riwayatKendaraan.clear();
    _kpiKendaraan.reset();
    _galatKendaraan.reset();
    Q_EMIT rincianBerubah();
    QPointer<RiwayatServisPageState> diri(this);
    try {
        HalamanServis h = co_await riwayat_servis_api::muatHalamanServis(1, kendaraanId, QStringLiteral("done"), 10,
            {.rinci = false});
        if (!diri || _idKendaraanDimuat != kendaraanId)
            co_return;
        _riwayatKendaraan = std::move(h.baris);
        _kpiKendaraan = h.kpi;
    } catch (...) {
        if (!diri || _idKendaraanDimuat != kendaraanId)
            co_return;
        _riwayatKendaraan.clear();
        _kpiKendaraan.reset();
        _galatKendaraan = galat_halaman::teks(std::current_exception());
    }
    Q_EMIT rincianBerubah();
}

std::optional<qint64> RiwayatServisPageState::kmTampil() const
{
    if (_rincian && _terpilih && _rincian->id == _terpilih->id && _rincian->odometer)
        return _rincian->odometer;
    return _terpilih ? _terpilih->km : std::nullopt;
}

QString RiwayatServisPageState::teksRingkasKendaraan() const
{
    if (!_kpiKendaraan)
        return _galatKendaraan.value_or(QStringLiteral("Memuat…"));
    QString t = QString::number(_kpiKendaraan->total) + QStringLiteral("× servis selesai · total ")
        + format::rp(_kpiKendaraan->totalNilai);
    if (!_terpilih)
        return t;
    if (const auto lalu = riwayat_servis::servisSebelumnya(_riwayatKendaraan, *_terpilih)) {
        t += QStringLiteral(" · servis sebelumnya ") + format::tglPendek(lalu->masuk.date());
        if (const auto jarak = riwayat_servis::jarakKm(kmTampil(), *lalu))
            t += QStringLiteral(" (") + format::angka(*jarak) + QStringLiteral(" km lalu)");
    }
    return t;
}

WoRuvo RiwayatServisPageState::_wo(const ServisRiwayat& s)
{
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
    const std::optional<PenggunaContoh> u = _ling.pengguna ? _ling.pengguna() : std::nullopt;
    return u && akses::aksesDiizinkan(*u, {QStringLiteral("wo.create")});
}

void RiwayatServisPageState::buatWo()
{
    if (!_terpilih || !bisaBuatWo())
        return;
    if (_ling.bukaFormWo)
        _ling.bukaFormWo(_terpilih->plat);
}

QCoro::Task<void> RiwayatServisPageState::woDibuat(HasilBuat hasil, bool cetak)
{
    _kilasan->kilas(hasil.kode + QStringLiteral(" dibuat — lanjutkan di menu Work Order"), false, 5000);
    QPointer<RiwayatServisPageState> diri(this);
    const std::optional<HasilCetak> dicetak = co_await cetak_wo_layanan::cetakWoBaruBilaPerlu(hasil.id, cetak);
    if (diri && dicetak)
        _kilasan->kilas(dicetak->pesan, !dicetak->ok, 5000);
}

void RiwayatServisPageState::estimasiDibuat(HasilBuat hasil)
{
    estimasi_api::estimasiBaru().atur(hasil.id);
    _kilasan->kilas(QStringLiteral("Estimasi ") + hasil.kode + QStringLiteral(" tersimpan (lihat di menu Estimasi)"), false, 5000);
}

QCoro::Task<void> RiwayatServisPageState::cetak(ServisRiwayat s)
{
    if (_mencetak)
        co_return;
    _mencetak = true;
    Q_EMIT rincianBerubah();
    _kilasan->kilas(QStringLiteral("Mengirim ") + s.kode + QStringLiteral(" ke printer…"));
    const WoRuvo wo = _rincian && _rincian->id == s.id ? *_rincian : _wo(s);
    QPointer<RiwayatServisPageState> diri(this);
    try {
        const HasilCetak hasil = co_await cetak_wo_layanan::cetakWoLengkap(wo);
        if (diri)
            _kilasan->kilas(hasil.pesan, !hasil.ok, 5000);
    } catch (...) {
        if (diri)
            _kilasan->kilas(galat_halaman::teks(std::current_exception()), true, 6000);
    }
    if (!diri)
        co_return;
    _mencetak = false;
    Q_EMIT rincianBerubah();
}

QCoro::Task<void> RiwayatServisPageState::kirimWa(ServisRiwayat s)
{
    if (!_rincian || _rincian->id != s.id) {
        _kilasan->kilas(QStringLiteral("Rincian servis belum termuat."), true);
        co_return;
    }
    const WoRuvo wo = *_rincian;
    QString toko = layanan::namaTokoAktif()();
    QPointer<RiwayatServisPageState> diri(this);
    try {
        toko = (co_await kasir_api::muatTokoKasir()).nama;
    } catch (...) {
        qCWarning(logRiwayatServis) << "nama toko tidak termuat:" << galat_halaman::teks(std::current_exception());
    }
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
    const QString hp = _rincian && _rincian->id == _terpilih->id ? _rincian->hpPelanggan : QString();
    pelanggan_api::pelangganUntukDibuka().aturPaksa(
        pelanggan_api::PermintaanBuka{hp, *_terpilih->pelangganId, _terpilih->kendaraanId, _terpilih->pelanggan});
    if (_ling.bukaMenu)
        _ling.bukaMenu(Menu::pelanggan);
}

void RiwayatServisPageState::saringPelanggan()
{
    if (!_terpilih || !_terpilih->pelangganId)
        return;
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
    const ServisRiwayat s = *_terpilih;
    _ganti([this, s] {
        _kendaraanId = s.kendaraanId;
        _labelKendaraan = s.plat;
    });
}
