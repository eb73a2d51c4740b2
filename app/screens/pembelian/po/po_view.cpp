/*
 * Assembles the purchase-order view around a PoViewState wired to this page's pickers and dialogs.
 * The view has a tab bar with status tabs and indicator tiles, a search toolbar with the
 * suggestion and new-order buttons, and a right-hand stack that swaps the selected order's detail
 * for the form. The view only draws and forwards: daftarBerubah redraws the tabs and tiles,
 * formBerubah swaps the right-hand panel, and buttons and keys call into the state. The correction
 * dialogs send through a sender that holds the state by QPointer.
 */
#include "screens/pembelian/po/po_view.h"

#include "screens/pembelian/po/daftar_po.h"
#include "screens/pembelian/po/dialog_diskon_po.h"
#include "screens/pembelian/po/dialog_kembalikan_po.h"
#include "screens/pembelian/po/panel_detail_po.h"
#include "screens/pembelian/po/panel_form_po.h"
#include "screens/pembelian/po/pemilih_po.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/shell/bar_tab.h"
#include "screens/shell/sesi.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/lencana.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QStackedWidget>

// _opsi is declared before _s, so it is already set when the state is built from _opsi.tundaCari.
// The lambdas capture this, so the pickers and dialogs open over this view.
PoView::PoView(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent), _opsi(std::move(opsi)),
      _s(new PoViewState(
          {.dasar = ViewPembelianState::OpsiDasar::dari(Sesi::opsiHalamanDari(this, _opsi.tundaCari),
                                                        dialog_pembelian::penanya(this),
                                                        dialog_pembelian::penanyaBahaya(this)),
           .pilihPemasok = [this] { return pemilih_po::pilihPemasok(this); },
           .tambahBarang =
               [this](auto sudah, auto pilih) {
                   return pemilih_po::tambahBarang(this, std::move(sudah), std::move(pilih));
               },
           .dialogDiskon =
               [this](DetailPo d) {
                   return dialog_diskon_po::tampilkanDialogDiskonPo(this, d, _kirimKoreksi());
               },
           .dialogKembalikan =
               [this](DetailPo d) {
                   return dialog_kembalikan_po::tampilkanDialogKembalikanPo(this, d, _kirimKoreksi());
               }},
          this))
{
    // Without a sakelar builder the bar has no left widget.
    _atas = new BarTab({.pad = {8, 4, 12, 4}, .kiri = _opsi.sakelar ? _opsi.sakelar() : nullptr});
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariPo"),
                                 .lebarCari = 300,
                                 .petunjukCari = QStringLiteral("Cari no. PO / supplier…"),
                                 .saatCari = [this](const QString& t) { _s->daftar()->aturCari(t); },
                                 .gerak = [this](int d) { _s->gerak(d); },
                                 .labelBaru = QStringLiteral("+ PO Baru"),
                                 .namaBaru = QStringLiteral("tombolPoBaru"),
                                 .saatBaru = [this] { _poBaru(); }});
    auto* saran = new Tbl({.label = QStringLiteral("Saran PO dari stok menipis"),
                           .saatTekan = [this] { _s->saran(); },
                           .tinggi = 28,
                           .ikon = new Titik(kit::rgba(warna::titikMenunggu), 6)});
    saran->setObjectName(QStringLiteral("tombolSaranPo"));
    // The suggestion button goes just before the new-order button in the row that _bangunAlat
    // filled.
    _barisAlat->insertWidget(_barisAlat->indexOf(_tombolBaru), saran);

    _daftar = new DaftarPo(_s);
    _detail = new PanelDetailPo(_s);
    _form = new PanelFormPo(_s);
    // The detail panel is added first, so it shows until a form opens.
    _kanan = new QStackedWidget;
    _kanan->addWidget(_detail);
    _kanan->addWidget(_form);
    _susun(fokus, _pintasan(),
           {.atas = {_atas, alat},
            .daftar = _daftar,
            .detail = _kanan,
            .lebarDetail = 420,
            .petunjuk = {"F2 Cari", "F4 PO baru", "↑↓ Pilih", "F6 Ganti tab status",
                         "Stok bertambah otomatis saat barang diterima"},
            .kilasan = _s->kilasan()});
    // Connected before the first redraw and before mulai(), so the first load's signals already
    // reach the view.
    connect(_s, &PoViewState::daftarBerubah, this, &PoView::_segarkanAtas);
    connect(_s, &PoViewState::formBerubah, this, &PoView::_segarkanKanan);
    _segarkanAtas();
    _s->mulai();
}

