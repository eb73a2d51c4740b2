/*
 * Paints the expenses list and builds its panel. Rows come from the page state's paged list
 * through ModelDaftar<PengeluaranRuvo>. DelegasiPengeluaran paints each row into six columns, and
 * the last one, the amount, grows to the widest amount it measures. DaftarPengeluaran adds a
 * footer with the record count and the filter's sum, placed above the pager and refreshed on every
 * daftarBerubah of the state.
 */
#include "screens/pengeluaran/daftar_pengeluaran.h"

#include "data/pembelian.h"
#include "screens/pengeluaran/pengeluaran_page_state.h"
#include "theme/warna_tetap.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tip_sel.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace tampilan_pengeluaran {

QString dibayarDari(const PengeluaranRuvo& p)
{
    // No account id means a system-made expense. With an id but no account name, the text is empty
    // rather than the system label.
    return p.akunId ? p.akun.value_or(QString()) : QStringLiteral("Otomatis sistem");
}

} // namespace tampilan_pengeluaran

namespace {

// The header and the delegate share these widths so that each title sits over its cells: date 64,
// category, description and payer flexible at 0.9, 1.6 and 1.0, recorder 84, amount 96.
const std::vector<Kol> kolomPengeluaran{Kol::tetap(64),  Kol::fleks(0.9), Kol::fleks(1.6),
                             Kol::fleks(1.0), Kol::tetap(84),  Kol::tetap(96)};

kit::Gaya gayaJumlahPengeluaran()
{
    // The amount is painted and measured with this one style, so the measured width fits the
    // painted text.
    return kit::mono(11, 700, kit::rgba(warna::galat));
}

} // namespace

DelegasiPengeluaran::DelegasiPengeluaran(QObject* parent)
    : DelegasiKolomTumbuh({kolomPengeluaran,
                           {KolomTumbuh::dari<PengeluaranRuvo>(
                               5, gayaJumlahPengeluaran(),
                               [](const PengeluaranRuvo& e) { return format::angka(e.jumlah); })}},
                          parent)
{}

QSize DelegasiPengeluaran::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Every row is 40 high.
    return {200, 40};
}

void DelegasiPengeluaran::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = modelDari<PengeluaranRuvo>(i);
    // Paints nothing for an index from another model type, or for a row past the model's rows.
    if (!m || i.row() >= m->rowCount())
        return;
    const PengeluaranRuvo& e = m->baris(i.row());
    const QRect& r = o.rect;
    // save and restore keep the antialiasing and pens of this row from leaking into the next row's
    // paint.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The row's background follows the model's selected role and the mouse hover.
    TampilanDaftar::latarBaris(*p, r, i.data(ModelDaftarDasar::PeranDipilih).toBool(),
                               o.state & QStyle::State_MouseOver);
    // The cell rectangles come from the same columns, gap and row padding as the header.
    const auto k = grid::selKolom(kolom(), kit::jarakKolom, kit::padBaris, r);
    Teks::lukis(*p, k[0], format::tglRingkas(e.tanggal), kit::t(11, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
    // Names and the note over two lines, the rest cut and whole in the
    // cell's tooltip (the note whole in the detail too).
    tip_sel::lukisBungkus(*p, k[1], e.kategori, kit::t(11.5, 600), Qt::AlignLeft);
    tip_sel::lukisBungkus(*p, k[2], e.keterangan, kit::t(11.5), Qt::AlignLeft);
    // A system-made expense's "Otomatis sistem" is drawn in the empty-text colour so that it reads
    // as automatic.
    tip_sel::lukisBungkus(*p, k[3], tampilan_pengeluaran::dibayarDari(e),
                          e.akunId ? kit::t(11.5) : kit::t(11.5, 400, kit::rgba(warna::teksKosong)),
                          Qt::AlignLeft);
    // A missing recorder shows a dash instead of a blank cell.
    tip_sel::lukisBungkus(*p, k[4], e.oleh.isEmpty() ? QStringLiteral("—") : e.oleh,
                          kit::t(11, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
    // The column grows with the widest amount: always whole.
    tip_sel::lukis(*p, k[5], format::angka(e.jumlah), gayaJumlahPengeluaran(), Qt::AlignRight);
    p->restore();
}

DaftarPengeluaran::DaftarPengeluaran(PengeluaranPageState* s, QWidget* parent)
    : PanelDaftar(
          {.kepala = new KepalaTabel(
               {.kolom = kolomPengeluaran,
                .judul = {"TANGGAL", "KATEGORI", "KETERANGAN", "DIBAYAR DARI", "OLEH", "JUMLAH"},
                .jarak = kit::jarakKolom,
                .kanan = {5},
                .tengah = {},
                .pad = {10, 4, 10, 4}}),
           .daftar = s->daftar(),
           .model = new ModelDaftar<PengeluaranRuvo>(s->daftar()),
           .delegasi = new DelegasiPengeluaran,
           .namaDaftar = QStringLiteral("daftarPengeluaran"),
           .namaKosong = QStringLiteral("teksKosongPengeluaran"),
           .namaPaginasi = QStringLiteral("paginasiPengeluaran"),
           .teksMemuat = QStringLiteral("Memuat pengeluaran…"),
           .teksKosong = QStringLiteral("Belum ada pengeluaran pada filter ini."),
           .saatKlik =
               [s](const QModelIndex& i) { s->pilih(i.data(ModelDaftarDasar::PeranId).toLongLong()); }},
          parent),
      _s(s)
{
    auto* kaki = new QWidget;
    kaki->setObjectName(QStringLiteral("kakiPengeluaran"));
    // The footer row has the count on the left, a stretch, and the filter's total on the right.
    auto* l = tataKotak<QHBoxLayout>(kaki, {10, 6, 10, 6}, 8);
    _jumlah = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    _jumlah->setObjectName(QStringLiteral("jumlahPengeluaran"));
    _total = ringkas::txLepas(QString(), kit::t(11, 700));
    _total->setObjectName(QStringLiteral("totalFilterPengeluaran"));
    l->addWidget(_jumlah);
    l->addStretch(1);
    l->addWidget(_total);
    // Between the rows and the pager.
    auto* tata = static_cast<QVBoxLayout*>(layout());
    tata->insertWidget(tata->count() - 1, kaki);
    connect(s, &PengeluaranPageState::daftarBerubah, this, &DaftarPengeluaran::_segarkanKaki);
    // Filled once now, because the signal comes only on the next change.
    _segarkanKaki();
}

void DaftarPengeluaran::_segarkanKaki()
{
    // The list's total is followed by " catatan", and the state's kpiTotal is shown as rupiah
    // after "Total filter ".
    _jumlah->aturTeks(format::angka(_s->daftar()->total()) + QStringLiteral(" catatan"));
    _total->aturTeks(QStringLiteral("Total filter ") + format::rp(_s->kpiTotal()));
}

ModelDaftar<PengeluaranRuvo>* DaftarPengeluaran::model() const
{
    // The cast holds because the constructor gave PanelDaftar a ModelDaftar<PengeluaranRuvo>.
    return static_cast<ModelDaftar<PengeluaranRuvo>*>(_modelDasar());
}
