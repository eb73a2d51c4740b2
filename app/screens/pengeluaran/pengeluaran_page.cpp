/*
 * Builds the expenses page around one PengeluaranPageState and forwards every key, click and
 * filter step to that state's methods. The constructor makes the state with the session's page
 * options, a balance confirm dialog, a re-ask prompt and the optional printer. It then builds the
 * period bar, the tool row with the category filter, the list, and the detail and form panels, and
 * lays them out. State signals drive two refreshes: _segarkanAtas redraws tabs, figures, filter,
 * search text, the loading mark and the new-expense button and hint, and _segarkanKanan switches
 * the right side between detail and form.
 */
#include "screens/pengeluaran/pengeluaran_page.h"

#include "screens/pengeluaran/daftar_pengeluaran.h"
#include "screens/pengeluaran/panel_detail_pengeluaran.h"
#include "screens/pengeluaran/panel_form_pengeluaran.h"
#include "screens/pengeluaran/pengeluaran_page_state.h"
#include "screens/shell/bar_tab.h"
#include "screens/shell/sesi.h"
#include "screens/uang_muka/kotak_pilih.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/detail_atau_form.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/pilih.h"
#include "widgets/pool_baris.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>

#include <algorithm>

namespace {

// The category filter's options: 0 for every category, then the service's.
std::vector<std::pair<qint64, QString>> opsiKategori(const PengeluaranPageState* s)
{
    // The 0 entry comes first, so arrow steps from "every category" reach the service's first
    // category. The list is rebuilt from s->kategori() on each call, so it follows the latest
    // loaded categories.
    std::vector<std::pair<qint64, QString>> p{{0, QStringLiteral("Semua kategori")}};
    for (const KategoriBiaya& k : s->kategori())
        p.emplace_back(k.id, k.nama);
    return p;
}

// The three figures.
std::vector<BarTab::Ubin> statDari(const PengeluaranPageState* s)
{
    // Rebuilt on each top refresh from the state's latest figures. Only the total carries its own
    // colour, the error colour.
    return {{.label = QStringLiteral("Catatan"),
             .nilai = format::angka(s->kpiCatatan()),
             .nama = QStringLiteral("statCatatan")},
            {.label = QStringLiteral("Total pengeluaran"),
             .nilai = format::rp(s->kpiTotal()),
             .warna = kit::rgba(warna::galat),
             .nama = QStringLiteral("statTotalPengeluaran")},
            {.label = QStringLiteral("Rata-rata"),
             .nilai = format::rp(s->kpiRataRata()),
             .nama = QStringLiteral("statRataRata")}};
}

// Turns a filter option back into the state's form: 0, the "every category" entry, becomes no
// filter. For example 0 gives nullopt and 7 gives 7.
std::optional<qint64> filterDari(qint64 id)
{
    return id == 0 ? std::nullopt : std::optional<qint64>(id);
}

} // namespace

// Uses the default Opsi: a 300 ms search delay and no printer, so vouchers go to the print
// service.
PengeluaranPage::PengeluaranPage(FokusHalaman* fokus, QWidget* parent)
    : PengeluaranPage(fokus, Opsi{}, parent)
{}

PengeluaranPage::PengeluaranPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent),
      _s(new PengeluaranPageState(
          [&] {
              // The options are built by an immediately invoked lambda inside the member
              // initialiser, so the state exists before any widget that takes it. Capturing opsi
              // by reference is fine because the lambda runs at once.
              PengeluaranPageState::Opsi s{Sesi::opsiHalamanDari(this, opsi.tundaCari)};
              s.konfirmasiSaldo = [this](QString p) { return _konfirmasiSaldo(p); };
              s.tanyaUlang = dialog_pembelian::penanyaBahaya(this);
              // opsi is a by-value parameter, so moving its printer out leaves the caller's
              // options untouched.
              s.cetak = std::move(opsi.cetak);
              return s;
          }(),
          this))
{
    // Built first because _segarkanAtas, called at the end of the constructor, writes into it.
    _periode = _barPeriode();
    // _filterKategori runs inside this initialiser, so _kategori is set before the first top
    // refresh reads it.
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

    // The hint row holds the key hints widget, the list-move hint and the note that cash from the
    // cash drawer also lowers the shift's expected cash. The detail column is 400 px wide.
    _susun(fokus, pintasan(),
           {.atas = {_periode, alat},
            .daftar = _daftar,
            .detail = _kanan,
            .lebarDetail = 400,
            .petunjuk = {_petunjukKunci(), "↑↓ Pilih",
                         QStringLiteral("Tunai dari laci kas ikut mengurangi kas diharapkan shift")},
            .kilasan = _s->kilasan()});

    // Three sources redraw the top: a new page of rows, a changed filter or flag, and the paged
    // list's own state, such as loading.
    connect(_s, &PengeluaranPageState::daftarBerubah, this, &PengeluaranPage::_segarkanAtas);
    connect(_s, &PengeluaranPageState::keadaanBerubah, this, &PengeluaranPage::_segarkanAtas);
    connect(_s->daftar(), &DaftarBerhalaman::keadaanBerubah, this, &PengeluaranPage::_segarkanAtas);
    // A form opening or closing only switches the right-hand side.
    connect(_s, &PengeluaranPageState::formBerubah, this, &PengeluaranPage::_segarkanKanan);
    // Each time the page shows, the state reloads quietly, and also reloads its balances when a
    // form is open.
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    // Both sides are drawn from the state's defaults before mulai starts the first load.
    _segarkanAtas();
    _segarkanKanan();
    _s->mulai();
}

