/*
 * Builds the sales-history page around one RiwayatPageState. The constructor makes the state, the
 * toolbar with its filters, the list and the detail panel, then wires the state's signals to two
 * refreshers and starts the first load. _segarkanSaring rewrites the period and method controls
 * from the state and ends in _segarkanAtas, which rewrites the status tabs, the summary tiles and
 * the range text, so every filter change also refreshes the top strip. The controls forward user
 * input to the state's setters, and the values they show are read back from the state.
 */
#include "screens/riwayat/riwayat_page.h"

#include "screens/riwayat/daftar_riwayat.h"
#include "screens/riwayat/panel_detail_riwayat.h"
#include "screens/riwayat/riwayat_page_state.h"
#include "screens/shell/bar_tab.h"
#include "screens/shell/sesi.h"
#include "services/tautan_ui.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/segmen.h"

#include <QHBoxLayout>

#include <algorithm>

namespace {

// The label `arah` steps from `kini` in `label`, held at both ends.
QString langkah(const QStringList& label, const QString& kini, int arah)
{
    // indexOf gives -1 for a label not in the list, so an unknown current value lands on the first
    // entry in either direction; with five periods, index 4 plus 1 clamps back to 4 and returns
    // the same label, which the callers use to skip the reload.
    const int i = std::clamp(int(label.indexOf(kini)) + arah, 0, int(label.size()) - 1);
    return label.at(i);
}

// Tab reaches a filter; the arrows step through its choices (no reload at
// either end).
KendaliFokus* lewatTombol(QWidget* kontrol, std::function<void(int)> geser)
{
    // geser is copied into each lambda, so the callbacks stay valid after this returns; mundur
    // sends -1 and maju sends +1.
    return new KendaliFokus(kontrol, {.mundur = [geser] { geser(-1); }, .maju = [geser] { geser(1); }});
}

} // namespace

// Delegates with a default Opsi: a 300 ms search delay and no opener, which the state replaces
// with the system opener.
RiwayatPage::RiwayatPage(FokusHalaman* fokus, QWidget* parent) : RiwayatPage(fokus, Opsi{}, parent)
{}

RiwayatPage::RiwayatPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent), _s(new RiwayatPageState(
                                 [&] {
                                     // The lambda runs inside the member initializer, before the
                                     // body, and captures opsi by reference; this holds because it
                                     // is called at once.
                                     RiwayatPageState::Opsi s{Sesi::opsiHalamanDari(this, opsi.tundaCari)};
                                     s.pembuka = opsi.pembuka ? opsi.pembuka : &tautan_ui::pembukaSistem();
                                     s.tanya = dialog_pembelian::penanyaBahaya(this);
                                     return s;
                                 }(),
                                 this))
{
    // _strip must exist before _saring() runs below, because _saring ends in _segarkanSaring and
    // then _segarkanAtas, which fills the tabs and tiles.
    _strip = new BarTab;
    // Typing goes to the list's aturCari, and the up and down keys move the selection through the
    // state.
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariRiwayat"),
                                 .lebarCari = 260,
                                 .petunjukCari = QStringLiteral("Cari nota / pelanggan / plat…"),
                                 .saatCari = [this](const QString& t) { _s->daftar()->aturCari(t); },
                                 .gerak = [this](int d) { _s->gerak(d); },
                                 .tengah = _saring(),
                                 .memuat = true});

    _daftar = new DaftarRiwayat(_s);
    // The list and the detail panel read from the same state object; the page itself keeps no note
    // data.
    _detail = new PanelDetailRiwayat(_s);
    _detail->setObjectName(QStringLiteral("panelDetailRiwayat"));
    _susun(fokus, pintasan(),
           {.atas = {_strip, alat},
            .daftar = _daftar,
            .detail = _detail,
            .lebarDetail = 420,
            .petunjuk = {"F2 Cari", "F5 Segarkan", "↑↓ Pilih", "PgUp/PgDn Halaman", "F6 Ganti tab status",
                         "Ctrl+P Cetak ulang"},
            .kilasan = _s->kilasan()});

    // daftarBerubah rebuilds the tabs and tiles; saringBerubah first rewrites the filter controls
    // and then does the same.
    connect(_s, &RiwayatPageState::daftarBerubah, this, &RiwayatPage::_segarkanAtas);
    connect(_s, &RiwayatPageState::saringBerubah, this, &RiwayatPage::_segarkanSaring);
    connect(_s->daftar(), &DaftarBerhalaman::keadaanBerubah, this,
            [this] { _memuat->setVisible(_s->daftar()->memuat()); });
    // Each time the page is shown again, the state reloads with diam set.
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    // Set once by hand because keadaanBerubah has not fired yet for a load that only starts in
    // mulai().
    _memuat->setVisible(_s->daftar()->memuat());
    // Called last, after every connection, so the signals of the first load reach the page.
    _s->mulai();
}

