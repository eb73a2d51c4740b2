/*
 * Builds the estimate page: makes its EstimasiPageState from the page options, lays out the tabs,
 * the search-and-new toolbar, the list and the detail, then starts the state. The tab bar and the
 * tiles are redrawn from the state's summary whenever the list or the state changes. A new
 * estimate goes through the work-order intake form in estimate-only mode. That form's reload holds
 * the state by QPointer, and its result is reported back to the state.
 */
#include "screens/estimasi/estimasi_page.h"

#include "screens/estimasi/daftar_estimasi.h"
#include "screens/estimasi/estimasi_page_state.h"
#include "screens/estimasi/panel_detail_estimasi.h"
#include "screens/shell/bar_tab.h"
#include "screens/shell/sesi.h"
#include "screens/wo/form_wo_baru_buka.h"
#include "services/layanan.h"
#include "services/tautan_ui.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/isian.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/tombol.h"

#include <QPointer>

namespace {

EstimasiPageState::Opsi opsiStateEstimasiPage(QWidget* page, const EstimasiPage::Opsi& o)
{
    EstimasiPageState::Opsi s{Sesi::opsiHalamanDari(page, o.tundaCari)};
    // An opener supplied by the caller wins; otherwise the system opener is used.
    s.pembuka = o.pembuka ? o.pembuka : &tautan_ui::pembukaSistem();
    s.tanya = dialog_pembelian::penanyaBahaya(page);
    return s;
}

} // namespace

EstimasiPage::EstimasiPage(FokusHalaman* fokus, QWidget* parent) : EstimasiPage(fokus, Opsi{}, parent) {}

EstimasiPage::EstimasiPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent), _s(new EstimasiPageState(opsiStateEstimasiPage(this, opsi), this))
{
    _tab = new BarTab;
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariEstimasi"),
                                 .lebarCari = 300,
                                 .petunjukCari = QStringLiteral("Cari kode / plat / pelanggan…"),
                                 .saatCari = [this](const QString& t) { _s->daftar()->aturCari(t); },
                                 .gerak = [this](int d) { _s->gerak(d); },
                                 .labelBaru = QStringLiteral("+ Estimasi Baru"),
                                 .namaBaru = QStringLiteral("tombolEstimasiBaru"),
                                 .saatBaru = [this] { _estimasiBaru(); }});

    _daftar = new DaftarEstimasi(_s);
    _detail = new PanelDetailEstimasi(_s);
    _detail->setObjectName(QStringLiteral("panelDetailEstimasi"));
    // The shortcuts passed here are the list keys plus F4 for a new estimate.
    _susun(fokus, pintasan(),
           {.atas = {_tab, alat},
            .daftar = _daftar,
            .detail = _detail,
            .lebarDetail = 420,
            .petunjuk = {"F2 Cari", "F4 Estimasi baru", "↑↓ Pilih"},
            .kilasan = _s->kilasan()});

    connect(_s, &EstimasiPageState::daftarBerubah, this, &EstimasiPage::_segarkanAtas);
    connect(_s, &EstimasiPageState::keadaanBerubah, this, &EstimasiPage::_segarkanAtas);
    // Fills the tabs and tiles once before any signal arrives.
    _segarkanAtas();
    // Ties the state's segarSaatTampil to this page through the SegarSaatTampil helper.
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    // The state starts only after its signals are connected, so its first change is caught.
    _s->mulai();
}

EstimasiPage::Pintasan EstimasiPage::pintasan()
{
    Pintasan p = _kunciDaftar({.gerak = [this](int d) { _s->gerak(d); }});
    p.append({Qt::Key_F4, [this] { _estimasiBaru(); }});
    return p;
}

namespace {

QCoro::Task<void> muatDaftar(QPointer<EstimasiPageState> s)
{
    // The state may be gone by the time the form asks for a reload; then nothing happens.
    if (s)
        co_await s->muat(true);
}

} // namespace

QCoro::Task<void> EstimasiPage::_estimasiBaru()
{
    // The intake form in estimate-only mode, without mechanics.
    const QPointer<EstimasiPageState> s(_s);
    form_wo_baru::Pembukaan p{.hanyaEstimasi = true, .muatUlang = [s] { return muatDaftar(s); }};
    const std::optional<HasilFormWo> hasil = co_await form_wo_baru::tampilkan(this, std::move(p));
    // The state hears of the new estimate only when the form returned a result and the state still
    // exists.
    if (s && hasil)
        s->estimasiDibuat(hasil->buat, hasil->garisPutus);
}

void EstimasiPage::_segarkanAtas()
{
    const RingkasanEstimasi& r = _s->ringkasan();
    std::vector<BarTab::Tab> tab;
    for (const auto& [label, status] : EstimasiPageState::tabs()) {
        QString jumlah;
        // Only the pending and approved tabs show counts; the other tabs leave jumlah empty.
        if (status == StatusEstimasi::menunggu)
            jumlah = format::angka(r.menunggu);
        else if (status == StatusEstimasi::disetujui)
            jumlah = format::angka(r.disetujui);
        tab.push_back({.p = {.label = label,
                             .jumlah = jumlah,
                             .aktif = _s->status() == status,
                             .saatTekan = [this, status] { _s->aturTab(status); }}});
    }
    _tab->aturTab(std::move(tab));
    // Two tiles: the potential value in rupiah in the info colour, and the plain total count.
    _tab->aturUbin({{.label = QStringLiteral("Nilai berpotensi"),
                     .nilai = format::rp(r.nilaiBerpotensi),
                     .warna = kit::rgba(warna::teksInfo),
                     .nama = QStringLiteral("statNilaiBerpotensi")},
                    {.label = QStringLiteral("Total estimasi"),
                     .nilai = format::angka(r.total),
                     .nama = QStringLiteral("statTotalEstimasi")}});
}
