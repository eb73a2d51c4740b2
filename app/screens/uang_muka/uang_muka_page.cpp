#include "screens/uang_muka/uang_muka_page.h"

#include "screens/uang_muka/daftar_uang_muka.h"
#include "screens/uang_muka/panel_detail_dp.h"
#include "screens/uang_muka/panel_form_dp.h"
#include "screens/uang_muka/uang_muka_page_state.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/chip.h"
#include "widgets/detail_atau_form.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/pita.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>

#include <array>

namespace {

// The three figure tiles: label, amount, colour and name.
struct Tile {
    QString label;
    qint64 nilai;
    std::optional<QColor> warna;
    const char* nama;
};

std::array<Tile, 3> tileDari(const RingkasanDp& r)
{
    return {Tile{QStringLiteral("Uang muka dipegang"), r.totalDipegang, kit::rgba(warna::biru555),
                 "statDipegang"},
            Tile{QStringLiteral("Total diterima"), r.totalDiterima, std::nullopt, "statDiterima"},
            Tile{QStringLiteral("Total dikembalikan"), r.totalDikembalikan, kit::rgba(warna::abu605),
                 "statDikembalikan"}};
}

Statistik* buatTile(const Tile& t)
{
    auto* w = Statistik::selebarIsi(t.label, format::rp(t.nilai), t.warna);
    w->setObjectName(QString::fromLatin1(t.nama));
    return w;
}

} // namespace

UangMukaPage::UangMukaPage(FokusHalaman* fokus, QWidget* parent) : UangMukaPage(fokus, Opsi{}, parent)
{}

UangMukaPage::UangMukaPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent),
      _s(new UangMukaPageState(
          {.tundaCari = opsi.tundaCari, .tanyaUlang = dialog_pembelian::penanyaBahaya(this)}, this))
{
    _tab = _barTab();
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariUangMuka"),
                                 .lebarCari = 300,
                                 .petunjukCari = QStringLiteral("Cari kode / WO / plat / nama…"),
                                 .saatCari = [this](const QString& t) { _s->daftar()->aturCari(t); },
                                 .gerak = [this](int d) { _s->gerak(d); },
                                 .labelBaru = QStringLiteral("+ Terima Uang Muka"),
                                 .namaBaru = QStringLiteral("tombolTerimaDp"),
                                 .saatBaru = [this] { _s->baru(); }});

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

    connect(_s, &UangMukaPageState::daftarBerubah, this, &UangMukaPage::_segarkanAtas);
    connect(_s, &UangMukaPageState::keadaanBerubah, this, &UangMukaPage::_segarkanAtas);
    connect(_s, &UangMukaPageState::formBerubah, this, &UangMukaPage::_segarkanKanan);
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    _segarkanAtas();
    _segarkanKanan();
    _s->mulai();
}

UangMukaPage::Pintasan UangMukaPage::pintasan()
{
    return {
        {Qt::Key_F2, [this] { _cari->fokuskan(); }},
        {Qt::Key_F4, [this] { _s->baru(); }},
        {Qt::Key_Down, [this] { _s->gerak(1); }},
        {Qt::Key_Up, [this] { _s->gerak(-1); }},
    };
}

QWidget* UangMukaPage::_barTab()
{
    auto* w = new Pita(Qt::white, {.atas = std::nullopt, .bawah = kit::rgba(warna::abu120)});
    _tataTab = new QHBoxLayout(w);
    _tataTab->setContentsMargins(w->tepi({6, 4, 12, 4}));
    _tataTab->setSpacing(0);
    for (const auto& [label, status] : UangMukaPageState::tabs()) {
        auto* t = new TabHitung({.label = label});
        t->setObjectName(QStringLiteral("tab:") + label);
        _tataTab->addWidget(t);
        _tabs << t;
    }
    _tataTab->addStretch(1);
    for (const Tile& t : tileDari(_s->ringkasan())) {
        if (!_tile.isEmpty())
            _tataTab->addSpacing(8);
        _tile << buatTile(t);
        _nilaiTile << format::rp(t.nilai);
        _tataTab->addWidget(_tile.last());
    }
    return w;
}

QWidget* UangMukaPage::_petunjukKunci()
{
    // "F4 Terima uang muka" shows only while the service allows receiving;
    // hidden, it leaves no gap.
    const kit::Gaya gaya = kit::t(10.5, 400, kit::rgba(warna::sekunder));
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 14);
    l->addWidget(ringkas::txLepas(QStringLiteral("F2 Cari"), gaya));
    _petunjukTerima = ringkas::txLepas(QStringLiteral("F4 Terima uang muka"), gaya);
    l->addWidget(_petunjukTerima);
    return w;
}

void UangMukaPage::_segarkanAtas()
{
    const RingkasanDp& r = _s->ringkasan();
    for (int i = 0; i < _tabs.size(); ++i) {
        const auto& [label, status] = UangMukaPageState::tabs().at(i);
        TabHitung::Param p{.label = label,
                           .jumlah =
                               status == StatusDp::dipegang ? format::angka(r.jumlahDipegang) : QString(),
                           .aktif = _s->status() == status,
                           .saatTekan = [this, status = status] { _s->aturTab(status); }};
        if (p.label != _tabs[i]->param().label || p.jumlah != _tabs[i]->param().jumlah ||
            p.aktif != _tabs[i]->param().aktif || !_tabs[i]->adaAksi())
            _tabs[i]->atur(std::move(p));
    }
    const std::array<Tile, 3> tile = tileDari(r);
    for (int i = 0; i < 3; ++i) {
        const QString nilai = format::rp(tile[size_t(i)].nilai);
        if (nilai == _nilaiTile[i])
            continue;
        gantiWidget(_tataTab, _tile[i], buatTile(tile[size_t(i)]));
        _nilaiTile[i] = nilai;
    }
    pool_baris::tampilkan(_tombolBaru, QStringLiteral("tombolTerimaDp"), _s->bisaTerima());
    pool_baris::tampilkan(_petunjukTerima, QStringLiteral("petunjukTerimaDp"), _s->bisaTerima());
}

void UangMukaPage::_segarkanKanan()
{
    _kanan->tampilkanForm(_s->form().has_value());
    if (_s->form())
        _form->fokusAwal();
}
