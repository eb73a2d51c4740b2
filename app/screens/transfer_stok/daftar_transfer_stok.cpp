/*
 * Draws the stock transfer list. A header and a delegate lay out seven columns per
 * TransferStokRuvo: code, direction, date, source and destination branch, item count and status.
 * warnaStatus picks the fill and text colours of the status badge. DaftarTransferStok connects the
 * page state's list to a PanelDaftar with this model and delegate, and a click selects the row's
 * transfer in the state by its id.
 */
#include "screens/transfer_stok/daftar_transfer_stok.h"

#include "data/pembelian.h"
#include "screens/transfer_stok/transfer_stok_page_state.h"
#include "theme/warna_tetap.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/lencana.h"
#include "widgets/paginasi.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tip_sel.h"

#include <QPainter>

namespace tampilan_transfer {

std::pair<QColor, QColor> warnaStatus(StatusTransfer s)
{
    // sent, and any status not listed, falls through to the warning colours.
    switch (s) {
    case StatusTransfer::received:
        return {kit::rgba(warna::isiSukses), kit::rgba(warna::sukses)};
    case StatusTransfer::cancelled:
        return {kit::rgba(warna::isiRedup), kit::rgba(warna::teksRedup)};
    case StatusTransfer::sent: break;
    }
    return {kit::rgba(warna::isiPeringatan), kit::rgba(warna::peringatan)};
}

} // namespace tampilan_transfer

namespace {

// Widths of the seven columns, in the same order as the header titles and the k indices in paint;
// the two fleks columns, DARI and KE, share the remaining width equally.
const std::vector<Kol> kolomTransferStok{Kol::tetap(104), Kol::tetap(62), Kol::tetap(70), Kol::fleks(1),
                             Kol::fleks(1),   Kol::tetap(44), Kol::tetap(78)};

const TransferStokRuvo* transferDi(const QModelIndex& i)
{
    const auto* m = modelDari<TransferStokRuvo>(i);
    // Null when the index's model is not a TransferStokRuvo list or the row is past its end, so
    // paint draws nothing.
    return m && i.row() < m->rowCount() ? &m->baris(i.row()) : nullptr;
}

} // namespace

// Every row has the same 26 px height, whatever its content.
QSize DelegasiTransferStok::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {200, 26}; }

void DelegasiTransferStok::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const TransferStokRuvo* r = transferDi(i);
    if (!r)
        return;
    const TransferStokRuvo& t = *r;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // Selection comes from the model's PeranDipilih role and hover from the style state.
    TampilanDaftar::latarBaris(*p, o.rect, i.data(ModelDaftarDasar::PeranDipilih).toBool(),
                               o.state & QStyle::State_MouseOver);
    // Set after the background is drawn, so only the row's content is faded for a cancelled
    // transfer.
    if (t.status == StatusTransfer::cancelled)
        p->setOpacity(0.55);
    const auto k = grid::selKolom(kolomTransferStok, kit::jarakKolom, kit::padBaris, o.rect);
    // The code and the two branch names, one line each (whole in their tooltips).
    tip_sel::lukis(*p, k[0], t.kode, kit::mono(11, 700), Qt::AlignLeft);
    tip_sel::lukis(*p, k[3], t.dariCabang, kit::t(11.5), Qt::AlignLeft);
    tip_sel::lukis(*p, k[4], t.keCabang, kit::t(11.5), Qt::AlignLeft);
    // The keluar flag decides between the red KELUAR and green MASUK badges.
    if (t.keluar)
        Lencana::lukis(*p, k[1], QStringLiteral("KELUAR"), kit::rgba(warna::isiGalat),
                       kit::rgba(warna::galat));
    else
        Lencana::lukis(*p, k[1], QStringLiteral("MASUK"), kit::rgba(warna::isiSukses), kit::rgba(warna::sukses));
    Teks::lukis(*p, k[2], format::tglRingkas(t.dibuat), kit::t(11, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
    // The item count goes through qtyTeks as a double, right-aligned under ITEM.
    Teks::lukis(*p, k[5], frt::qtyTeks(double(t.jumlahItem)), kit::mono(11, 700), Qt::AlignRight);
    const auto [isi, teks] = tampilan_transfer::warnaStatus(t.status);
    Lencana::lukis(*p, k[6], t.status.label().toUpper(), isi, teks);
    // Restoring undoes the opacity and render hint so the next row is not drawn faded.
    p->restore();
}

// .kanan = {5} right-aligns the ITEM header to match its right-aligned counts.
DaftarTransferStok::DaftarTransferStok(TransferStokPageState* s, QWidget* parent)
    : PanelDaftar({.kepala = new KepalaTabel({.kolom = kolomTransferStok,
                                              .judul = {"KODE", "ARAH", "TANGGAL", "DARI", "KE", "ITEM", "STATUS"},
                                              .jarak = kit::jarakKolom,
                                              .kanan = {5},
                                              .tengah = {},
                                              .pad = {10, 4, 10, 4}}),
                   .daftar = s->daftar(),
                   .model = new ModelDaftar<TransferStokRuvo>(s->daftar()),
                   .delegasi = new DelegasiTransferStok,
                   .namaDaftar = QStringLiteral("daftarTransfer"),
                   .namaKosong = QStringLiteral("teksKosongTransfer"),
                   .namaPaginasi = QStringLiteral("paginasiTransfer"),
                   .teksMemuat = QStringLiteral("Memuat transfer…"),
                   .teksKosong = QStringLiteral("Belum ada transfer pada filter ini."),
                   .saatKlik = [s](const QModelIndex& i) { s->pilih(i.data(ModelDaftarDasar::PeranId).toLongLong()); }},
                  parent)
{
    // Always the first 25: no pager.
    paginasi()->hide();
}

ModelDaftar<TransferStokRuvo>* DaftarTransferStok::model() const
{
    // The cast holds because the constructor always builds a ModelDaftar<TransferStokRuvo>.
    return static_cast<ModelDaftar<TransferStokRuvo>*>(_modelDasar());
}
