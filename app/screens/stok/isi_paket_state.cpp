/*
 * Holds the package editor's state: the package being edited (none for a new one), the edited
 * IsiPaket and its signature at load, the debounced component search and the save. Edits go
 * through ubah or tambah, which emit barisBerubah when rows change and always emit berubah. simpan
 * builds stok_api::DataPaket from the fields and runs it through a PelaksanaAksi, the shared one
 * if passed or else an owned one. After a lost answer, an edit is checked by reloading and a new
 * package by searching stored packages by name. Once saved, menyimpan stays true so nothing is
 * sent twice.
 */
#include "screens/stok/isi_paket_state.h"

#include "data/stok.h"
#include "services/galat_halaman.h"
#include "services/stok_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/temuan_baru.h"
#include "utils/catatan.h"

#include <QLoggingCategory>
#include <QPointer>

#include <memory>

namespace {

// Discards the reply, so the runner receives a Task<void>.
QCoro::Task<void> simpanSaja(stok_api::DataPaket d)
{
    co_await stok_api::simpanPaket(std::move(d));
}

// The active services and the parts matching the text, six of each.
QCoro::Task<QList<CalonPaket>> cariCalonPaket(QString teks)
{
    // Both requests are created before either is awaited. Inactive services are dropped, so fewer
    // than six may come back, and a part offers its single selling price for both car and
    // motorcycle.
    auto jasa = stok_api::muatJasa(teks, 6);
    auto part = stok_api::muatStok(teks, 6);
    const HalamanStokRuvo<JasaRuvo> j = co_await std::move(jasa);
    const HalamanStokRuvo<PartRuvo> p = co_await std::move(part);
    QList<CalonPaket> calon;
    for (const JasaRuvo& x : j.baris)
        if (x.aktif)
            calon.append({.jasa = true,
                          .id = x.id,
                          .nama = x.nama,
                          .kode = x.kode,
                          .hargaMobil = x.hargaMobil,
                          .hargaMotor = x.hargaMotor});
    for (const PartRuvo& x : p.baris)
        calon.append({.jasa = false,
                      .id = x.id,
                      .nama = x.nama,
                      .kode = x.sku,
                      .hargaMobil = x.hargaJual,
                      .hargaMotor = x.hargaJual});
    co_return calon;
}

// Rows per page of the look-up for a new package's stored record.
constexpr int ukuranCariPaket = 50;

QCoro::Task<temuan_baru::Halaman<PaketRuvo>> halamanPaket(QString nama, int halaman)
{
    HalamanStokRuvo<PaketRuvo> h =
        co_await stok_api::muatPaketKatalog(halaman, std::move(nama), ukuranCariPaket);
    co_return temuan_baru::Halaman<PaketRuvo>{std::move(h.baris), int(h.total)};
}

// The stored packages of that name, on every page of the search by it,
// named by their code.
temuan_baru::Cari cariPaketBaru(const QString& nama)
{
    // A stored package counts as found only when its name gives the same name key; it is then
    // reported with its id and its code key.
    const KunciRekaman kunci = KunciRekaman::nama(QStringLiteral("paket"), nama);
    return temuan_baru::semuaHalaman<PaketRuvo>(
        [nama](int h) { return halamanPaket(nama, h); },
        [kunci](const PaketRuvo& k) -> std::optional<temuan_baru::Calon> {
            if (KunciRekaman::nama(kunci.ruang(), k.nama) != kunci)
                return std::nullopt;
            return temuan_baru::Calon{k.id, {KunciRekaman::kode(k.kode, QStringLiteral("paket")), k.kode}};
        });
}

} // namespace

IsiPaketState::IsiPaketState(std::optional<PaketRuvo> paket, std::chrono::milliseconds tundaCari,
                             QObject* parent, PelaksanaAksi::Tanya tanya, PelaksanaAksi* bersama)
    : QObject(parent), _paket(std::move(paket)), _isi(_paket), _awal(_isi.tanda()),
      _cari(
          this, tundaCari, &cariCalonPaket, [this] { Q_EMIT calonBerubah(); }, catatan::stok),
      _pelaksana(bersama ? bersama : new PelaksanaAksi({.tanya = std::move(tanya)}, this)),
      _asal(IngatanTakPasti::asalBaru())
{
    connect(_pelaksana, &PelaksanaAksi::sibukBerubah, this, &IsiPaketState::berubah);
    connect(_pelaksana, &PelaksanaAksi::mengirimBerubah, this, &IsiPaketState::berubah);
}

std::optional<QString> IsiPaketState::galat() const
{
    // The fields' own refusal takes priority, but only once a save has been tried.
    if (_tampilSalah)
        if (std::optional<QString> salah = _isi.salah())
            return salah;
    return _galat;
}

void IsiPaketState::ubah(const std::function<void(IsiPaket&)>& f, bool baris)
{
    f(_isi);
    if (baris)
        Q_EMIT barisBerubah();
    Q_EMIT berubah();
}

void IsiPaketState::aturCari(const QString& teks)
{
    _cari.ketik(teks);
}

