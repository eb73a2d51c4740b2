/*
 * Builds the history's detail panel once: a header, the info grid, item rows, totals, payments,
 * the receive box, the cancel box, the log and the footer buttons. After that it refreshes them in
 * place from RiwayatPageState whenever the selection or the list changes. segarkan reads the note
 * the state shows (kini()) and fills pooled rows and fixed labels; with no note the whole body
 * hides. Every button looks kini() up again when it is pressed. The return dialog runs in a
 * coroutine that first loads the reference data and allows only one dialog at a time. It stops if
 * the panel is destroyed while waiting, and passes the return's number to the state once a return
 * is recorded.
 */
#include "screens/riwayat/panel_detail_riwayat.h"

#include "data/retur.h"
#include "screens/riwayat/daftar_riwayat.h"
#include "screens/riwayat/dialog_retur.h"
#include "screens/riwayat/kotak_terima_riwayat.h"
#include "screens/riwayat/riwayat_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "utils/tanpa_putus.h"
#include "widgets/bagian_panel.h"
#include "widgets/bantu_panel.h"
#include "widgets/baris_item_detail.h"
#include "widgets/garis_putus.h"
#include "widgets/grid.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/kotak_garis.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

using bagian_panel::barisNilai;
using bagian_panel::judul;
using bagian_panel::teksJudul;
using bagian_panel::wadah;

namespace {

// The item row's columns, shared by the table header and every BarisItemDetail: a fixed 36, a
// flexible name, then fixed 30, 70 and 76; the header right-aligns columns 2 to 4.
const std::vector<Kol> kolomItemNota{Kol::tetap(36), Kol::fleks(), Kol::tetap(30), Kol::tetap(70), Kol::tetap(76)};

// Shows a totals row (the amount's parent) with this amount, or hides it.
void barisBila(Teks* nilai, bool tampil, const QString& teks = {})
{
    // A hidden row keeps its old text; only a shown row gets the new amount.
    if (tampil)
        nilai->aturTeks(teks);
    // Hiding the amount's parent takes the row's label with it.
    nilai->parentWidget()->setVisible(tampil);
}

} // namespace

// One payment: its label and grey detail on one line, the amount at the
// right (red for credit terms, else green).
class BarisBayarRiwayat : public QWidget {
    Q_OBJECT
public:
    // A fixed 22 px row; the grey detail takes the stretch between the label and the amount.
    BarisBayarRiwayat()
        : _label(ringkas::txLepas(QString(), kit::t(12))), _detail(ringkas::tx(QString(), kit::t(11.5, 400, kit::rgba(warna::teksLemah)))),
          _jumlah(ringkas::txLepas(QString(), kit::mono(12, 700)))
    {
        auto* l = tataKotak<QHBoxLayout>(this, {}, 4);
        l->addWidget(_label);
        l->addWidget(_detail, 1);
        l->addWidget(_jumlah);
        setFixedHeight(22);
    }
    void atur(const BayarRiwayat& b)
    {
        _label->aturTeks(b.label());
        _detail->aturTeks(riwayat_page::detailBayar(b));
        _jumlah->aturTeks(format::angka(b.jumlah));
        // Only the "tempo" method turns the amount red; every other method is green.
        _jumlah->aturGaya(kit::mono(12, 700, b.metode == QLatin1String("tempo") ? kit::rgba(warna::galat) : kit::rgba(warna::sukses)));
    }

private:
    Teks* _label;
    Teks* _detail;
    Teks* _jumlah;
};

// One log entry: time, what happened (red for returns and the void), who
// (a column wide enough for a staff member's two names).
class BarisLogRiwayat : public QWidget {
    Q_OBJECT
public:
    // A minimum rather than a fixed height, so a longer entry can grow; top alignment keeps the
    // time and the person level with the entry's first line.
    BarisLogRiwayat()
        : _waktu(ringkas::tx(QString(), kit::mono(10.5, 400, kit::rgba(warna::teksLemah)))), _teks(ringkas::tx2(QString(), kit::t(11.5))),
          _oleh(ringkas::txKanan(QString(), kit::t(11, 400, kit::rgba(warna::teksLemah))))
    {
        auto* l = tataKotak<QHBoxLayout>(this, {}, 0);
        l->addWidget(new Grid({Kol::tetap(96), Kol::fleks(), Kol::tetap(84)}, {_waktu, _teks, _oleh}, 6, Qt::AlignTop));
        setMinimumHeight(18);
    }
    void atur(const LogRiwayat& e)
    {
        _waktu->aturTeks(riwayat_page::waktuLog(e.waktu));
        _teks->aturTeks(e.teks);
        // e.sorot picks the red; other entries use the strong text colour.
        _teks->aturGaya(kit::t(11.5, 400, e.sorot ? kit::rgba(warna::galat) : kit::rgba(warna::teksTegas)));
        _oleh->aturTeks(e.oleh);
    }

private:
    Teks* _waktu;
    Teks* _teks;
    Teks* _oleh;
};

