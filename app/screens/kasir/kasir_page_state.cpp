/*
 * Holds the cashier page's state: it loads the shop settings, catalog categories, payment
 * references, deposits and the catalog, and it changes the note by adding, merging and removing
 * lines, packages, scanned codes and discounts. Each asynchronous step keeps a QPointer to the
 * state and returns early if the state was destroyed during the await. Loads that can overlap also
 * carry a counter, so only the newest answer is applied. Every change to the note passes through
 * _notaBerubah. Nearly every operation first checks terkunci() and does nothing while it holds.
 */
#include "screens/kasir/kasir_page_state.h"

#include "utils/catatan.h"

#include "data/kasir_struk.h"
#include "services/layanan.h"
#include "services/preferensi.h"
#include "ui_state/jenis_tulisan.h"
#include "ui_state/pelaksana_aksi.h"
#include "ui_state/tanya_tak_pasti.h"
#include "utils/jam.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

#include <algorithm>


namespace {
// Preference key where the vehicle kind the user picked is saved as "mobil" or "motor";
// _terapkanJenisAwal reads it and gantiKendaraan writes it.
const QString kunciJenis = QStringLiteral("kasir_jenis_kendaraan");
}

// The catalog list and both action runners are children of this object. The held-note runner
// reloads through _muatSesudahDraf after each write.
KasirPageState::KasirPageState(Opsi opsi, QObject* parent)
    : QObject(parent),
      _katalog(new DaftarBaris<ItemKatalog>({.tundaCari = std::chrono::milliseconds(opsi.msTundaCari),
                                             .kategori = catatan::kasir,
                                             .tanpaJawaban = QString::fromUtf8(layanan::pesanTakTerhubung),
                                             .halamanSendiri = true},
                                            this)),
      _tanya(opsi.tanya),
      _pelaksanaDraf(
          new PelaksanaAksi({.muatUlang = [this] { return _muatSesudahDraf(); }, .tanya = opsi.tanya}, this)),
      _pelaksanaPelanggan(new PelaksanaAksi({.tanya = opsi.tanya}, this))
{
    // Two fixed tabs until the categories arrive: "Semua" has neither kind nor id, and "Jasa"
    // filters by kind. _muatKategori replaces the whole list.
    _kategori = {{std::nullopt, QStringLiteral("Semua"), std::nullopt},
        {std::nullopt, QStringLiteral("Jasa"), QStringLiteral("jasa")}};
    // When the list asks for a load (after the search pause, for example), this object's
    // muatKatalog answers, so the request also carries the tab, the vehicle kind and the customer.
    connect(_katalog, &DaftarBerhalaman::perluMuat, this, [this] { muatKatalog(); });
    _pasangAntrean();
    _pasangJualTakPasti();
    // A lost sale kept for this user and branch is put onto the fresh, empty note before the
    // cash-session check and any load.
    _pulihkanJual();
    // Also once the memory follows the login that came with the page.
    connect(&IngatanTakPasti::aplikasi(), &IngatanTakPasti::berubah, this, [this] { _akhiriBukaShift(); });
    _akhiriBukaShift();
}

// The ids are gathered first and checked afterwards, so periksa is never called while the loop
// over semua() is still running.
void KasirPageState::_akhiriBukaShift()
{
    const std::optional<PenggunaContoh>& pengguna = layanan::penggunaAktif().nilai();
    if (!pengguna || !pengguna->punyaSesiKas)
        return;
    // The user works on a running cash session: an opening whose answer
    // was lost is what opened it, or is not needed any more.
    IngatanTakPasti& ingatan = IngatanTakPasti::aplikasi();
    QStringList buka;
    for (const IngatanTakPasti::Catatan& c : ingatan.semua())
        if (c.jenis == jenis_tulisan::bukaShift)
            buka << c.id;
    for (const QString& id : std::as_const(buka))
        ingatan.periksa(id);
}

// ---- loads -------------------------------------------------------------------

QCoro::Task<void> KasirPageState::muatAwal()
{
    // QCoro tasks start at once. These four run side by side, each up to its first await, and only
    // the catalog load is awaited here.
    _muatToko();
    _muatKategori();
    _muatRefBayar();
    muatAntrean();
    muatDraf();
    co_await muatKatalog();
}