PengeluaranPage::Pintasan PengeluaranPage::pintasan()
{
    // F5 reloads with diam set to true. F4 and Ctrl+S go to the state, which checks permission and
    // missing fields itself.
    Pintasan p =
        _kunciDaftar({.gerak = [this](int d) { _s->gerak(d); }, .muatUlang = [this] { _s->muat(true); }});
    p.append({Qt::Key_F4, [this] { _s->baru(); }});
    p.append({Qt::CTRL | Qt::Key_S, [this] { _s->simpan(); }});
    return p;
}

BarTab* PengeluaranPage::_barPeriode()
{
    // Tab reaches the periods; Left and Right step to the one beside (no
    // reload at either end). A click on a tab leaves the focus where it was.
    const auto bingkai = [this](QWidget* tabs) {
        // d is the step. For example, with periods [A, B, C] and B current, d=+1 gives index 2,
        // which is C. At C, +1 clamps back to 2, which is equal to the current period, so nothing
        // reloads. A period not in the list has indexOf -1, so +1 lands on the first period.
        auto* b = new BingkaiKunci(tabs, [this](int d) {
            const QStringList& periode = pengeluaran::periode();
            const int i = std::clamp(int(periode.indexOf(_s->periode())) + d, 0, int(periode.size()) - 1);
            if (periode[i] != _s->periode())
                _s->aturPeriode(periode[i]);
        });
        b->setFocusPolicy(Qt::TabFocus);
        b->setObjectName(QStringLiteral("bingkaiPeriode"));
        return b;
    };
    return new BarTab({.bungkusTab = bingkai});
}

QWidget* PengeluaranPage::_filterKategori()
{
    // Created without options. Its options and value are set on every top refresh.
    _kategori = new Pilih<qint64>({});
    _kategori->setObjectName(QStringLiteral("filterKategori"));
    _kategori->setFixedWidth(190);
    // Steps from the current filter, with no filter counted as 0. Only a different filter reaches
    // the state, so a step that stays put does not reload.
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
    // Kept in a member so that each top refresh can show or hide it.
    _petunjukBaru = ringkas::txLepas(QStringLiteral("F4 Catat pengeluaran"), gaya);
    l->addWidget(_petunjukBaru);
    return w;
}

void PengeluaranPage::_segarkanAtas()
{
    // All tabs are rebuilt on each refresh. Only the active tab shows the record count. Each click
    // handler captures its own label by value.
    std::vector<BarTab::Tab> tab;
    for (const QString& label : pengeluaran::periode()) {
        const bool aktif = _s->periode() == label;
        tab.push_back({.p = {.label = label,
                             .jumlah = aktif ? format::angka(_s->kpiCatatan()) : QString(),
                             .aktif = aktif,
                             .saatTekan = [this, label] { _s->aturPeriode(label); }}});
    }
    _periode->aturTab(std::move(tab));
    _periode->aturUbin(statDari(_s));
    // Only a value different from the state's reaches aturKategori, so setting the same filter
    // again does not start a reload.
    _kategori->atur({.nilai = _s->kategoriId().value_or(0),
                     .pilihan = opsiKategori(_s),
                     .saatUbah =
                         [this](const qint64& id) {
                             if (filterDari(id) != _s->kategoriId())
                                 _s->aturKategori(filterDari(id));
                         },
                     .tampilan = {.petunjuk = QStringLiteral("Semua kategori")}});
    // The box is written only when its text differs from the state's, for example after a save
    // clears the search. Matching text, such as the user's own typing, is left alone.
    if (_cari->teks() != _s->daftar()->teksCari())
        _cari->aturTeks(_s->daftar()->teksCari());
    _memuat->setVisible(_s->daftar()->memuat());
    // The button and the F4 hint both follow bisaBuat from the last load's figures.
    pool_baris::tampilkan(_tombolBaru, QStringLiteral("tombolCatatPengeluaran"), _s->bisaBuat());
    pool_baris::tampilkan(_petunjukBaru, QStringLiteral("petunjukCatatPengeluaran"), _s->bisaBuat());
}

void PengeluaranPage::_segarkanKanan()
{
    // fokusAwal runs on every formBerubah while a form is open, so each newly opened form gets the
    // focus.
    _kanan->tampilkanForm(_s->form().has_value());
    if (_s->form())
        _form->fokusAwal();
}

// Shows the dialog titled "Saldo akun kurang" with the button "Tetap catat". Its answer is what
// the state's konfirmasiSaldo returns to the save's low-balance step.
QCoro::Task<bool> PengeluaranPage::_konfirmasiSaldo(QString pesan)
{
    auto tanya = dialog_pembelian::tampilkanKonfirmasi(
        this, std::move(pesan), QStringLiteral("Saldo akun kurang"), QStringLiteral("Tetap catat"));
    co_return co_await std::move(tanya);
}
