/*
 * The customers page: it builds a state from the page options, then a top bar of tabs and figure
 * tiles, a tool row with search and filters, a stack holding the customer and vehicle lists, and
 * the detail panel. The state drives everything. The page redraws its top whenever the state
 * signals a change, and redraws the loading mark whenever either list does. The filter row is
 * rebuilt only when the mode, the types or a filter changes. The constructor draws the top first
 * and only then starts the state.
 */
#include "screens/pelanggan/pelanggan_page.h"

#include "screens/pelanggan/daftar_pelanggan.h"
#include "screens/pelanggan/panel_detail_pelanggan.h"
#include "screens/shell/bar_tab.h"
#include "screens/shell/sesi.h"
#include "services/layanan.h"
#include "services/tautan_ui.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/bar_status.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Takes the session's page options, including the search delay. It uses the given opener, or the
// system one when none is given, and attaches the confirmation prompt for dangerous actions to
// this page.
PelangganPageState::Opsi opsiStatePelangganPage(QWidget* page, const PelangganPage::Opsi& o)
{
    PelangganPageState::Opsi s{Sesi::opsiHalamanDari(page, o.tundaCari)};
    s.pembuka = o.pembuka ? o.pembuka : &tautan_ui::pembukaSistem();
    s.tanyaUlang = dialog_pembelian::penanyaBahaya(page);
    return s;
}

// Only three filter names get a colored dot: "Jatuh tempo", "Piutang" and "Nonaktif". Any other
// label keeps titik empty and so is drawn without a dot.
QWidget* labelSaring(const QString& label, bool dipilih)
{
    std::optional<QColor> titik;
    if (label == QLatin1String("Jatuh tempo"))
        titik = kit::rgba(warna::titikMenunggu);
    else if (label == QLatin1String("Piutang"))
        titik = kit::rgba(warna::titikGalat);
    else if (label == QLatin1String("Nonaktif"))
        titik = kit::rgba(warna::samar);
    return labelSegmenTitik(label, dipilih, titik);
}

} // namespace

// Delegates with default options.
PelangganPage::PelangganPage(FokusHalaman* fokus, QWidget* parent) : PelangganPage(fokus, Opsi{}, parent)
{}

PelangganPage::PelangganPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent), _s(new PelangganPageState(opsiStatePelangganPage(this, opsi), this))
{
    _kpi = new BarTab({.pad = {6, 0, 0, 0}, .jarakUbin = 0});
    // _alat is an empty placeholder for the middle of the tool row. _segarkanAtas later swaps it
    // for the filter row built by _saringan.
    _alat = new QWidget;
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariPelanggan"),
                                 .lebarCari = 300,
                                 .petunjukCari = QStringLiteral("Cari nama / no. HP / no. polisi…"),
                                 .saatCari = [this](const QString& t) { _s->aturCari(t); },
                                 .gerak = [this](int d) { _s->gerak(d); },
                                 .tengah = _alat,
                                 .memuat = true,
                                 .labelBaru = QStringLiteral("+ Pelanggan Baru"),
                                 .namaBaru = QStringLiteral("tombolPelangganBaru"),
                                 .saatBaru = [this] { _pelangganBaru(); }});
    // The order sets the indexes: 0 is customers and 1 is vehicles, as _segarkanAtas expects when
    // it picks the page for the mode.
    _tumpukDaftar = new QStackedWidget;
    _daftarPlg = new DaftarPelanggan(_s);
    _daftarKend = new DaftarKendaraan(_s);
    _tumpukDaftar->addWidget(_daftarPlg);
    _tumpukDaftar->addWidget(_daftarKend);
    _detail = new PanelDetailPelanggan(_s);
    _detail->setObjectName(QStringLiteral("panelDetail"));
    _susun(fokus, pintasan(),
           {.atas = {_kpi, alat},
            .daftar = _tumpukDaftar,
            .detail = _detail,
            .lebarDetail = 440,
            .petunjuk = {"F2 Cari", "F4 Pelanggan baru", "F6 Ganti tab Pelanggan/Kendaraan", "↑↓ Pilih",
                         "Ctrl+S Simpan"},
            .kilasan = _s->kilasan()});

    connect(_s, &PelangganPageState::keadaanBerubah, this, &PelangganPage::_segarkanAtas);
    // Both lists are watched, because _segarkanMemuat reads whichever list the state currently
    // shows. A loading change in the hidden list simply redraws with the same result.
    for (DaftarBerhalaman* d : {static_cast<DaftarBerhalaman*>(_s->daftarPelanggan()),
                                static_cast<DaftarBerhalaman*>(_s->daftarKendaraan())})
        connect(d, &DaftarBerhalaman::keadaanBerubah, this, &PelangganPage::_segarkanMemuat);
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    // Draws the tabs, tiles and filters before the state starts, so the page is never shown
    // without a top.
    _segarkanAtas();
    _s->mulai();
}