QCoro::Task<void> KasirPageState::_muatToko()
{
    QPointer<KasirPageState> self(this);
    std::optional<TokoKasir> toko;
    try {
        toko = co_await kasir_api::muatTokoKasir();
    } catch (const std::exception& e) {
        qCWarning(catatan::kasir) << "shop settings not loaded:" << e.what();
    }
    // A failed load keeps the earlier settings. A page that went away during the await changes
    // nothing.
    if (!self || !toko)
        co_return;
    _toko = std::move(toko);
    emit notaBerubah();
    emit bayarBerubah();
    // The shop's car-workshop flag becomes the default vehicle kind; a saved choice can override
    // it.
    co_await _terapkanJenisAwal(_toko->bengkelMobil);
}

QCoro::Task<void> KasirPageState::_muatKategori()
{
    QPointer<KasirPageState> self(this);
    try {
        auto kategori = co_await kasir_api::muatKategori();
        if (!self)
            co_return;
        _kategori = std::move(kategori);
        emit katalogBerubah();
    } catch (const std::exception& e) {
        qCWarning(catatan::kasir) << "catalog categories not loaded:" << e.what();
    }
}

QCoro::Task<void> KasirPageState::_muatRefBayar()
{
    QPointer<KasirPageState> self(this);
    try {
        auto ref = co_await kasir_api::muatRefBayar();
        if (!self)
            co_return;
        _akunBank = std::move(ref.bank);
        _mesinEdc = std::move(ref.edc);
        // The first account and the first machine become defaults only when nothing is chosen yet.
        // A reload therefore keeps the user's pick: with two accounts and none chosen, the first
        // one is chosen.
        if (!_pilihan.akun && !_akunBank.isEmpty())
            _pilihan.akun = _akunBank.first();
        if (!_pilihan.mesin && !_mesinEdc.isEmpty())
            _pilihan.mesin = _mesinEdc.first();
        emit bayarBerubah();
    } catch (const std::exception& e) {
        qCWarning(catatan::kasir) << "bank accounts and card machines not loaded:" << e.what();
    }
}

QCoro::Task<void> KasirPageState::_terapkanJenisAwal(bool bawaan)
{
    // Example: the shop default is motor and the saved text is "mobil", so mobil becomes true. A
    // preference that cannot be read keeps the shop default.
    bool mobil = bawaan;
    try {
        if (const auto tersimpan = Preferensi::instance().teks(kunciJenis))
            mobil = *tersimpan == QLatin1String("mobil");
    } catch (const std::exception& e) {
        qCWarning(catatan::kasir) << "saved vehicle kind not read:" << e.what();
    }
    // The kind is left alone after the user changed it, on a work-order note, while locked, or
    // when it already matches. Only an actual change reloads the catalog.
    if (_jenisDiubah || _nota.wo || terkunci() || mobil == _nota.mobil)
        co_return;
    _nota.mobil = mobil;
    emit notaBerubah();
    co_await muatKatalog();
}

QCoro::Task<bool> KasirPageState::muatKatalog()
{
    const QPointer<KasirPageState> self(this);
    // This load asks for the text as it stands: a search still waiting for
    // its pause is dropped.
    _katalog->gantiCari(_katalog->teksCari());
    // The load number this call expects once its own muat starts. Example: the counter is 4, so
    // this load is 5; if a later search makes it 6 before the answer, the call returns false.
    const int nomor = _katalog->nomorMuat() + 1;
    // The stored tab is clamped into the current list. With _tab 7 and two tabs, tab 1 is used.
    const KategoriKatalog tab = _kategori.at(std::clamp(_tab, 0, int(_kategori.size()) - 1));
    // The package tab sends only the vehicle kind and the search text. Every other tab also sends
    // its kind, the category id and the note's customer id.
    QCoro::Task<QList<ItemKatalog>> permintaan = tab.jenis == QStringLiteral("paket")
        ? kasir_api::muatPaket(_nota.mobil, _katalog->teksCari())
        : kasir_api::muatKatalog({.q = _katalog->teksCari(),
                                  .jenis = tab.jenis,
                                  .kategoriId = tab.id,
                                  .mobil = _nota.mobil,
                                  .pelangganId = _nota.pelanggan ? std::optional<qint64>(_nota.pelanggan->id)
                                                                 : std::nullopt});
    std::optional<QList<ItemKatalog>> hasil = co_await _katalog->muat(std::move(permintaan), false);
    if (!self)
        co_return false;
    // Only a delivered answer replaces the rows. The total count is the row count because the list
    // pages itself.
    if (hasil) {
        const qint64 jumlah = hasil->size();
        _katalog->isi(std::move(*hasil), jumlah, false);
    }
    co_return _katalog->nomorMuat() == nomor;
}

