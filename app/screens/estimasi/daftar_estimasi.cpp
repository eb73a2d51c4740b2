/*
 * Paints the estimate list. DelegasiEstimasi draws each row from the EstimasiRuvo held in
 * ModelDaftar across six columns, and KepalaTabel draws the titles with the same kolomEstimasi
 * widths and spacing. Through DelegasiKolomTumbuh, the total column grows to fit the widest
 * formatted total. DaftarEstimasi wires the state's list, the model, the delegate and the texts
 * into PanelDaftar, and a click selects the row's id in the page state. The status badge's label
 * and colours are shared with the detail panel.
 */
#include "screens/estimasi/daftar_estimasi.h"

#include "data/pembelian.h"
#include "screens/estimasi/estimasi_page_state.h"
#include "theme/warna_tetap.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"

#include <QListView>
#include <QPainter>

namespace tampilan_estimasi {

QString labelStatus(const EstimasiRuvo& e)
{
    // An expired estimate overrides its stored status, both in this label and in the colours
    // below, where it shows red like a rejection.
    return e.kedaluwarsa ? QStringLiteral("Kedaluwarsa") : e.status.label();
}

std::pair<QColor, QColor> warnaStatus(const EstimasiRuvo& e)
{
    if (e.kedaluwarsa)
        return {kit::rgba(warna::isiGalat), kit::rgba(warna::galat)};
    switch (e.status) {
    case StatusEstimasi::menunggu:
        return {kit::rgba(warna::isiPeringatan), kit::rgba(warna::peringatan)};
    case StatusEstimasi::disetujui:
        return {kit::rgba(warna::isiInfo), kit::rgba(warna::teksInfo)};
    case StatusEstimasi::ditolak:
        return {kit::rgba(warna::isiGalat), kit::rgba(warna::galat)};
    case StatusEstimasi::dibatalkan:
        return {kit::rgba(warna::isiRedup), kit::rgba(warna::teksRedup)};
    case StatusEstimasi::jadiWo:
        return {kit::rgba(warna::isiSukses), kit::rgba(warna::sukses)};
    }
    // Reached only by a status value outside the listed cases, which falls back to the pending
    // colours.
    return {kit::rgba(warna::isiPeringatan), kit::rgba(warna::peringatan)};
}

} // namespace tampilan_estimasi

namespace {

const std::vector<Kol> kolomEstimasi{Kol::tetap(100), Kol::tetap(96), Kol::fleks(1.2), Kol::fleks(1.0), Kol::tetap(96),
                             Kol::tetap(86)};

kit::Gaya gayaTotal()
{
    // The same style is used both to measure the growing column and to paint the total, so the
    // width and the text agree.
    return kit::mono(11, 700);
}

void lencana(QPainter& p, const QRect& sel, const EstimasiRuvo& e)
{
    const auto [isi, teks] = tampilan_estimasi::warnaStatus(e);
    Lencana::lukis(p, sel, tampilan_estimasi::labelStatus(e), isi, teks);
}

QString gabung(const QString& a, const QString& b)
{
    // Adds the separator only when both parts are present: ("B 1234", "") gives "B 1234", and two
    // empty parts give an empty string.
    if (a.isEmpty())
        return b;
    return b.isEmpty() ? a : a + QStringLiteral(" · ") + b;
}

} // namespace

// Every row is a fixed 30 pixels high.
QSize DelegasiEstimasi::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {200, 30}; }

DelegasiEstimasi::DelegasiEstimasi(QObject* parent)
    : DelegasiKolomTumbuh(
          {kolomEstimasi,
           {KolomTumbuh::dari<EstimasiRuvo>(4, gayaTotal(),
                                            [](const EstimasiRuvo& e) { return format::angka(e.total); })}},
          parent)
{}

void DelegasiEstimasi::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    // Painting is skipped when the model is not a ModelDaftar<EstimasiRuvo> or the row lies past
    // its end.
    const auto* m = modelDari<EstimasiRuvo>(i);
    if (!m || i.row() >= m->rowCount())
        return;
    const EstimasiRuvo& e = m->baris(i.row());
    const QRect& r = o.rect;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    TampilanDaftar::latarBaris(*p, r, i.data(ModelDaftarDasar::PeranDipilih).toBool(),
                               o.state & QStyle::State_MouseOver);
    // Rejected and cancelled rows are drawn at 60% opacity; restore() resets it for the next row.
    if (e.status == StatusEstimasi::ditolak || e.status == StatusEstimasi::dibatalkan)
        p->setOpacity(0.6);
    // The cells come from the delegate's current columns, which include any growth of the total
    // column.
    const auto k = grid::selKolom(kolom(), kit::jarakKolom, kit::padBaris, r);
    // A row with no creation time shows a dash.
    const QString dibuat =
        e.dibuat ? format::tglRingkas(e.dibuat) + u' ' + format::jamTeks(e.dibuat) : QStringLiteral("—");
    Teks::lukis(*p, k[0], e.kode, kit::mono(11, 700), Qt::AlignLeft);
    Teks::lukis(*p, k[1], dibuat, kit::t(11, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
    Teks::lukis(*p, k[2], e.pelanggan.isEmpty() ? QStringLiteral("—") : e.pelanggan, kit::t(11.5), Qt::AlignLeft);
    Teks::lukis(*p, k[3], gabung(e.plat, e.kendaraan), kit::t(11.5), Qt::AlignLeft);
    // The column grows with the widest total: always whole.
    Teks::lukis(*p, k[4], format::angka(e.total), gayaTotal(), Qt::AlignRight);
    lencana(*p, k[5], e);
    p->restore();
}

// kanan {4} right-aligns the TOTAL title to match the painted totals, and a click passes the row's
// id role to the state's pilih.
DaftarEstimasi::DaftarEstimasi(EstimasiPageState* s, QWidget* parent)
    : PanelDaftar({.kepala = new KepalaTabel(
                       {.kolom = kolomEstimasi,
                        .judul = {"KODE", "DIBUAT", "PELANGGAN", "PLAT / KENDARAAN", "TOTAL", "STATUS"},
                        .jarak = kit::jarakKolom,
                        .kanan = {4},
                        .tengah = {},
                        .pad = {10, 4, 10, 4}}),
                   .daftar = s->daftar(),
                   .model = new ModelDaftar<EstimasiRuvo>(s->daftar()),
                   .delegasi = new DelegasiEstimasi,
                   .namaDaftar = QStringLiteral("daftarEstimasi"),
                   .namaKosong = QStringLiteral("teksKosongEstimasi"),
                   .namaPaginasi = QStringLiteral("paginasiEstimasi"),
                   .teksMemuat = QStringLiteral("Memuat estimasi…"),
                   .teksKosong = QStringLiteral("Belum ada estimasi pada filter ini."),
                   .saatKlik = [s](const QModelIndex& i) { s->pilih(i.data(ModelDaftarDasar::PeranId).toLongLong()); }},
                  parent)
{}

ModelDaftar<EstimasiRuvo>* DaftarEstimasi::model() const
{
    // The cast holds because the constructor gives PanelDaftar a ModelDaftar<EstimasiRuvo>.
    return static_cast<ModelDaftar<EstimasiRuvo>*>(_modelDasar());
}
