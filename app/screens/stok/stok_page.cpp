/*
 * Builds the stock page with Sparepart, Jasa and Paket tabs around a `StokPageState` that holds
 * the mode, lists, filters and figures. The page stacks one list and one detail panel per mode,
 * plus a toolbar whose middle part (category chips, segment) and button row are rebuilt per mode.
 * The state's mode, summary and reference signals all run `_segarkan`. It switches the visible
 * list and panel only when the mode changed, and rebuilds the toolbar pieces only when their
 * fingerprint changed. Dialogs reach the state as callbacks that open them over this page.
 */
#include "screens/stok/stok_page.h"

#include "screens/label/dialog_cetak_label.h"
#include "screens/shell/bar_tab.h"
#include "screens/shell/sesi.h"
#include "screens/stok/daftar_stok.h"
#include "screens/stok/dialog_harga_cabang.h"
#include "screens/stok/dialog_paket.h"
#include "screens/stok/dialog_tarif_paket.h"
#include "screens/stok/panel_detail_jasa.h"
#include "screens/stok/panel_detail_paket.h"
#include "screens/stok/panel_detail_part.h"
#include "screens/stok/stok_page_state.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/chip.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/lencana.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/segmen.h"
#include "widgets/tata_alir.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// The state receives each dialog as a callback bound to `page`, so it opens the branch-price,
// package, tariff and confirmation dialogs without building widgets itself.
StokPageState::Opsi opsiStateStokPage(QWidget* page, const StokPage::Opsi& o)
{
    StokPageState::Opsi s{Sesi::opsiHalamanDari(page, o.tundaCari)};
    s.tundaYakin = o.tundaYakin;
    s.aturCabang = [page](RekamanDialogStok rekaman, bool untukPart) {
        return dialog_harga_cabang::tampilkanDialogHargaCabang(page, std::move(rekaman), untukPart);
    };
    // `o` is captured by value, so the package dialog still gets the search delay after the
    // options object is gone.
    s.editPaket = [page, o](std::optional<PaketRuvo> paket, PelaksanaAksi* pelaksana) {
        return dialog_paket::tampilkanDialogPaket(page, std::move(paket), o.tundaCari, pelaksana);
    };
    s.tarifPaket = [page](RekamanDialogStok rekaman) {
        return dialog_tarif_paket::tampilkanDialogTarifPaket(page, std::move(rekaman));
    };
    s.tanya = dialog_pembelian::penanyaBahaya(page);
    return s;
}

// Any mode other than Jasa or Paket, Sparepart included, gets the parts hint.
QString petunjukCari(const QString& mode)
{
    if (mode == StokPageState::modeJasa)
        return QStringLiteral("Cari kode / nama jasa…");
    if (mode == StokPageState::modePaket)
        return QStringLiteral("Cari kode / nama paket…");
    return QStringLiteral("Cari kode / nama / merek…");
}

QString labelBaru(const QString& mode)
{
    if (mode == StokPageState::modeJasa)
        return QStringLiteral("+ Jasa Baru");
    if (mode == StokPageState::modePaket)
        return QStringLiteral("+ Paket Baru");
    return QStringLiteral("+ Barang Baru");
}

} // namespace

StokPage::StokPage(FokusHalaman* fokus, QWidget* parent) : StokPage(fokus, Opsi{}, parent)
{}