QCoro::Task<void> KasirPageState::muatDp()
{
    QPointer<KasirPageState> self(this);
    // Each call takes a new number, and an answer that comes back after a later call started is
    // dropped. Example: call 3 answers after call 4 began, so 3 != 4.
    const int urut = ++_urutDp;
    const std::optional<qint64> woId = _nota.wo ? std::optional<qint64>(_nota.wo->id) : std::nullopt;
    // The work order's customer wins. The note's customer is used when there is no work order or
    // the work order names no customer.
    std::optional<qint64> pelangganId = _nota.wo ? _nota.wo->pelangganId : std::nullopt;
    if (!pelangganId && _nota.pelanggan)
        pelangganId = _nota.pelanggan->id;
    QList<UangMuka> dp;
    try {
        dp = co_await kasir_api::muatUangMuka(pelangganId, woId);
    } catch (const std::exception& e) {
        // A note without the deposits shown is still sold in full.
        qCWarning(catatan::kasir) << "deposits not loaded:" << e.what();
        dp.clear();
    }
    if (!self || urut != _urutDp)
        co_return;
    _daftarDp = std::move(dp);
    emit bayarBerubah();
}

void KasirPageState::segarkan()
{
    // All four loads start without waiting and run side by side.
    muatKatalog();
    muatDp();
    muatAntrean();
    muatDraf();
}

// ---- catalog -----------------------------------------------------------------

std::optional<QString> KasirPageState::galatKatalog() const
{
    // No error is reported while a load runs, so an old failure is not shown over a new attempt.
    return _katalog->memuat() ? std::nullopt : _katalog->galat();
}

void KasirPageState::aturCari(const QString& teks)
{
    // Identical text does nothing: the search pause does not restart and nothing redraws.
    if (teks == _katalog->teksCari())
        return;
    _katalog->aturCari(teks);
    emit katalogBerubah();
}

void KasirPageState::pilihTab(int tab)
{
    if (terkunci())
        return;
    // Stored unclamped; muatKatalog clamps it when it builds the request.
    _tab = tab;
    emit katalogBerubah();
    muatKatalog();
}

void KasirPageState::geserHalaman(int langkah)
{
    if (!terkunci())
        _katalog->geserHalaman(langkah);
}

QCoro::Task<bool> KasirPageState::kirimCari(QString teks)
{
    if (terkunci())
        co_return false;
    // Enter on an empty field adds the first listed item, yet answers false so the field stays as
    // it is.
    if (teks.trimmed().isEmpty()) {
        if (!katalog().isEmpty())
            tambah(katalog().first());
        co_return false;
    }
    QPointer<KasirPageState> self(this);
    const std::pair<bool, QString> hasil = co_await pindai(teks.trimmed(), true);
    if (!self)
        co_return false;
    // The code was known and its item added: the search text is cleared, and true also empties the
    // field.
    if (hasil.first) {
        aturCari(QString());
        co_return true;
    }
    // Not a code the scan knows: the first item of the search for exactly
    // this text, searched now rather than after the typing pause (a scanner
    // types faster than the pause, and the list still shows the old search).
    _katalog->gantiCari(teks);
    // Awaited so the added item comes from this text's answer. If a later load overtook this one,
    // nothing is added.
    const bool terakhir = co_await muatKatalog();
    if (!self || !terakhir)
        co_return false;
    if (!_katalog->galat() && !katalog().isEmpty())
        tambah(katalog().first());
    else if (!hasil.second.isEmpty())
        _kilas(hasil.second, true);
    co_return false;
}

// ---- the note ----------------------------------------------------------------

TotalNota KasirPageState::hitung() const
{
    // While a sale's outcome is unknown, the totals are the ones that were sent, not recomputed
    // from the note at the current tax rate.
    return _takPasti ? _takPasti->total : kasir::hitung(_nota, persenPpn());
}

void KasirPageState::_notaBerubah()
{
    // Example: a failed sale used id X. After any edit, the next F12 sends a new id rather than X.
    _idPermintaan.lepas();
    _galatBayar.reset();
    _pilihan.campuran.reset();
    emit notaBerubah();
    emit bayarBerubah();
}

