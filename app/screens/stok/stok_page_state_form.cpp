// The stock page's edit forms: new items, the dirty check, saving with its
// checks, reset and cancel, the per-branch dialog, the status switch with
// its second click, and the permissions with the head-office lock.
#include "screens/stok/stok_page_state.h"

#include "services/galat_halaman.h"
#include "services/harga_cabang_api.h"
#include "services/stok_api.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/kilasan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/temuan_baru.h"
#include "utils/catatan.h"
#include "utils/format.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

namespace {

constexpr int msGalatPart = 6000;

stok_api::DataPart dataPart(const FormPart& f, bool baru)
{
    return {.id = f.id,
            .nama = f.nama,
            .merek = f.merek,
            .barcode = f.barcode,
            // An existing part's code is never sent.
            .sku = baru ? f.sku : QString(),
            .rak = f.rak,
            .kategoriId = f.kategoriId,
            .satuanId = f.satuanId,
            .hargaModal = format::digit(f.hargaModal),
            .hargaJual = format::digit(f.hargaJual),
            .stokMin = format::digit(f.stokMin),
            .stokAwal = format::digit(f.stokAwal)};
}

stok_api::DataJasa dataJasa(const FormJasa& f)
{
    return {.id = f.id,
            .nama = f.nama,
            .kategoriId = f.kategoriId,
            .hargaMobil = format::digit(f.hargaMobil),
            .hargaMotor = format::digit(f.hargaMotor),
            .komisiTipe = f.komisiTipe,
            .komisiNilai = f.komisi().value_or(0)};
}

QCoro::Task<void> simpanKe(std::shared_ptr<qint64> id, stok_api::DataPart d)
{
    *id = co_await stok_api::simpanPart(std::move(d));
}

QCoro::Task<void> simpanKe(std::shared_ptr<qint64> id, stok_api::DataJasa d)
{
    *id = co_await stok_api::simpanJasa(std::move(d));
}

QCoro::Task<void> ubahStatusKe(std::shared_ptr<bool> aktif, QString mode, qint64 id)
{
    auto minta = mode == StokPageState::modePart ? stok_api::ubahStatusPart(id)
        : mode == StokPageState::modeJasa        ? stok_api::ubahStatusJasa(id)
                                                 : stok_api::ubahStatusPaket(id);
    *aktif = co_await std::move(minta);
}

// The kinds of the writes on a tab's records.
const QString& jenisBaru(const QString& mode)
{
    return mode == StokPageState::modePart ? jenis_tulisan::partBaru : jenis_tulisan::jasaBaru;
}

const QString& jenisUbah(const QString& mode)
{
    return mode == StokPageState::modePart ? jenis_tulisan::partUbah : jenis_tulisan::jasaUbah;
}

const QString& jenisAktif(const QString& mode)
{
    return mode == StokPageState::modePart ? jenis_tulisan::partAktif
        : mode == StokPageState::modeJasa  ? jenis_tulisan::jasaAktif
                                           : jenis_tulisan::paketAktif;
}

// Rows per page of the look-up for a new part's or service's stored record.
constexpr int ukuranCari = 50;

QCoro::Task<temuan_baru::Halaman<PartRuvo>> halamanPart(QString kata, int halaman)
{
    HalamanStokRuvo<PartRuvo> h =
        co_await stok_api::muatStok(std::move(kata), ukuranCari, {.halaman = halaman});
    co_return temuan_baru::Halaman<PartRuvo>{std::move(h.baris), int(h.total)};
}

QCoro::Task<temuan_baru::Halaman<JasaRuvo>> halamanJasa(QString kata, int halaman)
{
    HalamanStokRuvo<JasaRuvo> h = co_await stok_api::muatJasa(std::move(kata), ukuranCari, halaman);
    co_return temuan_baru::Halaman<JasaRuvo>{std::move(h.baris), int(h.total)};
}

// A stored row that could be the new record of these keys (its code or its
// name), named by its code as the panel heads it.
template <typename T>
std::optional<temuan_baru::Calon> calonBaru(const QList<KunciRekaman>& kunci, const QString& mode, const T& x,
                                            const QString& kode)
{
    const KunciRekaman k = StokPageState::kunciRekaman(mode, kode);
    if (!bersinggungan(kunci, {k, KunciRekaman::nama(mode, x.nama)}))
        return std::nullopt;
    return temuan_baru::Calon{x.id, {k, kode}};
}

// The stored parts or services that could be the new one, on every page of
// the search by its code (a part's SKU as typed) or else by its name.
temuan_baru::Cari cariBaru(const QString& mode, QList<KunciRekaman> kunci, const QString& kode,
                           const QString& nama)
{
    kunci.removeIf([](const KunciRekaman& k) { return k.kosong(); });
    const QString kata = kode.trimmed().isEmpty() ? nama : kode.trimmed();
    if (mode == StokPageState::modePart)
        return temuan_baru::semuaHalaman<PartRuvo>(
            [kata](int h) { return halamanPart(kata, h); },
            [kunci](const PartRuvo& p) { return calonBaru(kunci, StokPageState::modePart, p, p.sku); });
    return temuan_baru::semuaHalaman<JasaRuvo>(
        [kata](int h) { return halamanJasa(kata, h); },
        [kunci](const JasaRuvo& j) { return calonBaru(kunci, StokPageState::modeJasa, j, j.kode); });
}

} // namespace

