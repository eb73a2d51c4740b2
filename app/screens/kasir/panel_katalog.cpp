/*
 * Builds the cashier's catalog panel: a search bar with keyboard highlight, scan and manual-item
 * buttons, category chips, a column header, the rows in a scroll area and a pager. The state owns
 * the list, search text, tabs, loading flag and error, and the panel only redraws from it. List,
 * page and highlight changes go to _segarkanIsi, while catalog changes go to _segarkanCari. Rows
 * are pooled and set in place, all sharing one column set that _kolom computes from the shown
 * items, so the header and rows line up. A row click, or activating the highlighted row, passes
 * the item to the state's tambah.
 */
#include "screens/kasir/panel_katalog.h"

#include "screens/kasir/kasir_page_state.h"
#include "screens/shell/paginasi_daftar.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/baris_pilih.h"
#include "widgets/chip.h"
#include "widgets/grid.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/lencana.h"
#include "widgets/panah_fokus.h"
#include "widgets/panah_hasil.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tata_alir.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// These styles draw the code and price texts and also measure them in _kolom, so the measured
// widths match what is drawn.
const kit::Gaya gayaKodeKatalog = kit::mono(10, 400, kit::rgba(warna::sekunder));
const kit::Gaya gayaHargaKatalog = kit::mono(11.5, 600);
// Between columns: narrower than the kit's 8 px, so that codes and names
// both show on the smallest window.
const int jarakKolom = 6;

// The small square "+" at the end of a catalog row.
class TandaTambah : public QWidget {
    Q_OBJECT
public:
    // Drawn inside the 24 px last column, which leaves a few pixels around the square.
    TandaTambah() { setFixedSize(18, 18); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kit::aksenPucat());
        p.drawRoundedRect(QRectF(rect()), 3, 3);
        // Each arm reaches 4 px from the centre, so the cross is 8 px across inside the 18 px
        // square.
        p.setPen(QPen(kit::aksen(), 1.6));
        const QPointF c = QRectF(rect()).center();
        p.drawLine(QPointF(c.x() - 4, c.y()), QPointF(c.x() + 4, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - 4), QPointF(c.x(), c.y() + 4));
    }
};

// A package shows its item count, an item without a stock figure shows a dash, and any other item
// shows its available quantity.
QString teksStok(const ItemKatalog& it)
{
    if (it.paket)
        return format::angka(it.jumlahItem) + QStringLiteral(" item");
    if (!it.stok)
        return QStringLiteral("—");
    return format::angka(*it.tersedia());
}

// Packages and items without stock are faint. Otherwise the available quantity picks the colour: 0
// or less gives the error colour, 1 to 5 the warning colour, and 6 or more dimmed text.
QRgb warnaStokKatalog(const ItemKatalog& it)
{
    if (it.paket || !it.stok)
        return warna::samar;
    const qint64 ada = *it.tersedia();
    if (ada <= 0)
        return warna::galat;
    if (ada <= 5)
        return warna::peringatan;
    return warna::teksRedup;
}

QString teksHarga(const ItemKatalog& it)
{
    // A service priced at zero or below shows a dash rather than 0, since its price is not fixed.
    if (it.jasa && it.harga <= 0)
        return QStringLiteral("–");
    return format::angka(it.harga);
}

bool adaTertahanKatalog(const ItemKatalog& it)
{
    // The reserved badge only applies to stocked, non-package items with a positive reserved
    // count.
    return !it.paket && it.stok && it.dipesan > 0;
}

// The widest of the texts in this style, rounded up.
int lebarTerbesarKatalog(const QStringList& teks, const kit::Gaya& gaya)
{
    double lebar = 0;
    // Example: widths of 40.2 and 55.7 give 55.7, which is returned as 56.
    for (const QString& t : teks)
        lebar = std::max(lebar, Teks::lebarTeks(t, gaya));
    return int(std::ceil(lebar));
}

// The five columns: code, name (the rest), stock, price and the "+" mark.
std::vector<Kol> kolomKatalog(int lebarKode, int lebarHarga)
{
    // The header and every row take their columns from here, so only the code and price widths
    // vary between redraws.
    return {Kol::tetap(lebarKode), Kol::fleks(), Kol::tetap(52), Kol::tetap(lebarHarga), Kol::tetap(24)};
}

} // namespace

