/*
 * Builds the direct-purchase view around a BelanjaViewState that it creates and owns as its child.
 * The constructor builds the state, the header tabs, the toolbar with its filters, the list and
 * the two right-hand panels, and lays them out with _susun. Only then does it connect
 * daftarBerubah, run _segarkanAtas once and start the state, so the first loads find every widget
 * already built. The right side is a stack that formBerubah switches between the detail and the
 * form. Every daftarBerubah rebuilds the tabs, the tiles and the filters from the state.
 */
#include "screens/pembelian/belanja/belanja_view.h"

#include "screens/pembelian/belanja/belanja_view_state.h"
#include "screens/pembelian/belanja/daftar_belanja.h"
#include "screens/pembelian/belanja/form_belanja_state.h"
#include "screens/pembelian/belanja/panel_detail_belanja.h"
#include "screens/pembelian/belanja/panel_form_belanja.h"
#include "screens/shell/bar_tab.h"
#include "screens/shell/sesi.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/pilih.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QStackedWidget>

// _opsi is declared before _s, so it is already moved in when the state's options read tundaCari
// and pilihBerkas from it.
BelanjaView::BelanjaView(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent), _opsi(std::move(opsi)),
      _s(new BelanjaViewState({.dasar = ViewPembelianState::OpsiDasar::dari(
                                   Sesi::opsiHalamanDari(this, _opsi.tundaCari),
                                   dialog_pembelian::penanya(this), dialog_pembelian::penanyaBahaya(this)),
                               .pilihBerkas = _opsi.pilihBerkas},
                              this))
{
    // With no sakelar builder, the header has nothing on its left.
    _atas = new BarTab({.pad = {8, 4, 12, 4}, .kiri = _opsi.sakelar ? _opsi.sakelar() : nullptr});
    // Arrow keys in the search box go through gerakDariDaftar, which leaves an open form first,
    // just like moving in the list.
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariBelanja"),
                                 .lebarCari = 260,
                                 .petunjukCari = QStringLiteral("Cari kode / toko / pembeli…"),
                                 .saatCari = [this](const QString& t) { _s->daftar()->aturCari(t); },
                                 .gerak = [this](int d) { _s->gerakDariDaftar(d); },
                                 .tengah = _saring(),
                                 .labelBaru = QStringLiteral("+ Catat Belanja"),
                                 .namaBaru = QStringLiteral("tombolCatatBelanja"),
                                 .saatBaru = [this] { _bukaForm(); }});

    _daftar = new DaftarBelanja(_s);
    _detail = new PanelDetailBelanja(_s);
    // Cancel first passes through tinggalkanForm, so proofs not yet uploaded are asked about
    // before batalForm closes the form.
    _form = new PanelFormBelanja(
        _s->form(),
        {.batal = [this] { _s->tinggalkanForm([this] { _s->batalForm(); }); },
         .pilihBerkas = [this] { _s->tambahBuktiForm(); },
         .hapusLampiran = [this](qint64 id, LampiranBelanja l) { _s->hapusLampiran(id, l); }});
    // The right panel: the selected purchase, or the form while it is open.
    auto* kanan = new QStackedWidget;
    kanan->addWidget(_detail);
    kanan->addWidget(_form);
    // The cast gives both branches of the conditional the same type; the stack starts on the
    // detail, the first widget added.
    const auto tukar = [this, kanan] { kanan->setCurrentWidget(_s->formTerbuka() ? _form : static_cast<QWidget*>(_detail)); };
    connect(_s->form(), &FormBelanjaState::formBerubah, kanan, tukar);
    _susun(fokus, _pintasan(),
           {.atas = {_atas, alat},
            .daftar = _daftar,
            .detail = kanan,
            .lebarDetail = 440,
            .petunjuk = {"F2 Cari", "F4 Catat belanja", "Ctrl+S Simpan draf", "↑↓ Pilih",
                         "Posting: stok masuk & HPP rata-rata diperbarui otomatis"},
            .kilasan = _s->kilasan()});
    // Connected after the widgets exist and before mulai(), so the first load's signal already
    // refreshes the header.
    connect(_s, &BelanjaViewState::daftarBerubah, this, &BelanjaView::_segarkanAtas);
    _segarkanAtas();
    _s->mulai();
}