bool KasirPageState::tambah(const ItemKatalog& item)
{
    if (terkunci())
        return false;
    using J = kasir::RencanaTambah::Jenis;
    const kasir::RencanaTambah r = kasir::rencanaTambah(_nota, item);
    switch (r.jenis) {
    case J::kunciWo:
        _kilas(kasir::pesanKunciWo(*_nota.wo), true);
        return false;
    case J::paket:
        tambahPaket(item);
        return true;
    case J::stokHabis:
        _kilas(item.nama + QStringLiteral(": stok habis"), true);
        return false;
    case J::gabung: {
        // Merging asks ubahQty for one more, which may cap the amount at the stock. Example: qty 3
        // with stock 3 stays at 3, so the answer is false.
        const double sebelum = _nota.baris.at(r.indeks).qty;
        ubahQty(r.indeks, sebelum + 1);
        return _nota.baris.at(r.indeks).qty > sebelum;
    }
    case J::baru:
        break;
    }
    _nota.baris.append(BarisNota(item, 1));
    _notaBerubah();
    return true;
}

void KasirPageState::ubahQty(int indeks, double qty)
{
    if (terkunci() || indeks < 0 || indeks >= _nota.baris.size())
        return;
    BarisNota& b = _nota.baris[indeks];
    if (b.terkunci)
        return;
    // qtyBaru may lower the requested amount. When batas is set, the amount was capped and the
    // available stock is flashed.
    const kasir::QtyBaru q = kasir::qtyBaru(_nota, b, qty);
    if (q.batas)
        _kilas(QStringLiteral("Stok %1 tersedia %2").arg(b.item.nama).arg(*q.batas), true);
    b.qty = q.qty;
    b.sinkronDd();
    _notaBerubah();
}

void KasirPageState::hapusBaris(int indeks)
{
    if (terkunci() || indeks < 0 || indeks >= _nota.baris.size())
        return;
    // On a normal note, removing a package line removes every line of that package. On a
    // work-order note, only the chosen line goes.
    const auto paket = _nota.baris.at(indeks).paketId;
    if (paket && !_nota.wo)
        _nota.baris.removeIf([&](const BarisNota& b) { return b.paketId == paket; });
    else
        _nota.baris.removeAt(indeks);
    _notaBerubah();
}

QCoro::Task<bool> KasirPageState::tambahPaket(ItemKatalog paket)
{
    // A package already on the note is refused before any request goes out.
    if (kasir::paketAda(_nota, paket.id)) {
        _kilas(QStringLiteral("Paket ") + paket.nama + QStringLiteral(" sudah ada di nota."));
        co_return false;
    }
    QPointer<KasirPageState> self(this);
    kasir::HasilPaket h;
    try {
        const DetailPaket d = co_await kasir_api::muatDetailPaket(paket.id, _nota.mobil);
        if (!self)
            co_return false;
        h = kasir::barisPaket(_nota, d, paket.nama);
    } catch (const std::exception& e) {
        if (!self)
            co_return false;
        h.pesan = layanan::pesanGalat(e);
    }
    // The lock is checked again after the await, because a sale may have started while the details
    // were loading.
    if (terkunci())
        co_return false;
    if (!h.baris) {
        _kilas(h.pesan.value_or(QStringLiteral("Paket tidak bisa ditambahkan.")), true, 5000);
        co_return false;
    }
    _nota.baris.append(*h.baris);
    _notaBerubah();
    // A message that came with the added lines is still flashed, for 5000 ms.
    if (h.pesan)
        _kilas(*h.pesan, true, 5000);
    co_return true;
}

QCoro::Task<std::pair<bool, QString>> KasirPageState::pindai(QString kode, bool diam)
{
    // Work-order notes take no scanned items. The text is returned, not flashed, even when diam is
    // false.
    if (_nota.wo)
        co_return std::make_pair(false, QStringLiteral("Nota dari ") + _nota.wo->kode + QStringLiteral(" tidak bisa ditambah item di Kasir."));
    QPointer<KasirPageState> self(this);
    std::optional<ItemKatalog> item;
    try {
        item = co_await kasir_api::pindaiKatalog(kode, _nota.mobil,
            _nota.pelanggan ? std::optional<qint64>(_nota.pelanggan->id) : std::nullopt);
    } catch (const std::exception& e) {
        co_return std::make_pair(false, layanan::pesanGalat(e));
    }
    if (!self)
        co_return std::make_pair(false, QString());
    if (!item) {
        const QString pesan = QStringLiteral("Kode \"%1\" tidak dikenal.").arg(kode);
        if (!diam)
            _kilas(pesan, true);
        co_return std::make_pair(false, pesan);
    }
    bool ditambah = false;
    // A package goes through tambahPaket only while the note is unlocked. Otherwise tambah is
    // reached, and it refuses.
    if (item->paket && !terkunci())
        ditambah = co_await tambahPaket(*item);
    else
        ditambah = tambah(*item);
    if (!self)
        co_return std::make_pair(false, QString());
    if (!ditambah)
        co_return std::make_pair(false, item->nama + QStringLiteral(": stok habis"));
    co_return std::make_pair(true, QStringLiteral("Ditambahkan: ") + item->nama);
}