// What one catalog row shows.
struct BarisKatalogTampil {
    ItemKatalog item;
    bool dipilih = false;
    std::vector<Kol> kolom;
};

// One catalog row, set in place for each item shown: the code and the name
// cut with the whole as their tooltip when too long, the reserved badge
// under the name, the stock and the price whole, the "+" mark. A click adds
// the item.
class BarisKatalog : public BarisPilih {
    Q_OBJECT
public:
    explicit BarisKatalog(std::function<void(const ItemKatalog&)> tambah)
        : BarisPilih({}), _tambah(std::move(tambah))
    {
        _kode = ringkas::txRingkasan(QString(), gayaKodeKatalog);
        _nama = ringkas::txRingkasan(QString(), kit::t(12, 500));
        _nama->setObjectName(QStringLiteral("namaKatalog"));
        // The badge under the name: the name keeps the column's width.
        _selNama = new QWidget;
        auto* l = tataKotak<QVBoxLayout>(_selNama, {}, 1);
        l->addWidget(_nama);
        _tertahan = new Lencana(paramTertahan(0));
        l->addWidget(_tertahan, 0, Qt::AlignLeft);
        _stok = ringkas::txKanan(QString(), gayaHargaKatalog);
        _stok->setObjectName(QStringLiteral("stok"));
        _harga = ringkas::txKanan(QString(), gayaHargaKatalog);
        // 62 and 84 are the same minimums that _kolom clamps to, and atur replaces them on the
        // first set.
        _grid = new Grid(kolomKatalog(62, 84), {_kode, _selNama, _stok, _harga, new TandaTambah}, jarakKolom);
        // Rows start at 26 px. A row with the reserved badge grows to 40 px so the badge fits
        // under the name.
        _aturBaris(false, 26);
    }

    // Called by the pool for each shown item, so the same widget may show a different item on each
    // redraw.
    void atur(const BarisKatalogTampil& t)
    {
        const ItemKatalog& it = t.item;
        _item = it;
        setObjectName(QStringLiteral("barisKatalog"));
        _grid->aturKolom(t.kolom);
        _kode->aturTeks(it.kode);
        _nama->aturTeks(it.nama);
        const bool tertahan = adaTertahanKatalog(it);
        _tertahan->setVisible(tertahan);
        _selNama->setToolTip(
            tertahan ? QStringLiteral("Stok fisik %1 · tertahan %2 (dipakai WO aktif / nota tersimpan) · tersedia %3")
                           .arg(*it.stok)
                           .arg(it.dipesan)
                           .arg(*it.tersedia())
                     : QString());
        if (tertahan)
            _tertahan->atur(paramTertahan(it.dipesan));
        _stok->aturTeks(teksStok(it));
        _stok->aturGaya(kit::mono(11.5, 600, kit::rgba(warnaStokKatalog(it))));
        _harga->aturTeks(teksHarga(it));
        const int tinggi = tertahan ? 40 : 26;
        // BarisPilih::atur is called again only when the selection or height changed, so an
        // unchanged row costs just text updates.
        if (t.dipilih != _dipilih || tinggi != _tinggi)
            _aturBaris(t.dipilih, tinggi);
    }

private:
    static Lencana::Param paramTertahan(qint64 dipesan)
    {
        return {.teks = QStringLiteral("tertahan %1").arg(dipesan),
                .warnaIsi = kit::rgba(warna::isiBaru),
                .warnaTeks = kit::rgba(warna::peringatan),
                .ukuran = 9.5};
    }
    void _aturBaris(bool dipilih, int tinggi)
    {
        _dipilih = dipilih;
        _tinggi = tinggi;
        // The press handler reads _item when clicked, not when bound, so a reused row always adds
        // the item it shows now.
        BarisPilih::atur({.tinggi = tinggi, .dipilih = dipilih, .saatTekan = [this] { _tambah(_item); }, .anak = _grid});
    }

    std::function<void(const ItemKatalog&)> _tambah;
    ItemKatalog _item;
    bool _dipilih = false;
    int _tinggi = 26;
    Grid* _grid;
    Teks* _kode;
    Teks* _nama;
    QWidget* _selNama;
    Lencana* _tertahan;
    Teks* _stok;
    Teks* _harga;
};