HalamanDaftar::Pintasan BelanjaView::_pintasan()
{
    // The list keys come from _kunciDaftar; F4 and Ctrl+S are added to them.
    Pintasan p = _kunciDaftar({.gerak = [this](int d) { _s->gerakDariDaftar(d); }});
    p.append({Qt::Key_F4, [this] { _bukaForm(); }});
    // Saves the open form; without one nothing.
    p.append({QKeyCombination(Qt::CTRL, Qt::Key_S), [this] { _s->form()->simpan(); }});
    return p;
}

void BelanjaView::_bukaForm()
{
    // No source is given, so a new, empty form opens once the current one has been left.
    _s->tinggalkanForm([this] { _s->bukaForm(); });
}

QWidget* BelanjaView::_saring()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 10);
    // Created with no options; _segarkanSaring fills both controls with the current values.
    _periode = new Segmen<QString>({});
    _periode->setObjectName(QStringLiteral("segmenPeriodeBelanja"));
    l->addWidget(_periode);
    _keperluan = new Pilih<QString>({});
    _keperluan->setFixedWidth(150);
    _keperluan->setObjectName(QStringLiteral("pilihKeperluan"));
    l->addWidget(_keperluan);
    _segarkanSaring();
    return w;
}

void BelanjaView::_segarkanSaring()
{
    std::vector<Segmen<QString>::Opsi> periode;
    for (const QString& p : BelanjaViewState::periodePilihan())
        periode.emplace_back(p, p);
    // Rebuilt on every refresh with the state's current period, so the highlighted segment follows
    // changes made elsewhere, such as from a tile.
    _periode->atur({.pilihan = periode, .nilai = _s->periode(), .saatUbah = [this](const QString& p) {
                        _s->aturPeriode(p);
                    }});
    // "" stands for every purpose.
    std::vector<Pilih<QString>::Opsi> keperluan{{QString(), QStringLiteral("Semua keperluan")}};
    for (const auto& [kode, label] : belanja::keperluan())
        keperluan.emplace_back(kode, label);
    // An unset purpose maps to "", which selects "Semua keperluan"; choosing it maps "" back to no
    // purpose.
    const QString kini = _s->keperluan().value_or(QString());
    // The accent border appears only while a purpose is chosen, marking the filter as active.
    _keperluan->atur(
        {.nilai = kini,
         .pilihan = keperluan,
         .saatUbah =
             [this](const QString& k) { _s->aturKeperluan(k.isEmpty() ? std::nullopt : std::optional(k)); },
         .tampilan = {.tinggi = 26,
                      .petunjuk = {},
                      .gaya = std::nullopt,
                      .warnaBingkai = kini.isEmpty() ? std::nullopt : std::optional(kit::aksen()),
                      .lebarMenu = 0}});
}

void BelanjaView::_segarkanAtas()
{
    // Counts come from the period-wide figures loaded by muatHitung, which ignore status and
    // purpose, so picking a tab doesn't change the numbers shown on the tabs.
    const KpiBelanja& k = _s->kpiPeriode();
    std::vector<BarTab::Tab> tab;
    for (const auto& [label, status] : BelanjaViewState::tabs()) {
        // No status gives the total, "draft" gives draf, and any other status gives diposting; for
        // example, the "Diposting" tab with "posted" shows k.diposting.
        const qint64 n = !status ? k.total : *status == QLatin1String("draft") ? k.draf : k.diposting;
        tab.push_back({.p = {.label = label,
                             .jumlah = format::angka(n),
                             .aktif = _s->status() == status,
                             .saatTekan = [this, status] { _s->aturStatus(status); }}});
    }
    _atas->aturTab(std::move(tab));
    // The posted tile's label names the period.
    _atas->aturUbin({{.label = QStringLiteral("Draf menunggu posting"),
                      .nilai = format::angka(k.draf),
                      .warna = kit::rgba(warna::peringatan),
                      .nama = QStringLiteral("statDrafMenunggu"),
                      .saatTekan = [this] { _s->aturStatus(QStringLiteral("draft")); }},
                     {.label = QStringLiteral("Diposting · ") + _s->periode(),
                      .nilai = format::rp(k.nilai),
                      .warna = kit::rgba(warna::teksInfo),
                      .nama = QStringLiteral("statDiposting")}});
    // The filters are rebuilt too, since the same signal follows a change of period or purpose.
    _segarkanSaring();
}