// Both signals lead to segarkan, and the last call fills the panel for whatever the state already
// shows.
PanelDetailRiwayat::PanelDetailRiwayat(RiwayatPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    latarPutih(this);
    auto* tata = tataKotak<QVBoxLayout>(this, {}, 0);
    _isi = badanDetail({_buatKepala(), _buatGulir(), _buatKaki()});
    tata->addWidget(_isi);
    connect(s, &RiwayatPageState::pilihanBerubah, this, &PanelDetailRiwayat::segarkan);
    connect(s, &RiwayatPageState::daftarBerubah, this, &PanelDetailRiwayat::segarkan);
    segarkan();
}

QWidget* PanelDetailRiwayat::_buatKepala()
{
    _kode = ringkas::txLepas(QString(), kit::mono(13, 700));
    _kode->setObjectName(QStringLiteral("kodeDetail"));
    _status = new Lencana({});
    const auto [isiRetur, teksRetur] = tampilan_riwayat::warnaRetur();
    _retur = new Lencana({.teks = QStringLiteral("RETUR"), .warnaIsi = isiRetur, .warnaTeks = teksRetur});
    _waktu = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    return new KepalaPanel({_kode, _status, _retur}, _waktu);
}

QWidget* PanelDetailRiwayat::_buatGulir()
{
    auto* isi = new QWidget;
    latarPutih(isi);
    auto* l = tataKotak<QVBoxLayout>(isi, {0, 0, 0, 8}, 0);
    const kit::Gaya mono = kit::mono(12);
    // Two sets of cells: four with the vehicle for a note that has a plate field, three without.
    // _segarkanInfo fills and shows just one grid.
    _sel2 = {new SelInfo(QStringLiteral("Pelanggan"), QString()),
             new SelInfo(QStringLiteral("Kendaraan"), QString(), mono),
             new SelInfo(QStringLiteral("Sumber"), QString(), mono), new SelInfo(QStringLiteral("Kasir"), QString())};
    _sel3 = {new SelInfo(QStringLiteral("Pelanggan"), QString()), new SelInfo(QStringLiteral("Sumber"), QString(), mono),
             new SelInfo(QStringLiteral("Kasir"), QString())};
    // A long name, or a vehicle with its plate, is shown whole.
    for (SelInfo* c : _sel2 + _sel3)
        c->nilaiUtuh();
    _info2 = new KisiInfo(2, std::vector<QWidget*>(_sel2.cbegin(), _sel2.cend()));
    _info3 = new KisiInfo(3, std::vector<QWidget*>(_sel3.cbegin(), _sel3.cend()));
    l->addWidget(_info2);
    l->addWidget(_info3);

    auto* badan = new QWidget;
    auto* b = tataKotak<QVBoxLayout>(badan, {12, 8, 12, 0}, 2);
    b->addWidget(new KepalaTabel({.kolom = kolomItemNota,
                                  .judul = {"", "ITEM", "QTY", "HARGA", "SUBTOTAL"},
                                  .jarak = 6,
                                  .kanan = {2, 3, 4},
                                  .pad = {0, 4, 0, 4}}));
    // Containers whose vertical layouts segarkan fills with pooled rows.
    wadah(_wadahItem, 2);
    b->addWidget(_wadahItem);
    b->addSpacing(6);
    b->addWidget(_buatTotal());
    b->addWidget(judul(teksJudul(QStringLiteral("PEMBAYARAN"))));
    wadah(_wadahBayar, 0);
    b->addWidget(_wadahBayar);
    b->addSpacing(6);
    // Made once; segarkan shows it only for notes whose status is PIUTANG.
    _kotakTerima = new KotakTerimaRiwayat(_s);
    b->addWidget(_kotakTerima);
    b->addSpacing(6);
    b->addWidget(_buatKotakBatal());
    b->addWidget(judul(teksJudul(QStringLiteral("LOG AKTIVITAS"))));
    wadah(_wadahLog, 2);
    b->addWidget(_wadahLog);
    l->addWidget(badan);
    l->addStretch(1);
    _gulir = gulirPanel(isi);
    // No horizontal scrolling, so the content follows the panel's width.
    _gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return _gulir;
}

