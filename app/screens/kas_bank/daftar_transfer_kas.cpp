/*
 * Paints and hosts the transfer tab's list. One shared set of column widths feeds both the header
 * (KepalaTabel) and the delegate, so the seven header titles line up with the seven painted cells.
 * Column 5, the amount, grows to fit the widest formatted amount. Each row reads its TransferRuvo
 * from the ModelDaftar behind the index. A click passes the row's PeranId to the state's pilih,
 * and the pager stays hidden because the list is never paged.
 */
#include "screens/kas_bank/daftar_transfer_kas.h"

#include "data/kas_bank_aturan.h"
#include "data/pembelian.h"
#include "theme/warna_tetap.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/lencana.h"
#include "widgets/paginasi.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tip_sel.h"

#include <QPainter>

namespace {

// Seven columns in the order of the header titles NO, TANGGAL, JENIS, DARI, KE, JUMLAH, STATUS;
// DARI and KE split the spare width equally and the rest are fixed, so adding a column means
// adding a title and a painted cell at the same index.
const std::vector<Kol> kolomTransferKas{Kol::tetap(40), Kol::tetap(64), Kol::tetap(72), Kol::fleks(1),
                             Kol::fleks(1),  Kol::tetap(92), Kol::tetap(76)};

} // namespace

// Column 5 is measured with the same bold mono style and format::angka text that paint draws, so
// the widest amount in the model sets that column's width.
DelegasiTransferKas::DelegasiTransferKas(QObject* parent)
    : DelegasiKolomTumbuh(
          {kolomTransferKas,
           {KolomTumbuh::dari<TransferRuvo>(5, kit::mono(11, 700),
                                            [](const TransferRuvo& t) { return format::angka(t.jumlah); })}},
          parent)
{}

QSize DelegasiTransferKas::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Every row gets the same size whatever the index, so row height never depends on the content.
    return {200, 40};
}

void DelegasiTransferKas::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    // Nothing is painted when the index's model is not a ModelDaftar of transfers or the row lies
    // past its end.
    const auto* m = modelDari<TransferRuvo>(i);
    if (!m || i.row() >= m->rowCount())
        return;
    const TransferRuvo& t = m->baris(i.row());
    // save and restore keep the antialiasing and the cancelled row's opacity from leaking into the
    // next row's paint.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    TampilanDaftar::latarBaris(*p, o.rect, i.data(ModelDaftarDasar::PeranDipilih).toBool(),
                               o.state & QStyle::State_MouseOver);
    // The background above is drawn at full strength; from here every cell of a cancelled
    // transfer, badge included, is drawn at 55% opacity.
    if (t.batal())
        p->setOpacity(0.55);
    // One rect per column from kolom(), which already carries the grown width of column 5, inset
    // by the row padding.
    const auto k = grid::selKolom(kolom(), kit::jarakKolom, kit::padBaris, o.rect);
    Teks::lukis(*p, k[0], u'#' + QString::number(t.id), kit::mono(11, 700), Qt::AlignLeft);
    Teks::lukis(*p, k[1], format::tglRingkas(t.tanggal), kit::mono(10.5, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
    Teks::lukisBungkus(*p, k[2], kas_bank_aturan::jenis(t.dariTunai, t.keTunai), kit::t(11.5, 600), Qt::AlignLeft);
    Teks::lukisBungkus(*p, k[3], t.dariLabel, kit::t(11.5), Qt::AlignLeft);
    Teks::lukisBungkus(*p, k[4], t.keLabel, kit::t(11.5), Qt::AlignLeft);
    const kit::Gaya jumlah = warna::mono(11, {.c = kit::rgba(warna::teks),
                                              .w = 700,
                                              .jarak = std::nullopt,
                                              .tinggi = std::nullopt,
                                              .dekor = t.batal() ? warna::Dekor::coret : warna::Dekor::tidak});
    // The column grows with the widest amount: always whole.
    tip_sel::lukis(*p, k[5], format::angka(t.jumlah), jumlah, Qt::AlignRight);
    // A cancelled transfer shows a dimmed BATAL badge; every other status shows a green OK.
    if (t.batal())
        Lencana::lukis(*p, k[6], QStringLiteral("BATAL"), kit::rgba(warna::isiRedup), kit::rgba(warna::teksRedup));
    else
        Lencana::lukis(*p, k[6], QStringLiteral("OK"), kit::rgba(warna::isiSukses), kit::rgba(warna::sukses));
    p->restore();
}

// The header's kanan = {5} right-aligns JUMLAH to match the right-aligned amounts paint draws; a
// click selects by the row's id, not its position.
DaftarTransferKas::DaftarTransferKas(KasBankPageState* s, QWidget* parent)
    : PanelDaftar({.kepala = new KepalaTabel({.kolom = kolomTransferKas,
                                              .judul = {"NO", "TANGGAL", "JENIS", "DARI", "KE", "JUMLAH", "STATUS"},
                                              .jarak = kit::jarakKolom,
                                              .kanan = {5},
                                              .tengah = {},
                                              .pad = {10, 4, 10, 4}}),
                   .daftar = s->transfer(),
                   .model = new ModelDaftar<TransferRuvo>(s->transfer()),
                   .delegasi = new DelegasiTransferKas,
                   .namaDaftar = QStringLiteral("daftarTransferKas"),
                   .namaKosong = QStringLiteral("teksKosongTransferKas"),
                   .namaPaginasi = QStringLiteral("paginasiTransferKas"),
                   .teksMemuat = QStringLiteral("Memuat transfer…"),
                   .teksKosong = QStringLiteral("Belum ada transfer pada filter ini."),
                   .saatKlik = [s](const QModelIndex& i) { s->pilih(i.data(ModelDaftarDasar::PeranId).toLongLong()); }},
                  parent)
{
    // Always the first 25 of the filter: no pager.
    paginasi()->hide();
}

ModelDaftar<TransferRuvo>* DaftarTransferKas::model() const
{
    return static_cast<ModelDaftar<TransferRuvo>*>(_modelDasar());
}