RiwayatPage::Pintasan RiwayatPage::pintasan()
{
    Pintasan p = _kunciDaftar({.gerak = [this](int d) { _s->gerak(d); },
                               .geserHalaman = [this](int d) { _s->geserHalaman(d); },
                               .muatUlang = [this] { _s->muat(true); }});
    // F6 cycles Semua, Lunas, Piutang and Batal and wraps round; Ctrl+P hands reprinting to the
    // state.
    p.append({Qt::Key_F6, [this] { _s->tabBerikut(); }});
    p.append({QKeyCombination(Qt::CTRL, Qt::Key_P), [this] { _s->cetakUlang(); }});
    return p;
}

QWidget* RiwayatPage::_saring()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 10);
    // Made empty; the _segarkanSaring call at the end fills its choices and current value.
    _periode = new Segmen<QString>({});
    _periode->setObjectName(QStringLiteral("segmenPeriode"));
    // The arrow handler rebuilds the labels from daftarPeriode on each press and calls aturPeriode
    // only when the step moved, so pressing past either end does not reload.
    l->addWidget(lewatTombol(_periode, [this](int arah) {
        QStringList label;
        for (const RiwayatPageState::Periode& p : RiwayatPageState::daftarPeriode())
            label << p.label;
        if (const QString baru = langkah(label, _s->periode(), arah); baru != _s->periode())
            _s->aturPeriode(baru);
    }));
    _rentang = ringkas::txLepas(QString(), kit::mono(11, 400, kit::rgba(warna::teksLemah)));
    _rentang->setObjectName(QStringLiteral("teksRentang"));
    l->addWidget(_rentang);
    _metode = new Pilih<QString>({});
    _metode->setFixedWidth(132);
    _metode->setObjectName(QStringLiteral("pilihMetode"));
    // Method stepping works the same way over the labels of daftarMetode; the stored value is the
    // label, not the API code.
    l->addWidget(lewatTombol(_metode, [this](int arah) {
        QStringList label;
        for (const auto& m : RiwayatPageState::daftarMetode())
            label << m.first;
        if (const QString baru = langkah(label, _s->metode(), arah); baru != _s->metode())
            _s->aturMetode(baru);
    }));
    _segarkanSaring();
    return w;
}

void RiwayatPage::_segarkanAtas()
{
    std::vector<BarTab::Tab> tabs;
    // Lunas and Piutang show a count only while they are active, because jumlahTab has no summary
    // figure for them.
    for (const QString& tab : RiwayatPageState::tabStatus())
        tabs.push_back({.p = {.label = tab,
                              .jumlah = _s->jumlahTab(tab),
                              .aktif = _s->status() == tab,
                              .saatTekan = [this, tab] { _s->aturStatus(tab); }}});
    _strip->aturTab(std::move(tabs));
    // Transaksi counts paid notes from the server's summary; the receivable tile sums only the
    // loaded page and, when clicked, switches to the Piutang tab.
    const RingkasanRiwayat& r = _s->ringkasan();
    _strip->aturUbin({{.label = QStringLiteral("Transaksi"),
                       .nilai = format::angka(r.lunas),
                       .nama = QStringLiteral("statTransaksi")},
                      {.label = QStringLiteral("Omzet"),
                       .nilai = format::rp(r.omzet),
                       .nama = QStringLiteral("statOmzet")},
                      {.label = QStringLiteral("Rata-rata nota"),
                       .nilai = format::rp(_s->rataRataNota()),
                       .nama = QStringLiteral("statRataRata")},
                      {.label = QStringLiteral("Piutang (halaman ini)"),
                       .nilai = format::rp(_s->piutangHalaman()),
                       .warna = kit::rgba(warna::galat),
                       .nama = QStringLiteral("statPiutang"),
                       .saatTekan = [this] { _s->aturStatus(QStringLiteral("Piutang")); }}});
    // Today moves on while the page stays open.
    _rentang->aturTeks(RiwayatPageState::teksRentang(_s->rentang()));
}

void RiwayatPage::_segarkanSaring()
{
    std::vector<Segmen<QString>::Opsi> periode;
    for (const RiwayatPageState::Periode& p : RiwayatPageState::daftarPeriode())
        periode.emplace_back(p.label, p.label);
    _periode->atur({.pilihan = periode, .nilai = _s->periode(), .saatUbah = [this](const QString& p) {
                        _s->aturPeriode(p);
                    }});
    std::vector<Pilih<QString>::Opsi> metode;
    for (const auto& [label, kode] : RiwayatPageState::daftarMetode())
        metode.emplace_back(label, label == QLatin1String("Semua") ? QStringLiteral("Semua metode") : label);
    // An accent border shows that a method filter is narrowing the list.
    const bool adaMetode = _s->metode() != QLatin1String("Semua");
    _metode->atur({.nilai = _s->metode(),
                   .pilihan = metode,
                   .saatUbah = [this](const QString& m) { _s->aturMetode(m); },
                   .tampilan = {.tinggi = 26,
                                .petunjuk = {},
                                .gaya = std::nullopt,
                                .warnaBingkai = adaMetode ? std::optional(kit::aksen()) : std::nullopt,
                                .lebarMenu = 0}});
    // Ends in _segarkanAtas because the range text and the tab counts depend on the filters just
    // changed.
    _segarkanAtas();
}
