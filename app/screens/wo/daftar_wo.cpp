/*
 * Paints and wires the work-order list. kolomWo fixes ten column widths, and selWo cuts a row's
 * rectangle into ten cells in that order. DelegasiWo fetches the row's WoRuvo from the model and
 * paints each field into its cell. The header comes from kepalaWo and reads the page state's sort
 * key and direction. DaftarWo listens to every state change but rebuilds the header only when that
 * key or direction differs from what it last showed. A row click passes the row's id to the page
 * state.
 */
#include "screens/wo/daftar_wo.h"

#include "data/pembelian.h"
#include "screens/wo/tampilan_wo.h"
#include "screens/wo/wo_page_state.h"
#include "theme/warna_tetap.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"
#include "widgets/tip_sel.h"

#include <QListView>
#include <QPainter>

namespace {

// Names take what they need first; the complaint is a summary (the detail
// shows it whole).
const std::vector<Kol> kolomWo{Kol::tetap(92), Kol::tetap(44), Kol::tetap(88), Kol::fleks(1.25), Kol::fleks(1.15),
    Kol::fleks(0.8), Kol::tetap(92), Kol::tetap(84), Kol::tetap(54), Kol::tetap(86)};

// Cells come back in kolomWo order, so k[0] to k[9] in paint line up with the ten header titles.
std::vector<QRect> selWo(const QRect& r)
{
    return grid::selKolom(kolomWo, kit::jarakKolom, kit::padBaris, r);
}

// The badge colours come from tampilan_wo::warnaTahap and the text from the stage's label.
void lencanaTahap(QPainter& p, const QRect& sel, const TahapWoRuvo& tahap)
{
    const WarnaTahap w = tampilan_wo::warnaTahap(tahap);
    Lencana::lukis(p, sel, tahap.label(), w.latar, w.teks);
}

// Draws a 22×4 px track at the vertical centre, with the progress text starting 26 px in. The fill
// width is 22·selesai/semua, so 2 of 4 services done gives 11 px.
void batang(QPainter& p, const QRect& sel, const WoRuvo& w)
{
    const int semua = int(w.pekerjaan().size());
    const int selesai = w.jasaSelesai();
    // With no service lines, 0 >= 0 picks the ready colour, but the guard below draws no fill.
    const QColor warna = kit::rgba(selesai >= semua ? warna::titikSiap : warna::titikMenunggu);
    const QRectF jalur(sel.left(), sel.center().y() - 2, 22, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(kit::rgba(warna::isiRedup));
    p.drawRoundedRect(jalur, 2, 2);
    // Skipping the zero cases avoids dividing by zero and drawing a zero-width fill.
    if (semua > 0 && selesai > 0) {
        p.setBrush(warna);
        p.drawRoundedRect(QRectF(jalur.left(), jalur.top(), jalur.width() * selesai / semua, jalur.height()), 2, 2);
    }
    Teks::lukis(p, QRectF(sel.left() + 26, sel.top(), sel.width() - 26, sel.height()), w.progres(),
                kit::mono(10, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
}

// The header; its two sortable columns show the sort.
QWidget* kepalaWo(WoPageState* s)
{
    // Only the column that holds the current sort gets an arrow: ↓ when the direction is negative,
    // ↑ otherwise.
    const auto panah = [s](const char* kunci) {
        if (s->urut() != QLatin1String(kunci))
            return QString();
        return s->arah() < 0 ? QStringLiteral("↓") : QStringLiteral("↑");
    };
    // A click only passes the column key to aturUrut; the state decides the direction.
    auto* noWo = new KepalaUrut(QStringLiteral("NO. WO"), panah("wo"), [s] { s->aturUrut(QStringLiteral("wo")); });
    noWo->setObjectName(QStringLiteral("urutWo"));
    auto* estimasi = new KepalaUrut(
        QStringLiteral("ESTIMASI"), panah("total"), [s] { s->aturUrut(QStringLiteral("total")); }, true);
    estimasi->setObjectName(QStringLiteral("urutEstimasi"));
    // .kanan = {9} right-aligns the estimate title, matching the right-aligned total that paint
    // draws in k[9].
    return new KepalaTabel({.kolom = kolomWo,
        .judul = {noWo, "MASUK", "NO. POLISI", "KENDARAAN", "PELANGGAN", "KELUHAN", "MEKANIK", "STATUS", "PROG.", estimasi},
        .jarak = kit::jarakKolom, .kanan = {9}, .tengah = {}, .pad = {10, 4, 10, 4}});
}

} // namespace

// Every row is 26 px high.
QSize DelegasiWo::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const { return {200, 26}; }

void DelegasiWo::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = modelDari<WoRuvo>(i);
    // Draws nothing when the index has no WoRuvo model or the row is past its count.
    if (!m || i.row() >= m->rowCount())
        return;
    const WoRuvo& w = m->baris(i.row());
    const QRect& r = o.rect;
    // save and restore keep the antialiasing, pen and brush from leaking into other rows.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    // The background follows the model's selection role and the pointer hovering.
    TampilanDaftar::latarBaris(*p, r, i.data(ModelDaftarDasar::PeranDipilih).toBool(),
                               o.state & QStyle::State_MouseOver);
    const auto k = selWo(r);
    const kit::Gaya abu = kit::t(11, 400, kit::rgba(warna::sekunder));
    // Codes and names cut in a narrow column show whole as the cell's tooltip.
    tip_sel::lukis(*p, k[0], w.kode, kit::mono(11, 700), Qt::AlignLeft);
    Teks::lukis(*p, k[1], format::jamTeks(w.masuk), kit::mono(10.5), Qt::AlignLeft);
    tip_sel::lukis(*p, k[2], w.plat, kit::mono(11, 700), Qt::AlignLeft);
    tip_sel::lukis(*p, k[3], w.kendaraan, kit::t(11.5), Qt::AlignLeft);
    tip_sel::lukis(*p, k[4], w.pelanggan, kit::t(11.5), Qt::AlignLeft);
    // The complaint is cut to a summary; an empty one shows "—".
    Teks::lukisRingkasan(*p, k[5], w.keluhan.isEmpty() ? QStringLiteral("—") : w.keluhan, abu, Qt::AlignLeft);
    // With no mechanic, the cell shows a dimmed "—" without a tooltip.
    if (w.mekanikNama)
        tip_sel::lukis(*p, k[6], *w.mekanikNama, kit::t(11.5), Qt::AlignLeft);
    else
        Teks::lukis(*p, k[6], QStringLiteral("—"), kit::t(11.5, 400, kit::rgba(warna::tandaRedup)),
                    Qt::AlignLeft);
    lencanaTahap(*p, k[7], w.tahapWo());
    batang(*p, k[8], w);
    Teks::lukis(*p, k[9], format::angka(w.total()), kit::mono(11), Qt::AlignRight);
    p->restore();
}

// The model and the panel share s->daftar(). A click reads the row's id from PeranId and passes it
// to s->pilih.
DaftarWo::DaftarWo(WoPageState* s, QWidget* parent)
    : PanelDaftar({.kepala = kepalaWo(s),
          .daftar = s->daftar(),
          .model = new ModelDaftar<WoRuvo>(s->daftar()),
          .delegasi = new DelegasiWo,
          .namaDaftar = QStringLiteral("daftarWo"),
          .namaKosong = QStringLiteral("teksKosongDaftar"),
          .teksMemuat = QStringLiteral("Memuat work order…"),
          .teksKosong = QStringLiteral("Tidak ada work order yang cocok dengan filter."),
          .ukuranPilihan = {25, 50, 100},
          .saatKlik = [s](const QModelIndex& i) { s->pilih(i.data(ModelDaftarDasar::PeranId).toLongLong()); }},
          parent)
    , _s(s)
    , _urutTampil(s->urut() + QString::number(s->arah()))
{
    // Runs on every state change; _segarkanKepala filters out the ones that leave the sort alone.
    connect(s, &WoPageState::keadaanBerubah, this, &DaftarWo::_segarkanKepala);
}

ModelDaftar<WoRuvo>* DaftarWo::model() const
{
    // The cast holds because the constructor always passes a ModelDaftar<WoRuvo> as the model.
    return static_cast<ModelDaftar<WoRuvo>*>(_modelDasar());
}

QString DaftarWo::teksPaginasi() const
{
    return _s->daftar()->teksPaginasi();
}

void DaftarWo::_segarkanKepala()
{
    // The header changes only with the sort.
    const QString urut = _s->urut() + QString::number(_s->arah());
    // The compared text is key plus direction, e.g. "wo" with -1 gives "wo-1" and "total" with 1
    // gives "total1".
    if (urut != _urutTampil) {
        _urutTampil = urut;
        // A whole new header is built so that its arrows reflect the new sort.
        gantiKepala(kepalaWo(_s));
    }
}
