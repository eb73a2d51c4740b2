/*
 * Paints the transaction history list. Each note is one row of ten columns, drawn directly by the
 * delegate rather than by cell widgets. The panel around it adds the column header, paging and a
 * "Total tampil" figure, and DelegasiHari adds the day header rows. kolomRiwayatNota feeds both
 * the header and the delegate, so the titles line up with the cells. The model reads the state's
 * paged list, clicks on note rows select a note by id, and every row change of that list refreshes
 * the total.
 */
#include "screens/riwayat/daftar_riwayat.h"

#include "screens/riwayat/model_riwayat.h"
#include "screens/riwayat/riwayat_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tip_sel.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPainter>

namespace tampilan_riwayat {

// Returns the fill and text colours as a pair: LUNAS gets the success pair, PIUTANG gets the error
// pair, and any other label gets the muted pair.
std::pair<QColor, QColor> warnaStatus(const QString& label)
{
    if (label == QLatin1String("LUNAS"))
        return {kit::rgba(warna::isiSukses), kit::rgba(warna::sukses)};
    if (label == QLatin1String("PIUTANG"))
        return {kit::rgba(warna::isiGalat), kit::rgba(warna::galat)};
    return {kit::rgba(warna::isiRedup), kit::rgba(warna::teksRedup)};
}

// Gives the fill and text colour pair of the RETUR badge drawn next to the status.
std::pair<QColor, QColor> warnaRetur()
{
    return {kit::rgba(warna::isiPeringatan), kit::rgba(warna::peringatan)};
}

} // namespace tampilan_riwayat

namespace {

// NO. NOTA, JAM, PELANGGAN, NO. POLISI, SUMBER, ITEM, METODE, TOTAL, STATUS, KASIR.
const std::vector<Kol> kolomRiwayatNota{Kol::tetap(100), Kol::tetap(38), Kol::fleks(1.3), Kol::tetap(76),
                             Kol::tetap(84),  Kol::tetap(30), Kol::fleks(0.9), Kol::tetap(84),
                             Kol::tetap(108), Kol::tetap(84)};

void lencanaStatusNota(QPainter& p, const QRect& sel, const NotaRiwayat& n)
{
    const QString label = n.labelStatus();
    const auto [isi, teks] = tampilan_riwayat::warnaStatus(label);
    // The painted width of the status badge decides where the second badge starts.
    const double lebar = Lencana::lukis(p, sel, label, isi, teks);
    // Only notes with a non-empty retur get the RETUR badge.
    if (n.retur.isEmpty())
        return;
    const auto [isiR, teksR] = tampilan_riwayat::warnaRetur();
    // For example, a status badge 52.3 wide moves the RETUR badge's left edge by ceil(52.3) + 4 =
    // 57 pixels.
    Lencana::lukis(p, sel.adjusted(int(std::ceil(lebar)) + 4, 0, 0, 0), QStringLiteral("RETUR"), isiR, teksR);
}

// "· Total tampil Rp …" after the page numbers.
QWidget* totalTampil()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 6);
    const kit::Gaya g = kit::t(11.5, 400, kit::rgba(warna::sekunder));
    l->addWidget(ringkas::txLepas(QStringLiteral("·"), g));
    l->addWidget(ringkas::txLepas(QStringLiteral("Total tampil"), g));
    auto* total = ringkas::txLepas(QString(), kit::mono(11.5, 700));
    // The constructor finds this label by this object name, so renaming one side leaves _total
    // null.
    total->setObjectName(QStringLiteral("totalTampil"));
    l->addWidget(total);
    return w;
}

} // namespace

DelegasiRiwayat::DelegasiRiwayat(QObject* parent) : DelegasiHari(QStringLiteral("transaksi"), kit::padBaris, parent) {}

