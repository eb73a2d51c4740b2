/*
 * Builds the reports page on top of LaporanPageState. The left side is a 210 px list of report
 * rows. The right side has a header (title, subtitle, period segment and refresh button) above a
 * stacked content area. The stack holds an error page at index 0, a loading notice at index 1, and
 * then one scroll area for each report panel, found again by report key. Every berubah from the
 * state runs _segarkan, which restyles the rows, rewrites the header, rebuilds the period choices
 * and picks the stack page. When the account may open no report, only an empty notice is built and
 * nothing is connected to the state.
 */
#include "screens/laporan/laporan_page.h"

#include "data/laporan_tampil.h"
#include "screens/laporan/bantu_lap.h"
#include "screens/laporan/laporan_page_state.h"
#include "screens/laporan/panel_item.h"
#include "screens/laporan/panel_kas_setoran.h"
#include "screens/laporan/panel_laba_rugi.h"
#include "screens/laporan/panel_mekanik.h"
#include "screens/laporan/panel_ringkasan.h"
#include "screens/laporan/panel_umur_piutang.h"
#include "screens/shell/sesi.h"
#include "services/tautan_ui.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "widgets/bantu_panel.h"
#include "widgets/bar_status.h"
#include "widgets/baris_pilih.h"
#include "widgets/info.h"
#include "widgets/panel.h"
#include "widgets/paragraf.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The period codes and their labels, built once. Their order is the order of keys 1–4 in
// _pintasan, which reads indexes 0 to 3, so the list must keep at least four entries.
const QList<QPair<QString, QString>>& pilihanPeriode()
{
    static const QList<QPair<QString, QString>> p{
        {QStringLiteral("today"), QStringLiteral("Hari ini")},
        {QStringLiteral("week"), QStringLiteral("7 hari")},
        {QStringLiteral("month"), QStringLiteral("Bulan ini")},
        {QStringLiteral("lastmonth"), QStringLiteral("Bulan lalu")},
    };
    return p;
}

// The 2 px bar along the top of the content while a load runs.
class BatangMuat : public QWidget {
    Q_OBJECT
public:
    BatangMuat()
    {
        setObjectName(QStringLiteral("laporan-memuat"));
        // The height stays fixed whether the bar is active or not, so switching it on or off never
        // shifts the content below.
        setFixedHeight(2);
    }
    void aturAktif(bool aktif)
    {
        // Repaints only when the flag actually flips.
        if (aktif != _aktif) {
            _aktif = aktif;
            update();
        }
    }
    bool aktif() const { return _aktif; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // When inactive, nothing is painted and the 2 px strip stays empty.
        if (_aktif)
            QPainter(this).fillRect(rect(), kit::aksen());
    }

private:
    bool _aktif = false;
};

} // namespace

// Uses a default Opsi, so the state falls back to the system opener.
LaporanPage::LaporanPage(FokusHalaman* fokus, QWidget* parent) : LaporanPage(fokus, Opsi{}, parent) {}

