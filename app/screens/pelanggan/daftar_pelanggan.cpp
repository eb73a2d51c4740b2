/*
 * Paints the customer and vehicle lists, each drawn a whole row at a time by one delegate. Every
 * row is split into cell rects by grid::selKolom, using the same Kol vector that the header gets,
 * so cells and titles line up. Each list is a PanelDaftar given a header, a ModelDaftar over the
 * page state's list, a delegate and a click handler. A click passes the clicked row's record to
 * PelangganPageState. lukisBaris is the painting both delegates share: it guards the index, fills
 * the background and brackets the cell painting with save and restore.
 */
#include "screens/pelanggan/daftar_pelanggan.h"

#include "data/aturan_detail.h"
#include "screens/pelanggan/pelanggan_page_state.h"
#include "theme/warna_tetap.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "utils/telepon.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tip_sel.h"

#include <QPainter>

namespace {

// Names wrap; the vehicles column keeps a plate with its count on one line.
const std::vector<Kol> kolomPlg{Kol::tetap(70),  Kol::fleks(1.0), Kol::tetap(92),
                                Kol::tetap(104), Kol::fleks(1.8), Kol::tetap(38),
                                Kol::tetap(74),  Kol::tetap(78),  Kol::tetap(84)};
// Eight vehicle columns, one per title in DaftarKendaraan's header, in the same order.
const std::vector<Kol> kolomKend{Kol::tetap(92),  Kol::fleks(1.3), Kol::tetap(40), Kol::tetap(52),
                                 Kol::fleks(1.1), Kol::tetap(112), Kol::tetap(74), Kol::tetap(124)};

// "+2 lainnya" beside the plate of a customer with more vehicles.
QString teksLainnya(const PelangganRuvo& p)
{
    // A customer with 3 vehicles gets "+2 lainnya". With 0 or 1 the text is empty and nothing is
    // drawn beside the plate.
    return p.jumlahKendaraan >= 2 ? QStringLiteral("+%1 lainnya").arg(p.jumlahKendaraan - 1) : QString();
}

std::pair<QRgb, QRgb> warnaServis(const KendaraanRuvo& k)
{
    // "dekat" and any value not listed here fall through to the warning colours.
    switch (tandaServis(k)) {
    case TandaServis::tanpaInterval:
        return {warna::isiNetral, warna::teksRedup};
    case TandaServis::lewat:
        return {warna::isiGalat, warna::galat};
    case TandaServis::aman:
        return {warna::isiSukses, warna::sukses};
    case TandaServis::dekat:
        break;
    }
    return {warna::isiPeringatan, warna::peringatan};
}

std::vector<QRect> selBaris(const QRect& r, const std::vector<Kol>& kolom)
{
    // Uses the same column gap and row padding the header is given, so the cells sit under their
    // titles.
    return grid::selKolom(kolom, kit::jarakKolom, kit::padBaris, r);
}

void lencanaPelanggan(QPainter& p, const QRect& sel, const QString& teks, std::pair<QRgb, QRgb> warna,
             bool kanan = false)
{
    Lencana::lukis(p, sel, teks, kit::rgba(warna.first), kit::rgba(warna.second), kanan);
}

const kit::Gaya& gayaTeks()
{
    // Static locals: each style is built once, on first use.
    static const kit::Gaya g = kit::t(12);
    return g;
}
const kit::Gaya& gayaSekunder()
{
    static const kit::Gaya g = kit::t(11, 400, kit::rgba(warna::sekunder));
    return g;
}
const kit::Gaya& gayaMono()
{
    static const kit::Gaya g = kit::mono(11);
    return g;
}
const kit::Gaya& gayaMonoTebal()
{
    static const kit::Gaya g = kit::mono(11.5, 700);
    return g;
}

// The row's background (selected, under the pointer) and what is common
// to every row's painting; `lukis` paints the cells.
template <typename T, typename F>
void lukisBaris(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i, F lukis)
{
    const auto* m = modelDari<T>(i);
    // Skips an index past the model's current row count, or one whose model is not a ModelDaftar
    // of T.
    if (!m || i.row() >= m->rowCount())
        return;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    TampilanDaftar::latarBaris(*p, o.rect, i.data(ModelDaftarDasar::PeranDipilih).toBool(),
                               o.state & QStyle::State_MouseOver);
    lukis(*p, o.rect, m->baris(i.row()));
    p->restore();
}

} // namespace

