/*
 * Shows the page state's current booking, or an empty message when there is none, and offers the
 * actions for it. All widgets are built once in the constructor. segarkan refills them in place on
 * each selection, state or list change. Every button reaches the booking through _padaKini, which
 * reads the current booking at the moment of the click. The action buttons are shown only when
 * detail_booking::adaAksi allows. While they show, _segarkanTombol keeps them disabled during busy
 * work and restyles the cancel button for its confirmation step.
 */
#include "screens/booking/panel_detail_booking.h"

#include "data/aturan_detail.h"
#include "data/form_booking.h"
#include "data/pembelian.h"
#include "screens/booking/booking_page_state.h"
#include "screens/booking/tampilan_booking.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/info.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

Teks* judul(const QString& teks)
{
    auto* t = ringkas::txLepas(teks, kit::t(10, 600, kit::rgba(warna::teksLemah), 0.6));
    t->setContentsMargins(0, 8, 0, 2);
    return t;
}

} // namespace

// Both the empty message and the content are added here; segarkan decides which one shows. The
// closing call makes the first paint match the state.
PanelDetailBooking::PanelDetailBooking(BookingPageState* s, QWidget* parent) : QWidget(parent), _s(s)
{
    latarPutih(this);
    auto* tata = tataKotak<QVBoxLayout>(this, {}, 0);
    _kosong = new Kosong(QStringLiteral("Pilih booking di daftar, atau buat booking baru."));
    tata->addWidget(_kosong);
    _isi = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(_isi, {}, 0);
    l->addWidget(_buatAtas());
    l->addWidget(_buatTeks());
    l->addStretch(1);
    _tombol = _buatTombol();
    l->addWidget(_tombol);
    tata->addWidget(_isi);
    connect(s, &BookingPageState::pilihanBerubah, this, &PanelDetailBooking::segarkan);
    connect(s, &BookingPageState::keadaanBerubah, this, &PanelDetailBooking::segarkan);
    connect(s, &BookingPageState::daftarBerubah, this, &PanelDetailBooking::segarkan);
    segarkan();
}

// The booking is looked up when the button is pressed, not when the button is built, so one button
// serves every booking shown. If no booking is current, the press does nothing.
std::function<void()> PanelDetailBooking::_padaKini(std::function<void(const BookingRuvo&)> aksi) const
{
    return [this, aksi = std::move(aksi)] {
        if (const std::optional<BookingRuvo> b = _s->kini())
            aksi(*b);
    };
}

QWidget* PanelDetailBooking::_buatAtas()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 0);
    auto* kepala = new QWidget;
    auto* lk = tataKotak<QVBoxLayout>(kepala, {12, 10, 12, 8}, 3);
    _kode = ringkas::txLepas(QString(), kit::mono(13, 700));
    _kode->setObjectName(QStringLiteral("kodeBooking"));
    _lencana = new Lencana({});
    _lencana->setObjectName(QStringLiteral("statusBooking"));
    auto* baris = new QHBoxLayout;
    baris->setSpacing(8);
    baris->addWidget(_kode);
    baris->addWidget(_lencana);
    baris->addStretch(1);
    lk->addLayout(baris);
    _waktu = ringkas::txLepas(QString(), kit::t(11.5, 400, kit::rgba(warna::teksRedup)));
    _waktu->setObjectName(QStringLiteral("waktuBooking"));
    lk->addWidget(_waktu);
    l->addWidget(kepala);
    // segarkan fills these cells by index from its nilai list, so this order and that list's order
    // must match.
    _info = {new SelInfo(QStringLiteral("No. polisi"), QString(), kit::mono(12, 700)),
             new SelInfo(QStringLiteral("Kendaraan"), QString()),
             new SelInfo(QStringLiteral("Pelanggan"), QString()),
             new SelInfo(QStringLiteral("Telepon"), QString(), kit::mono(12)),
             new SelInfo(QStringLiteral("Tanggal"), QString()),
             new SelInfo(QStringLiteral("Jam"), QString())};
    l->addWidget(new KisiInfo(3, std::vector<QWidget*>(_info.cbegin(), _info.cend())));
    return w;
}

QWidget* PanelDetailBooking::_buatTeks()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {12, 4, 12, 8}, 2);
    l->addWidget(judul(QStringLiteral("KELUHAN")));
    _keluhan = ringkas::tx2(QString(), kit::t(12));
    _keluhan->setObjectName(QStringLiteral("keluhanBooking"));
    l->addWidget(_keluhan);
    _judulCatatan = judul(QStringLiteral("CATATAN"));
    l->addWidget(_judulCatatan);
    _catatan = ringkas::tx2(QString(), kit::t(12));
    l->addWidget(_catatan);
    // What the service may hold after a lost answer, over the lines it
    // needs.
    _woMungkin = ringkas::tx2(QString(), kit::t(12, 500, kit::rgba(warna::peringatan)));
    _woMungkin->aturBarisMaks(0);
    _woMungkin->setContentsMargins(0, 8, 0, 0);
    l->addWidget(_woMungkin);
    return w;
}

