#include "screens/pengeluaran/pengeluaran_page.h"

#include "screens/pengeluaran/daftar_pengeluaran.h"
#include "screens/pengeluaran/panel_detail_pengeluaran.h"
#include "screens/pengeluaran/panel_form_pengeluaran.h"
#include "screens/pengeluaran/pengeluaran_page_state.h"
#include "screens/uang_muka/kotak_pilih.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/chip.h"
#include "widgets/detail_atau_form.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/pilih.h"
#include "widgets/pita.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>

#include <algorithm>
#include <array>

namespace {

// The category filter's options: 0 for every category, then the service's.
std::vector<std::pair<qint64, QString>> opsiKategori(const PengeluaranPageState* s)
{
    std::vector<std::pair<qint64, QString>> p{{0, QStringLiteral("Semua kategori")}};
    for (const KategoriBiaya& k : s->kategori())
        p.emplace_back(k.id, k.nama);
    return p;
}

// The three figures: label, value, colour and name.
struct Stat {
    QString label;
    QString nilai;
    std::optional<QColor> warna;
    const char* nama;
};

std::array<Stat, 3> statDari(const PengeluaranPageState* s)
{
    return {Stat{QStringLiteral("Catatan"), QString::number(s->kpiCatatan()), std::nullopt, "statCatatan"},
            Stat{QStringLiteral("Total pengeluaran"), format::rp(s->kpiTotal()), kit::rgba(warna::galat),
                 "statTotalPengeluaran"},
            Stat{QStringLiteral("Rata-rata"), format::rp(s->kpiRataRata()), std::nullopt, "statRataRata"}};
}

Statistik* buatStat(const Stat& st)
{
    auto* w = Statistik::selebarIsi(st.label, st.nilai, st.warna);
    w->setObjectName(QString::fromLatin1(st.nama));
    return w;
}

std::optional<qint64> filterDari(qint64 id)
{
    return id == 0 ? std::nullopt : std::optional<qint64>(id);
}

} // namespace

PengeluaranPage::PengeluaranPage(FokusHalaman* fokus, QWidget* parent)
    : PengeluaranPage(fokus, Opsi{}, parent)
{}

PengeluaranPage::PengeluaranPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent),
      _s(new PengeluaranPageState({.tundaCari = opsi.tundaCari,
                                   .konfirmasiSaldo = [this](QString p) { return _konfirmasiSaldo(p); },
                                   .tanyaUlang = dialog_pembelian::penanyaBahaya(this),
                                   .cetak = std::move(opsi.cetak)},
                                  this))
{
    QWidget* periode = _barPeriode();
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariPengeluaran"),
                                 .lebarCari = 280,
                                 .petunjukCari = QStringLiteral("Cari keterangan…"),
                                 .saatCari = [this](const QString& t) { _s->daftar()->aturCari(t); },
                                 .gerak = [this](int d) { _s->gerak(d); },
                                 .tengah = _filterKategori(),
                                 .memuat = true,
                                 .labelBaru = QStringLiteral("+ Catat Pengeluaran"),
                                 .namaBaru = QStringLiteral("tombolCatatPengeluaran"),
                                 .saatBaru = [this] { _s->baru(); }});

    _daftar = new DaftarPengeluaran(_s);
    _detail = new PanelDetailPengeluaran(_s);
    _detail->setObjectName(QStringLiteral("panelDetailPengeluaran"));
    _form = new PanelFormPengeluaran(_s);
    _form->setObjectName(QStringLiteral("panelFormPengeluaran"));
    _kanan = new DetailAtauForm(_detail, _form);

    _susun(fokus, pintasan(),
           {.atas = {periode, alat},
            .daftar = _daftar,
            .detail = _kanan,
            .lebarDetail = 400,
            .petunjuk = {_petunjukKunci(), "↑↓ Pilih",
                         QStringLiteral("Tunai dari laci kas ikut mengurangi kas diharapkan shift")},
            .kilasan = _s->kilasan()});

    connect(_s, &PengeluaranPageState::daftarBerubah, this, &PengeluaranPage::_segarkanAtas);
    connect(_s, &PengeluaranPageState::keadaanBerubah, this, &PengeluaranPage::_segarkanAtas);
    connect(_s->daftar(), &DaftarBerhalaman::keadaanBerubah, this, &PengeluaranPage::_segarkanAtas);
    connect(_s, &PengeluaranPageState::formBerubah, this, &PengeluaranPage::_segarkanKanan);
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    _segarkanAtas();
    _segarkanKanan();
    _s->mulai();
}

PengeluaranPage::Pintasan PengeluaranPage::pintasan()
{
    return {
        {Qt::Key_F2, [this] { _cari->fokuskan(); }}, {Qt::Key_F4, [this] { _s->baru(); }},
        {Qt::Key_F5, [this] { _s->muat(true); }},    {Qt::CTRL | Qt::Key_S, [this] { _s->simpan(); }},
        {Qt::Key_Down, [this] { _s->gerak(1); }},    {Qt::Key_Up, [this] { _s->gerak(-1); }},
    };
}

