/*
 * Shows the purchase-order list. DaftarPo gives PanelDaftar a header, a ModelDaftar over the
 * state's paged list and a DelegasiPo, and a click passes the row's id to PoViewState::pilih.
 * DelegasiPo paints each row by hand across eight columns and asks the state for the due and
 * arrival labels. The total and payment columns grow to their widest text, measured by
 * DelegasiKolomTumbuh with the same text functions the painting uses. The count-and-value summary
 * beside the pager is refreshed whenever the list's rows change.
 */
#include "screens/pembelian/po/daftar_po.h"

#include "data/label_po.h"
#include "screens/pembelian/po/po_view_state.h"
#include "theme/warna_tetap.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tip_sel.h"

#include <QPainter>

namespace {

// The eight columns line up with the header titles in DaftarPo. Index 2 (supplier) takes the spare
// width, and indexes 4 and 5 are the growing total and payment columns.
const std::vector<Kol> kolomPo{Kol::tetap(100), Kol::tetap(52),  Kol::fleks(),   Kol::tetap(34),
                             Kol::tetap(90),  Kol::tetap(120), Kol::tetap(70), Kol::tetap(62)};

kit::Gaya gayaBayar(Nada nada)
{
    return kit::t(11, 600, warna::teksNada(nada));
}

// What is paid: "Lunas", "Sisa …" or "Belum dibayar".
label_po::Label labelBayar(const PoRuvo& r)
{
    // A missing or unrecognised payment status falls through to a muted dash.
    const QString status = r.statusBayar.value_or(QString());
    if (status == QLatin1String("lunas"))
        return {QStringLiteral("Lunas"), Nada::sukses};
    if (status == QLatin1String("sebagian"))
        return {QStringLiteral("Sisa ") + format::angka(r.sisa), Nada::peringatan};
    if (status == QLatin1String("belum"))
        return {QStringLiteral("Belum dibayar"), Nada::galat};
    return {QStringLiteral("—"), Nada::samar};
}

kit::Gaya gayaTotalPo(bool batal)
{
    return warna::mono(
        11,
        {.c = kit::rgba(warna::teks), .w = 700, .dekor = batal ? warna::Dekor::coret : warna::Dekor::tidak});
}

// The payment cell: what is paid, and the due label while money is owed.
void lukisBayar(QPainter& p, const QRect& sel, const PoRuvo& r, const PoViewState& s)
{
    const label_po::Label atas = labelBayar(r);
    // The due label is asked for only while at least one unit of money is owed. s.jt may still
    // give nothing, and then the payment label alone fills the cell, wrapped.
    const std::optional<label_po::Label> jt = r.sisa >= 1 ? s.jt(r.jatuhTempoTanggal()) : std::nullopt;
    if (!jt) {
        Teks::lukisBungkus(p, sel, atas.teks, gayaBayar(atas.nada), Qt::AlignLeft);
        return;
    }
    // The cell is split in two halves, and the lower half takes the odd pixel: a height of 41
    // gives 20 on top and 21 below.
    const QRect a(sel.left(), sel.top(), sel.width(), sel.height() / 2);
    const QRect b(sel.left(), sel.top() + sel.height() / 2, sel.width(), sel.height() - sel.height() / 2);
    Teks::lukis(p, a.adjusted(0, 4, 0, 0), atas.teks, gayaBayar(atas.nada), Qt::AlignLeft | Qt::AlignBottom);
    Teks::lukis(p, b.adjusted(0, 0, 0, -4), jt->teks, kit::t(10, 500, warna::teksNada(jt->nada)),
                Qt::AlignLeft | Qt::AlignTop);
}

Teks* teksRingkasan()
{
    Teks* t = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    t->setObjectName(QStringLiteral("ringkasanPo"));
    return t;
}

} // namespace

// Columns 4 and 5 widen to their widest text. The payment column is measured on its top label
// only, and the due label under it is not counted.
DelegasiPo::DelegasiPo(const PoViewState* s, QObject* parent)
    : DelegasiKolomTumbuh(
          {kolomPo,
           {KolomTumbuh::dari<PoRuvo>(4, gayaTotalPo(false),
                                      [](const PoRuvo& r) { return format::angka(r.totalAkhir); }),
            KolomTumbuh::dari<PoRuvo>(5, gayaBayar(Nada::samar),
                                      [](const PoRuvo& r) { return labelBayar(r).teks; })}},
          parent),
      _s(s)
{}

QSize DelegasiPo::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Every row is a fixed 42 px tall, and the width is only a minimum hint.
    return {200, 42};
}