bool StokPageState::punyaIzin(const QString& kunci) const
{
    const auto u = _pengguna();
    return u && u->izin.contains(kunci);
}

bool StokPageState::sibuk() const
{
    return _pelaksana->sibuk();
}

bool StokPageState::mengirim(Tulisan tulisan) const
{
    return _pelaksana->mengirim() && _tulisan == tulisan;
}

QCoro::Task<void> StokPageState::_jalankan(Tulisan tulisan, PelaksanaAksi::Langkah langkah)
{
    // A write under way keeps its own name: the runner refuses this one.
    if (!_pelaksana->sibuk())
        _tulisan = tulisan;
    const QPointer<StokPageState> diri(this);
    auto tugas = _pelaksana->jalankan(std::move(langkah));
    co_await std::move(tugas);
    if (diri && !_pelaksana->sibuk())
        _tulisan = Tulisan::lain;
}

bool StokPageState::bolehUbahKatalog() const
{
    return punyaIzin(QStringLiteral("katalog.update"));
}

bool StokPageState::masterTerkunci() const
{
    if (_baru)
        return false;
    const auto u = _pengguna();
    return u && !u->cabangPusat;
}

bool StokPageState::bolehSimpanForm() const
{
    if (_baru)
        return bolehTambah();
    return bolehUbahKatalog() && !masterTerkunci();
}

bool StokPageState::kotor() const
{
    if (_baru)
        return true;
    if (_mode == modePart)
        return _formPart && _dasarPart && _formPart->sidik() != _dasarPart->sidik();
    if (_mode == modeJasa)
        return _formJasa && _dasarJasa && _formJasa->sidik() != _dasarJasa->sidik();
    return false;
}

void StokPageState::ubahFormPart(const std::function<void(FormPart&)>& ubah)
{
    if (!_formPart)
        return;
    ubah(*_formPart);
    Q_EMIT formBerubah();
}

void StokPageState::ubahFormJasa(const std::function<void(FormJasa&)>& ubah)
{
    if (!_formJasa)
        return;
    ubah(*_formJasa);
    Q_EMIT formBerubah();
}

void StokPageState::pilihJasa(const JasaRuvo& baris)
{
    _baru = false;
    _cobaSimpan = false;
    _jasa->tandaiPilihan(true);
    _dasarJasa = FormJasa::dari(baris);
    _formJasa = _dasarJasa;
    Q_EMIT formBerubah();
    _muatDasarJasa(baris);
}

QCoro::Task<void> StokPageState::_muatDasarPart(PartRuvo baris)
{
    const QPointer<StokPageState> diri(this);
    try {
        const HargaCabang h = co_await harga_cabang_api::muatHargaCabangPart(baris.id);
        // Only for the row still selected, before anything was typed.
        if (!diri || _baru || _part->idTerpilih() != baris.id || kotor() || _mode != modePart)
            co_return;
        _dasarPart = FormPart::dari(baris).denganUtama(h.nilaiUtama);
        _formPart = _dasarPart;
        Q_EMIT formBerubah();
    } catch (...) {
        qCWarning(catatan::stok) << "nilai utama barang tidak termuat:"
                                 << catatan::sebab(std::current_exception());
    }
}