QWidget* PanelDetailBooking::_buatTombol()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 0);
    auto* barisStatus = new QWidget;
    auto* ls = tataKotak<QHBoxLayout>(barisStatus, {12, 6, 12, 8}, 6);
    // Each status button gets the name "aksi:" plus its label and an equal share of the row. It is
    // also kept in _tombolStatus, so _segarkanTombol can disable it.
    const auto tombolStatus = [&](const QString& label, std::function<void(const BookingRuvo&)> aksi) {
        auto* t = new Tbl({.label = label, .saatTekan = _padaKini(std::move(aksi)), .gaya = GayaTombol::garis,
                           .tinggi = 28, .penuh = true});
        t->setObjectName(QStringLiteral("aksi:") + label);
        ls->addWidget(t, 1);
        _tombolStatus.append(t);
    };
    tombolStatus(QStringLiteral("Tidak hadir"),
                 [this](const BookingRuvo& b) { _s->ubahStatus(b, StatusBooking::tidakHadir); });
    tombolStatus(QStringLiteral("Ubah jadwal"), [this](const BookingRuvo& b) { _s->ubah(b); });
    tombolStatus(QStringLiteral("Selesai"), [this](const BookingRuvo& b) { _s->ubahStatus(b, StatusBooking::selesai); });
    l->addWidget(barisStatus);

    // Built with only a label. Its press action, style and colours are set by _segarkanTombol on
    // every refresh, because they depend on whether a cancel is awaiting confirmation.
    _batal = new Tbl({.label = detail_booking::labelBatal(false)});
    _batal->setObjectName(QStringLiteral("aksi:Batalkan"));
    auto* wo = new Tbl({.label = QStringLiteral("Buat Work Order"),
                        .saatTekan = _padaKini([this](const BookingRuvo& b) { _s->buatWo(b); }),
                        .gaya = GayaTombol::merah,
                        .tinggi = 30});
    wo->setObjectName(QStringLiteral("aksi:Buat Work Order"));
    l->addWidget(new KakiPanel({_batal}, {wo}, {12, 8, 12, 8}));
    return w;
}

void PanelDetailBooking::segarkan()
{
    const std::optional<BookingRuvo> b = _s->kini();
    pool_baris::tampilkan(_kosong, QStringLiteral("detailKosong"), !b);
    _isi->setVisible(b.has_value());
    const std::optional<qint64> id = b ? std::optional<qint64>(b->id) : std::nullopt;
    // Tbl::barukanSemua runs only when the shown id differs from the last one, including a change
    // to or from none. A refresh for the same booking after a state change skips it.
    if (id != _idTampil)
        Tbl::barukanSemua(this);
    _idTampil = id;
    // With nothing selected, the remaining widgets keep their old values but stay hidden.
    if (!b)
        return;
    _kode->aturTeks(b->kode);
    // These are the same fill and text colours the list row badge uses.
    const auto [isi, teks] = tampilan_booking::warnaStatus(b->status);
    _lencana->atur({.teks = status_booking::label(b->status).toUpper(), .warnaIsi = isi, .warnaTeks = teks});
    QString waktu = booking_page::tanggalPanjang(b->tanggal);
    // A booking with no time shows only the long date; with a time, the long date is followed by "
    // · " and the time.
    if (b->jam)
        waktu += QStringLiteral(" · ") + *b->jam;
    _waktu->aturTeks(waktu);
    // The order is plate, vehicle, customer, phone, short date and time, matching the six cells
    // built in _buatAtas.
    const QStringList nilai{b->plat,          format::atauStrip(b->kendaraan),        b->pelanggan,
                            format::atauStrip(b->hp), format::tglRingkas(b->tanggal), detail_booking::teksJam(*b)};
    for (int i = 0; i < _info.size(); ++i)
        _info[i]->aturNilai(nilai[i]);
    _keluhan->aturTeks(format::atauStrip(b->keluhan));
    // The note's heading and its text are hidden together when the note is empty.
    _judulCatatan->setVisible(!b->catatan.isEmpty());
    _catatan->aturTeks(b->catatan);
    pool_baris::tampilkan(_catatan, QStringLiteral("catatanBooking"), !b->catatan.isEmpty());
    // The warning line shows only when the state returns a non-empty text for this booking.
    const QString woMungkin = _s->teksWoMungkinAda(*b);
    _woMungkin->aturTeks(woMungkin);
    pool_baris::tampilkan(_woMungkin, QStringLiteral("woMungkinAda"), !woMungkin.isEmpty());
    // Hidden buttons go without their names, as if there were none.
    const bool aksi = detail_booking::adaAksi(*b);
    _tombol->setVisible(aksi);
    for (Tbl* t : _tombol->findChildren<Tbl*>())
        t->setObjectName(aksi ? QStringLiteral("aksi:") + t->param().label : QString());
    // The loop above names the cancel button from its current label, which changes with the
    // confirmation step. This line resets it to the fixed name.
    _batal->setObjectName(aksi ? QStringLiteral("aksi:Batalkan") : QString());
    // Button params are refreshed only when the button row is visible.
    if (aksi)
        _segarkanTombol();
}

void PanelDetailBooking::_segarkanTombol()
{
    const bool jalan = _s->sibuk();
    for (Tbl* t : std::as_const(_tombolStatus)) {
        // Each status button keeps its label, action and style; only its disabled flag follows the
        // busy state.
        Tbl::Param p = t->param();
        p.mati = jalan;
        t->aturBilaBerubah(std::move(p));
    }
    // When a confirmation is pending, the cancel button turns to the danger style, with white text
    // on the error fill. Otherwise it is grey with error-coloured text. It is disabled while the
    // state is busy.
    const bool siap = _s->konfirmasiBatal();
    _batal->aturBilaBerubah({.label = detail_booking::labelBatal(siap),
                             .saatTekan = _padaKini([this](const BookingRuvo& b) { _s->klikBatalkan(b); }),
                             .gaya = siap ? GayaTombol::bahaya : GayaTombol::abu,
                             .tinggi = 30,
                             .warnaTeks = siap ? std::optional<QColor>(Qt::white)
                                               : std::optional<QColor>(kit::rgba(warna::galat)),
                             .warnaIsi = siap ? std::optional<QColor>(kit::rgba(warna::galat)) : std::nullopt,
                             .mati = jalan});
}
