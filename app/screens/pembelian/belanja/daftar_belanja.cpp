/*
 * Lays out and paints the direct-purchase list from one set of eight column widths shared by the
 * header and DelegasiBelanja, which draws each cell from the BelanjaRuvo at that model row.
 * DaftarBelanja hands PanelDaftar the header, the view state's list, a model over it and the
 * delegate. It also adds a count-and-amount summary beside the pager and passes a clicked row's id
 * to the view state. The summary labels are found again by object name and refreshed whenever the
 * list's rows change.
 */
#include "screens/pembelian/belanja/daftar_belanja.h"

#include "screens/pembelian/belanja/belanja_view_state.h"
#include "screens/pembelian/belanja/warna_belanja.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/kolom_tumbuh.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tip_sel.h"

#include <QHBoxLayout>

#include <QPainter>

namespace {

// Order matches the header titles and k[0]..k[7] in paint; only the seller column stretches.
const std::vector<Kol> kolomBelanja{Kol::tetap(100), Kol::tetap(94), Kol::fleks(1.2), Kol::tetap(96),
                             Kol::tetap(40),  Kol::tetap(90), Kol::tetap(90),  Kol::tetap(74)};

// "12 catatan" and the posted amount, beside the pager.
QWidget* ringkasan()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 12);
    Teks* jumlah = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    // These object names are how the constructor finds the labels again.
    jumlah->setObjectName(QStringLiteral("jumlahBelanja"));
    Teks* nilai = ringkas::txLepas(QString(), kit::t(11, 700, kit::rgba(warna::teks)));
    nilai->setObjectName(QStringLiteral("nilaiDipostingBelanja"));
    l->addWidget(jumlah);
    l->addWidget(nilai);
    return w;
}

} // namespace

DelegasiBelanja::DelegasiBelanja(QObject* parent)
    : DelegasiKolomTumbuh(
          {kolomBelanja,
           {KolomTumbuh::dari<BelanjaRuvo>(6, kit::mono(11, 700),
                                           [](const BelanjaRuvo& r) { return format::angka(r.total); })}},
          parent)
{}

QSize DelegasiBelanja::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Every row is 28 high whatever its content.
    return {200, 28};
}

void DelegasiBelanja::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = modelDari<BelanjaRuvo>(i);
    // An index past the model's rows draws nothing.
    if (!m || i.row() >= m->rowCount())
        return;
    const BelanjaRuvo& r = m->baris(i.row());
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    TampilanDaftar::latarBaris(*p, o.rect, i.data(ModelDaftarDasar::PeranDipilih).toBool(),
                               o.state & QStyle::State_MouseOver);
    // One rectangle per column, with the narrow gap and row padding.
    const auto k = grid::selKolom(kolom(), kit::jarakKolomRapat, kit::padBaris, o.rect);
    tip_sel::lukis(*p, k[0], r.kode, kit::mono(11, 600), Qt::AlignLeft);
    // trimmed drops the joining space when the date or the time text is empty.
    const QString waktu = (format::tglRingkas(r.waktu) + u' ' + format::jamTeks(r.waktu)).trimmed();
    Teks::lukisBungkus(*p, k[1], waktu, kit::t(11, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
    Teks::lukisBungkus(*p, k[2], format::atauStrip(r.toko), kit::t(11.5, 500), Qt::AlignLeft);
    const auto [isiK, teksK] = warna_belanja::keperluan(r.keperluan);
    Lencana::lukis(*p, k[3], belanja::labelKeperluan(r.keperluan), isiK, teksK);
    Teks::lukis(*p, k[4], format::angka(r.jumlahItem), kit::mono(11), Qt::AlignCenter);
    Teks::lukisBungkus(*p, k[5], format::atauStrip(r.oleh), kit::t(11, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
    // The column grows with the widest amount: always whole.
    tip_sel::lukis(*p, k[6], format::angka(r.total), kit::mono(11, 700), Qt::AlignRight);
    const auto [isiS, teksS] = warna_belanja::status(r.status);
    // Any status other than "posted" is labelled "Draf".
    Lencana::lukis(*p, k[7],
                   r.status == QLatin1String("posted") ? QStringLiteral("Diposting") : QStringLiteral("Draf"),
                   isiS, teksS);
    p->restore();
}

DaftarBelanja::DaftarBelanja(BelanjaViewState* s, QWidget* parent)
    : PanelDaftar(
          {.kepala = new KepalaTabel(
               {.kolom = kolomBelanja,
                .judul = {"NO.", "WAKTU", "TOKO / PENJUAL", "KEPERLUAN", "ITEM", "OLEH", "TOTAL", "STATUS"},
                .jarak = kit::jarakKolomRapat,
                .kanan = {6},
                .tengah = {4},
                .pad = {10, 4, 10, 4}}),
           .daftar = s->daftar(),
           .model = new ModelDaftar<BelanjaRuvo>(s->daftar()),
           .delegasi = new DelegasiBelanja,
           .namaDaftar = QStringLiteral("daftarBelanja"),
           .namaKosong = QStringLiteral("teksKosongBelanja"),
           .namaPaginasi = QStringLiteral("paginasiBelanja"),
           .teksMemuat = QStringLiteral("Memuat belanja…"),
           .teksKosong = QStringLiteral("Tidak ada catatan belanja pada filter ini."),
           .tambahan = {ringkasan()},
           .saatKlik =
               [s](const QModelIndex& i) { s->pilihDariDaftar(i.data(ModelDaftarDasar::PeranId).toLongLong()); }},
          parent),
      _s(s)
{
    // Null when not found, which _segarkanRingkasan checks before writing.
    _jumlah = findChild<Teks*>(QStringLiteral("jumlahBelanja"));
    _nilai = findChild<Teks*>(QStringLiteral("nilaiDipostingBelanja"));
    // Keeps the summary in step with each new list answer; the call below fills it at once.
    connect(s->daftar(), &DaftarBerhalaman::barisBerubah, this, &DaftarBelanja::_segarkanRingkasan);
    _segarkanRingkasan();
}

ModelDaftar<BelanjaRuvo>* DaftarBelanja::model() const
{
    // Holds because the constructor gave PanelDaftar a ModelDaftar<BelanjaRuvo>.
    return static_cast<ModelDaftar<BelanjaRuvo>*>(_modelDasar());
}

void DaftarBelanja::_segarkanRingkasan()
{
    if (!_jumlah || !_nilai)
        return;
    _jumlah->aturTeks(format::angka(_s->daftar()->total()) + QStringLiteral(" catatan"));
    // The posted amount comes from the last list answer's counters, not from the rows shown.
    _nilai->aturTeks(QStringLiteral("Diposting ") + format::rp(_s->kpi().nilai));
}
