/*
 * Builds the booking screen's widgets over a BookingPageState, which holds the data and does the
 * work. The page lays out its parts, wires buttons and keys to the state's methods, and redraws
 * from the state. List and page-state changes redraw the tabs, the range and the status bar
 * through _segarkanAtas. Form changes switch the right side between detail and form through
 * _segarkanKanan. Showing the page asks the state for a quiet reload.
 */
#include "screens/booking/booking_page.h"

#include "screens/booking/booking_page_state.h"
#include "screens/booking/daftar_booking.h"
#include "screens/booking/panel_detail_booking.h"
#include "screens/booking/panel_form_booking.h"
#include "screens/shell/bar_tab.h"
#include "screens/shell/sesi.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/bar_status.h"
#include "widgets/detail_atau_form.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/panel.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QVBoxLayout>

namespace {

// Turns the page's options into the state's. The search delay goes through the session's page
// options, the plate delay is copied, and the prompt that asks before risky repeats comes from
// dialog_pembelian for this page.
BookingPageState::Opsi opsiState(QWidget* page, const BookingPage::Opsi& o)
{
    BookingPageState::Opsi s{Sesi::opsiHalamanDari(page, o.tundaCari)};
    s.tundaPlat = o.tundaPlat;
    s.tanyaUlang = dialog_pembelian::penanyaBahaya(page);
    return s;
}

} // namespace

BookingPage::BookingPage(FokusHalaman* fokus, QWidget* parent) : BookingPage(fokus, Opsi{}, parent)
{}

BookingPage::BookingPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent), _s(new BookingPageState(opsiState(this, opsi), this))
{
    _tab = new BarTab({.pad = {6, 0, 12, 0}, .jarakUbin = 0});
    // The range segment is built before the toolbar because it goes in as the toolbar's middle
    // part.
    _rentang = _segmenRentang();
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariBooking"),
                                 .lebarCari = 280,
                                 .petunjukCari = QStringLiteral("Cari plat / pelanggan / kode…"),
                                 .saatCari = [this](const QString& t) { _s->daftar()->aturCari(t); },
                                 .gerak = [this](int d) { _s->gerak(d); },
                                 .tengah = _rentang,
                                 .labelBaru = QStringLiteral("+ Booking Baru"),
                                 .namaBaru = QStringLiteral("tombolBookingBaru"),
                                 .saatBaru = [this] { _s->baru(); }});

    // The list, detail and form panels all share the one state. _kanan holds detail and form,
    // switched by _segarkanKanan.
    _daftar = new DaftarBooking(_s);
    _detail = new PanelDetailBooking(_s);
    _detail->setObjectName(QStringLiteral("panelDetailBooking"));
    _form = new PanelFormBooking(_s);
    _form->setObjectName(QStringLiteral("panelFormBooking"));
    _kanan = new DetailAtauForm(_detail, _form);

    _susun(fokus, pintasan(),
           {.atas = {_tab, alat},
            .daftar = _daftar,
            .detail = _kanan,
            .petunjuk = {"F2 Cari", "F4 Booking baru", "↑↓ Pilih",
                         QStringLiteral("Booking hanya jadwal — WO dibuat dari tombol \"Buat Work Order\"")},
            .kilasan = _s->kilasan()});

    // List changes and page-state changes both redraw the upper part, while only form changes
    // touch the right side.
    connect(_s, &BookingPageState::daftarBerubah, this, &BookingPage::_segarkanAtas);
    connect(_s, &BookingPageState::keadaanBerubah, this, &BookingPage::_segarkanAtas);
    connect(_s, &BookingPageState::formBerubah, this, &BookingPage::_segarkanKanan);
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    // The tabs and right side are drawn once from the state's initial values before mulai starts
    // the first load.
    _segarkanTab();
    _segarkanKanan();
    _s->mulai();
}

BookingPage::Pintasan BookingPage::pintasan()
{
    // Adds F4 for a new booking to the list keys, with arrows moving the selection through the
    // state.
    Pintasan p = _kunciDaftar({.gerak = [this](int d) { _s->gerak(d); }});
    p.append({Qt::Key_F4, [this] { _s->baru(); }});
    return p;
}

void BookingPage::_segarkanTab()
{
    std::vector<BarTab::Tab> tab;
    // Each tab's count comes from the KPI, and the "Semua" tab, with no status, counts the total.
    // A tab is active when its status equals the state's filter, so "Semua" is active when no
    // filter is set.
    for (const auto& [label, status] : BookingPageState::tabStatus())
        tab.push_back({.p = {.label = label,
                             .jumlah = format::angka(BookingPageState::hitungTab(status, _s->kpi())),
                             .aktif = _s->filterStatus() == status,
                             .saatTekan = [this, status] { _s->aturStatus(status); }}});
    _tab->aturTab(std::move(tab));
    // Two figures beside the tabs, scheduled and no-show, read from the same KPI.
    _tab->aturUbin({{.label = QStringLiteral("Terjadwal"),
                     .nilai = format::angka(_s->kpi().terjadwal),
                     .warna = kit::rgba(warna::teksInfo),
                     .nama = QStringLiteral("statTerjadwal")},
                    {.label = QStringLiteral("Tidak hadir"),
                     .nilai = format::angka(_s->kpi().tidakHadir),
                     .warna = kit::rgba(warna::peringatan),
                     .nama = QStringLiteral("statTidakHadir")}});
}

Segmen<QString>* BookingPage::_segmenRentang()
{
    std::vector<std::pair<QString, QString>> pilihan;
    for (const auto& p : BookingPageState::pilihanRentang())
        pilihan.push_back(p);
    auto* s = new Segmen<QString>({.pilihan = pilihan,
                                   .nilai = _s->kodeRentang(),
                                   .saatUbah = [this](const QString& k) { _s->aturRentang(k); }});
    s->setObjectName(QStringLiteral("segmenRentang"));
    return s;
}

void BookingPage::_segarkanAtas()
{
    _segarkanTab();
    // The segment is set back from the state, so a range changed there shows here, as when a saved
    // new booking switches the range to "semua".
    _rentang->aturNilai(_s->kodeRentang());
    _segarkanStatus();
}

void BookingPage::_segarkanKanan()
{
    // The form shows whenever the state holds one, and the detail shows otherwise.
    _kanan->tampilkanForm(_s->form().has_value());
    // A new booking starts in the plate field.
    if (_s->form() && _form->isianPlat())
        _form->isianPlat()->fokuskan();
}
