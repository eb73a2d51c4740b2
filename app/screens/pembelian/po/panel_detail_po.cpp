/*
 * Shows one purchase order in the detail panel: the header with code, status badge and payment
 * method, the info cells, notes, ordered lines (or the receipt block while goods are received),
 * totals, payment block, log, and footer buttons. _bangunIsi builds the widgets once. _segarkan
 * refills them from PoViewState on each redraw, and stops early when _tampilkan shows an empty,
 * loading or failed page instead. Line and log rows are kept in pools through pool_baris. The
 * footer actions call PoViewState with a copy of the order taken at that redraw.
 */
#include "screens/pembelian/po/panel_detail_po.h"

#include "data/form_po.h"
#include "data/label_po.h"
#include "screens/pembelian/po/blok_bayar_po.h"
#include "screens/pembelian/po/blok_terima_po.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/pembelian/sel_pembelian.h"
#include "theme/warna_tetap.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "utils/tanpa_putus.h"
#include "widgets/bantu_panel.h"
#include "widgets/garis_putus.h"
#include "widgets/grid.h"
#include "widgets/info.h"
#include "widgets/jarak_kit.h"
#include "widgets/kendali_fokus.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The four line columns are name (grows), quantity, price and subtotal. The price and subtotal
// widths here are only starting widths, which kolomBarisPo widens.
const std::vector<Kol> kolomBarangPo{Kol::fleks(), Kol::tetap(84), Kol::tetap(76), Kol::tetap(84)};
// Log columns: time, text (grows), and who.
const std::vector<Kol> kolomLog{Kol::tetap(96), Kol::fleks(), Kol::tetap(70)};

bool draf(const DetailPo& d)
{
    return d.status == QLatin1String("draft");
}

bool batal(const DetailPo& d)
{
    return d.status == QLatin1String("cancelled");
}

// The line columns: price and subtotal grow with the widest shown, so
// that they are always whole.
std::vector<Kol> kolomBarisPo(const QList<BarisPo>& baris)
{
    // Collects every line's price and subtotal as they are displayed, so the widths measure
    // exactly the shown text.
    QStringList harga, sub;
    for (const BarisPo& b : baris) {
        harga << format::angka(b.hargaBeli);
        sub << format::angka(b.totalBaris);
    }
    std::vector<Kol> k = kolomBarangPo;
    // Index 2 is price and index 3 is subtotal. Each is measured in the same font its cells use,
    // with the base width passed as the starting width.
    k[2] = Kol::tetap(KolomTumbuh::lebarTerlebar(harga, kit::mono(11), k[2].lebar.value_or(0)));
    k[3] = Kol::tetap(KolomTumbuh::lebarTerlebar(sub, kit::mono(11, 600), k[3].lebar.value_or(0)));
    return k;
}

// One ordered line as shown: whether the order is still a draft, and the columns.
struct IsiBarisBarangPo {
    BarisPo baris;
    // True while the order is a draft; the row then shows only the ordered quantity.
    bool pesan = false;
    // The columns are computed once per redraw and shared by every row and the header, so they
    // line up.
    std::vector<Kol> kolom;
};

} // namespace