// Arrow keys go through _gerak rather than straight to the state, so that typing in the detail
// panel is not interrupted. Page keys go to the state directly.
PelangganPage::Pintasan PelangganPage::pintasan()
{
    Pintasan p = _kunciDaftar(
        {.gerak = [this](int d) { _gerak(d); }, .geserHalaman = [this](int d) { _s->geserHalaman(d); }});
    p.append({Qt::Key_F4, [this] { _pelangganBaru(); }});
    p.append({Qt::Key_F6, [this] { _s->gantiMode(); }});
    p.append({Qt::CTRL | Qt::Key_S, [this] { _s->simpan(); }});
    return p;
}

void PelangganPage::_pelangganBaru()
{
    _s->tambahBaru();
    // A new customer is typed from its name on; a refusal leaves the focus.
    if (_s->baru())
        _detail->fokusNama();
}

void PelangganPage::_gerak(int langkah)
{
    // Arrows typed in the detail panel's fields stay there: moving to
    // another customer would drop what is being typed.
    if (_detail->isAncestorOf(QApplication::focusWidget()))
        return;
    _s->gerak(langkah);
}

// Switches the list, the loading mark, the new button and the tiles on every change. Only the
// filter row is guarded by a snapshot.
void PelangganPage::_segarkanAtas()
{
    _tumpukDaftar->setCurrentIndex(_s->mode() == PelangganPageState::Mode::kendaraan ? 1 : 0);
    _segarkanMemuat();
    // The button is there only for those who may add customers (F4 still
    // answers the others with the refusal).
    _tombolBaru->setVisible(_s->boleh(QStringLiteral("pelanggan.create")));
    _segarkanKpi();
    Atas atas{.mode = _s->mode(),
              .tipe = _s->tipe(),
              .saringTipe = _s->saringTipe(),
              .saringJenis = _s->saringJenis(),
              .saring = _s->saring()};
    // Rebuilding the filter row makes new chips and a new segment. Comparing the snapshot skips
    // that when, for example, only the search text changed and mode, types and filters are the
    // same.
    if (_atas == atas)
        return;
    _atas = std::move(atas);
    gantiWidget<QWidget>(_barisAlat, _alat, _saringan());
}

void PelangganPage::_segarkanMemuat()
{
    _memuat->setVisible(_s->daftar()->memuat());
}