QCoro::Task<void> StokPageState::_muatDasarJasa(JasaRuvo baris)
{
    const QPointer<StokPageState> diri(this);
    try {
        const HargaCabang h = co_await harga_cabang_api::muatHargaCabangJasa(baris.id);
        if (!diri || _baru || _jasa->idTerpilih() != baris.id || kotor() || _mode != modeJasa)
            co_return;
        _dasarJasa = FormJasa::dari(baris).denganUtama(h.nilaiUtama);
        _formJasa = _dasarJasa;
        Q_EMIT formBerubah();
    } catch (...) {
        qCWarning(catatan::stok) << "nilai utama jasa tidak termuat:"
                                 << catatan::sebab(std::current_exception());
    }
}

void StokPageState::tambahBaru()
{
    if (!bolehTambah()) {
        _kilasan->kilas(QStringLiteral("Akun ini tidak punya izin menambah."), true, 5000);
        return;
    }
    if (_mode == modePaket) {
        editPaket(true);
        return;
    }
    _baru = true;
    _asalForm = IngatanTakPasti::asalBaru();
    _kilasan->lepas();
    _cobaSimpan = false;
    daftarKini()->tandaiPilihan(false);
    _memilih = true;
    daftarKini()->pilih(std::nullopt);
    _memilih = false;
    const std::optional<qint64> kategori = _kategoriId ? _kategoriId
        : kategoriKini().isEmpty()                     ? std::nullopt
                                                       : std::optional(kategoriKini().first().id);
    if (_mode == modePart) {
        std::optional<qint64> satuan;
        for (const RefRuvo& r : _satuan)
            if (r.nama.toLower() == QLatin1String("pcs")) {
                satuan = r.id;
                break;
            }
        if (!satuan && !_satuan.isEmpty())
            satuan = _satuan.first().id;
        _dasarPart.reset();
        _formPart = FormPart::baru(kategori, satuan);
        _detail.kosongkan();
        _qtyAdj.clear();
        _catatanAdj.clear();
        Q_EMIT detailBerubah();
        Q_EMIT adjBerubah();
    } else {
        _dasarJasa.reset();
        _formJasa = FormJasa::baru(kategori);
    }
    Q_EMIT formBerubah();
}