// The state is a child of the page, so it lives exactly as long as the page. Its opener is the
// given one, or tautan_ui::pembukaSistem() when none is given.
LaporanPage::LaporanPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : QWidget(parent),
      _s(new LaporanPageState(Sesi::penggunaDari(fokus)(),
          {.pembuka = opsi.pembuka ? opsi.pembuka : &tautan_ui::pembukaSistem()}, this))
{
    auto* isi = new QWidget;
    latarPutih(isi);
    auto* kolom = tataKotak<QVBoxLayout>(isi, {}, 0);
    // With no report to offer, the constructor stops here. There is no status bar, no shortcuts,
    // no connection and no _segarkan. _judul, _tumpuk and the other members stay null, so
    // _segarkan must never run on such a page.
    if (_s->datar().isEmpty()) {
        kolom->addWidget(new Kosong(QStringLiteral("Tidak ada laporan yang bisa dibuka dengan akses akun ini."), 60), 1);
        tataKotak<QVBoxLayout>(this, {}, 0)->addWidget(new KerangkaHalaman(fokus, {}, isi));
        return;
    }
    // _kepala, _isi and _navigasi (called for DuaPanel) create every widget that _segarkan
    // touches. They all run before the first _segarkan call below.
    auto* kanan = new QWidget;
    auto* kolomKanan = tataKotak<QVBoxLayout>(kanan, {}, 0);
    kolomKanan->addWidget(_kepala());
    kolomKanan->addWidget(_isi(), 1);
    kolom->addWidget(new DuaPanel({_navigasi(), kanan}, {Kol::tetap(210), Kol::fleks()}), 1);

    // Created before the status bar so the bar can show it. _segarkan keeps its text equal to the
    // state's teksMuat.
    _teksMuat = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    _status = new BarStatus({"↑↓ Pilih laporan", "1–4 Periode", "F5 Segarkan"}, QString(), _teksMuat);
    _status->setObjectName(QStringLiteral("laporan-status"));
    kolom->addWidget(_status);
    // Flash messages from the state, such as the WhatsApp reminder result, appear in the status
    // bar.
    connect(_s->kilasan(), &Kilasan::berubah, this, [this] { _status->aturPesan(_s->kilasan()->pesan()); });

    // Any berubah that the state emitted while it was being built came before this connection. The
    // direct call afterwards draws whatever the state holds now.
    tataKotak<QVBoxLayout>(this, {}, 0)->addWidget(new KerangkaHalaman(fokus, _pintasan(), isi));
    connect(_s, &LaporanPageState::berubah, this, &LaporanPage::_segarkan);
    _segarkan();
}

// Keys 1–4 pick periods by position, so key 3 picks "month". Each code is copied into its lambda
// when the shortcuts are built. The arrow keys step through the flat report list by ±1.
KerangkaHalaman::Pintasan LaporanPage::_pintasan()
{
    KerangkaHalaman::Pintasan p;
    const Qt::Key angka[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (int i = 0; i < 4; ++i)
        p.append({angka[i], [this, kode = pilihanPeriode().at(i).first] { _s->pilihPeriode(kode); }});
    p.append({Qt::Key_F5, [this] { _s->muat(); }});
    p.append({Qt::Key_Down, [this] { _s->gerak(1); }});
    p.append({Qt::Key_Up, [this] { _s->gerak(-1); }});
    return p;
}

// Builds one heading per group, followed by one 44 px row per report. Pressing a row selects that
// report by key. Each row, its title label and its child are recorded in _nav so that _segarkan
// can restyle them later.
QWidget* LaporanPage::_navigasi()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("laporan-navigasi"));
    latarPutih(w);
    auto* l = tataKotak<QVBoxLayout>(w, {0, 8, 0, 8}, 0);
    for (const LaporanPageState::Grup& g : _s->grup()) {
        auto* judul = ringkas::tx(g.judul, kit::t(10, 700, kit::rgba(warna::samar)));
        judul->setContentsMargins(12, 8, 12, 4);
        auto* wadah = new QWidget;
        tataKotak<QVBoxLayout>(wadah, {12, 8, 12, 4}, 0)->addWidget(judul);
        l->addWidget(wadah);
        for (const LaporanPageState::Laporan& lap : g.laporan) {
            auto* anak = new QWidget;
            auto* al = tataKotak<QVBoxLayout>(anak, {0, 5, 0, 5}, 1);
            auto* tJudul = ringkas::tx(lap.judul, kit::t(12.5, 500, kit::rgba(warna::judul)));
            al->addWidget(tJudul);
            al->addWidget(ringkas::tx(lap.sub, kit::t(11, 400, kit::rgba(warna::sekunder))));
            auto* baris = new BarisPilih({.tinggi = 44,
                                          .saatTekan = [this, k = lap.kunci] { _s->pilihLaporan(k); },
                                          .anak = anak,
                                          .pad = {12, 0, 10, 0}});
            // The object name is "laporan-nav-" plus the key, for example "laporan-nav-pl".
            baris->setObjectName(QStringLiteral("laporan-nav-") + lap.kunci);
            l->addWidget(baris);
            _nav << BarisNav{lap.kunci, baris, tJudul, anak};
        }
    }
    l->addStretch(1);
    return w;
}