// Customer mode shows four tiles and vehicle mode shows three, since "Total piutang" exists only
// for customers. The vehicle tile shows the customers' vehicle count in customer mode and the
// vehicle total otherwise. Clicking a tile sets the filter of the same name.
void PelangganPage::_segarkanKpi()
{
    using Mode = PelangganPageState::Mode;
    const bool plg = _s->mode() == Mode::pelanggan;
    const KpiMaster& kpiPlg = _s->kpiPelanggan();
    const KpiMaster& kpiKend = _s->kpiKendaraan();
    _kpi->aturTab({{.p = {.label = QStringLiteral("Pelanggan"),
                          .jumlah = format::angka(_s->jumlahTabPelanggan()),
                          .aktif = plg,
                          .saatTekan = [this] { _s->aturMode(Mode::pelanggan); }},
                    .nama = QStringLiteral("tabPelanggan")},
                   {.p = {.label = QStringLiteral("Kendaraan"),
                          .jumlah = format::angka(_s->jumlahTabKendaraan()),
                          .aktif = !plg,
                          .saatTekan = [this] { _s->aturMode(Mode::kendaraan); }},
                    .nama = QStringLiteral("tabKendaraan")}});
    std::vector<BarTab::Ubin> ubin{
        {.label = QStringLiteral("Pelanggan"), .nilai = format::angka(kpiPlg.total)},
        {.label = QStringLiteral("Kendaraan"),
         .nilai = format::angka(plg ? kpiPlg.kendaraan : kpiKend.total)}};
    if (plg)
        ubin.push_back({.label = QStringLiteral("Total piutang"),
                        .nilai = format::rp(kpiPlg.piutang),
                        .warna = kit::rgba(warna::galat),
                        .saatTekan = [this] { _s->aturSaring(QStringLiteral("Piutang")); }});
    ubin.push_back({.label = QStringLiteral("Servis jatuh tempo"),
                    .nilai = format::angka(plg ? kpiPlg.jatuhTempo : kpiKend.jatuhTempo),
                    .warna = kit::rgba(warna::peringatan),
                    .saatTekan = [this] { _s->aturSaring(QStringLiteral("Jatuh tempo")); }});
    _kpi->aturUbin(std::move(ubin));
}

// Builds a new row each call. _segarkanAtas puts it in place of the previous one.
QWidget* PelangganPage::_saringan()
{
    const PelangganPageState::Mode mode = _s->mode();
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 6);
    // In customer mode, "Semua" is selected when no type filter is set, followed by one chip per
    // customer type. In vehicle mode there are three fixed chips, where nullopt stands for all
    // kinds.
    if (mode == PelangganPageState::Mode::pelanggan) {
        l->addWidget(new ChipSaring(QStringLiteral("Semua"), !_s->saringTipe(),
                                    [this] { _s->aturTipe(std::nullopt); }));
        for (const TipePelangganMaster& t : _s->tipe()) {
            // The id is copied out so the lambda does not refer to t after the loop ends.
            const qint64 id = t.id;
            l->addWidget(new ChipSaring(t.nama, _s->saringTipe() == id, [this, id] { _s->aturTipe(id); }));
        }
    } else {
        const std::vector<std::pair<std::optional<QString>, QString>> jenis{
            {std::nullopt, QStringLiteral("Semua")},
            {QStringLiteral("motor"), QStringLiteral("Motor")},
            {QStringLiteral("mobil"), QStringLiteral("Mobil")}};
        for (const auto& [nilai, label] : jenis)
            l->addWidget(
                new ChipSaring(label, _s->saringJenis() == nilai, [this, nilai] { _s->aturJenis(nilai); }));
    }
    l->addSpacing(6);
    std::vector<std::pair<QString, QString>> opsi;
    // Each filter name serves as both the value and the label. labelSaring can therefore match on
    // the label text to choose a dot.
    for (const QString& s : PelangganPageState::pilihanSaring(mode))
        opsi.emplace_back(s, s);
    auto* seg = new Segmen<QString>({.pilihan = opsi,
                                     .nilai = _s->saring(),
                                     .saatUbah = [this](const QString& s) { _s->aturSaring(s); },
                                     .tampilan = {},
                                     .pembangun = [](const QString&, const QString& label,
                                                     bool dipilih) { return labelSaring(label, dipilih); }});
    seg->setObjectName(QStringLiteral("segmenSaring"));
    l->addWidget(seg);
    return w;
}