QCoro::Task<void> StokPageState::simpan()
{
    if (sibuk() || !kotor())
        co_return;
    if (!bolehSimpanForm()) {
        _kilasan->kilas(
            masterTerkunci()
                ? QStringLiteral("Data utama hanya diubah dari Cabang Pusat. Pakai \"Atur per Cabang\".")
                : QStringLiteral("Akun ini tidak punya izin menyimpan perubahan."),
            true);
        co_return;
    }
    const bool part = _mode == modePart;
    if (part ? !_formPart || !_formPart->valid() : !_formJasa || !_formJasa->valid()) {
        _cobaSimpan = true;
        if (!part && _formJasa && _formJasa->komisiLewat())
            _kilasan->kilas(_formJasa->pesanKomisiLewat(), true);
        Q_EMIT formBerubah();
        co_return;
    }
    const bool baru = _baru;
    const QString nama = part ? _formPart->nama.trimmed() : _formJasa->nama.trimmed();
    const QString kode = part ? _formPart->sku : _formJasa->kode;
    // The saved record's id: the edited one's from the start, so a lost
    // answer reloads it as a completed save does.
    const std::optional<qint64> idForm = part ? _formPart->id : _formJasa->id;
    auto id = std::make_shared<qint64>(baru ? 0 : idForm.value_or(0));
    PelaksanaAksi::Tugas kirim;
    if (part)
        kirim = [id, d = dataPart(*_formPart, baru)] { return simpanKe(id, d); };
    else
        kirim = [id, d = dataJasa(*_formJasa)] { return simpanKe(id, d); };
    const QPointer<StokPageState> diri(this);
    // The form that sends it is still the one open: the same tab, and the
    // same new item or record.
    const auto formIni = [this, mode = _mode, baru, asal = _asalForm, idForm, part] {
        if (_mode != mode || _baru != baru)
            return false;
        if (baru)
            return _asalForm == asal;
        return part ? _formPart && _formPart->id == idForm : _formJasa && _formJasa->id == idForm;
    };
    // The form leaves "new" for the saved record, selected.
    const auto keTersimpan = [this](qint64 tersimpan) {
        _baru = false;
        daftarKini()->tandaiPilihan(true);
        _memilih = true;
        daftarKini()->pilih(tersimpan);
        _memilih = false;
        Q_EMIT formBerubah();
    };
    auto hilang = std::make_shared<std::exception_ptr>();
    const auto hasil = [this, diri, id, baru, nama, keTersimpan, formIni, hilang](std::exception_ptr e) {
        if (!diri)
            return;
        if (e) {
            *hilang = e;
            _kilasan->kilasGagal(e, msGalatPart);
            return;
        }
        _kilasan->kilas((baru ? QStringLiteral("Ditambahkan: ") : QStringLiteral("Disimpan: ")) + nama);
        if (formIni())
            keTersimpan(*id);
    };
    // A new one the reload found: the form that sent it (not one opened
    // since, nor another tab's) closes onto it, as after a save.
    const auto saatTersimpan = [this, diri, part, baru, keTersimpan, formIni,
                                hilang](const std::optional<IngatanTakPasti::Temuan>& t) {
        if (!diri || !t || !t->id || !baru || !formIni())
            return;
        keTersimpan(t->id);
        // The line stays, about the record now selected.
        _kilasan->kilasGagal(*hilang, msGalatPart);
        _pilihLagi(part, t->id);
    };
    // A new one is known by its code and its name.
    const QList<KunciRekaman> kunci = baru
        ? QList<KunciRekaman>{kunciRekaman(_mode, kode), KunciRekaman::nama(_mode, nama)}
        : QList<KunciRekaman>{kunciRekaman(_mode, kode)};
    // An edit is shown applied when the reloaded record gives the form sent.
    const QString sidik = part ? _formPart->sidik() : _formJasa->sidik();
    const auto berlaku = [this, diri, id, part, sidik] {
        if (!diri || !*id)
            return false;
        if (part) {
            const std::optional<PartRuvo> p = _partDari(*id);
            return p && FormPart::dari(*p).sidik() == sidik;
        }
        for (const JasaRuvo& j : _jasa->baris())
            if (j.id == *id)
                return FormJasa::dari(j).sidik() == sidik;
        return false;
    };
    // The saved row again, with both copies of its form rebuilt; after a
    // lost answer the reloaded list shows whether a new one was stored, and
    // an edited one's panel shows it as stored.
    PelaksanaAksi::Langkah langkah{
        .kirim = std::move(kirim),
        .hasil = hasil,
        .tanpaId = PelaksanaAksi::TanpaId{
            .kiriman = baru ? stok::sebutBaru(part ? QStringLiteral("barang") : QStringLiteral("jasa"), nama)
                            : QStringLiteral("Perubahan ") + nama,
            .jenis = baru ? jenisBaru(_mode) : jenisUbah(_mode),
            .baru = baru,
            .kunci = kunci,
            .nama = nama,
            .asal = baru ? _asalForm : 0,
            .cariTemuan = baru ? cariBaru(_mode, kunci, kode, nama) : nullptr,
            .berlaku = baru ? std::function<bool()>() : berlaku,
            .saatTersimpan = saatTersimpan,
            .muatTersentuh = [this, id, part]() -> QCoro::Task<void> {
                if (*id)
                    co_await _pilihLagi(part, *id);
            }}};
    co_await _jalankan(Tulisan::simpan, std::move(langkah));
}

void StokPageState::batalUbah()
{
    if (_baru) {
        _baru = false;
        _formPart = _dasarPart;
        _formJasa = _dasarJasa;
        daftarKini()->tandaiPilihan(true);
        Q_EMIT formBerubah();
        _memilih = true;
        daftarKini()->pilih(std::nullopt);
        _memilih = false;
        if (daftarKini()->jumlahBaris() > 0)
            pilih(daftarKini()->idBaris(0));
        return;
    }
    _cobaSimpan = false;
    _formPart = _dasarPart;
    _formJasa = _dasarJasa;
    Q_EMIT formBerubah();
}