QWidget* PanelDetailRiwayat::_buatTotal()
{
    // A band with a line only along its top.
    auto* kotak = new Pita(kit::rgba(warna::latarPanel), {.atas = kit::rgba(warna::garisPanel), .bawah = std::nullopt});
    auto* l = tataKotak<QVBoxLayout>(kotak, kotak->tepi({10, 6, 10, 8}), 2);
    _jasa = barisNilai(l, QStringLiteral("Jasa servis"), kit::mono(12));
    _part = barisNilai(l, QStringLiteral("Sparepart & bahan"), kit::mono(12));
    _diskonOtomatis = barisNilai(l, QStringLiteral("Diskon otomatis"), kit::mono(12, 400, kit::rgba(warna::galat)));
    // The manual discount and PPN labels change per note, so their label widgets are kept as well.
    _diskonManual = barisNilai(l, QString(), kit::mono(12, 400, kit::rgba(warna::galat)), &_labelDiskonManual);
    _ppn = barisNilai(l, QString(), kit::mono(12), &_labelPpn);
    l->addWidget(new GarisPutus(kit::rgba(warna::garis)));
    _total = barisNilai(l, QStringLiteral("Total"), kit::mono(17, 700));
    _total->setObjectName(QStringLiteral("totalDetail"));
    _dibayar = barisNilai(l, QStringLiteral("Dibayar"), kit::mono(12, 700));
    _dibayar->setObjectName(QStringLiteral("dibayarDetail"));
    _sisa = barisNilai(l, QStringLiteral("Sisa tagihan"), kit::mono(12, 700, kit::rgba(warna::galat)), &_labelSisa);
    // The "Sisa tagihan" label is red like its amount.
    _labelSisa->aturGaya(kit::t(12, 500, kit::rgba(warna::galat)));
    _sisa->setObjectName(QStringLiteral("sisaDetail"));
    _kembalian = barisNilai(l, QStringLiteral("Kembalian"), kit::mono(12));
    return kotak;
}

QWidget* PanelDetailRiwayat::_buatKaki()
{
    // Each action takes the note shown when it was pressed; Tab reaches the
    // buttons, Enter or Space presses them.
    const auto retur = [this] {
        if (const NotaRiwayat* n = _s->kini())
            _bukaRetur(*n);
    };
    const auto wa = [this] {
        if (const NotaRiwayat* n = _s->kini())
            _s->kirimWa(*n);
    };
    const auto batal = [this] {
        _s->bukaKotakBatal();
        _alasan->fokuskan();
        // Once laid out, the box scrolls into view.
        QTimer::singleShot(0, this, [this] { _gulir->ensureWidgetVisible(_kotakBatal); });
    };
    const auto cetakUlang = [this] { _s->cetakUlang(); };
    _tombolRetur = new Tbl({.label = QStringLiteral("Retur"), .saatTekan = retur, .gaya = GayaTombol::garis});
    _tombolRetur->setObjectName(QStringLiteral("riwayat-retur"));
    _tombolWa = new Tbl({.label = QStringLiteral("Kirim WA"), .saatTekan = wa, .gaya = GayaTombol::garis});
    _tombolWa->setObjectName(QStringLiteral("riwayat-kirim-wa"));
    _tombolBatal = new Tbl({.label = QStringLiteral("Batalkan Nota"),
                            .saatTekan = batal,
                            .gaya = GayaTombol::garis,
                            .warnaTeks = kit::rgba(warna::galat)});
    _tombolBatal->setObjectName(QStringLiteral("riwayat-batalkan"));
    auto* cetak = new Tbl({.label = QStringLiteral("Cetak Ulang"),
                           .saatTekan = cetakUlang,
                           .gaya = GayaTombol::merah,
                           .pintasan = QStringLiteral("Ctrl+P")});
    cetak->setObjectName(QStringLiteral("riwayat-cetak"));
    // The KendaliFokus wrappers are kept so _segarkanKaki can hide a button together with its
    // wrapper.
    _kunciRetur = new KendaliFokus(_tombolRetur, {.tekan = retur});
    _kunciWa = new KendaliFokus(_tombolWa, {.tekan = wa});
    _kunciBatal = new KendaliFokus(_tombolBatal, {.tekan = batal});
    // Retur, WA and cancel go on one side, reprint on the other.
    return new KakiPanel({_kunciRetur, _kunciWa, _kunciBatal},
                         {new KendaliFokus(cetak, {.tekan = cetakUlang})});
}