QWidget* LaporanPage::_kepala()
{
    // The header's title and subtitle start empty and the period segment starts with no choices.
    // _segarkan and _segarkanPeriode fill them in.
    auto* pita = new Pita(Qt::white, {.atas = {}, .bawah = kit::rgba(warna::garisPanel)});
    auto* l = tataKotak<QHBoxLayout>(pita, pita->tepi({14, 8, 12, 8}), 10);
    auto* kiri = new QWidget;
    auto* kl = tataKotak<QVBoxLayout>(kiri, {}, 2);
    _judul = ringkas::tx(QString(), kit::t(15, 700, kit::rgba(warna::judul)));
    _judul->setObjectName(QStringLiteral("laporan-judul"));
    _sub = ringkas::tx(QString(), kit::t(11.5, 400, kit::rgba(warna::sekunder)));
    _sub->setObjectName(QStringLiteral("laporan-sub"));
    kl->addWidget(_judul);
    kl->addWidget(_sub);
    l->addWidget(kiri, 1);
    // The segment and the refresh button share one container, so hiding it for the aging report
    // hides both.
    _wadahPeriode = new QWidget;
    auto* pl = tataKotak<QHBoxLayout>(_wadahPeriode, {}, 8);
    _periode = new Segmen<QString>({});
    _periode->setObjectName(QStringLiteral("laporan-periode"));
    pl->addWidget(_periode);
    _segarkanTbl = new Tbl({.label = QStringLiteral("Segarkan"),
                            .saatTekan = [this] { _s->muat(); },
                            .gaya = GayaTombol::garis,
                            .pintasan = QStringLiteral("F5")});
    _segarkanTbl->setObjectName(QStringLiteral("laporan-segarkan"));
    pl->addWidget(_segarkanTbl);
    l->addWidget(_wadahPeriode);
    return pita;
}

// Page order in the stack matters. _segarkan selects the error page and the loading notice by
// index 0 and 1. The panels follow and are selected by widget.
QWidget* LaporanPage::_isi()
{
    auto* latar = new QWidget;
    latar->setObjectName(QStringLiteral("laporan-isi"));
    latar->setAutoFillBackground(true);
    QPalette pal = latar->palette();
    pal.setColor(QPalette::Window, kit::rgba(warna::latarJendela));
    latar->setPalette(pal);
    auto* l = tataKotak<QVBoxLayout>(latar, {}, 0);
    _tumpuk = new QStackedWidget;
    auto* galat = new QWidget;
    auto* gl = tataKotak<QVBoxLayout>(galat, {24, 60, 24, 60}, 0);
    _galat = new Paragraf(QString(), kit::t(12, 400, kit::rgba(warna::sekunder)), Qt::AlignHCenter);
    _galat->setObjectName(QStringLiteral("laporan-galat"));
    gl->addWidget(_galat);
    gl->addStretch(1);
    _tumpuk->addWidget(galat);
    _tumpuk->addWidget(new Kosong(QStringLiteral("Memuat laporan…"), 60));
    // Every panel is given the same state object and reads its data from there.
    const QList<QPair<QString, QWidget*>> panel{
        {QStringLiteral("sum"), new PanelRingkasan(_s)},
        {QStringLiteral("items"), new PanelItem(_s)},
        {QStringLiteral("mech"), new PanelMekanik(_s)},
        {QStringLiteral("pl"), new PanelLabaRugi(_s)},
        {QStringLiteral("ar"), new PanelUmurPiutang(_s)},
        {QStringLiteral("cash"), new PanelKasSetoran(_s)},
    };
    for (const auto& [kunci, w] : panel) {
        auto* wadah = new QWidget;
        wadah->setObjectName(QStringLiteral("laporan-panel-") + kunci);
        auto* wl = tataKotak<QVBoxLayout>(wadah, {10, 8, 10, 12}, 0);
        wl->addWidget(w);
        wl->addStretch(1);
        // Each panel sits in its own vertical-only scroll area, padded and pushed to the top by a
        // stretch.
        QScrollArea* gulir = gulirPanel(wadah);
        gulir->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // the arrows walk the report list: the report scrolls by the wheel only
        gulir->setFocusPolicy(Qt::NoFocus);
        // The viewport and the container draw no background, so the window colour set on latar
        // shows behind the panels.
        gulir->viewport()->setAutoFillBackground(false);
        wadah->setAutoFillBackground(false);
        _tumpuk->addWidget(gulir);
        // The stored widget is the scroll area, because that is the widget the stack holds.
        _panel << qMakePair(kunci, static_cast<QWidget*>(gulir));
    }
    // The load bar sits above the stack and stays visible whichever page is showing.
    _progres = new BatangMuat;
    l->addWidget(_progres);
    l->addWidget(_tumpuk, 1);
    return latar;
}