QWidget* PengeluaranPage::_barPeriode()
{
    auto* w = new Pita(Qt::white, {.atas = std::nullopt, .bawah = kit::rgba(warna::abu120)});
    _tataPeriode = new QHBoxLayout(w);
    _tataPeriode->setContentsMargins(w->tepi({6, 4, 12, 4}));
    _tataPeriode->setSpacing(0);
    auto* tabs = new QWidget;
    auto* lt = tataKotak<QHBoxLayout>(tabs, {}, 0);
    for (const QString& label : pengeluaran::periode()) {
        auto* t = new TabHitung({.label = label});
        t->setObjectName(QStringLiteral("tab:") + label);
        lt->addWidget(t);
        _tabs << t;
    }
    // Tab reaches the periods; Left and Right step to the one beside (no
    // reload at either end). A click on a tab leaves the focus where it was.
    auto* bingkai = new BingkaiKunci(tabs, [this](int d) {
        const QStringList& periode = pengeluaran::periode();
        const int i = std::clamp(int(periode.indexOf(_s->periode())) + d, 0, int(periode.size()) - 1);
        if (periode[i] != _s->periode())
            _s->aturPeriode(periode[i]);
    });
    bingkai->setFocusPolicy(Qt::TabFocus);
    bingkai->setObjectName(QStringLiteral("bingkaiPeriode"));
    _tataPeriode->addWidget(bingkai);
    _tataPeriode->addStretch(1);
    for (const Stat& st : statDari(_s)) {
        if (!_stat.isEmpty())
            _tataPeriode->addSpacing(8);
        _stat << buatStat(st);
        _nilaiStat << st.nilai;
        _tataPeriode->addWidget(_stat.last());
    }
    return w;
}

QWidget* PengeluaranPage::_filterKategori()
{
    _kategori = new Pilih<qint64>({});
    _kategori->setObjectName(QStringLiteral("filterKategori"));
    _kategori->setFixedWidth(190);
    auto* bingkai = new BingkaiKunci(_kategori, [this](int d) {
        if (const auto id =
                BingkaiKunci::geser(opsiKategori(_s), std::optional<qint64>(_s->kategoriId().value_or(0)), d))
            if (filterDari(*id) != _s->kategoriId())
                _s->aturKategori(filterDari(*id));
    });
    bingkai->setObjectName(QStringLiteral("bingkaiFilterKategori"));
    return bingkai;
}

QWidget* PengeluaranPage::_petunjukKunci()
{
    // "F4 Catat pengeluaran" shows only while the user may record; hidden,
    // it leaves no gap.
    const kit::Gaya gaya = kit::t(10.5, 400, kit::rgba(warna::sekunder));
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 14);
    l->addWidget(ringkas::txLepas(QStringLiteral("F2 Cari"), gaya));
    l->addWidget(ringkas::txLepas(QStringLiteral("F5 Segarkan"), gaya));
    _petunjukBaru = ringkas::txLepas(QStringLiteral("F4 Catat pengeluaran"), gaya);
    l->addWidget(_petunjukBaru);
    return w;
}

void PengeluaranPage::_segarkanAtas()
{
    const QStringList& periode = pengeluaran::periode();
    for (int i = 0; i < _tabs.size(); ++i) {
        const bool aktif = _s->periode() == periode[i];
        TabHitung::Param p{.label = periode[i],
                           .jumlah = aktif ? QString::number(_s->kpiCatatan()) : QString(),
                           .aktif = aktif,
                           .saatTekan = [this, label = periode[i]] { _s->aturPeriode(label); }};
        if (p.label != _tabs[i]->param().label || p.jumlah != _tabs[i]->param().jumlah ||
            p.aktif != _tabs[i]->param().aktif || !_tabs[i]->adaAksi())
            _tabs[i]->atur(std::move(p));
    }
    // A figure's tile is made again only when its value changed.
    const std::array<Stat, 3> stat = statDari(_s);
    for (int i = 0; i < 3; ++i) {
        if (stat[size_t(i)].nilai == _nilaiStat[i])
            continue;
        gantiWidget(_tataPeriode, _stat[i], buatStat(stat[size_t(i)]));
        _nilaiStat[i] = stat[size_t(i)].nilai;
    }
    _kategori->atur({.nilai = _s->kategoriId().value_or(0),
                     .pilihan = opsiKategori(_s),
                     .saatUbah =
                         [this](const qint64& id) {
                             if (filterDari(id) != _s->kategoriId())
                                 _s->aturKategori(filterDari(id));
                         },
                     .tampilan = {.petunjuk = QStringLiteral("Semua kategori")}});
    if (_cari->teks() != _s->daftar()->teksCari())
        _cari->aturTeks(_s->daftar()->teksCari());
    _memuat->setVisible(_s->daftar()->memuat());
    pool_baris::tampilkan(_tombolBaru, QStringLiteral("tombolCatatPengeluaran"), _s->bisaBuat());
    pool_baris::tampilkan(_petunjukBaru, QStringLiteral("petunjukCatatPengeluaran"), _s->bisaBuat());
}

void PengeluaranPage::_segarkanKanan()
{
    _kanan->tampilkanForm(_s->form().has_value());
    if (_s->form())
        _form->fokusAwal();
}

QCoro::Task<bool> PengeluaranPage::_konfirmasiSaldo(QString pesan)
{
    auto tanya = dialog_pembelian::tampilkanKonfirmasi(
        this, std::move(pesan), QStringLiteral("Saldo akun kurang"), QStringLiteral("Tetap catat"));
    co_return co_await std::move(tanya);
}