namespace {

// Forces the page to reload, then answers with what the state holds for the note's id. It gives
// none when the state is gone, either before or during the reload.
QCoro::Task<std::optional<NotaRiwayat>> muatUlangRiwayat(QPointer<RiwayatPageState> s, qint64 id)
{
    if (!s)
        co_return std::nullopt;
    co_await s->muat(true);
    if (!s)
        co_return std::nullopt;
    co_return s->nota(id);
}

} // namespace

// The note is taken by value, so the coroutine keeps its own copy across the awaits even if the
// list reloads meanwhile.
QCoro::Task<void> PanelDetailRiwayat::_bukaRetur(NotaRiwayat n)
{
    // One dialog at a time: a second press while one is open does nothing.
    if (_returBuka)
        co_return;
    _returBuka = true;
    // Shows whether the panel was destroyed during an await; after that no member is touched.
    const QPointer<PanelDetailRiwayat> ada(this);
    co_await _s->muatRef();
    if (!ada)
        co_return;
    // The cash account comes from the store settings, and is none when they are not loaded.
    const std::optional<qint64> akunKas = _s->toko() ? _s->toko()->akunKasId : std::nullopt;
    // Named before the await: GCC 12 destroys the temporaries of an awaited
    // expression twice, and the page's QPointer in the reload would be
    // released twice.
    std::function<QCoro::Task<std::optional<NotaRiwayat>>()> muatUlang = [s = QPointer(_s), id = n.id] {
        return muatUlangRiwayat(s, id);
    };
    auto tugas = dialog_retur::tampilkanDialogRetur(this, n, akunKas, _s->akunBank(), std::move(muatUlang));
    const std::optional<QString> kode = co_await std::move(tugas);
    if (!ada)
        co_return;
    // The flag clears before the return is recorded, so a new dialog may open while returTercatat
    // runs.
    _returBuka = false;
    // A number comes back only when the dialog recorded a return; the state gets it with the
    // note's code.
    if (kode)
        co_await _s->returTercatat(*kode, n.kode);
}

void PanelDetailRiwayat::segarkan()
{
    // With no note shown the body hides and id becomes none, so the next note shown starts
    // scrolled to the top.
    const NotaRiwayat* n = _s->kini();
    _isi->setVisible(n != nullptr);
    if (n) {
        _segarkanKepala(*n);
        _segarkanInfo(*n);
        QList<BarisItemDetail::Isi> item;
        for (const ItemRiwayat& i : n->item)
            item.append({.jasa = i.jasa,
                         .nama = i.nama,
                         .diskon = i.diskon > 0 ? std::optional(QStringLiteral("Diskon −Rp ") + format::angka(i.diskon))
                                                : std::nullopt,
                         .qty = frt::qtyTeksTitik(i.qty),
                         .harga = i.harga,
                         .jumlah = i.jumlah()});
        pool_baris::isi(_item, item, [] { return new BarisItemDetail(kolomItemNota); },
                        static_cast<QVBoxLayout*>(_wadahItem->layout()), nullptr);
        // The pool can hold more rows than this note has items; the rows past the end get
        // lepasNama.
        for (qsizetype i = item.size(); i < _item.size(); ++i)
            _item[i]->lepasNama();
        _segarkanTotal(*n);
        pool_baris::isi(_bayar, n->pembayaran, [] { return new BarisBayarRiwayat; },
                        static_cast<QVBoxLayout*>(_wadahBayar->layout()), nullptr);
        pool_baris::isi(_log, riwayat_page::log(*n), [] { return new BarisLogRiwayat; },
                        static_cast<QVBoxLayout*>(_wadahLog->layout()), nullptr);
        // The receive box is only for notes whose status label is "PIUTANG"; others hide it
        // without a refresh.
        const bool terima = n->labelStatus() == QLatin1String("PIUTANG");
        _kotakTerima->setVisible(terima);
        if (terima)
            _kotakTerima->segarkan(*n);
        _segarkanBatal(*n);
        _segarkanKaki(*n);
    }
    // The scroll returns to the top only when a different note, or none, is shown. Refreshing the
    // same note keeps its position.
    const std::optional<qint64> id = n ? std::optional<qint64>(n->id) : std::nullopt;
    if (id != _idTampil)
        _gulir->verticalScrollBar()->setValue(0);
    _idTampil = id;
}