QCoro::Task<void> StokPageState::aturCabang()
{
    const bool part = _mode == modePart;
    const std::optional<qint64> id =
        part ? (_formPart ? _formPart->id : std::nullopt) : (_formJasa ? _formJasa->id : std::nullopt);
    if (!id || !_opsi.aturCabang)
        co_return;
    // Named as stored, not as typed into the form meanwhile.
    const QString nama = _namaTersimpan();
    const QString kode = part ? _formPart->sku : _formJasa->kode;
    const QString mode = _mode;
    const QPointer<StokPageState> diri(this);
    RekamanDialogStok rekaman{.id = *id,
                              .nama = nama,
                              .kode = kode,
                              .kunci = kunciRekaman(mode, kode),
                              .muatHalaman = [diri, mode, id = *id] { return _muatBila(diri, mode, id); }};
    const AkhirDialogStok akhir = co_await _opsi.aturCabang(std::move(rekaman), part);
    if (!diri || !akhir.tersimpan)
        co_return;
    // Its answer lost, the values read again as sent: the line stays, and
    // the page was loaded again under the save.
    if (akhir.takPasti) {
        _kilasan->kilasGagal(akhir.takPasti, msGalatPart);
        co_return;
    }
    _kilasan->kilas(QStringLiteral("Pengaturan cabang %1 tersimpan").arg(nama));
    co_await _muatSesudahCabang(mode, *id);
}

QString StokPageState::_namaTersimpan() const
{
    if (_mode == modePart)
        return (_dasarPart ? _dasarPart->nama : _formPart ? _formPart->nama : QString()).trimmed();
    return (_dasarJasa ? _dasarJasa->nama : _formJasa ? _formJasa->nama : QString()).trimmed();
}

void StokPageState::_yakinHabis()
{
    if (!_yakinStatus)
        return;
    _yakinStatus = false;
    Q_EMIT keadaanBerubah();
}

