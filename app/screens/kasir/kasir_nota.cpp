// The cashier page's note: adding catalog items, packages and scanned codes
// within the stock limits, quantities, removing lines, the vehicle kind,
// emptying the note and its totals.
#include "screens/kasir/kasir_page.h"

#include "data/nota_kasir.h"
#include "screens/kasir/panel_katalog.h"
#include "services/layanan.h"
#include "services/preferensi.h"
#include "utils/bulat.h"
#include "utils/frt.h"
#include "widgets/isian.h"
#include "widgets/panah_hasil.h"

#include <QPointer>

namespace {

// The lines of a package, or the message why it cannot be added.
std::pair<std::optional<QList<BarisNota>>, std::optional<QString>> barisPaket(
    const DetailPaket& d, const QString& namaPaket, const std::map<qint64, qint64>& tertahan, const QList<BarisNota>& baris)
{
    // First pass only checks: services and items without stock tracking are skipped, and every
    // stock component must fit before any line is built, so a package goes in whole or not at all.
    for (const KomponenPaket& k : d.komponen) {
        if (k.jasa || !k.stok)
            continue;
        const auto t = tertahan.find(k.id);
        // Available is stock minus reserved (dipesan) plus what this note holds back (tertahan);
        // e.g. stock 10, reserved 4, held 2 gives 8.
        const qint64 ada = bulat::tambah(bulat::kurang(*k.stok, k.dipesan), t == tertahan.end() ? 0 : t->second);
        double diNota = 0;
        // Only loose lines of the same item count, not lines of other packages; with 8 available,
        // 5 loose on the note and a package needing 4, 9 > 8 refuses the package.
        for (const BarisNota& b : baris)
            if (!b.item.jasa && !b.paketId && b.item.id == k.id)
                diNota += b.qty;
        if (diNota + k.qty > double(ada))
            return {std::nullopt, QStringLiteral("Stok %1 tidak cukup untuk paket %2 (butuh %3, tersedia %4).")
                                      .arg(k.nama, namaPaket, frt::qtyTeks(k.qty))
                                      .arg(ada)};
    }
    QList<BarisNota> hasil;
    // Second pass builds a line for every component, services included, grouped under "Paket:
    // name" and locked, so _ubahQty leaves their quantities alone.
    for (const KomponenPaket& k : d.komponen) {
        ItemKatalog it;
        it.id = k.id;
        it.jasa = k.jasa;
        it.nama = k.nama;
        it.grup = QStringLiteral("Paket: ") + namaPaket;
        it.harga = k.harga;
        hasil.append(BarisNota(it, k.qty,
            {.diskonTetap = k.diskon, .paketId = d.id, .paketNama = namaPaket, .terkunci = true}));
    }
    std::optional<QString> pesan;
    // A package priced above its contents is still added; the message travels with the lines as a
    // warning, not a refusal.
    if (d.diAtasNormal)
        pesan = QStringLiteral("Tarif paket %1 di atas nilai normal isinya — tanpa potongan.").arg(namaPaket);
    return {hasil, pesan};
}

QString pesanWo(const WoAntrean& wo)
{
    return QStringLiteral("Nota dari ") + wo.kode + QStringLiteral(" tidak bisa ditambah item di Kasir — ubah item di Work Order.");
}

} // namespace

TotalNota KasirPage::_hitung() const
{
    // The shop's PPN percent is 0 while the shop data is not loaded.
    return kasir::hitungNota(_baris, _diskonNota, _persenPelanggan(), _toko ? _toko->persenPpn : 0);
}

qint64 KasirPage::_persenPelanggan() const
{
    // A work order's discount percent wins over the customer picked on the page.
    if (_wo)
        return _wo->persenDiskon;
    return _pelanggan ? _pelanggan->persenDiskon : 0;
}

bool KasirPage::_adaPelanggan() const
{
    return (_wo && _wo->pelangganId) || _pelanggan.has_value();
}

int KasirPage::_jumlahHalaman() const
{
    const int n = int(_katalog.size());
    // Ceiling division clamped to 1..999: 25 items at 10 per page gives 3 pages, an empty catalog
    // still gives 1.
    return std::clamp((n + _perHalaman - 1) / _perHalaman, 1, 999);
}

QList<ItemKatalog> KasirPage::_halamanKatalog() const
{
    // The page index is clamped again because the catalog may have shrunk since _halaman was set,
    // and mid would otherwise return nothing.
    const int hal = std::clamp(_halaman, 0, _jumlahHalaman() - 1);
    return _katalog.mid(hal * _perHalaman, _perHalaman);
}