// The state is created in the initializer list because the toolbar callbacks, lists and panels
// built in the body all use `_s`.
StokPage::StokPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent), _s(new StokPageState(opsiStateStokPage(this, opsi), this))
{
    _tab = new BarTab;
    _wadahTengah = new QWidget;
    auto* lTengah = new QVBoxLayout(_wadahTengah);
    lTengah->setContentsMargins(0, 0, 0, 0);
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariStok"),
                                 .lebarCari = 280,
                                 .petunjukCari = petunjukCari(_s->mode()),
                                 .saatCari = [this](const QString& t) { _s->aturCari(t); },
                                 .gerak = [this](int d) { _s->gerak(d); },
                                 .tengah = _wadahTengah,
                                 .tengahLebar = true,
                                 .memuat = true,
                                 .labelBaru = labelBaru(_s->mode()),
                                 .namaBaru = QStringLiteral("tombolStokBaru"),
                                 .saatBaru = [this] { _tambahBaru(); }});
    _wadahTombol = new QWidget;
    auto* lTombol = new QVBoxLayout(_wadahTombol);
    lTombol->setContentsMargins(0, 0, 0, 0);
    // The button container goes right after the middle container. `_segarkan` can then swap either
    // one's content without reordering the toolbar row.
    _barisAlat->insertWidget(_barisAlat->indexOf(_wadahTengah) + 1, _wadahTombol);

    _part = DaftarStok::part(_s);
    _jasa = DaftarStok::jasa(_s);
    _paket = DaftarStok::paket(_s);
    _tumpuk = new QStackedWidget;
    // The lists are added in the order Sparepart, Jasa, Paket; `_segarkan` selects them by widget
    // through `daftar`, not by index.
    for (QWidget* d :
         {static_cast<QWidget*>(_part), static_cast<QWidget*>(_jasa), static_cast<QWidget*>(_paket)})
        _tumpuk->addWidget(d);

    _susun(fokus, pintasan(),
           {.atas = {_tab, alat},
            .daftar = _tumpuk,
            .detail = _panelDetail(),
            .lebarDetail = 370,
            .petunjuk = {"F2 Cari", "F4 Tambah", "↑↓ Pilih", "Ctrl+S Simpan",
                         "F6 Ganti tab Sparepart/Jasa/Paket"},
            .kilasan = _s->kilasan()});

    // All three signals lead to the same refresh, which checks for itself what actually changed.
    for (auto sinyal :
         {&StokPageState::modeBerubah, &StokPageState::ringkasanBerubah, &StokPageState::referensiBerubah})
        connect(_s, sinyal, this, &StokPage::_segarkan);
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    // Paints the current mode once before the state starts loading, so the first view is not empty
    // of tabs and chips.
    _segarkan();
    _s->mulai();
}

// Any mode other than Jasa or Paket falls back to the parts list.
DaftarStok* StokPage::daftar(const QString& mode) const
{
    if (mode == StokPageState::modeJasa)
        return _jasa;
    return mode == StokPageState::modePaket ? _paket : _part;
}

// Extends the shared list keys with F4 (new record), F6 (next tab) and Ctrl+S (save through the
// state).
StokPage::Pintasan StokPage::pintasan()
{
    Pintasan p = _kunciDaftar(
        {.gerak = [this](int d) { _s->gerak(d); }, .geserHalaman = [this](int d) { _s->geserHalaman(d); }});
    p.append({Qt::Key_F4, [this] { _tambahBaru(); }});
    p.append({Qt::Key_F6, [this] { _s->modeBerikut(); }});
    p.append({Qt::CTRL | Qt::Key_S, [this] { _s->simpan(); }});
    return p;
}

// The state may decline to start a new record, so focus moves only once `baru()` confirms one is
// open. Packages get no focus call here.
void StokPage::_tambahBaru()
{
    _s->tambahBaru();
    if (!_s->baru())
        return;
    if (_s->mode() == StokPageState::modePart)
        _detailPart->fokusNama();
    else if (_s->mode() == StokPageState::modeJasa)
        _detailJasa->fokusNama();
}