PanelKatalog::PanelKatalog(KasirPageState* state, PanahHasil* sorot, Aksi aksi) : _state(state), _panah(sorot)
{
    latarPutih(this);
    auto* kolom = tataKotak<QVBoxLayout>(this, {}, 0);
    DaftarBaris<ItemKatalog>* daftar = _state->daftarKatalog();

    auto* bar = new QWidget;
    // Tight enough that the search hint stays whole beside the two buttons
    // on a 1280 px screen.
    auto* lb = tataKotak<QHBoxLayout>(bar, {8, 8, 8, 6}, 4);
    _cari = new KolomCari({.lebar = 0,
        .petunjuk = QStringLiteral("Cari kode / nama barang / jasa…"),
        .saatUbah = [this](const QString& t) { _state->aturCari(t); },
        .saatKirim = [this](const QString& t) { _state->kirimCari(t); },
        .pintasan = QStringLiteral("F2")});
    _cari->setObjectName(QStringLiteral("cariKatalog"));
    // Activating the highlight adds the highlighted row. The index is checked because it may be -1
    // (nothing highlighted) or beyond the current rows.
    auto* panah = new PanahFokus(
        _panah, [daftar] { return daftar->jumlahTampil(); },
        [this, daftar] {
            const QList<ItemKatalog> rows = daftar->barisTampil();
            const int i = _panah->indeks();
            if (i >= 0 && i < rows.size())
                _state->tambah(rows.at(i));
        },
        _cari);
    lb->addWidget(panah, 1);
    auto* scan = new Tbl({.label = QStringLiteral("Scan Barcode"), .saatTekan = std::move(aksi.scan), .gaya = GayaTombol::abu,
        .tinggi = 26});
    scan->setObjectName(QStringLiteral("tombolScan"));
    lb->addWidget(scan);
    auto* manual = new Tbl({.label = QStringLiteral("Item Manual"), .saatTekan = std::move(aksi.manual),
        .gaya = GayaTombol::abu, .tinggi = 26});
    manual->setObjectName(QStringLiteral("tombolItemManual"));
    lb->addWidget(manual);
    kolom->addWidget(bar);

    auto* tab = new QWidget;
    // A flow layout, so the category chips wrap onto new lines with 6 px gaps.
    _tataTab = new TataAlir(6, 6, tab);
    _tataTab->setContentsMargins(10, 0, 10, 8);
    kolom->addWidget(tab);
    // Same columns and spacing as the rows. Columns 2 and 3 (stock, price) are right-aligned to
    // match their right-aligned row texts.
    _kepala = new KepalaTabel({.kolom = kolomKatalog(62, 84),
        .judul = {"KODE", "NAMA", "STOK", "HARGA", ""},
        .jarak = jarakKolom,
        .kanan = {2, 3}});
    kolom->addWidget(_kepala);

    auto* isi = new QWidget;
    _tataBaris = tataKotak<QVBoxLayout>(isi, {}, 0);
    _galat = new Kosong(QString(), 24);
    _ulang = new Tbl({.label = QStringLiteral("Coba lagi"), .saatTekan = [this] { _state->muatKatalog(); }});
    _kosong = new Kosong(QString());
    _tataBaris->addWidget(_galat);
    _tataBaris->addWidget(_ulang, 0, Qt::AlignHCenter);
    _tataBaris->addWidget(_kosong);
    // The stretch keeps the error, retry, empty message and rows packed at the top of the scroll
    // area.
    _tataBaris->addStretch(1);
    QScrollArea* gulir = gulirPanel(isi);
    // The name column flexes to the panel's width instead of scrolling sideways.
    gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    gulir->setFocusPolicy(Qt::NoFocus);
    kolom->addWidget(gulir, 1);

    auto* pager = new PaginasiDaftar(daftar, {.ujung = true});
    pager->setObjectName(QStringLiteral("paginasiKatalog"));
    kolom->addWidget(pager);

    // New rows or another page: the highlight starts again.
    connect(daftar, &DaftarBerhalaman::barisBerubah, this, [this] {
        // The highlight is reset before the redraw, so the new rows are drawn without a stale
        // index.
        _panah->reset();
        _segarkanIsi();
    });
    connect(daftar, &DaftarBerhalaman::keadaanBerubah, this, &PanelKatalog::_segarkanIsi);
    connect(_panah, &PanahHasil::berubah, this, &PanelKatalog::_segarkanIsi);
    // Catalog changes touch only the search text and chips, and row content follows through the
    // list's own signals.
    connect(_state, &KasirPageState::katalogBerubah, this, &PanelKatalog::_segarkanCari);
    segarkan();
}

