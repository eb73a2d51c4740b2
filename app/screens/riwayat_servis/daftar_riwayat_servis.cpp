/*
 * Paints and wires up the service-history list. A delegate draws each service row into nine cells
 * laid out from kolomServis, and the table header is given the same column list, so titles and
 * cells line up. Cells are filled from the model's service record; void rows are faded and their
 * total is struck through. The panel is a PanelDaftar built on the page state's list with this
 * model and delegate, a legend for the note dot and a click handler that selects the clicked
 * service. Rows vary in height because day headers are shorter.
 */
#include "screens/riwayat_servis/daftar_riwayat_servis.h"

#include "screens/riwayat_servis/model_riwayat_servis.h"
#include "screens/riwayat_servis/riwayat_servis_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Cell k[5] is the work column painted by sel6, k[6] is the km and k[8] is the total. The header's
// .kanan {6, 8} right-aligns those two titles to match their cells.
const std::vector<Kol> kolomServis{Kol::tetap(96), Kol::tetap(42), Kol::tetap(86), Kol::fleks(0.9), Kol::fleks(1.0),
    Kol::fleks(1.8), Kol::tetap(64), Kol::tetap(92), Kol::tetap(86)};

std::vector<QRect> selServis(const QRect& r)
{
    return grid::selKolom(kolomServis, kit::jarakKolom, kit::padBaris, r);
}

// A small badge at x; answers the x after it.
double lencanaKecil(QPainter& p, double x, const QRect& sel, const QString& teks, QRgb isi, QRgb warnaTeks)
{
    const kit::Gaya g = kit::t(9.5, 700, kit::rgba(warnaTeks));
    // The badge is the text's width plus 10 px, capped at the room left before the cell's right
    // edge. For example, with the right edge at 300, x at 280 and text 40 wide, the badge is 20
    // wide. With no room left, nothing is drawn and x comes back unchanged.
    const double lebar = std::min<double>(sel.right() - x, Teks::lebarTeks(teks, g) + 10);
    if (lebar <= 0)
        return x;
    const QRectF kotak(x, sel.center().y() - 8, lebar, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(kit::rgba(isi));
    p.drawRoundedRect(kotak, 2, 2);
    Teks::lukis(p, kotak.marginsRemoved(QMarginsF(5, 0, 5, 0)), teks, g, Qt::AlignHCenter);
    return x + lebar + 5;
}

void sel6(QPainter& p, const QRect& sel, const ServisRiwayat& s)
{
    double x = sel.left();
    // Badges go left to right: GARANSI for a warranty job, then the stage label in capitals while
    // the job is neither done nor void.
    if (s.garansi)
        x = lencanaKecil(p, x, sel, QStringLiteral("GARANSI"), warna::isiPeringatan, warna::peringatan);
    if (s.tahap != QLatin1String("done") && !s.batal())
        x = lencanaKecil(p, x, sel, s.label().toUpper(), warna::isiInfo, warna::teksInfo);
    const kit::Gaya g = kit::t(11.5);
    // When a mechanic's note exists, 10 px is kept free for its dot.
    const double sisa = sel.right() - x - (s.adaCatatan ? 10 : 0);
    const QString teks = riwayat_servis::teksPekerjaan(s);
    const double lebar = std::min(sisa, Teks::lebarTeks(teks, g));
    if (lebar > 0)
        Teks::lukisBungkus(p, QRectF(x, sel.top(), sisa, sel.height()), teks, g, Qt::AlignLeft);
    if (s.adaCatatan) {
        p.setPen(Qt::NoPen);
        p.setBrush(kit::rgba(warna::teksInfo));
        // The dot sits 4 px past the text's measured width, capped at the space left, and never
        // left of x.
        p.drawEllipse(QRectF(x + std::max(0.0, lebar) + 4, sel.center().y() - 3, 6, 6));
    }
}

} // namespace

DelegasiRiwayatServis::DelegasiRiwayatServis(QObject* parent) : DelegasiHari(QStringLiteral("servis"), kit::padBaris, parent) {}