QCoro::Task<void> StokPageState::ubahStatus(std::optional<bool> aktifSekarang)
{
    if (sibuk())
        co_return;
    if (aktifSekarang == true && !_yakinStatus) {
        _yakinStatus = true;
        _waktuYakin->start();
        Q_EMIT keadaanBerubah();
        co_return;
    }
    _waktuYakin->stop();
    if (_yakinStatus) {
        _yakinStatus = false;
        Q_EMIT keadaanBerubah();
    }
    const bool part = _mode == modePart;
    qint64 id = 0;
    QString nama;
    QString kode;
    if (part && _formPart && _formPart->id) {
        id = *_formPart->id;
        nama = _namaTersimpan();
        kode = _formPart->sku;
    } else if (_mode == modeJasa && _formJasa && _formJasa->id) {
        id = *_formJasa->id;
        nama = _namaTersimpan();
        kode = _formJasa->kode;
    } else if (_mode == modePaket && _paketPilih) {
        id = _paketPilih->id;
        nama = _paketPilih->nama;
        kode = _paketPilih->kode;
        // The package panel gives no state: the one it shows.
        aktifSekarang = _paketPilih->aktif;
    } else {
        co_return;
    }
    // The state the switch was pressed on (as shown, when the panel gave
    // none).
    const std::optional<bool> sebelum = aktifSekarang ? aktifSekarang : _aktifDari(_mode, id);
    auto aktif = std::make_shared<bool>(false);
    auto takPasti = std::make_shared<bool>(false);
    const QPointer<StokPageState> diri(this);
    const auto kirim = [aktif, mode = _mode, id] { return ubahStatusKe(aktif, mode, id); };
    const auto hasil = [this, diri, aktif, takPasti, nama](std::exception_ptr e) {
        if (!diri)
            return;
        if (e) {
            *takPasti = PelaksanaAksi::hasilTakPasti(e);
            _kilasan->kilasGagal(e, msGalatPart);
            return;
        }
        _kilasan->kilas(nama + (*aktif ? QStringLiteral(" diaktifkan") : QStringLiteral(" dinonaktifkan")));
        // The reload then selects the first row.
        _lepasPaket();
        _memilih = true;
        daftarKini()->pilih(std::nullopt);
        _memilih = false;
    };
    // The service flips the flag, so a resend would undo it: after a lost
    // answer the record is read again and the panel shows its stored state;
    // the next switch on it asks first, naming that state.
    const auto muatTersentuh = [this, takPasti, mode = _mode, id]() -> QCoro::Task<void> {
        if (!*takPasti || mode != _mode)
            return []() -> QCoro::Task<void> { co_return; }();
        if (mode == modePart)
            return _muatDetail(id);
        if (mode == modePaket)
            return _pilihPaketLagi(id);
        return _pilihLagi(false, id);
    };
    const auto keadaan = [this, diri, mode = _mode, id]() -> QString {
        const std::optional<bool> a = diri ? _aktifDari(mode, id) : std::nullopt;
        if (!a)
            return {};
        // Said after the lost write, which names the record.
        return *a ? QStringLiteral("Statusnya sekarang aktif.")
                  : QStringLiteral("Statusnya sekarang nonaktif.");
    };
    // Applied when the record read again shows the other state.
    const auto berlaku = [this, diri, mode = _mode, id, sebelum] {
        return diri && sebelum && _aktifDari(mode, id) == std::optional(!*sebelum);
    };
    PelaksanaAksi::Langkah langkah{.kirim = kirim,
                                   .hasil = hasil,
                                   .tanpaId = PelaksanaAksi::TanpaId{
                                       .kiriman = (aktifSekarang == true ? QStringLiteral("Penonaktifan ")
                                                                         : QStringLiteral("Pengaktifan ")) +
                                           nama,
                                       .jenis = jenisAktif(_mode),
                                       .kunci = {kunciRekaman(_mode, kode)},
                                       // By its name, as the words above.
                                       .nama = nama,
                                       .keadaan = keadaan,
                                       .berlaku = berlaku,
                                       .muatTersentuh = muatTersentuh}};
    co_await _pelaksana->jalankan(std::move(langkah));
}

std::optional<bool> StokPageState::_aktifDari(const QString& mode, qint64 id) const
{
    if (mode == modePart) {
        const std::optional<PartRuvo> p = _partDari(id);
        return p ? std::optional(p->aktif) : std::nullopt;
    }
    if (mode == modePaket) {
        if (_paketPilih && _paketPilih->id == id)
            return _paketPilih->aktif;
        for (const PaketRuvo& k : _paket->baris())
            if (k.id == id)
                return k.aktif;
        return std::nullopt;
    }
    for (const JasaRuvo& j : _jasa->baris())
        if (j.id == id)
            return j.aktif;
    return std::nullopt;
}

QCoro::Task<void> StokPageState::_muatBila(QPointer<StokPageState> diri, QString mode, qint64 id)
{
    if (diri)
        co_await diri->_muatSesudahCabang(std::move(mode), id);
}

QCoro::Task<void> StokPageState::_muatSesudahCabang(QString mode, qint64 id)
{
    if (mode != _mode)
        co_return;
    const QPointer<StokPageState> diri(this);
    co_await _muatSesudahTulis();
    if (!diri || mode != _mode)
        co_return;
    if (mode == modePaket && _paketPilih && _paketPilih->id == id)
        co_await _pilihPaketLagi(id);
}

void StokPageState::_kosongkanForm()
{
    _waktuYakin->stop();
    _yakinStatus = false;
    _formPart.reset();
    _dasarPart.reset();
    _formJasa.reset();
    _dasarJasa.reset();
    _detail.kosongkan();
    _baru = false;
    _cobaSimpan = false;
    _qtyAdj.clear();
    _catatanAdj.clear();
    _lepasPaket();
    for (DaftarBerhalaman* d : {static_cast<DaftarBerhalaman*>(_part), static_cast<DaftarBerhalaman*>(_jasa)})
        d->tandaiPilihan(true);
    Q_EMIT formBerubah();
    Q_EMIT detailBerubah();
    Q_EMIT adjBerubah();
}