void DelegasiRiwayat::lukisBaris(QPainter& p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = qobject_cast<const ModelRiwayat*>(i.model());
    // Rows at or past rowCount(), and models of another type, are left unpainted.
    if (!m || i.row() >= m->rowCount())
        return;
    const QRect& r = o.rect;
    const NotaRiwayat& n = m->nota(i.row());
    TampilanDaftar::latarBaris(p, r, i.data(ModelDaftarDasar::PeranDipilih).toBool(),
                               o.state & QStyle::State_MouseOver);
    // From here, the rest of a cancelled note's row is painted at 0.55 opacity, and its total is
    // struck out below.
    if (n.batal)
        p.setOpacity(0.55);
    // The indexes of k follow the order of kolomRiwayatNota, and the same gap and padding as the
    // header keep each cell under its title.
    const auto k = grid::selKolom(kolomRiwayatNota, kit::jarakKolomRapat, kit::padBaris, r);
    const kit::Gaya biasa = kit::t(11.5);
    Teks::lukis(p, k[0], n.kode, kit::mono(11), Qt::AlignLeft);
    Teks::lukis(p, k[1], format::jamMenit(n.waktu), kit::mono(10.5), Qt::AlignLeft);
    // Names over two lines, the rest cut and whole in the cell's tooltip.
    tip_sel::lukisBungkus(p, k[2], n.pelanggan, biasa, Qt::AlignLeft);
    // A note without a plate shows a dash in the faint colour.
    if (n.plat)
        Teks::lukis(p, k[3], *n.plat, kit::mono(11), Qt::AlignLeft);
    else
        Teks::lukis(p, k[3], QStringLiteral("—"), kit::mono(11, 400, kit::rgba(warna::teksLemah)), Qt::AlignLeft);
    // A note from a work order shows the work order's code, and any other note is labelled Kasir.
    if (n.dariWo())
        Teks::lukis(p, k[4], *n.kodeWo, kit::mono(11, 400, kit::rgba(warna::teksInfo)), Qt::AlignLeft);
    else
        Teks::lukis(p, k[4], QStringLiteral("Kasir"), kit::t(11.5, 400, kit::rgba(warna::teksLemah)), Qt::AlignLeft);
    Teks::lukis(p, k[5], format::angka(n.item.size()), kit::mono(11), Qt::AlignRight);
    Teks::lukisBungkus(p, k[6], n.teksMetode(), biasa, Qt::AlignLeft);
    kit::Gaya total = kit::mono(11, 700);
    total.font.setStrikeOut(n.batal);
    Teks::lukis(p, k[7], format::angka(n.total), total, Qt::AlignRight);
    lencanaStatusNota(p, k[8], n);
    tip_sel::lukisBungkus(p, k[9], n.kasir, biasa, Qt::AlignLeft);
}

// The header's kanan indexes 5 and 7 are ITEM and TOTAL, which the delegate also right-aligns.
// _total is found among the panel's children by the object name given in totalTampil().
DaftarRiwayat::DaftarRiwayat(RiwayatPageState* s, QWidget* parent)
    : PanelDaftar(
          {.kepala = new KepalaTabel({.kolom = kolomRiwayatNota,
                                      .judul = {"NO. NOTA", "JAM", "PELANGGAN", "NO. POLISI", "SUMBER",
                                                "ITEM", "METODE", "TOTAL", "STATUS", "KASIR"},
                                      .jarak = kit::jarakKolomRapat,
                                      .kanan = {5, 7},
                                      .tengah = {},
                                      .pad = {10, 4, 10, 4}}),
           .daftar = s->daftar(),
           .model = new ModelRiwayat(s->daftar()),
           .delegasi = new DelegasiRiwayat,
           .namaDaftar = QStringLiteral("daftarRiwayat"),
           .namaKosong = QStringLiteral("teksKosongRiwayat"),
           .namaPaginasi = QStringLiteral("paginasiRiwayat"),
           .teksMemuat = QStringLiteral("Memuat transaksi…"),
           .teksKosong = QStringLiteral("Tidak ada transaksi pada periode dan filter ini."),
           .tambahan = {totalTampil()},
           .saatKlik =
               [s](const QModelIndex& i) {
                   // Clicks on day header rows are ignored, and only note rows select a note by
                   // its id.
                   if (!i.data(ModelDaftarDasar::PeranKepala).toBool())
                       s->pilih(i.data(ModelDaftarDasar::PeranId).toLongLong());
               }},
          parent),
      _s(s), _total(findChild<Teks*>(QStringLiteral("totalTampil")))
{
    tampilan()->setUniformItemSizes(false); // day headers are shorter than the notes
    connect(s->daftar(), &DaftarBerhalaman::barisBerubah, this, &DaftarRiwayat::_segarkanTotal);
    // The total is set once here, so it shows before the first row change arrives.
    _segarkanTotal();
}

ModelRiwayat* DaftarRiwayat::model() const
{
    // The static_cast relies on the base's model being the ModelRiwayat passed in the constructor.
    return static_cast<ModelRiwayat*>(_modelDasar());
}

QString DaftarRiwayat::teksTotalTampil() const
{
    return _total->teks();
}

void DaftarRiwayat::_segarkanTotal()
{
    // The state's total is reformatted as rupiah each time the list's rows change.
    _total->aturTeks(format::rp(_s->totalTampil()));
}