void DelegasiRiwayatServis::lukisBaris(QPainter& p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = qobject_cast<const ModelRiwayatServis*>(i.model());
    // A model of another type, or a row past the end, paints nothing.
    if (!m || i.row() >= m->rowCount())
        return;
    const QRect& r = o.rect;
    const ServisRiwayat& s = m->servis(i.row());
    const bool dipilih = i.data(ModelDaftarDasar::PeranDipilih).toBool();
    TampilanDaftar::latarBaris(p, r, dipilih, o.state & QStyle::State_MouseOver);
    if (s.batal())
        p.setOpacity(0.55);
    const auto k = selServis(r);
    const kit::Gaya biasa = kit::t(11.5);
    const kit::Gaya abu = kit::t(11.5, 400, kit::rgba(warna::teksLemah));
    Teks::lukis(p, k[0], s.kode, kit::mono(11), Qt::AlignLeft);
    Teks::lukis(p, k[1], format::jamMenit(s.masuk), kit::mono(10.5), Qt::AlignLeft);
    Teks::lukis(p, k[2], s.plat, kit::mono(11, 700), Qt::AlignLeft);
    Teks::lukisBungkus(p, k[3], s.kendaraan.isEmpty() ? QStringLiteral("—") : s.kendaraan, biasa, Qt::AlignLeft);
    Teks::lukisBungkus(p, k[4], s.pelanggan, biasa, Qt::AlignLeft);
    sel6(p, k[5], s);
    Teks::lukis(p, k[6], s.km ? format::angka(*s.km) : QStringLiteral("—"), kit::mono(11), Qt::AlignRight);
    Teks::lukis(p, k[7], s.mekanik.value_or(QStringLiteral("—")), s.mekanik ? biasa : abu, Qt::AlignLeft);
    const kit::Gaya gTotal = kit::mono(11, 700);
    const QString total = format::angka(s.total);
    Teks::lukis(p, k[8], total, gTotal, Qt::AlignRight);
    if (s.batal()) {
        // The strike line spans only the drawn text at the cell's right edge, because the total is
        // right-aligned.
        const double lebar = std::min<double>(k[8].width(), Teks::lebarTeks(total, gTotal));
        p.setPen(QPen(gTotal.c, 1));
        const double y = k[8].center().y() + 0.5;
        p.drawLine(QPointF(k[8].right() - lebar, y), QPointF(k[8].right(), y));
    }
}

namespace {

// The legend beside the pager.
QWidget* legenda()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 5);
    l->addWidget(new Titik(kit::rgba(warna::teksInfo), 6));
    l->addWidget(
        ringkas::txLepas(QStringLiteral("ada catatan mekanik"), kit::t(11, 400, kit::rgba(warna::sekunder))));
    return w;
}

} // namespace

DaftarRiwayatServis::DaftarRiwayatServis(RiwayatServisPageState* s, QWidget* parent)
    : PanelDaftar({.kepala = new KepalaTabel({.kolom = kolomServis,
                       .judul = {"NO. WO", "JAM", "NO. POLISI", "KENDARAAN", "PELANGGAN", "PEKERJAAN", "KM", "MEKANIK",
                           "TOTAL"},
                       .jarak = kit::jarakKolom, .kanan = {6, 8}, .tengah = {}, .pad = {10, 4, 10, 4}}),
          .daftar = s->daftar(),
          .model = new ModelRiwayatServis(s->daftar()),
          .delegasi = new DelegasiRiwayatServis,
          .namaDaftar = QStringLiteral("daftarRiwayatServis"),
          .namaKosong = QStringLiteral("teksKosongRiwayat"),
          .teksMemuat = QStringLiteral("Memuat…"),
          .teksKosong = QStringLiteral("Tidak ada riwayat yang cocok."),
          .tambahan = {legenda()},
          .saatKlik = [s](const QModelIndex& i) {
              if (const auto* m = qobject_cast<const ModelRiwayatServis*>(i.model());
                  m && !i.data(ModelDaftarDasar::PeranKepala).toBool())
                  s->pilih(m->servis(i.row()));
          }},
          parent)
{
    tampilan()->setUniformItemSizes(false); // day headers are shorter than the rows
}

ModelRiwayatServis* DaftarRiwayatServis::model() const
{
    // The static_cast relies on the constructor's model being a ModelRiwayatServis.
    return static_cast<ModelRiwayatServis*>(_modelDasar());
}