void KasirPage::_gantiHalaman(int halaman)
{
    const int baru = std::clamp(halaman, 0, _jumlahHalaman() - 1);
    // Asking for the page already shown is a no-op, except a request for page 0, which always
    // resets the result arrow and redraws.
    if (baru == std::clamp(_halaman, 0, _jumlahHalaman() - 1) && halaman != 0)
        return;
    _halaman = baru;
    _panahKatalog->reset();
    _gambarKatalog();
}

std::optional<qint64> KasirPage::_batasStok(const ItemKatalog& item) const
{
    if (!item.stok)
        return std::nullopt;
    const auto t = _tertahan.find(item.id);
    // The limit is what the item reports as available plus what this note holds back; items
    // without stock tracking have no limit.
    return bulat::tambah(*item.tersedia(), t == _tertahan.end() ? 0 : t->second);
}

void KasirPage::_tambah(const ItemKatalog& item)
{
    if (_terkunci())
        return;
    // Lines of a work order's note are changed only in the Work Order, so every add is refused
    // with a message.
    if (_wo) {
        _kilas(pesanWo(*_wo), true);
        return;
    }
    if (item.paket) {
        _tambahPaket(item);
        return;
    }
    const auto batas = _batasStok(item);
    // A limit of 0 or below blocks the item; no limit never blocks.
    if (batas && *batas <= 0) {
        _kilas(item.nama + QStringLiteral(": stok habis"), true);
        return;
    }
    // An item already on the note, same id and same kind, goes up by one through _ubahQty, so
    // rounding, range and stock limit apply there too.
    for (int i = 0; i < _baris.size(); ++i) {
        const BarisNota& b = _baris.at(i);
        if (b.item.id == item.id && b.item.jasa == item.jasa) {
            _ubahQty(i, b.qty + 1);
            return;
        }
    }
    _berubah();
    _baris.append(BarisNota(item, 1));
    _gambarNota();
    _gambarBayar();
}

void KasirPage::_ubahQty(int indeks, double qty)
{
    if (_terkunci() || indeks < 0 || indeks >= _baris.size())
        return;
    BarisNota& b = _baris[indeks];
    if (b.terkunci)
        return;
    double q = frt::bulatQty(b.item.jasa, qty);
    // Services keep a fractional quantity in 0.1..999.9, goods a whole one in 1..999; e.g. goods
    // asked at 0 become 1, at 1200 become 999.
    q = b.item.jasa ? std::clamp(q, 0.1, 999.9) : std::clamp(q, 1.0, 999.0);
    const auto batas = _batasStok(b.item);
    // Above the stock limit the quantity is cut to the limit: limit 3, asked 5, the line becomes 3
    // and the limit is flashed.
    if (batas && q > double(*batas)) {
        q = double(*batas);
        _kilas(QStringLiteral("Stok %1 tersedia %2").arg(b.item.nama).arg(*batas), true);
    }
    _berubah();
    b.qty = q;
    b.sinkronDd();
    _gambarNota();
    _gambarBayar();
}

void KasirPage::_hapusBaris(int indeks)
{
    if (_terkunci() || indeks < 0 || indeks >= _baris.size())
        return;
    _berubah();
    const auto paket = _baris.at(indeks).paketId;
    // Outside a work order, removing any line of a package removes every line carrying that
    // package id, keeping packages whole.
    if (paket && !_wo)
        _baris.removeIf([&](const BarisNota& b) { return b.paketId == paket; });
    else
        _baris.removeAt(indeks);
    _gambarNota();
    _gambarBayar();
}

QCoro::Task<void> KasirPage::_tambahPaket(ItemKatalog paket)
{
    // A package may appear only once on a note.
    for (const BarisNota& b : std::as_const(_baris)) {
        if (b.paketId == paket.id) {
            _kilas(QStringLiteral("Paket ") + paket.nama + QStringLiteral(" sudah ada di nota."));
            co_return;
        }
    }
    QPointer<KasirPage> self(this);
    std::optional<QList<BarisNota>> baris;
    std::optional<QString> pesan;
    try {
        const DetailPaket d = co_await kasir_api::muatDetailPaket(paket.id, _mobil);
        if (!self)
            co_return;
        // The check uses _baris and _tertahan as they are after the await, so lines added while
        // the detail loaded still count.
        std::tie(baris, pesan) = barisPaket(d, paket.nama, _tertahan, _baris);
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        pesan = layanan::pesanGalat(e);
    }
    // The lock is checked again after the await, since the page may have become locked while the
    // detail loaded.
    if (_terkunci())
        co_return;
    if (!baris) {
        _kilas(pesan.value_or(QStringLiteral("Paket tidak bisa ditambahkan.")), true, 5000);
        co_return;
    }
    _berubah();
    _baris.append(*baris);
    _gambarNota();
    _gambarBayar();
    // The above-normal warning is shown after the lines went in.
    if (pesan)
        _kilas(*pesan, true, 5000);
}