void StokPage::_segarkanTab()
{
    const QString mode = _s->mode();
    // Each entry holds the tab's label, the mode code it selects and that list's total.
    const std::vector<std::tuple<QString, QString, qint64>> tabs{
        {QStringLiteral("Sparepart"), StokPageState::modePart, _s->daftarPart()->total()},
        {QStringLiteral("Jasa"), StokPageState::modeJasa, _s->daftarJasa()->total()},
        {QStringLiteral("Produk Paket"), StokPageState::modePaket, _s->daftarPaket()->total()}};
    std::vector<BarTab::Tab> tab;
    for (const auto& [label, kode, total] : tabs) {
        // For example, on the Jasa tab with zero parts and zero services, Sparepart shows no count
        // while Jasa shows "0".
        const bool aktif = kode == mode;
        // A count of 0 shows only on the current tab.
        tab.push_back({.p = {.label = label,
                             .jumlah = total == 0 && !aktif ? QString() : format::angka(total),
                             .aktif = aktif,
                             .saatTekan = [this, k = kode] { _s->aturMode(k); }},
                       .nama = QStringLiteral("tab:") + kode});
    }
    _tab->aturTab(std::move(tab));
    // Formats the integer at KPI key `k` of the given JSON.
    const auto kpi = [](const Json& j, const char* k) { return format::angka(angkaKpi(j, k)); };
    // The parts tab shows four tiles. Only "Stok kritis" reacts to a click, switching the list to
    // the critical segment.
    if (mode == StokPageState::modePart) {
        const Json& j = _s->kpiPart();
        _tab->aturUbin({{.label = QStringLiteral("Total SKU aktif"),
                         .nilai = kpi(j, "active"),
                         .nama = QStringLiteral("statSkuAktif")},
                        {.label = QStringLiteral("Nilai stok (HPP)"),
                         .nilai = format::rp(angkaKpi(j, "value")),
                         .nama = QStringLiteral("statNilaiStok")},
                        {.label = QStringLiteral("Stok kritis"),
                         .nilai = kpi(j, "critical"),
                         .warna = kit::rgba(warna::peringatan),
                         .nama = QStringLiteral("statKritis"),
                         .saatTekan = [this] { _s->aturSegmen(StokPageState::segmenKritis); }},
                        {.label = QStringLiteral("Stok habis"),
                         .nilai = kpi(j, "empty"),
                         .warna = kit::rgba(warna::galat),
                         .nama = QStringLiteral("statHabis")}});
    } else if (mode == StokPageState::modeJasa) {
        // Services have no KPI object here; their single tile reuses the list total.
        _tab->aturUbin({{.label = QStringLiteral("Jasa terdaftar"),
                         .nilai = format::angka(_s->daftarJasa()->total()),
                         .nama = QStringLiteral("statJasa")}});
    } else {
        // Every mode other than Sparepart and Jasa shows the package KPIs.
        const Json& j = _s->kpiPaket();
        _tab->aturUbin({{.label = QStringLiteral("Paket aktif"),
                         .nilai = kpi(j, "active"),
                         .nama = QStringLiteral("statPaketAktif")},
                        {.label = QStringLiteral("Paket nonaktif"),
                         .nilai = kpi(j, "inactive"),
                         .nama = QStringLiteral("statPaketNonaktif")}});
    }
}

// Builds the middle of the toolbar from scratch on each call: category chips on the Sparepart and
// Jasa tabs, plus the All/Critical segment on Sparepart only.
QWidget* StokPage::_alatTengah()
{
    auto* w = new QWidget;
    auto* l = new TataAlir(6, 6, w);
    l->setContentsMargins(0, 0, 0, 0);
    const QString mode = _s->mode();
    if (mode != StokPageState::modePaket) {
        // "Semua" is the selected chip exactly when no category is set.
        auto* semua = new ChipSaring(QStringLiteral("Semua"), !_s->kategoriId(),
                                     [this] { _s->aturKategori(std::nullopt); });
        semua->setObjectName(QStringLiteral("chip:semua"));
        l->addWidget(semua);
        for (const RefRuvo& k : _s->kategoriKini()) {
            const qint64 id = k.id;
            auto* c = new ChipSaring(k.nama, _s->kategoriId() == id, [this, id] { _s->aturKategori(id); });
            c->setObjectName(QStringLiteral("chip:%1").arg(id));
            l->addWidget(c);
        }
    }
    if (mode == StokPageState::modePart) {
        // Each option uses its mode string as both value and label.
        auto* seg = new Segmen<QString>(
            {.pilihan = {{StokPageState::segmenSemua, StokPageState::segmenSemua},
                         {StokPageState::segmenKritis, StokPageState::segmenKritis}},
             .nilai = _s->segmen(),
             .saatUbah = [this](const QString& s) { _s->aturSegmen(s); },
             .tampilan = {},
             // "Kritis" carries an amber dot.
             .pembangun =
                 [](const QString& nilai, const QString& label, bool dipilih) {
                     return labelSegmenTitik(label, dipilih,
                                             nilai == StokPageState::segmenKritis
                                                 ? std::optional(kit::rgba(warna::titikMenunggu))
                                                 : std::nullopt);
                 }});
        seg->setObjectName(QStringLiteral("segmenStok"));
        l->addWidget(seg);
    }
    return w;
}

