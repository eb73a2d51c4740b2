// The stock page's package actions: selecting a package and loading its
// components, the editor, the two-click delete and the per-branch tariffs.
#include "screens/stok/stok_page_state.h"

#include "services/api_klien.h"
#include "services/galat_halaman.h"
#include "services/stok_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"

#include <QPointer>

#include <memory>

namespace {

constexpr int msGalatPaket = 6000;
constexpr int msDiperbarui = 2800;

// Whether the service no longer holds the package: its detail answers
// that it is not found. Another failure leaves it unknown.
QCoro::Task<void> periksaTerhapus(PaketRuvo baris, std::shared_ptr<bool> terhapus)
{
    try {
        co_await stok_api::muatRincianPaket(std::move(baris));
    } catch (const ApiException& e) {
        if (e.status != 404)
            throw;
        *terhapus = true;
    }
}

} // namespace

void StokPageState::_lepasPaket()
{
    if (!_paketPilih && !_yakinHapus)
        return;
    _paketPilih.reset();
    _yakinHapus = false;
    Q_EMIT paketBerubah();
}

QCoro::Task<void> StokPageState::pilihPaket(PaketRuvo baris)
{
    // A new selection never inherits the delete arm of another package.
    _yakinHapus = false;
    _paketPilih = baris;
    Q_EMIT paketBerubah();
    const QPointer<StokPageState> diri(this);
    try {
        PaketRuvo rinci = co_await stok_api::muatRincianPaket(baris);
        if (!diri || _mode != modePaket || _paket->idTerpilih() != baris.id || !_paketPilih ||
            _paketPilih->id != baris.id)
            co_return;
        _paketPilih = std::move(rinci);
        Q_EMIT paketBerubah();
    } catch (...) {
        // The panel keeps the row; the editor waits for the components.
    }
}

QCoro::Task<void> StokPageState::editPaket(bool baru)
{
    if (!baru && !_paketPilih)
        co_return;
    if (!baru && _paketPilih->isi.isEmpty()) {
        _kilasan->kilas(QStringLiteral("Isi paket masih dimuat, coba sebentar lagi."), true, 6000);
        co_return;
    }
    if (!_opsi.editPaket) {
        _kilasan->belumTersedia();
        co_return;
    }
    if (baru && _yakinHapus) {
        // A new item never leaves the delete of the selected package armed.
        _yakinHapus = false;
        Q_EMIT paketBerubah();
    }
    const std::optional<PaketRuvo> paket = baru ? std::nullopt : _paketPilih;
    const QPointer<StokPageState> diri(this);
    const AkhirDialogStok akhir = co_await _opsi.editPaket(paket, _pelaksana);
    if (!diri)
        co_return;
    if (!akhir.tersimpan) {
        // A save whose answer was lost: the list reloaded under the runner;
        // the package's panel shows what it now holds.
        if (paket && _pelaksana->adaTakPasti(kunciRekaman(modePaket, paket->kode)) &&
            _paket->idTerpilih() == paket->id)
            co_await _pilihPaketLagi(paket->id);
        co_return;
    }
    if (!akhir.takPasti)
        _kilasan->kilas(paket ? QStringLiteral("Paket ") + paket->nama + QStringLiteral(" diperbarui")
                              : QStringLiteral("Paket servis ditambahkan"),
                        false, msDiperbarui);
    // The package shown again: the one edited, or the one found for a new
    // one.
    std::optional<qint64> id = paket ? _paket->idTerpilih() : std::nullopt;
    if (!paket && akhir.id)
        id = akhir.id;
    co_await muat(true);
    if (diri && id)
        co_await _pilihPaketLagi(*id);
    // Its answer lost and the reload showed it stored: the package stored
    // shows (the one found for a new one), and the line about it stays.
    if (diri && akhir.takPasti)
        _kilasan->kilasGagal(akhir.takPasti, msGalatPaket);
}

QCoro::Task<void> StokPageState::_pilihPaketLagi(qint64 id)
{
    for (const PaketRuvo& k : _paket->baris())
        if (k.id == id) {
            _memilih = true;
            _paket->pilih(id);
            _memilih = false;
            co_await pilihPaket(k);
            co_return;
        }
}