void DelegasiPo::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = modelDari<PoRuvo>(i);
    // A missing model or an index past the model's current rows paints nothing.
    if (!m || i.row() >= m->rowCount())
        return;
    const PoRuvo& r = m->baris(i.row());
    const QRect& rect = o.rect;
    // Everything painted after this, including the dimming of cancelled orders, is undone by the
    // restore at the end.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    TampilanDaftar::latarBaris(*p, rect, i.data(ModelDaftarDasar::PeranDipilih).toBool(),
                               o.state & QStyle::State_MouseOver);
    // A cancelled order is painted at 55% opacity, and its total is struck through by
    // gayaTotalPo(true).
    const bool batal = r.status == QLatin1String("cancelled");
    if (batal)
        p->setOpacity(0.55);
    const auto k = grid::selKolom(kolom(), kit::jarakKolomRapat, kit::padBaris, rect);
    tip_sel::lukis(*p, k[0], r.kode, kit::mono(11, 600), Qt::AlignLeft);
    Teks::lukis(*p, k[1], format::tglRingkas(r.dibuat), kit::t(11, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
    QString meta = format::angka(r.jumlahItem) + QStringLiteral(" item");
    if (!r.oleh.isEmpty())
        meta += QStringLiteral(" · ") + r.oleh;
    // The supplier takes the upper half of the cell from 3 px down, and the item count with the
    // creator's name takes the lower half.
    const QRect nama(k[2].left(), k[2].top() + 3, k[2].width(), k[2].height() / 2 - 1);
    const QRect bawah(k[2].left(), k[2].top() + k[2].height() / 2 + 1, k[2].width(), k[2].height() / 2 - 4);
    // The supplier and the line under it on one line each, whole in the
    // cell's tooltip when cut.
    tip_sel::lukis(*p, nama, r.pemasok.isEmpty() ? QStringLiteral("(belum ada supplier)") : r.pemasok,
                   kit::t(11.5, 500), Qt::AlignLeft);
    tip_sel::lukis(*p, bawah, meta, kit::t(10, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
    Teks::lukis(*p, k[3], format::angka(r.jumlahItem), kit::mono(11), Qt::AlignRight);
    // The total and payment columns grow with the widest amount: always whole.
    tip_sel::lukis(*p, k[4], format::angka(r.totalAkhir), gayaTotalPo(batal), Qt::AlignRight);
    lukisBayar(*p, k[5], r, *_s);
    // The status badge takes its fill and text colours from the status's tone.
    const auto [isi, teks] = warna::nada(label_po::nadaStatus(r.status));
    Lencana::lukis(*p, k[6], label_po::labelStatus(r.status), isi, teks);
    const label_po::Label tiba = _s->tiba(r);
    Teks::lukisBungkus(*p, k[7], tiba.teks, kit::t(11, 500, warna::teksNada(tiba.nada)), Qt::AlignLeft);
    p->restore();
}

DaftarPo::DaftarPo(PoViewState* s, QWidget* parent)
    : PanelDaftar(
          {.kepala = new KepalaTabel(
               {.kolom = kolomPo,
                .judul = {"NO. PO", "TGL PO", "SUPPLIER", "ITEM", "TOTAL", "PEMBAYARAN", "STATUS", "TIBA"},
                .jarak = kit::jarakKolomRapat,
                .kanan = {3, 4},
                .tengah = {},
                .pad = {10, 4, 10, 4}}),
           .daftar = s->daftar(),
           .model = new ModelDaftar<PoRuvo>(s->daftar()),
           .delegasi = new DelegasiPo(s),
           .namaDaftar = QStringLiteral("daftarPo"),
           .namaKosong = QStringLiteral("teksKosongPo"),
           .namaPaginasi = QStringLiteral("paginasiPo"),
           .teksMemuat = QStringLiteral("Memuat PO…"),
           .teksKosong = QStringLiteral("Tidak ada PO yang cocok dengan filter."),
           .tambahan = {teksRingkasan()},
           .saatKlik =
               [s](const QModelIndex& i) { s->pilih(i.data(ModelDaftarDasar::PeranId).toLongLong()); }},
          parent),
      _s(s)
{
    // The summary label made by teksRingkasan is found again by object name once PanelDaftar has
    // placed it. If it is not found, the pointer stays null and the refresh below skips it.
    _ringkasan = findChild<Teks*>(QStringLiteral("ringkasanPo"));
    connect(s->daftar(), &DaftarBerhalaman::barisBerubah, this, &DaftarPo::_segarkanRingkasan);
    _segarkanRingkasan();
}

ModelDaftar<PoRuvo>* DaftarPo::model() const
{
    return static_cast<ModelDaftar<PoRuvo>*>(_modelDasar());
}

void DaftarPo::_segarkanRingkasan()
{
    // The count is the list's overall total, while the value covers only the rows on this page:
    // "12 PO · Nilai halaman ini Rp …".
    if (_ringkasan)
        _ringkasan->aturTeks(format::angka(_s->daftar()->total()) +
                             QStringLiteral(" PO · Nilai halaman ini ") + format::rp(_s->nilaiHalaman()));
}