QCoro::Task<std::pair<bool, QString>> KasirPage::_pindai(QString kode, bool diam)
{
    if (_wo)
        co_return std::make_pair(false, QStringLiteral("Nota dari ") + _wo->kode + QStringLiteral(" tidak bisa ditambah item di Kasir."));
    QPointer<KasirPage> self(this);
    std::optional<ItemKatalog> item;
    try {
        // The vehicle kind and, when one is picked, the customer id go with the code to the
        // lookup.
        item = co_await kasir_api::pindaiKatalog(kode, _mobil, _pelanggan ? std::optional<qint64>(_pelanggan->id) : std::nullopt);
    } catch (const std::exception& e) {
        // A lookup error goes back to the caller without a flash, whatever diam says.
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
    _tambah(*item);
    co_return std::make_pair(true, QStringLiteral("Ditambahkan: ") + item->nama);
}

QCoro::Task<void> KasirPage::_kirimCari(QString teks)
{
    if (_terkunci())
        co_return;
    if (teks.trimmed().isEmpty()) {
        // Enter on an empty search adds the first catalog item listed.
        if (!_katalog.isEmpty())
            _tambah(_katalog.first());
        co_return;
    }
    QPointer<KasirPage> self(this);
    // The scan runs quietly so its "unknown code" message is not flashed before the search
    // fallback below.
    const std::pair<bool, QString> pindai = co_await _pindai(teks.trimmed(), true);
    if (!self)
        co_return;
    if (pindai.first) {
        // A scanned hit clears the search text and its field.
        _cariTeks.clear();
        _panelKatalog->kolomCari()->aturTeks(QString());
        _cariBerubah();
        co_return;
    }
    // Not a code the scan knows: the first item of the search for exactly
    // this text, searched now rather than after the typing pause (a scanner
    // types faster than the pause, and the list still shows the old search).
    _cariTeks = teks;
    // urut is the load number this call expects; if another catalog load started meanwhile its
    // list belongs to a newer search and nothing is added.
    const int urut = _urutKatalog + 1;
    co_await _muatKatalog();
    if (!self || urut != _urutKatalog)
        co_return;
    if (!_galatKatalog && !_katalog.isEmpty())
        _tambah(_katalog.first());
    else if (!pindai.second.isEmpty())
        _kilas(pindai.second, true);
}

QCoro::Task<void> KasirPage::_gantiKendaraan(bool mobil)
{
    if (_terkunci() || mobil == _mobil || _wo)
        co_return;
    _jenisDiubah = true;
    try {
        // A failure saving the preference is swallowed; the switch goes on.
        Preferensi::instance().simpanTeks(QStringLiteral("kasir_jenis_kendaraan"), mobil ? QStringLiteral("mobil") : QStringLiteral("motor"));
    } catch (...) {
    }
    // Checked before removal so the message appears only when something was actually removed.
    const bool adaJasaPaket = std::any_of(_baris.cbegin(), _baris.cend(), [](const BarisNota& b) { return b.item.jasa || b.paketId; });
    _berubah();
    _mobil = mobil;
    // Services and package lines are dropped because they were loaded for the old vehicle kind;
    // goods stay.
    _baris.removeIf([](const BarisNota& b) { return b.item.jasa || b.paketId.has_value(); });
    _gambarNota();
    _gambarBayar();
    if (adaJasaPaket)
        _kilas(QStringLiteral("Jasa dan paket di nota dibuang karena jenis kendaraan berganti — pilih lagi"), true);
    co_await _muatKatalog();
}

void KasirPage::_kosongkan()
{
    if (_terkunci())
        return;
    _kosongkanNota();
    // Deposits are reloaded after the note is emptied.
    _muatDp();
}

void KasirPage::_kosongkanNota()
{
    _pilihan.pakaiDp = true;
    _berubah();
    _baris.clear();
    _wo.reset();
    _idDraf.reset();
    _tertahan.clear();
    _diskonNota.reset();
    _pilihan.dibayar.reset();
    _gambarNota();
    _gambarBayar();
}