QCoro::Task<void> StokPageState::_pilihPaketAtauLepas(qint64 id)
{
    if (_mode != modePaket || !_paketPilih || _paketPilih->id != id)
        co_return;
    for (const PaketRuvo& k : _paket->baris())
        if (k.id == id) {
            co_await _pilihPaketLagi(id);
            co_return;
        }
    // Gone from the reloaded list: the panel does not go on showing it.
    _lepasPaket();
    _memilih = true;
    _paket->pilih(std::nullopt);
    _memilih = false;
}

QCoro::Task<void> StokPageState::hapusPaket()
{
    if (!_paketPilih || _pelaksana->sibuk())
        co_return;
    if (!_yakinHapus) {
        _yakinHapus = true;
        Q_EMIT paketBerubah();
        co_return;
    }
    const PaketRuvo baris = *_paketPilih;
    const qint64 id = baris.id;
    const QString nama = baris.nama;
    const QString kode = baris.kode;
    auto terhapus = std::make_shared<bool>(false);
    const QPointer<StokPageState> diri(this);
    const auto hasil = [this, diri, nama, terhapus](std::exception_ptr e) {
        *terhapus = !e;
        if (!diri)
            return;
        if (e) {
            _yakinHapus = false;
            Q_EMIT paketBerubah();
            _kilasan->kilasGagal(e, msGalatPaket);
            return;
        }
        _lepasPaket();
        _memilih = true;
        _paket->pilih(std::nullopt);
        _memilih = false;
        _kilasan->kilas(QStringLiteral("Paket ") + nama + QStringLiteral(" dihapus"));
    };
    // Built before the co_await: a braced temporary inside it does not
    // survive the suspension with this compiler.
    PelaksanaAksi::Langkah langkah{
        .kirim = [id] { return stok_api::hapusPaket(id); },
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = QStringLiteral("Penghapusan ") + stok::sebut(QStringLiteral("paket"), nama),
            .jenis = jenis_tulisan::paketHapus,
            .kunci = {kunciRekaman(modePaket, kode)},
            .nama = nama,
            .berlaku = [terhapus] { return *terhapus; },
            .muatTersentuh = [this, baris, terhapus] { return _sesudahHapus(baris, terhapus); }}};
    co_await _pelaksana->jalankan(std::move(langkah));
}

QCoro::Task<void> StokPageState::_sesudahHapus(PaketRuvo baris, std::shared_ptr<bool> terhapus)
{
    const QPointer<StokPageState> diri(this);
    co_await _pilihPaketAtauLepas(baris.id);
    if (!diri)
        co_return;
    if (*terhapus)
        co_return;
    // Still listed: not deleted; else the service is asked.
    for (const PaketRuvo& k : _paket->baris())
        if (k.id == baris.id)
            co_return;
    co_await periksaTerhapus(std::move(baris), std::move(terhapus));
}

QCoro::Task<void> StokPageState::tarifCabangPaket()
{
    if (!_paketPilih)
        co_return;
    if (!_opsi.tarifPaket) {
        _kilasan->belumTersedia();
        co_return;
    }
    const qint64 id = _paketPilih->id;
    const QString nama = _paketPilih->nama;
    const QString kode = _paketPilih->kode;
    const QPointer<StokPageState> diri(this);
    RekamanDialogStok rekaman{.id = id,
                              .nama = nama,
                              .kode = kode,
                              .kunci = kunciRekaman(modePaket, kode),
                              .muatHalaman = [diri, id] { return _muatBila(diri, modePaket, id); }};
    const AkhirDialogStok akhir = co_await _opsi.tarifPaket(std::move(rekaman));
    if (!diri || !akhir.tersimpan)
        co_return;
    // Its answer lost, the tariffs read again as sent: the line stays, and
    // the page was loaded again under the save.
    if (akhir.takPasti) {
        _kilasan->kilasGagal(akhir.takPasti, msGalatPaket);
        co_return;
    }
    _kilasan->kilas(QStringLiteral("Tarif cabang untuk ") + nama + QStringLiteral(" tersimpan"));
    co_await _muatSesudahCabang(modePaket, id);
}