void PanelKatalog::fokusCari() { _cari->fokuskan(); }

void PanelKatalog::segarkan()
{
    _segarkanCari();
    _segarkanIsi();
    update();
}

void PanelKatalog::_segarkanCari()
{
    // The search field shows the state's search (emptied by Esc or a scan).
    if (_cari->teks() != _state->cariTeks())
        _cari->aturTeks(_state->cariTeks());
    QStringList nama;
    for (const KategoriKatalog& k : _state->kategori())
        nama << k.nama;
    // Chips are rebuilt only when the category names change. Each chip's handler captures its own
    // index, so deleting and recreating all of them keeps the indexes matching the list.
    if (nama != _namaTab) {
        _namaTab = nama;
        qDeleteAll(_chip);
        _chip.clear();
        for (int i = 0; i < nama.size(); ++i) {
            _chip << new ChipSaring(nama.at(i), false, [this, i] { _state->pilihTab(i); });
            _tataTab->addWidget(_chip.last());
        }
    }
    // The highlighted chip always follows the state's tab, even when the chips were not rebuilt.
    for (int i = 0; i < _chip.size(); ++i)
        _chip.at(i)->atur(i == _state->tab());
}

std::vector<Kol> PanelKatalog::_kolom() const
{
    // The code column grows with the longest code shown, up to sixteen
    // characters (longer codes are cut, whole in their tooltip); the price
    // column grows with the widest price shown, which is never cut.
    QStringList kode, harga;
    for (const ItemKatalog& it : _state->daftarKatalog()->barisTampil()) {
        kode << it.kode;
        harga << teksHarga(it);
    }
    // The cap is the width of sixteen zeros plus 2 px. Example: a longest code measuring 40 px
    // gives 42, which is raised to the 62 minimum.
    const int kodeMaks = lebarTerbesarKatalog({QString(16, QLatin1Char('0'))}, gayaKodeKatalog) + 2;
    // The price column has no cap: a widest price of 90 px gives 92, and anything under 82 px
    // stays at 84.
    return kolomKatalog(std::clamp(lebarTerbesarKatalog(kode, gayaKodeKatalog) + 2, 62, kodeMaks),
                        std::max(84, lebarTerbesarKatalog(harga, gayaHargaKatalog) + 2));
}

void PanelKatalog::_segarkanIsi()
{
    const std::optional<QString> galat = _state->galatKatalog();
    // When there is an error, no rows are taken, so only the error text and the retry button show.
    const QList<ItemKatalog> rows = galat ? QList<ItemKatalog>() : _state->daftarKatalog()->barisTampil();
    pool_baris::tampilkan(_galat, QStringLiteral("galatKatalog"), galat.has_value());
    _ulang->setVisible(galat.has_value());
    if (galat)
        _galat->aturTeks(*galat);
    const bool kosong = !galat && rows.isEmpty();
    _kosong->setVisible(kosong);
    if (kosong)
        _kosong->aturTeks(_state->memuatKatalog() ? QStringLiteral("Memuat katalog…")
                                                  : QStringLiteral("Tidak ada jasa atau part yang cocok."));

    // Columns are computed once and given to the header and every row together, keeping them
    // aligned.
    const std::vector<Kol> kolom = _kolom();
    _kepala->aturKolom(kolom);
    // The highlight is given the current row count before its index is read for the selection
    // flags.
    _panah->sinkron(int(rows.size()));
    QList<BarisKatalogTampil> tampil;
    for (int i = 0; i < rows.size(); ++i)
        tampil.append({rows.at(i), i == _panah->indeks(), kolom});
    const auto buat = [this] {
        return new BarisKatalog([this](const ItemKatalog& it) { _state->tambah(it); });
    };
    // The pool reuses existing row widgets and makes new ones through buat only when more are
    // needed. Each new row adds items through the state.
    pool_baris::isi(_baris, tampil, buat, _tataBaris, nullptr);
    // Each highlight position is tied to the row widget now at that index, since pooling can move
    // items between widgets.
    for (int i = 0; i < _baris.size(); ++i)
        _panah->kunci(i).pasang(_baris.at(i));
}

#include "panel_katalog.moc"