void PanelDetailRiwayat::_segarkanKepala(const NotaRiwayat& n)
{
    _kode->aturTeks(n.kode);
    const QString status = n.labelStatus();
    const auto [isi, teks] = tampilan_riwayat::warnaStatus(status);
    _status->atur({.teks = status, .warnaIsi = isi, .warnaTeks = teks});
    _status->setObjectName(QStringLiteral("statusDetail"));
    // The RETUR badge shows when the note has at least one return.
    pool_baris::tampilkan(_retur, QStringLiteral("returDetail"), !n.retur.isEmpty());
    _waktu->aturTeks(format::tglPanjang(n.waktu.date()) + QStringLiteral(" · ") + format::jamMenit(n.waktu));
}

void PanelDetailRiwayat::_segarkanInfo(const NotaRiwayat& n)
{
    // The source is the work-order code for a note from a work order, else "Kasir".
    const QString sumber = n.dariWo() ? *n.kodeWo : QStringLiteral("Kasir");
    // A plate field, even an empty one, picks the four-cell grid. An empty vehicle or plate is
    // left out, so with both present the cell reads vehicle · plate, and with only one it is that
    // one alone.
    const bool plat = n.plat.has_value();
    if (plat) {
        QStringList kendaraan;
        if (n.kendaraan && !n.kendaraan->isEmpty())
            kendaraan << *n.kendaraan;
        // The plate is never split over two lines.
        if (!n.plat->isEmpty())
            kendaraan << tanpa_putus::teks(*n.plat);
        // Same order as the cells in _sel2; the list below matches _sel3.
        const QStringList nilai{n.pelanggan, kendaraan.join(QStringLiteral(" · ")), sumber, n.kasir};
        for (int i = 0; i < _sel2.size(); ++i)
            _sel2[i]->aturNilai(nilai[i]);
    } else {
        const QStringList nilai{n.pelanggan, sumber, n.kasir};
        for (int i = 0; i < _sel3.size(); ++i)
            _sel3[i]->aturNilai(nilai[i]);
    }
    pool_baris::tampilkan(_info2, QStringLiteral("infoDuaKolom"), plat);
    pool_baris::tampilkan(_info3, QStringLiteral("infoTigaKolom"), !plat);
}

void PanelDetailRiwayat::_segarkanTotal(const NotaRiwayat& n)
{
    _jasa->aturTeks(format::rp(n.subtotalJasa));
    _part->aturTeks(format::rp(n.subtotalPart));
    // Both discounts show as minus amounts only when above zero. The PPN row shows only for tax
    // above zero, while its label always carries the rate.
    barisBila(_diskonOtomatis, n.diskonOtomatis > 0, QStringLiteral("−") + format::rp(n.diskonOtomatis));
    _labelDiskonManual->aturTeks(riwayat_page::labelDiskonManual(n));
    barisBila(_diskonManual, n.diskonManual > 0, QStringLiteral("−") + format::rp(n.diskonManual));
    _labelPpn->aturTeks(QStringLiteral("PPN ") + format::persenTeks(n.persenPpn));
    barisBila(_ppn, n.ppn > 0, format::rp(n.ppn));
    kit::Gaya total = kit::mono(17, 700);
    // A void note's total is struck through but still shows its amount.
    total.font.setStrikeOut(n.batal);
    _total->aturGaya(total);
    _total->aturTeks(format::rp(n.total));
    // Paid counts the payments plus the down payment, and is green once it reaches 1.
    const qint64 dibayar = n.dibayar() + n.uangMuka;
    _dibayar->aturGaya(kit::mono(12, 700, dibayar >= 1 ? kit::rgba(warna::sukses) : kit::rgba(warna::teksLemah)));
    _dibayar->aturTeks(format::rp(dibayar));
    // The remaining balance hides for a void note even when a receivable is recorded.
    barisBila(_sisa, n.sisaPiutang > 0 && !n.batal, format::rp(n.sisaPiutang));
    const qint64 kembali = riwayat_page::kembalian(n);
    barisBila(_kembalian, kembali > 0, format::rp(kembali));
}

