/*
 * Draws the booking list as a seven-column table and wires it into a list panel. The column layout
 * is shared by the header and by DelegasiBooking, which paints each row from the page state's
 * list. The delegate reads today's date from BookingPageState to flag overdue bookings.
 * DaftarBooking hands the panel the header, a model over daftar(), the delegate and its texts, and
 * turns a click into a selection by the row's id.
 */
#include "screens/booking/daftar_booking.h"

#include "data/pembelian.h"
#include "screens/booking/booking_page_state.h"
#include "screens/booking/tampilan_booking.h"
#include "theme/warna_tetap.h"
#include "ui_state/model_daftar.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/grid.h"
#include "widgets/jarak_kit.h"
#include "widgets/ringkas.h"
#include "widgets/tampilan_daftar.h"

#include <QListView>
#include <QPainter>

namespace {

// The seven entries line up with the seven header titles and with the cells k[0] to k[6] that
// paint fills, so all three must change together.
const std::vector<Kol> kolom{Kol::tetap(96), Kol::tetap(46),  Kol::tetap(96), Kol::fleks(1),
                             Kol::fleks(1),  Kol::fleks(1.2), Kol::tetap(84)};

// Cells run left to right inside the padded row, each at full height, with kit::jarakKolom between
// them; with widths 96 and 46 the second cell starts at the left edge plus 96 plus the gap.
std::vector<QRect> kolomDi(const QRect& r)
{
    const QRect isi = r.marginsRemoved(kit::padBaris);
    std::vector<QRect> out;
    int x = isi.left();
    for (int w : grid::lebarKolom(kolom, kit::jarakKolom, isi.width())) {
        out.emplace_back(x, isi.top(), w, isi.height());
        x += w + kit::jarakKolom;
    }
    return out;
}

// The badge is the label's width plus 12, capped at the cell width, and 17 high with its top 8
// above the cell's middle; a 40-wide label in the 84 cell gives a 52-wide badge.
void lencanaStatus(QPainter& p, const QRect& sel, StatusBooking s)
{
    const auto [isi, teks] = tampilan_booking::warnaStatus(s);
    const kit::Gaya g = kit::t(10, 700, teks);
    const QString label = status_booking::label(s);
    const double lebar = std::min<double>(sel.width(), Teks::lebarTeks(label, g) + 12);
    const QRectF kotak(sel.left(), sel.center().y() - 8, lebar, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(isi);
    p.drawRoundedRect(kotak, 2, 2);
    Teks::lukis(p, kotak.marginsRemoved(QMarginsF(6, 0, 6, 0)), label, g, Qt::AlignHCenter);
}

} // namespace

DelegasiBooking::DelegasiBooking(BookingPageState* s, QObject* parent) : QStyledItemDelegate(parent), _s(s)
{}

QSize DelegasiBooking::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return {200, 26};
}

void DelegasiBooking::paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const
{
    const auto* m = modelDari<BookingRuvo>(i);
    // Nothing is drawn when the index has no booking model or its row is past the model's rows.
    if (!m || i.row() >= m->rowCount())
        return;
    const BookingRuvo& b = m->baris(i.row());
    const QRect& r = o.rect;
    // Saving here keeps the faded opacity and the antialiasing from carrying over to the next row.
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    TampilanDaftar::latarBaris(*p, r, i.data(ModelDaftarDasar::PeranDipilih).toBool(),
                               o.state & QStyle::State_MouseOver);
    // A cancelled booking is drawn faded.
    if (b.status == StatusBooking::batal)
        p->setOpacity(0.55);
    const auto k = kolomDi(r);
    // A booking still scheduled on a day before today is overdue, and its date is drawn in the
    // error colour.
    const bool lewat = b.status == StatusBooking::terjadwal && b.tanggal.date() < _s->hariIni();
    const QDateTime acuan = booking_page::tengahMalam(_s->hariIni());
    Teks::lukis(*p, k[0], format::tglRingkas(b.tanggal, acuan),
                kit::mono(10.5, 400, kit::rgba(lewat ? warna::galat : warna::teksRedup)), Qt::AlignLeft);
    Teks::lukis(*p, k[1], b.jam.value_or(QStringLiteral("—")), kit::mono(10.5), Qt::AlignLeft);
    Teks::lukis(*p, k[2], b.plat, kit::mono(11, 600), Qt::AlignLeft);
    Teks::lukis(*p, k[3], format::atauStrip(b.kendaraan), kit::t(11.5), Qt::AlignLeft);
    Teks::lukis(*p, k[4], b.pelanggan, kit::t(11.5), Qt::AlignLeft);
    Teks::lukis(*p, k[5], format::atauStrip(b.keluhan), kit::t(11, 400, kit::rgba(warna::sekunder)), Qt::AlignLeft);
    lencanaStatus(*p, k[6], b.status);
    p->restore();
}

DaftarBooking::DaftarBooking(BookingPageState* s, QWidget* parent)
    : PanelDaftar({.kepala = new KepalaTabel(
                       {.kolom = kolom,
                        .judul = {"TANGGAL", "JAM", "NO. POLISI", "KENDARAAN", "PELANGGAN", "KELUHAN", "STATUS"},
                        .jarak = kit::jarakKolom,
                        .kanan = {},
                        .tengah = {},
                        .pad = {10, 4, 10, 4}}),
                   .daftar = s->daftar(),
                   .model = new ModelDaftar<BookingRuvo>(s->daftar()),
                   .delegasi = new DelegasiBooking(s),
                   .namaDaftar = QStringLiteral("daftarBooking"),
                   .namaKosong = QStringLiteral("teksKosongDaftar"),
                   .teksMemuat = QStringLiteral("Memuat booking…"),
                   .teksKosong = QStringLiteral("Tidak ada booking pada filter ini."),
                   .saatKlik = [s](const QModelIndex& i) { s->pilih(i.data(ModelDaftarDasar::PeranId).toLongLong()); }},
                  parent)
{}

ModelDaftar<BookingRuvo>* DaftarBooking::model() const
{
    // The cast holds because the constructor gives the panel a ModelDaftar<BookingRuvo>.
    return static_cast<ModelDaftar<BookingRuvo>*>(_modelDasar());
}