// One ordered line: name over code and unit, the quantity, price and subtotal.
class BarisBarangPo : public QWidget {
    Q_OBJECT
public:
    BarisBarangPo()
    {
        // The name and code may be cut, whole in their tooltips.
        QWidget* kiri = pembelian_page::namaMeta(QString(), QString(), kit::rgba(warna::sekunder));
        // namaMeta builds the left cell; its two texts are found by object name so atur can refill
        // them.
        _nama = kiri->findChild<Teks*>(QStringLiteral("nama"));
        _meta = kiri->findChild<Teks*>(QStringLiteral("meta"));
        _qty = ringkas::tx2(QString(), kit::mono(11, 600));
        _qty->aturRata(Qt::AlignRight);
        _harga = ringkas::txKanan(QString(), kit::mono(11));
        _sub = ringkas::txKanan(QString(), kit::mono(11, 600));
        _grid =
            new Grid(kolomBarangPo, {kiri, _qty, _harga, _sub}, kit::jarakKolomRapat, Qt::AlignTop);
        tataKotak<QVBoxLayout>(this, {0, 4, 0, 4}, 0)->addWidget(_grid);
    }
    void atur(const IsiBarisBarangPo& isi)
    {
        const BarisPo& b = isi.baris;
        const bool pesan = isi.pesan;
        _grid->aturKolom(isi.kolom);
        setObjectName(QStringLiteral("barisBarangPo"));
        _nama->aturTeks(b.nama);
        _meta->aturTeks(b.sku + QStringLiteral(" · ") + b.satuan);
        // A draft shows the ordered quantity and unit in muted text. Otherwise the row shows
        // received over ordered.
        if (pesan) {
            // The figure stays with its unit when the cell wraps.
            _qty->aturTeks(tanpa_putus::teks(format::angka(b.qty) + u' ' + b.satuan));
            _qty->aturGaya(kit::mono(11, 600, kit::rgba(warna::teksRedup)));
        } else {
            // Colour by progress: green when all are received, amber when at least one is
            // received, grey when none are. For example, 3 of 10 is amber and 10 of 10 is green.
            const QRgb w = b.diterima >= b.qty ? warna::sukses
                : b.diterima >= 1              ? warna::peringatan
                                               : warna::samar;
            _qty->aturTeks(
                tanpa_putus::teks(format::angka(b.diterima) + u'/' + format::angka(b.qty) + u' ' + b.satuan));
            _qty->aturGaya(kit::mono(11, 600, kit::rgba(w)));
        }
        _harga->aturTeks(format::angka(b.hargaBeli));
        _sub->aturTeks(format::angka(b.totalBaris));
    }

private:
    Grid* _grid;
    Teks* _nama;
    Teks* _meta;
    Teks* _qty;
    Teks* _harga;
    Teks* _sub;
};