HalamanDaftar::Pintasan PoView::_pintasan()
{
    // The list's own keys, plus F4 for a new order and F6 for the next status tab.
    Pintasan p = _kunciDaftar({.gerak = [this](int d) { _s->gerak(d); }});
    p.append({Qt::Key_F4, [this] { _poBaru(); }});
    p.append({Qt::Key_F6, [this] { _s->tabBerikut(); }});
    return p;
}

void PoView::_poBaru()
{
    // Also when a form was open already: the blank one starts at its supplier.
    _s->poBaru();
    // When a form was already shown, _segarkanKanan finds the panel unchanged and returns before
    // focusing, so the focus is set here.
    _form->fokusAwal();
}

void PoView::_segarkanKanan()
{
    const bool buka = _s->form();
    // Returns when the stack already shows the right panel. A formBerubah from typing therefore
    // never moves the focus.
    if (buka == (_kanan->currentWidget() == _form))
        return;
    _kanan->setCurrentWidget(buka ? static_cast<QWidget*>(_form) : _detail);
    if (buka)
        _form->fokusAwal();
}

void PoView::_segarkanAtas()
{
    std::vector<BarTab::Tab> tab;
    // The tabs are rebuilt on each list change, so their counts and active mark follow the latest
    // KPI. Each tab's status is captured by value for its click.
    for (const auto& [label, status] : PoViewState::tabs())
        tab.push_back({.p = {.label = label,
                             .jumlah = format::angka(_s->jumlahTab(status)),
                             .aktif = _s->status() == status,
                             .saatTekan = [this, status] { _s->aturTab(status); },
                             // Six tabs beside the switch and four tiles: narrower
                             // sides keep all of them whole at 1280 wide.
                             .pad = {9, 7, 9, 6}}});
    _atas->aturTab(std::move(tab));
    const KpiPo& k = _s->kpi();
    std::vector<BarTab::Ubin> ubin{{.label = QStringLiteral("PO terbuka"),
                                    .nilai = format::angka(_s->jumlahTerbuka()),
                                    .nama = QStringLiteral("statPoTerbuka"),
                                    .saatTekan = [this] { _s->saringTerbuka(); }},
                                   {.label = QStringLiteral("Hutang supplier"),
                                    .nilai = format::rp(k.hutang),
                                    .warna = kit::rgba(warna::galat),
                                    .nama = QStringLiteral("statHutangSupplier")}};
    // The overdue tile appears only while at least one order is overdue. It shows the value and
    // the count, e.g. "Rp 2.000.000 · 3 PO".
    if (k.jumlahLewat > 0)
        ubin.push_back({.label = QStringLiteral("Lewat jatuh tempo"),
                        .nilai = format::rp(k.nilaiLewat) + QStringLiteral(" · ") +
                            format::angka(k.jumlahLewat) + QStringLiteral(" PO"),
                        .warna = kit::rgba(warna::galat),
                        .nama = QStringLiteral("statLewatJatuhTempo")});
    ubin.push_back({.label = QStringLiteral("Stok di bawah minimum"),
                    .nilai = format::angka(_s->jumlahRendah()) + QStringLiteral(" barang"),
                    .warna = kit::rgba(warna::peringatan),
                    .nama = QStringLiteral("statStokMinimum"),
                    .saatTekan = [this] { _s->saran(); }});
    _atas->aturUbin(std::move(ubin));
}

namespace {

// If the state is gone before the dialog sends, nothing is sent and a default Hasil comes back.
QCoro::Task<kirim_koreksi_po::Hasil> lewatView(QPointer<PoViewState> s, kirim_koreksi_po::Tugas tugas,
                                               kirim_koreksi_po::Koreksi koreksi)
{
    if (!s)
        co_return kirim_koreksi_po::Hasil{};
    auto kirim = s->kirimKoreksi(std::move(tugas), std::move(koreksi));
    co_return co_await std::move(kirim);
}

} // namespace

kirim_koreksi_po::Kirim PoView::_kirimKoreksi() const
{
    // A QPointer rather than the raw pointer, so a dialog that outlives the state never calls into
    // a deleted object.
    const QPointer<PoViewState> s(_s);
    return [s](kirim_koreksi_po::Tugas tugas, kirim_koreksi_po::Koreksi koreksi) {
        return lewatView(s, std::move(tugas), std::move(koreksi));
    };
}