void IsiPaketState::tambah(const CalonPaket& c)
{
    _isi.tambah(c);
    // Emptying the search text clears the candidate list after a component is added.
    aturCari(QString());
    Q_EMIT barisBerubah();
    Q_EMIT berubah();
}

bool IsiPaketState::menyimpan() const
{
    // True once saved or while the runner is busy.
    return _tersimpan || !_pelaksana || _pelaksana->sibuk();
}

QCoro::Task<bool> IsiPaketState::simpan()
{
    if (menyimpan())
        co_return false;
    // From this point galat() follows the fields, so a refusal appears now and goes away once it
    // is put right.
    _tampilSalah = true;
    if (_isi.salah()) {
        Q_EMIT berubah();
        co_return false;
    }
    Q_EMIT berubah();
    const QPointer<IsiPaketState> diri(this);
    stok_api::DataPaket d{.id = _paket ? std::optional(_paket->id) : std::nullopt,
                          .nama = _isi.nama(),
                          .catatan = _isi.catatan(),
                          .hargaMobil = isi_paket::angka(_isi.tarifMobil()),
                          .hargaMotor = isi_paket::angka(_isi.tarifMotor()),
                          .isi = _isi.kirim()};
    auto jejak = std::make_shared<JejakSimpanDialog>();
    // The package the reload found for a new one.
    auto idTemuan = std::make_shared<qint64>(0);
    // An edit is shown applied when the package loaded again holds what
    // was sent.
    const auto berlaku = [this, diri, tanda = _isi.tanda()] {
        // Holds only when the reloaded _paket has the signature of what was sent.
        return diri && _paket && IsiPaket(_paket).tanda() == tanda;
    };
    PelaksanaAksi::Langkah langkah{
        .kirim = [d] { return simpanSaja(d); },
        .hasil =
            [this, diri, jejak](std::exception_ptr e) {
                jejak->hasil(e);
                if (!diri)
                    return;
                _galat.reset();
                if (e)
                    _galat = galat_halaman::teks(e, QString::fromUtf8(galat_halaman::tanpaKoneksiSingkat));
                else
                    _tersimpan = true;
                Q_EMIT berubah();
            },
        .tanpaId =
            PelaksanaAksi::TanpaId{
                .kiriman = _paket
                    ? QStringLiteral("Perubahan ") + stok::sebut(QStringLiteral("paket"), d.nama)
                    : stok::sebutBaru(QStringLiteral("paket"), d.nama),
                .jenis = _paket ? jenis_tulisan::paketUbah : jenis_tulisan::paketBaru,
                .baru = !_paket,
                .kunci = {_paket ? KunciRekaman::kode(_paket->kode, QStringLiteral("paket"))
                                 : KunciRekaman::nama(QStringLiteral("paket"), d.nama)},
                .nama = _paket ? _paket->kode : d.nama,
                // This dialog's next save asks after its lost one, whatever
                // was corrected; a dialog opened afresh only by the name.
                .asal = _asal,
                .cariTemuan = _paket ? nullptr : cariPaketBaru(d.nama),
                .berlaku = _paket ? std::function<bool()>(berlaku) : nullptr,
                // The reload showed it stored: the dialog closes as after a
                // save, onto the package found for a new one.
                .saatTersimpan =
                    [jejak, idTemuan](const std::optional<IngatanTakPasti::Temuan>& t) {
                        // Marks the outcome as known and records the found package's id, or 0 if
                        // none was found.
                        jejak->diketahui = true;
                        *idTemuan = t ? t->id : 0;
                    },
                .muatTersentuh = [this, diri, jejak]() -> QCoro::Task<void> {
                    // Reloads only when the outcome is uncertain; otherwise it returns a task that
                    // is already done.
                    if (!diri || !jejak->takPasti)
                        return []() -> QCoro::Task<void> { co_return; }();
                    return _muatUlang();
                }}};
    auto jalan = _pelaksana->jalankan(std::move(langkah));
    const bool selesai = co_await std::move(jalan);
    if (!diri)
        co_return false;
    // A new package takes the id found by the search, which is 0 if none was found.
    _akhir = jejak->akhir(selesai, _paket ? _paket->id : *idTemuan);
    // Also closes after a lost answer that the reload showed was stored.
    if (_akhir.tersimpan && !_tersimpan) {
        _tersimpan = true;
        Q_EMIT berubah();
    }
    co_return _akhir.tersimpan;
}

// Only an existing package is reloaded. On success, the package, the fields and the load-time
// signature are all replaced; a failure is only logged and the state is left as it was.
QCoro::Task<void> IsiPaketState::_muatUlang()
{
    if (!_paket)
        co_return;
    const QPointer<IsiPaketState> diri(this);
    try {
        PaketRuvo rinci = co_await stok_api::muatRincianPaket(*_paket);
        if (!diri)
            co_return;
        _paket = std::move(rinci);
        _isi = IsiPaket(_paket);
        _awal = _isi.tanda();
        Q_EMIT dimuatUlang();
        Q_EMIT barisBerubah();
        Q_EMIT berubah();
    } catch (...) {
        qCWarning(catatan::stok) << "paket tidak termuat lagi:" << catatan::sebab(std::current_exception());
    }
}