// One log entry: when, what, who.
class BarisLogPo : public QWidget {
    Q_OBJECT
public:
    BarisLogPo()
    {
        _waktu = ringkas::tx2(QString(), kit::mono(10, 400, kit::rgba(warna::sekunder)));
        _teks = ringkas::tx2(QString(), kit::t(11.5));
        _oleh = ringkas::tx2(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
        _oleh->aturRata(Qt::AlignRight);
        tataKotak<QVBoxLayout>(this, {0, 3, 0, 3}, 0)
            ->addWidget(new Grid(kolomLog, {_waktu, _teks, _oleh}, kit::jarakKolomRapat, Qt::AlignTop));
    }
    // The object name is set on each fill, so a row reused from the pool carries it too.
    void atur(const label_po::Log& l)
    {
        setObjectName(QStringLiteral("barisLogPo"));
        _waktu->aturTeks(label_po::teksWaktu(l));
        _teks->aturTeks(l.teks);
        // An entry marked merah is shown in the error colour.
        _teks->aturGaya(kit::t(11.5, 400, kit::rgba(l.merah ? warna::galat : warna::teks)));
        _oleh->aturTeks(l.oleh);
    }
    QString teks() const { return _teks->teks(); }

private:
    Teks* _waktu;
    Teks* _teks;
    Teks* _oleh;
};

// One line of the totals: label at the left, amount at the right.
class BarisTotalPo : public QWidget {
    Q_OBJECT
public:
    // nama is read as Latin-1 and becomes the row's object name.
    explicit BarisTotalPo(const char* nama)
    {
        setObjectName(QString::fromLatin1(nama));
        auto* l = tataKotak<QHBoxLayout>(this, {0, 1, 0, 1}, 8);
        _label = ringkas::tx2(QString(), kit::t(12, 400, kit::rgba(warna::teksRedup)));
        _nilai = ringkas::txLepas(QString(), kit::mono(12));
        l->addWidget(_label, 1);
        // The value keeps its width and sits at the top, so a wrapping label grows downward beside
        // it.
        l->addWidget(_nilai, 0, Qt::AlignTop);
    }
    // A hidden row returns before touching its texts; it keeps its old ones until it is shown
    // again.
    void atur(bool tampil, const QString& label = {}, const QString& nilai = {},
              QRgb warnaNilai = warna::teks)
    {
        setVisible(tampil);
        if (!tampil)
            return;
        _label->aturTeks(label);
        _nilai->aturTeks(nilai);
        _nilai->aturGaya(kit::mono(12, 400, kit::rgba(warnaNilai)));
    }

private:
    Teks* _label;
    Teks* _nilai;
};

// The texts the base shows for a failed load, while loading, and when no order is chosen.
PanelDetailPo::PanelDetailPo(PoViewState* s, QWidget* parent)
    : PanelDetailPembelian(s, QStringLiteral("panelDetailPo"),
                           {.gagal = QStringLiteral("PO tidak bisa dimuat."),
                            .memuat = QStringLiteral("Memuat PO…"),
                            .pilih = QStringLiteral("Pilih PO di daftar, atau buat PO baru.")},
                           parent),
      _s(s)
{
    // The built content goes to the base together with the object name of its empty-page text.
    _pasang(_bangunIsi(), QStringLiteral("teksKosongDetailPo"));
}

QWidget* PanelDetailPo::_bangunIsi()
{
    auto* isi = new QWidget;
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 0);
    _buatKode("kodePo", "statusPo");
    _metode = ringkas::txLepas(QString(), kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    _metode->setObjectName(QStringLiteral("metodePo"));
    auto* kiri = new QWidget;
    auto* lk = tataKotak<QHBoxLayout>(kiri, {}, 8);
    lk->addWidget(_kode);
    lk->addWidget(_lencana);
    kolom->addWidget(new KepalaPanel({kiri}, _metode));

    auto* badan = new QWidget;
    auto* lb = tataKotak<QVBoxLayout>(badan, {12, 10, 12, 10}, 8);
    const auto sel = [](const QString& label, const char* nama) {
        SelInfo* c = _sel(label, nama);
        // A long supplier or branch name is shown whole.
        c->nilaiUtuh();
        return c;
    };
    _pemasok = sel(QStringLiteral("Supplier"), "infoSupplier");
    _kontak = sel(QStringLiteral("Kontak"), "infoKontak");
    _oleh = sel(QStringLiteral("Dibuat oleh"), "infoDibuatOleh");
    _tanggal = sel(QStringLiteral("Tanggal PO"), "infoTanggalPo");
    _tiba = sel(QStringLiteral("Estimasi tiba"), "infoEstimasiTiba");
    _asal = sel(QStringLiteral("Cabang"), "infoAsal");
    lb->addWidget(new KisiInfo(3, {_pemasok, _kontak, _oleh, _tanggal, _tiba, _asal}));

    _blokCatatan = new QWidget;
    auto* lc = tataKotak<QVBoxLayout>(_blokCatatan, {}, 2);
    lc->addWidget(pembelian_page::judulKecil(QStringLiteral("CATATAN")));
    _catatan = ringkas::tx2(QString(), kit::t(12));
    _catatan->setObjectName(QStringLiteral("catatanPo"));
    lc->addWidget(_catatan);
    lb->addWidget(_blokCatatan);

    _blokBarang = new QWidget;
    auto* lbb = tataKotak<QVBoxLayout>(_blokBarang, {}, 0);
    // Its text is set on each redraw: PESAN for a draft, DITERIMA otherwise.
    _judulQty = pembelian_page::judulKecil(QString(), Qt::AlignRight);
    _judulQty->setObjectName(QStringLiteral("judulQtyPo"));
    _kepalaBarang = new Grid(kolomBarangPo,
                             {pembelian_page::judulKecil(QStringLiteral("BARANG")), _judulQty,
                              pembelian_page::judulKecil(QStringLiteral("HARGA"), Qt::AlignRight),
                              pembelian_page::judulKecil(QStringLiteral("SUBTOTAL"), Qt::AlignRight)},
                             kit::jarakKolomRapat);
    lbb->addWidget(_kepalaBarang);
    auto* barang = new QWidget;
    _tataBarang = tataKotak<QVBoxLayout>(barang, {}, 0);
    // The stretch keeps the line rows packed at the top.
    _tataBarang->addStretch(1);
    lbb->addWidget(barang);
    lb->addWidget(_blokBarang);
    // The receipt block takes the place of the line list while goods are received.
    _blokTerima = new BlokTerimaPo(_s);
    lb->addWidget(_blokTerima);

    auto* total = new QWidget;
    auto* lt = tataKotak<QVBoxLayout>(total, {0, 4, 0, 0}, 2);
    _subtotal = new BarisTotalPo("totalSubtotal");
    _diskon = new BarisTotalPo("totalDiskon");
    _ongkir = new BarisTotalPo("totalOngkir");
    _pajak = new BarisTotalPo("totalPajak");
    for (QWidget* w : std::initializer_list<QWidget*>{_subtotal, _diskon, _ongkir, _pajak})
        lt->addWidget(w);
    lt->addWidget(new GarisPutus(kit::rgba(warna::garis)));
    auto* baris = new QWidget;
    auto* lbt = tataKotak<QHBoxLayout>(baris, {}, 8);
    lbt->addWidget(ringkas::tx2(QStringLiteral("Total PO"), kit::t(13, 600)), 1);
    _total = ringkas::txLepas(QString(), kit::mono(17, 700));
    _total->setObjectName(QStringLiteral("totalPo"));
    lbt->addWidget(_total);
    lt->addWidget(baris);
    _rencana = ringkas::tx2(QString(), kit::t(10.5, 400, kit::rgba(warna::sekunder)));
    _rencana->aturRata(Qt::AlignRight);
    _rencana->setObjectName(QStringLiteral("rencanaPo"));
    lt->addWidget(_rencana);
    lb->addWidget(total);

    _blokBayar = new BlokBayarPo(_s);
    lb->addWidget(_blokBayar);

    auto* log = new QWidget;
    auto* ll = tataKotak<QVBoxLayout>(log, {0, 6, 0, 0}, 0);
    ll->addWidget(pembelian_page::judulKecil(QStringLiteral("LOG")));
    auto* daftarLog = new QWidget;
    _tataLog = tataKotak<QVBoxLayout>(daftarLog, {}, 0);
    _tataLog->addStretch(1);
    ll->addWidget(daftarLog);
    lb->addWidget(log);
    lb->addStretch(1);
    // Only the body scrolls; the header above and the message and footer below stay in place.
    kolom->addWidget(gulirPanel(badan), 1);

    _pasangGalat(kolom, "galatAksiPo");

    _cetak = new Tbl({.label = QStringLiteral("Cetak PO")});
    _cetak->setObjectName(QStringLiteral("tombolCetakPo"));
    _hapus = new Tbl({.label = QStringLiteral("Batalkan PO"), .warnaTeks = kit::rgba(warna::galat)});
    _hapus->setObjectName(QStringLiteral("tombolHapusBatalPo"));
    _ubah = new Tbl({.label = QStringLiteral("Ubah Draft"),
                     .saatTekan = [this] { _s->ubahDraf(); },
                     .gaya = GayaTombol::merah,
                     .tebal = 700});
    _ubah->setObjectName(QStringLiteral("tombolUbahDraft"));
    PoViewState* st = _s;
    // One lambda serves both the click and the KendaliFokus press, so Enter or Space on the
    // focused button starts receiving just as a click does.
    const auto mulai = [st] { st->mulaiTerima(); };
    _terima = new Tbl(
        {.label = QStringLiteral("Terima Barang"), .saatTekan = mulai, .gaya = GayaTombol::merah, .tebal = 700});
    _terima->setObjectName(QStringLiteral("tombolTerimaBarang"));
    _kunciTerima = new KendaliFokus(_terima, {.tekan = mulai});
    const auto batalTerima = [st] { st->batalTerima(); };
    _batalTerima = new Tbl({.label = QStringLiteral("Batal"), .saatTekan = batalTerima});
    _batalTerima->setObjectName(QStringLiteral("tombolBatalTerima"));
    _kunciBatalTerima = new KendaliFokus(_batalTerima, {.tekan = batalTerima});
    const auto simpanTerima = [st] { st->simpanTerima(); };
    _simpanTerima = new Tbl({.label = QStringLiteral("Simpan Penerimaan"),
                             .saatTekan = simpanTerima,
                             .gaya = GayaTombol::merah,
                             .tebal = 700});
    _simpanTerima->setObjectName(QStringLiteral("tombolSimpanPenerimaan"));
    _kunciSimpanTerima = new KendaliFokus(_simpanTerima, {.tekan = simpanTerima});
    // Left side: print and cancel/delete. Right side: edit draft, receive, cancel receipt, save
    // receipt. _segarkanKaki shows only those that apply.
    kolom->addWidget(
        new KakiPanel({_cetak, _hapus}, {_ubah, _kunciTerima, _kunciBatalTerima, _kunciSimpanTerima}));
    return isi;
}

void PanelDetailPo::_segarkan()
{
    const std::optional<DetailPo>& d = _s->detail();
    // _tampilkan decides from the detail's id, the loading flag and whether a row is chosen
    // whether the content shows. When it does not, nothing below runs, so the code below can
    // dereference d.
    if (!_tampilkan(d ? std::optional(d->id) : std::nullopt, _s->memuatDetail(),
                    _s->daftar()->idTerpilih().has_value()))
        return;
    _kode->aturTeks(d->kode);
    // True while goods are being received, which switches several parts of the panel.
    const bool terima = _s->menerima();
    // While goods are received the badge takes the amber of a partly
    // received order.
    const auto [isi, teks] =
        warna::nada(label_po::nadaStatus(terima ? QStringLiteral("partial") : d->status));
    // The badge reads PENERIMAAN while receiving; otherwise it shows the status label in capitals.
    Lencana::Param lp{.teks = terima ? QStringLiteral("PENERIMAAN") : label_po::labelStatus(d->status).toUpper()};
    lp.warnaIsi = isi;
    lp.warnaTeks = teks;
    _lencana->atur(lp);
    // With no method, the text is empty.
    _metode->aturTeks(d->metode ? QStringLiteral("Bayar: ") + *d->metode : QString());

    _pemasok->aturNilai(format::atauStrip(d->namaPemasok));
    _kontak->aturNilai(format::atauStrip(d->teleponPemasok.value_or(QString())));
    _oleh->aturNilai(format::atauStrip(d->oleh));
    _tanggal->aturNilai(format::tglRingkas(d->dibuat));
    const std::optional<QDateTime> eta = d->etaTanggal();
    const bool terbuka = d->status == QLatin1String("pending") || d->status == QLatin1String("partial");
    // An order counts as late only while it is open (pending or partial), has an ETA, and
    // selisihHari gives 1 or more for it. The ETA is then shown in the error colour.
    const bool telat = eta && terbuka && _s->selisihHari(*eta) >= 1;
    _tiba->aturNilai(format::tglRingkas(eta));
    _tiba->aturGayaNilai(kit::t(12, 600, kit::rgba(telat ? warna::galat : warna::judul)));
    // The same cell shows the request's code, relabelled, for an order made from a request, and
    // the branch otherwise.
    if (d->kodePermintaan) {
        _asal->aturLabel(QStringLiteral("Dari permintaan"));
        _asal->aturNilai(*d->kodePermintaan);
    } else {
        _asal->aturLabel(QStringLiteral("Cabang"));
        _asal->aturNilai(format::atauStrip(d->cabang));
    }
    _blokCatatan->setVisible(!d->catatan.isEmpty());
    _catatan->aturTeks(d->catatan);

    // Receiving swaps the line list for the receipt block, and the block is filled only while it
    // is shown.
    _blokBarang->setVisible(!terima);
    _blokTerima->setVisible(terima);
    if (terima)
        _blokTerima->atur(*d);
    if (terima != _menerimaLalu) {
        // Into receipt mode the first quantity takes the focus; back out of
        // it, the button that started it.
        const bool masuk = terima;
        // Deferred to the next turn of the event loop, so the newly shown widgets can take focus.
        // The callback checks _s->menerima() again in case receipt mode ended meanwhile. Focus
        // goes back to the receive button only when it is visible and focus is nowhere or inside
        // this panel, so focus elsewhere is not taken.
        QTimer::singleShot(0, this, [this, masuk] {
            if (masuk && _s->menerima())
                _blokTerima->fokuskanPertama();
            else if (QWidget* f = QApplication::focusWidget();
                     !masuk && _kunciTerima->isVisible() && (!f || isAncestorOf(f)))
                _kunciTerima->setFocus();
        });
        // Remembers the mode, so focus moves only when the mode changes, not on every redraw.
        _menerimaLalu = terima;
    }
    _judulQty->aturTeks(draf(*d) ? QStringLiteral("PESAN") : QStringLiteral("DITERIMA"));
    const std::vector<Kol> kolomBarang = kolomBarisPo(d->baris);
    _kepalaBarang->aturKolom(kolomBarang);
    QList<IsiBarisBarangPo> barang;
    for (const BarisPo& b : d->baris)
        barang.append({b, draf(*d), kolomBarang});
    // Fills the rows held in _barang from the list, making a BarisBarangPo with the factory when
    // more are needed.
    pool_baris::isi(
        _barang, barang, [] { return new BarisBarangPo; }, _tataBarang, nullptr);
    _segarkanTotal(*d);
    // Drafts and cancelled orders have no payments to show, so the block is hidden and not filled.
    _blokBayar->setVisible(!draf(*d) && !batal(*d));
    if (!draf(*d) && !batal(*d))
        _blokBayar->atur(*d);
    // The log rows are pooled the same way, from the entries label_po::log builds for the order.
    pool_baris::isi(
        _log, label_po::log(*d), [] { return new BarisLogPo; }, _tataLog, nullptr);

    _segarkanGalat();
    _segarkanKaki(*d);
}

void PanelDetailPo::_segarkanTotal(const DetailPo& d)
{
    // A draft is based on its lines' subtotal; a placed order on nilaiTotal.
    const qint64 dasar = draf(d) ? d.subtotal() : d.nilaiTotal;
    _subtotal->atur(true, QStringLiteral("Subtotal"), format::rp(dasar));
    // The discount is the base times the percentage, for example 1000000 at 10 gives 100000. It is
    // shown as a negative value in the error colour, and its row only appears when the percentage
    // is above zero.
    const qint64 diskon = bulat::utuh(static_cast<double>(dasar) * d.diskonPersen / 100);
    _diskon->atur(d.diskonPersen > 0, QStringLiteral("Diskon supplier ") + format::persenTeks(d.diskonPersen),
                  QString(QChar(0x2212)) + format::rp(diskon), warna::galat);
    _ongkir->atur(d.ongkir > 0, QStringLiteral("Ongkos kirim"), format::rp(d.ongkir));
    // Tax is figured on bulat::kurang(dasar, diskon), not on the base alone.
    const qint64 pajak = bulat::utuh(static_cast<double>(bulat::kurang(dasar, diskon)) * d.pajakPersen / 100);
    _pajak->atur(d.pajakPersen > 0, QStringLiteral("PPN ") + format::persenTeks(d.pajakPersen),
                 format::rp(pajak));
    // A draft's total comes from form_po::totalDraf; otherwise from totalAkhir. A cancelled
    // order's total is struck through.
    const qint64 total = draf(d) ? form_po::totalDraf(d) : d.totalAkhir;
    _total->aturTeks(format::rp(total));
    _total->aturGaya(warna::mono(
        17, {.c = kit::rgba(warna::judul), .w = 700, .dekor = batal(d) ? warna::Dekor::coret : warna::Dekor::tidak}));
    // Shown only for a placed order whose planned value differs from its current value, for
    // example when goods arrived at other prices.
    const bool beda = !draf(d) && d.nilaiPesan > 0 && d.nilaiPesan != d.nilaiTotal;
    _rencana->setVisible(beda);
    _rencana->aturTeks(beda ? QStringLiteral("dari rencana PO ") + format::rp(d.nilaiPesan) +
                               QStringLiteral(" (harga terima berbeda)")
                            : QString());
}

void PanelDetailPo::_segarkanKaki(const DetailPo& d)
{
    // The actions capture this copy, so a press acts on the order shown at this redraw even after
    // the state's detail changes.
    const DetailPo rekaman = d;
    const bool terima = _s->menerima();
    const bool cetakBoleh = !draf(d) && !batal(d) && !terima;
    _cetak->setVisible(cetakBoleh);
    // While printing, the button reads Mencetak… with no action, so a second print cannot start.
    _cetak->aturBilaBerubah(
        {.label = _s->mencetak() ? QStringLiteral("Mencetak…") : QStringLiteral("Cetak PO"),
         .saatTekan = _s->mencetak() ? Aksi{} : Aksi([this, rekaman] { _s->cetakPo(rekaman); })});
    // A draft may be deleted and a placed order cancelled, each only when the order allows it and
    // nothing is being received.
    const bool hapusBoleh = (draf(d) ? d.bisaHapusDraf : d.bisaBatal) && !terima;
    _hapus->setVisible(hapusBoleh);
    // While the state awaits confirmation, the label asks for a second click and names the action.
    // Otherwise it shows the plain button text.
    const QString label = _s->konfirmHapus()
        ? QStringLiteral("Klik lagi untuk ") +
            (draf(d) ? QStringLiteral("menghapus") : QStringLiteral("membatalkan"))
        : (draf(d) ? QStringLiteral("Hapus Draft") : QStringLiteral("Batalkan PO"));
    // No action while the state is processing, so a click then does nothing.
    Tbl::Param ph{.label = label, .saatTekan = _s->memproses() ? Aksi{} : Aksi([this, rekaman] {
                                      _s->hapusAtauBatal(rekaman);
                                  })};
    _warnaHapus(ph, _s->konfirmHapus());
    _hapus->aturBilaBerubah(std::move(ph));
    _ubah->setVisible(draf(d) && d.bisaUbah && !terima);
    // The receive button shows when the order allows it and no receipt is running. Cancel receipt
    // and save receipt show only during one.
    _kunciTerima->setVisible(d.bisaTerima && !terima);
    _kunciBatalTerima->setVisible(terima);
    _kunciSimpanTerima->setVisible(terima);
    _segarkanKakiTerima();
}

void PanelDetailPo::_segarkanKakiTerima()
{
    // Muted while a receipt is saved; a click then does nothing.
    PoViewState* s = _s;
    // The handler captures the state pointer, not the order, because saving a receipt takes what
    // the receipt block holds in the state.
    _simpanTerima->aturBilaBerubah({.label = QStringLiteral("Simpan Penerimaan"),
                                    .saatTekan = [s] { s->simpanTerima(); },
                                    .gaya = GayaTombol::merah,
                                    .tebal = 700,
                                    .mati = _s->menyimpan()});
}

#include "panel_detail_po.moc"