// Two lines of room: a customer's plate over the unit, a long name wrapped.
QSize DelegasiPelanggan::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // A fixed 34-pixel row for every item; the width of 200 is only nominal.
    return {200, 34};
}

void DelegasiPelanggan::paint(QPainter* painter, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    lukisBaris<PelangganRuvo>(painter, o, i, [](QPainter& p, const QRect& r, const PelangganRuvo& c) {
        if (!c.aktif)
            p.setOpacity(0.55);
        const auto k = selBaris(r, kolomPlg);
        Teks::lukis(p, k[0], c.kode, kit::mono(10.5, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
        // The name over two lines, the rest cut and whole in the cell's tooltip.
        tip_sel::lukisBungkus(p, k[1], c.nama, kit::t(12, 500), Qt::AlignLeft);
        lencanaPelanggan(p, k[2], c.tipe, warna::nada(detail_pelanggan::nadaTipe(c.tipe)));
        Teks::lukis(p, k[3], telepon::hpTampil(c.telepon), gayaMono(), Qt::AlignLeft);
        // The plate, its count of other vehicles and the due dot; the unit in
        // grey below them.
        const QRect kend = k[4];
        const QString plat = c.platUtama.value_or(QStringLiteral("—"));
        const QString unit = c.unitUtama.value_or(QString()).trimmed();
        const double tb = 15;
        // Each line is 15 high. With a unit, the plate line ends at the centre and the unit line
        // begins there. Without one, the plate is centred: in a cell 26 high at top 4, y is 4 +
        // 5.5 = 9.5.
        const double y = unit.isEmpty() ? kend.top() + (kend.height() - tb) / 2 : kend.center().y() - tb;
        // The plate's width is capped at the cell, so a long plate is cut rather than drawn over
        // the next column.
        const double lebarPlat = std::min<double>(kend.width(), Teks::lebarTeks(plat, gayaMonoTebal()));
        Teks::lukis(p, QRectF(kend.left(), y, lebarPlat, tb), plat, gayaMonoTebal(), Qt::AlignLeft);
        // x is where the next item begins: after the plate, then after the "lainnya" text, each
        // with a 6-pixel gap.
        double x = kend.left() + lebarPlat + 6;
        if (const QString lain = teksLainnya(c); !lain.isEmpty()) {
            // std::max keeps the width from going negative when the plate already fills the cell.
            Teks::lukis(p, QRectF(x, y, std::max(0.0, kend.right() - x), tb), lain, gayaSekunder(), Qt::AlignLeft);
            x += Teks::lebarTeks(lain, gayaSekunder()) + 6;
        }
        if (!unit.isEmpty())
            Teks::lukis(p, QRectF(kend.left(), y + tb, kend.width(), tb), unit, gayaSekunder(), Qt::AlignLeft);
        if (c.jatuhTempo) {
            p.setPen(Qt::NoPen);
            p.setBrush(kit::rgba(warna::titikMenunggu));
            // The due dot sits at the end of the plate line, centred 2 pixels past x.
            p.drawEllipse(QPointF(x + 2, y + tb / 2), 3.5, 3.5);
        }
        Teks::lukis(p, k[5], format::angka(c.jumlahKunjungan), gayaMono(), Qt::AlignRight);
        Teks::lukis(p, k[6],
                    c.kunjunganTerakhir ? format::tglPendekTahun(c.kunjunganTerakhir->date())
                                        : QStringLiteral("—"),
                    gayaSekunder(), Qt::AlignLeft);
        // Any receivable below 1 shows as a dash; from 1 up it is shown in bold red.
        if (c.piutang < 1)
            Teks::lukis(p, k[7], QStringLiteral("—"), gayaSekunder(), Qt::AlignRight);
        else
            Teks::lukis(p, k[7], format::angka(c.piutang), kit::mono(11, 700, kit::rgba(warna::galat)),
                        Qt::AlignRight);
        Teks::lukis(p, k[8], format::angka(c.totalBelanja), gayaMono(), Qt::AlignRight);
    });
}

QSize DelegasiKendaraan::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {200, 34};
}

void DelegasiKendaraan::paint(QPainter* painter, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    lukisBaris<KendaraanRuvo>(painter, o, i, [](QPainter& p, const QRect& r, const KendaraanRuvo& v) {
        const auto k = selBaris(r, kolomKend);
        Teks::lukis(p, k[0], v.plat, gayaMonoTebal(), Qt::AlignLeft);
        Teks::lukis(p, k[1], v.nama(), gayaTeks(), Qt::AlignLeft);
        // The year is optional and shows a dash when absent.
        Teks::lukis(p, k[2], v.tahun ? QString::number(*v.tahun) : QStringLiteral("—"), gayaMono(),
                    Qt::AlignLeft);
        Teks::lukis(p, k[3], v.mobil ? QStringLiteral("Mobil") : QStringLiteral("Motor"), gayaSekunder(),
                    Qt::AlignLeft);
        // The owner cut on one line, whole in the cell's tooltip.
        tip_sel::lukis(p, k[4], v.pemilik, gayaTeks(), Qt::AlignLeft);
        Teks::lukis(p, k[5], v.teleponPemilik, gayaMono(), Qt::AlignLeft);
        Teks::lukis(p, k[6], format::angka(v.odometer), gayaMono(), Qt::AlignRight);
        lencanaPelanggan(p, k[7], v.labelBerikut(), warnaServis(v));
    });
}

// Nine titles for the nine kolomPlg columns. kanan right-aligns KJG, PIUTANG and TOTAL BELANJA,
// matching their AlignRight painting.
DaftarPelanggan::DaftarPelanggan(PelangganPageState* s, QWidget* parent)
    : PanelDaftar(
          {.kepala = new KepalaTabel({.kolom = kolomPlg,
                                      .judul = {"KODE", "NAMA", "TIPE", "NO. HP", "KENDARAAN", "KJG",
                                                "TERAKHIR", "PIUTANG", "TOTAL BELANJA"},
                                      .jarak = kit::jarakKolom,
                                      .kanan = {5, 7, 8},
                                      .tengah = {},
                                      .pad = {10, 4, 10, 4}}),
           .daftar = s->daftarPelanggan(),
           .model = new ModelDaftar<PelangganRuvo>(s->daftarPelanggan()),
           .delegasi = new DelegasiPelanggan,
           .namaDaftar = QStringLiteral("daftarPelanggan"),
           .namaKosong = QStringLiteral("teksKosongDaftar"),
           .namaPaginasi = QStringLiteral("paginasi"),
           .teksMemuat = QStringLiteral("Memuat data…"),
           .teksKosong = QStringLiteral("Tidak ada data yang cocok dengan filter."),
           .saatKlik =
               [s](const QModelIndex& i) { s->pilihPelanggan(modelDari<PelangganRuvo>(i)->baris(i.row())); }},
          parent)
{}

// The cast depends on the panel's model being the ModelDaftar<PelangganRuvo> that the constructor
// passes in.
ModelDaftar<PelangganRuvo>* DaftarPelanggan::model() const
{
    return static_cast<ModelDaftar<PelangganRuvo>*>(_modelDasar());
}

DaftarKendaraan::DaftarKendaraan(PelangganPageState* s, QWidget* parent)
    : PanelDaftar(
          {.kepala = new KepalaTabel({.kolom = kolomKend,
                                      .judul = {"NO. POLISI", "KENDARAAN", "THN", "JENIS", "PEMILIK",
                                                "NO. HP", "KM AKHIR", "SERVIS BERIKUTNYA"},
                                      .jarak = kit::jarakKolom,
                                      .kanan = {6},
                                      .tengah = {},
                                      .pad = {10, 4, 10, 4}}),
           .daftar = s->daftarKendaraan(),
           .model = new ModelDaftar<KendaraanRuvo>(s->daftarKendaraan()),
           .delegasi = new DelegasiKendaraan,
           .namaDaftar = QStringLiteral("daftarKendaraan"),
           .namaKosong = QStringLiteral("teksKosongKendaraan"),
           .namaPaginasi = QStringLiteral("paginasiKendaraan"),
           .teksMemuat = QStringLiteral("Memuat data…"),
           .teksKosong = QStringLiteral("Tidak ada data yang cocok dengan filter."),
           .saatKlik =
               [s](const QModelIndex& i) { s->pilihKendaraan(modelDari<KendaraanRuvo>(i)->baris(i.row())); }},
          parent)
{}

ModelDaftar<KendaraanRuvo>* DaftarKendaraan::model() const
{
    // The cast depends on the panel's model being the ModelDaftar<KendaraanRuvo> that the
    // constructor passes in.
    return static_cast<ModelDaftar<KendaraanRuvo>*>(_modelDasar());
}
