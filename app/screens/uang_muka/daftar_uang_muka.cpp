/*
 * Paints and builds the deposits list. DelegasiDp draws each row into seven columns: two flexible,
 * the rest fixed, with the amount column growing to the widest amount. DaftarUangMuka hands the
 * header, model, delegate and texts to PanelDaftar. It also keeps a count label beside the pager
 * in step with the list's total. warnaStatus gives each status its badge colours.
 */
#include "screens/uang_muka/daftar_uang_muka.h"

#include "screens/uang_muka/uang_muka_page_state.h"
#include "theme/warna_tetap.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "utils/tanpa_putus.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tip_sel.h"

#include <QPainter>

namespace tampilan_dp {

std::pair<QColor, QColor> warnaStatus(StatusDp status)
{
    switch (status) {
    case StatusDp::dipegang:
        return {kit::rgba(warna::isiInfo), kit::rgba(warna::teksInfo)};
    case StatusDp::terpakai:
        return {kit::rgba(warna::isiSukses), kit::rgba(warna::sukses)};
    case StatusDp::dikembalikan:
        return {kit::rgba(warna::isiRedup), kit::rgba(warna::teksRedup)};
    }
    // A value outside the three cases gets the held colours.
    return {kit::rgba(warna::isiInfo), kit::rgba(warna::teksInfo)};
}

} // namespace tampilan_dp

namespace {

// Order matches the header titles. Index 5 is the amount: right-aligned in the header and the
// growing column in the delegate.
const std::vector<Kol> kolomUangMuka{Kol::tetap(100), Kol::tetap(96), Kol::fleks(1.2), Kol::fleks(1.0),
                             Kol::tetap(70),  Kol::tetap(96), Kol::tetap(96)};

QString woPlat(const DpRuvo& d)
{
    QStringList s;
    if (d.kodeWo)
        s << *d.kodeWo;
    // The plate is never split over two lines.
    if (d.plat)
        s << tanpa_putus::teks(*d.plat);
    // Code "WO-1" and plate "B 1" give "WO-1 · B 1". Either one alone shows by itself, and neither
    // gives a dash.
    return s.isEmpty() ? QStringLiteral("—") : s.join(QStringLiteral(" · "));
}

kit::Gaya gayaJumlahDp()
{
    // One style both measures the growing column and paints the amount, so the measured width fits
    // what is drawn.
    return kit::mono(11, 700);
}

} // namespace

DelegasiDp::DelegasiDp(QObject* parent)
    : DelegasiKolomTumbuh({kolomUangMuka,
                           {KolomTumbuh::dari<DpRuvo>(
                               5, gayaJumlahDp(), [](const DpRuvo& d) { return format::angka(d.jumlah); })}},
                          parent)
{}

QSize DelegasiDp::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Every row is 30 high. The view sets the width.
    return {200, 30};
}

void DelegasiDp::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = modelDari<DpRuvo>(i);
    // A row index past the model's count paints nothing.
    if (!m || i.row() >= m->rowCount())
        return;
    const DpRuvo& d = m->baris(i.row());
    const QRect& r = o.rect;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    TampilanDaftar::latarBaris(*p, r, i.data(ModelDaftarDasar::PeranDipilih).toBool(),
                               o.state & QStyle::State_MouseOver);
    // Refunded deposits are drawn at 60% opacity. The save/restore pair keeps this from reaching
    // the next row.
    if (d.status == StatusDp::dikembalikan)
        p->setOpacity(0.6);
    // The cells come from the column set, including the grown amount column, with the column gap
    // and row padding.
    const auto k = grid::selKolom(kolom(), kit::jarakKolom, kit::padBaris, r);
    tip_sel::lukis(*p, k[0], d.kode, kit::mono(11, 700), Qt::AlignLeft);
    Teks::lukis(*p, k[1], uang_muka::teksDiterima(d.diterimaPada),
                kit::t(11, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
    // Names over two lines, the rest cut and whole in the cell's tooltip.
    tip_sel::lukisBungkus(*p, k[2], d.atasNama.value_or(QStringLiteral("—")), kit::t(11.5), Qt::AlignLeft);
    tip_sel::lukisBungkus(*p, k[3], woPlat(d), kit::t(11.5), Qt::AlignLeft);
    Teks::lukis(*p, k[4], uang_muka::labelMetode(d.metode), kit::t(11.5), Qt::AlignLeft);
    // The column grows with the widest amount: always whole.
    tip_sel::lukis(*p, k[5], format::angka(d.jumlah), gayaJumlahDp(), Qt::AlignRight);
    const auto [isi, teks] = tampilan_dp::warnaStatus(d.status);
    Lencana::lukis(*p, k[6], d.status.label(), isi, teks);
    p->restore();
}

// The public constructor makes the count label and passes it on, so it exists before PanelDaftar
// takes it as an extra widget.
DaftarUangMuka::DaftarUangMuka(UangMukaPageState* s, QWidget* parent)
    : DaftarUangMuka(s, ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder))), parent)
{}

DaftarUangMuka::DaftarUangMuka(UangMukaPageState* s, Teks* jumlah, QWidget* parent)
    : PanelDaftar(
          {.kepala = new KepalaTabel(
               {.kolom = kolomUangMuka,
                .judul = {"KODE", "DITERIMA", "ATAS NAMA", "WO / PLAT", "METODE", "JUMLAH", "STATUS"},
                .jarak = kit::jarakKolom,
                .kanan = {5},
                .tengah = {},
                .pad = {10, 4, 10, 4}}),
           .daftar = s->daftar(),
           .model = new ModelDaftar<DpRuvo>(s->daftar()),
           .delegasi = new DelegasiDp,
           .namaDaftar = QStringLiteral("daftarUangMuka"),
           .namaKosong = QStringLiteral("teksKosongUangMuka"),
           .namaPaginasi = QStringLiteral("paginasiUangMuka"),
           .teksMemuat = QStringLiteral("Memuat uang muka…"),
           .teksKosong = QStringLiteral("Belum ada uang muka pada filter ini."),
           .tambahan = {jumlah},
           .saatKlik =
               [s](const QModelIndex& i) { s->pilih(i.data(ModelDaftarDasar::PeranId).toLongLong()); }},
          parent),
      _s(s), _jumlah(jumlah)
{
    _jumlah->setObjectName(QStringLiteral("jumlahUangMuka"));
    // Runs on each row change and once now. A total of 12 shows "12 uang muka".
    const auto segarkan = [this] {
        _jumlah->aturTeks(format::angka(_s->daftar()->total()) + QStringLiteral(" uang muka"));
    };
    connect(s->daftar(), &DaftarBerhalaman::barisBerubah, this, segarkan);
    segarkan();
}

ModelDaftar<DpRuvo>* DaftarUangMuka::model() const
{
    // The base holds the model made in the constructor, a ModelDaftar<DpRuvo>, which is the type
    // cast to.
    return static_cast<ModelDaftar<DpRuvo>*>(_modelDasar());
}