void PanelDetailRiwayat::_segarkanKaki(const NotaRiwayat& n)
{
    // Retur follows retur::bisaRetur. WA and cancel hide while the cancel box is open, and cancel
    // also hides for a void note.
    _kunciRetur->setVisible(retur::bisaRetur(n));
    _kunciWa->setVisible(!_s->bukaBatal());
    _kunciBatal->setVisible(!n.batal && !_s->bukaBatal());
}

QWidget* PanelDetailRiwayat::_buatKotakBatal()
{
    _kotakBatal = new KotakGaris(kit::rgba(warna::latarBatal), kit::rgba(warna::galat));
    _kotakBatal->setObjectName(QStringLiteral("kotakBatal"));
    auto* l = tataKotak<QVBoxLayout>(_kotakBatal, {10, 8, 10, 8}, 6);
    _judulBatal = ringkas::txLepas(QString(), kit::t(10, 700, kit::rgba(warna::teksBatal), 0.8));
    l->addWidget(_judulBatal);
    auto* catatan = new QLabel(QStringLiteral("Stok part akan dikembalikan dan pembayaran dicatat sebagai refund. "
                                              "Nota yang sudah pernah diretur tidak bisa dibatalkan. "
                                              "Tindakan ini tercatat di log."));
    const kit::Gaya gayaCatatan = kit::t(11.5, 400, kit::rgba(warna::teksRedup));
    catatan->setTextFormat(Qt::PlainText);
    catatan->setWordWrap(true);
    catatan->setFont(gayaCatatan.font);
    QPalette pal = catatan->palette();
    pal.setColor(QPalette::WindowText, gayaCatatan.c);
    catatan->setPalette(pal);
    l->addWidget(catatan);
    // Each keystroke goes to the state, which holds the reason; _segarkanBatal writes it back.
    _alasan = new Isian({.saatUbah = [this](const QString& t) { _s->aturAlasanBatal(t); },
                         .tinggi = 26,
                         .petunjuk = QStringLiteral("Alasan pembatalan (wajib)")});
    _alasan->setObjectName(QStringLiteral("alasanBatal"));
    l->addWidget(_alasan);
    auto* baris = new QWidget;
    auto* lb = tataKotak<QHBoxLayout>(baris, {}, 6);
    lb->addStretch(1);
    auto* kembali = new Tbl({.label = QStringLiteral("Kembali"), .saatTekan = [this] { _s->tutupKotakBatal(); },
                             .gaya = GayaTombol::garis});
    kembali->setObjectName(QStringLiteral("batal-kembali"));
    lb->addWidget(new KendaliFokus(kembali, {.tekan = [this] { _s->tutupKotakBatal(); }}));
    // Bound to the note shown when pressed.
    _tombolYa = new Tbl({.label = QStringLiteral("Ya, batalkan nota"),
                         .saatTekan =
                             [this] {
                                 if (const NotaRiwayat* n = _s->kini())
                                     _s->batalkanNota(*n);
                             },
                         .gaya = GayaTombol::merah});
    _tombolYa->setObjectName(QStringLiteral("batal-ya"));
    lb->addWidget(new KendaliFokus(_tombolYa, {.tekan = [this] {
                                       if (const NotaRiwayat* n = _s->kini())
                                           _s->batalkanNota(*n);
                                   }}));
    l->addWidget(baris);
    return _kotakBatal;
}

void PanelDetailRiwayat::_segarkanBatal(const NotaRiwayat& n)
{
    // The box follows the state's open flag; while it is closed nothing else in it is updated.
    _kotakBatal->setVisible(_s->bukaBatal());
    if (!_s->bukaBatal())
        return;
    _judulBatal->aturTeks(QStringLiteral("BATALKAN NOTA ") + n.kode);
    // Set only when it differs from the state's text.
    if (_alasan->teks() != _s->alasanBatal())
        _alasan->aturTeks(_s->alasanBatal());
    Tbl::Param p = _tombolYa->param();
    p.label = _s->mengirim() ? QStringLiteral("Membatalkan…") : QStringLiteral("Ya, batalkan nota");
    // The confirm fill is red only once the reason has non-blank text; a blank or whitespace-only
    // reason gives the muted fill, and the frame takes the same colour.
    p.warnaIsi = kit::rgba(_s->alasanBatal().trimmed().isEmpty() ? warna::isiGalatMati : warna::galat);
    p.warnaBingkai = p.warnaIsi;
    _tombolYa->aturBilaBerubah(std::move(p));
}

#include "panel_detail_riwayat.moc"