// Buttons appear only on the Sparepart tab, and "Cetak Label" only when the state allows labels.
QWidget* StokPage::_alatTombol()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 6);
    if (_s->mode() == StokPageState::modePart) {
        auto* terima = new Tbl({.label = QStringLiteral("Penerimaan Supplier"),
                                .saatTekan = [this] { _s->bukaPembelian(); },
                                .gaya = GayaTombol::garis,
                                .tinggi = 26});
        terima->setObjectName(QStringLiteral("tombolPenerimaan"));
        l->addWidget(terima);
        if (_s->bolehLabel()) {
            const auto cetak = [this] { _cetakLabel(); };
            auto* label = new Tbl({.label = QStringLiteral("Cetak Label"),
                                   .saatTekan = cetak,
                                   .gaya = GayaTombol::garis,
                                   .tinggi = 26});
            label->setObjectName(QStringLiteral("tombolCetakLabel"));
            // Within reach of Tab from the search field.
            l->addWidget(new KendaliFokus(label, {.tekan = cetak}));
        }
    }
    return w;
}

// `diri` tracks the page across the await, so a page destroyed while the dialog is open is never
// touched afterwards.
QCoro::Task<void> StokPage::_cetakLabel()
{
    QPointer<StokPage> diri(this);
    const std::optional<QString> pesan =
        co_await dialog_cetak_label::tampilkanDialogCetakLabel(this, _s->partUntukLabel());
    // A missing or empty message flashes nothing.
    if (diri && pesan && !pesan->isEmpty())
        _s->kilasan()->kilas(*pesan);
}

QWidget* StokPage::_panelDetail()
{
    _tumpukDetail = new QStackedWidget;
    _detailPart = new PanelDetailPart(_s);
    _tumpukDetail->addWidget(_detailPart);
    _detailJasa = new PanelDetailJasa(_s);
    _tumpukDetail->addWidget(_detailJasa);
    _detailPaket = new PanelDetailPaket(_s);
    _tumpukDetail->addWidget(_detailPaket);
    return _tumpukDetail;
}

void StokPage::_segarkan()
{
    const QString mode = _s->mode();
    // The mode block runs only on a real tab change. It switches the list and panel, clears the
    // search field, and relabels the hint and the new-record button.
    if (mode != _modeTampil) {
        _modeTampil = mode;
        _tumpuk->setCurrentWidget(daftar(mode));
        _tumpukDetail->setCurrentWidget(mode == StokPageState::modePart   ? static_cast<QWidget*>(_detailPart)
                                        : mode == StokPageState::modeJasa ? static_cast<QWidget*>(_detailJasa)
                                                                          : static_cast<QWidget*>(_detailPaket));
        _cari->aturTeks(QString());
        _cari->aturPetunjuk(petunjukCari(mode));
        Tbl::Param p = _tombolBaru->param();
        p.label = labelBaru(mode);
        _tombolBaru->aturBilaBerubah(std::move(p));
    }
    // These two follow the state on every refresh, not only on a tab change.
    _tombolBaru->setVisible(_s->bolehTambah());
    _memuat->setVisible(_s->daftarKini()->memuat());

    // Joins the given parts with "|" into one comparison string.
    const auto sidik = [](std::initializer_list<QString> bagian) {
        return QStringList(bagian).join(QLatin1Char('|'));
    };
    _segarkanTab();
    QStringList kategori;
    for (const RefRuvo& k : _s->kategoriKini())
        kategori << QString::number(k.id) + QLatin1Char('=') + k.nama;
    // For example, mode `m`, categories 3 "Oli" and 5 "Busi", category 5 selected, segment `s` and
    // labels allowed give "m|3=Oli,5=Busi|5|s|1".
    const QString tengah =
        sidik({mode, kategori.join(QLatin1Char(',')),
               _s->kategoriId() ? QString::number(*_s->kategoriId()) : QString(), _s->segmen(),
               _s->bolehLabel() ? QStringLiteral("1") : QStringLiteral("0")});
    // A refresh that changes only counts, figures or loading leaves the chips and buttons in
    // place. They are recreated only when something they are built from differs.
    if (tengah != _sidikTengah) {
        _sidikTengah = tengah;
        gantiWidget<QWidget>(_wadahTengah->layout(), _tengah, _alatTengah());
        // The button row is rebuilt together with the middle, because the mode and the label
        // permission that decide its buttons are both in the fingerprint.
        gantiWidget<QWidget>(_wadahTombol->layout(), _tombol, _alatTombol());
        // Without buttons (services, packages) the row keeps no gap for them.
        _wadahTombol->setVisible(mode == StokPageState::modePart);
    }
}
