/*
 * Assembles the deposits page around one UangMukaPageState, owned by the page and shared by the
 * list, the detail panel and the form panel. The top holds a tab bar with status tabs and figure
 * tiles, plus a toolbar with search and a receive button. The right side switches between the
 * detail and the form. List and state changes redraw the top, and opening a form switches the
 * right side and moves the focus into the form. The state is started last, after every widget
 * exists and every signal is connected.
 */
#include "screens/uang_muka/uang_muka_page.h"

#include "screens/shell/bar_tab.h"
#include "screens/shell/sesi.h"
#include "screens/uang_muka/daftar_uang_muka.h"
#include "screens/uang_muka/panel_detail_dp.h"
#include "screens/uang_muka/panel_form_dp.h"
#include "screens/uang_muka/uang_muka_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/detail_atau_form.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>

namespace {

// The three figure tiles.
std::vector<BarTab::Ubin> tileDari(const RingkasanDp& r)
{
    // Only the held and the refunded tiles set a colour; the received tile uses the default.
    return {{.label = QStringLiteral("Uang muka dipegang"),
             .nilai = format::rp(r.totalDipegang),
             .warna = kit::rgba(warna::teksInfo),
             .nama = QStringLiteral("statDipegang")},
            {.label = QStringLiteral("Total diterima"),
             .nilai = format::rp(r.totalDiterima),
             .nama = QStringLiteral("statDiterima")},
            {.label = QStringLiteral("Total dikembalikan"),
             .nilai = format::rp(r.totalDikembalikan),
             .warna = kit::rgba(warna::teksRedup),
             .nama = QStringLiteral("statDikembalikan")}};
}

} // namespace

UangMukaPage::UangMukaPage(FokusHalaman* fokus, QWidget* parent) : UangMukaPage(fokus, Opsi{}, parent)
{}

UangMukaPage::UangMukaPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent), _s(new UangMukaPageState(
                                 [&] {
                                     // The options are built in an immediately invoked lambda.
                                     // This lets the member initializer join the session options
                                     // with a danger prompt bound to this page.
                                     UangMukaPageState::Opsi s{Sesi::opsiHalamanDari(this, opsi.tundaCari)};
                                     s.tanyaUlang = dialog_pembelian::penanyaBahaya(this);
                                     return s;
                                 }(),
                                 this))
{
    _tab = new BarTab;
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariUangMuka"),
                                 .lebarCari = 300,
                                 .petunjukCari = QStringLiteral("Cari kode / WO / plat / nama…"),
                                 .saatCari = [this](const QString& t) { _s->daftar()->aturCari(t); },
                                 .gerak = [this](int d) { _s->gerak(d); },
                                 .labelBaru = QStringLiteral("+ Terima Uang Muka"),
                                 .namaBaru = QStringLiteral("tombolTerimaDp"),
                                 .saatBaru = [this] { _s->baru(); }});

    // The list and both panels share the same state, so a change made through any of them reaches
    // all.
    _daftar = new DaftarUangMuka(_s);
    _detail = new PanelDetailDp(_s);
    _detail->setObjectName(QStringLiteral("panelDetailDp"));
    _form = new PanelFormDp(_s);
    _form->setObjectName(QStringLiteral("panelFormDp"));
    _kanan = new DetailAtauForm(_detail, _form);

    _susun(fokus, pintasan(),
           {.atas = {_tab, alat},
            .daftar = _daftar,
            .detail = _kanan,
            .petunjuk = {_petunjukKunci(), "↑↓ Pilih",
                         QStringLiteral("Uang muka dipakai saat bayar di Kasir · tunai ikut kas shift")},
            .kilasan = _s->kilasan()});

    // The top depends on the list and the state, and the right side depends only on whether a form
    // is open.
    connect(_s, &UangMukaPageState::daftarBerubah, this, &UangMukaPage::_segarkanAtas);
    connect(_s, &UangMukaPageState::keadaanBerubah, this, &UangMukaPage::_segarkanAtas);
    connect(_s, &UangMukaPageState::formBerubah, this, &UangMukaPage::_segarkanKanan);
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    // Both refreshes run before mulai, so the page has content before the state's first signal.
    _segarkanAtas();
    _segarkanKanan();
    // Started after the connections, so signals emitted while starting already reach the page and
    // its panels.
    _s->mulai();
}

UangMukaPage::Pintasan UangMukaPage::pintasan()
{
    // The list keys move the selection, and F4 starts a new receipt.
    Pintasan p = _kunciDaftar({.gerak = [this](int d) { _s->gerak(d); }});
    p.append({Qt::Key_F4, [this] { _s->baru(); }});
    return p;
}

QWidget* UangMukaPage::_petunjukKunci()
{
    // "F4 Terima uang muka" shows only while the service allows receiving;
    // hidden, it leaves no gap.
    const kit::Gaya gaya = kit::t(10.5, 400, kit::rgba(warna::sekunder));
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 14);
    l->addWidget(ringkas::txLepas(QStringLiteral("F2 Cari"), gaya));
    // The receive hint is kept in a member so _segarkanAtas can hide it together with the button.
    _petunjukTerima = ringkas::txLepas(QStringLiteral("F4 Terima uang muka"), gaya);
    l->addWidget(_petunjukTerima);
    return w;
}

void UangMukaPage::_segarkanAtas()
{
    const RingkasanDp& r = _s->ringkasan();
    std::vector<BarTab::Tab> tab;
    // Only the held-deposits tab shows a count. Each press selects its own status, which is copied
    // into the closure.
    for (const auto& [label, status] : UangMukaPageState::tabs())
        tab.push_back(
            {.p = {.label = label,
                   .jumlah = status == StatusDp::dipegang ? format::angka(r.jumlahDipegang) : QString(),
                   .aktif = _s->status() == status,
                   .saatTekan = [this, status = status] { _s->aturTab(status); }}});
    _tab->aturTab(std::move(tab));
    _tab->aturUbin(tileDari(r));
    // The button and the F4 hint show and hide together, following bisaTerima.
    pool_baris::tampilkan(_tombolBaru, QStringLiteral("tombolTerimaDp"), _s->bisaTerima());
    pool_baris::tampilkan(_petunjukTerima, QStringLiteral("petunjukTerimaDp"), _s->bisaTerima());
}

void UangMukaPage::_segarkanKanan()
{
    _kanan->tampilkanForm(_s->form().has_value());
    // The focus moves only when a form is open, and goes to the first field of the payer's kind.
    if (_s->form())
        _form->fokusAwal();
}