// The signature combines a "m:" prefix for the mechanics report with the effective period. For
// example, mech with period "week" gives "m:month", and sum with "week" gives "week". The choices
// are rebuilt only when the signature changes, so moving between two non-mechanics reports with
// the same period leaves the segment alone.
void LaporanPage::_segarkanPeriode()
{
    const bool bulanan = _s->kunci() == QLatin1String("mech");
    const QString tanda = (bulanan ? QStringLiteral("m:") : QString()) + _s->perEfektif();
    if (tanda == _tandaPeriode)
        return;
    _tandaPeriode = tanda;
    std::vector<Segmen<QString>::Opsi> pilihan;
    // The mechanics report is monthly, so it offers only this month and last month. Every other
    // report offers all four periods.
    for (const auto& [kode, label] : pilihanPeriode())
        if (!bulanan || kode == QLatin1String("month") || kode == QLatin1String("lastmonth"))
            pilihan.emplace_back(kode, label);
    // This cast relies on _kepala having created _periode as a Segmen<QString>.
    static_cast<Segmen<QString>*>(_periode)->atur(
        {.pilihan = pilihan, .nilai = _s->perEfektif(), .saatUbah = [this](const QString& k) { _s->pilihPeriode(k); }});
}

// Restyles every row, making the chosen report's title bold at weight 700. Each row gets back the
// same options it was built with, changed only in dipilih.
void LaporanPage::_segarkan()
{
    const LaporanPageState::Laporan* cur = _s->cur();
    for (const BarisNav& n : _nav) {
        const bool dipilih = n.kunci == _s->kunci();
        n.judul->aturGaya(kit::t(12.5, dipilih ? 700 : 500, kit::rgba(warna::judul)));
        n.baris->atur({.tinggi = 44,
                       .dipilih = dipilih,
                       .saatTekan = [this, k = n.kunci] { _s->pilihLaporan(k); },
                       .anak = n.anak,
                       .pad = {12, 0, 10, 0}});
    }
    _judul->aturTeks(cur ? cur->judul : QString());
    _sub->aturTeks(_s->subJudul());
    // The aging report is always computed as of today, and pilihPeriode does not reload it, so its
    // period controls are hidden.
    _wadahPeriode->setVisible(_s->kunci() != QLatin1String("ar"));
    _segarkanPeriode();

    // The error page comes first. The loading notice shows only when the shown report has no
    // stored result. Stored results are not cleared when a reload starts, so a reload of a report
    // that already has data keeps its panel visible and only the bar shows progress.
    if (_s->galat()) {
        _galat->aturTeks(*_s->galat());
        _tumpuk->setCurrentIndex(0);
    } else if (!_s->adaData()) {
        _tumpuk->setCurrentIndex(1);
    } else {
        // If no panel matches the key, the stack stays on whatever page it was showing.
        for (const auto& [kunci, w] : _panel)
            if (kunci == _s->kunci())
                _tumpuk->setCurrentWidget(w);
    }
    // This cast relies on _isi having created _progres as a BatangMuat.
    static_cast<BatangMuat*>(_progres)->aturAktif(_s->memuat());
    _teksMuat->aturTeks(_s->teksMuat());
}

#include "laporan_page.moc"