QCoro::Task<void> KasirPageState::gantiKendaraan(bool mobil)
{
    if (terkunci() || mobil == _nota.mobil || _nota.wo)
        co_return;
    // Set before anything else, so a _terapkanJenisAwal that finishes later no longer overrides
    // the user's choice.
    _jenisDiubah = true;
    try {
        Preferensi::instance().simpanTeks(kunciJenis, mobil ? QStringLiteral("mobil") : QStringLiteral("motor"));
    } catch (const std::exception& e) {
        qCWarning(catatan::kasir) << "vehicle kind not saved:" << e.what();
    }
    // Checked before the removal, so the notice appears only when something was actually dropped.
    const bool adaJasaPaket = std::any_of(_nota.baris.cbegin(), _nota.baris.cend(),
        [](const BarisNota& b) { return b.item.jasa || b.paketId; });
    _nota.mobil = mobil;
    // Service lines and package lines go; other lines stay.
    _nota.baris.removeIf([](const BarisNota& b) { return b.item.jasa || b.paketId.has_value(); });
    _notaBerubah();
    if (adaJasaPaket)
        _kilas(QStringLiteral("Jasa dan paket di nota dibuang karena jenis kendaraan berganti — pilih lagi"), true);
    co_await muatKatalog();
}

bool KasirPageState::tambahManual(const BarisNota& b)
{
    if (terkunci())
        return false;
    if (_nota.wo) {
        _kilas(kasir::pesanKunciWo(*_nota.wo), true);
        return false;
    }
    _nota.baris.append(b);
    _notaBerubah();
    return true;
}

int KasirPageState::barisDiskonTerakhir() const
{
    // Walks back from the end. Example: lines [open, open, locked] give 1.
    for (int i = int(_nota.baris.size()) - 1; i >= 0; --i)
        if (!_nota.baris.at(i).terkunci)
            return i;
    return -1;
}

void KasirPageState::aturDiskonBaris(int indeks, const kasir::PilihanDiskonBaris& p)
{
    if (terkunci() || indeks < 0 || indeks >= _nota.baris.size() || _nota.baris.at(indeks).terkunci)
        return;
    kasir::terapkanDiskonBaris(_nota.baris[indeks], p);
    _notaBerubah();
}

void KasirPageState::aturDiskonNota(std::optional<DiskonNota> d)
{
    if (terkunci())
        return;
    _nota.diskon = std::move(d);
    _notaBerubah();
}

void KasirPageState::kosongkan()
{
    // With an unknown sale, the user is only asked and the note stays.
    if (_takPasti) {
        tanyaJualTakPasti();
        return;
    }
    // _menanyaKosong stops a second question while one is open.
    if (terkunci() || _menanyaKosong)
        return;
    // A hold of this note whose outcome is unknown: emptied and held again,
    // its parts would be held twice.
    if (const IngatanTakPasti::Catatan* c = _tahanBelumJelas()) {
        _tanyaKosongkan(c->kiriman, tanya_tak_pasti::dibacaTadi(*c));
        return;
    }
    // The user leaves the note: a line kept for it goes.
    if (!_nota.baris.isEmpty())
        emit lepasPesan();
    _kosongkanNota();
    // Deposits reload because the work order that chose their customer is gone.
    muatDp();
}

void KasirPageState::_kosongkanNota()
{
    // The payment choice is reset: deposit use is on again and the tendered amount is cleared. The
    // vehicle kind and the note's customer stay.
    _pilihan.pakaiDp = true;
    _pilihan.dibayar.reset();
    _nota.baris.clear();
    _nota.wo.reset();
    _nota.idDraf.reset();
    _nota.tertahan.clear();
    _nota.diskon.reset();
    // A fresh origin makes the emptied note a new sender, so its next hold does not ask about an
    // earlier lost hold.
    _asalNota = IngatanTakPasti::asalBaru();
    _notaBerubah();
    // A kept lost sale for this user and branch is shown again on the now empty note.
    _pulihkanJual();
}
