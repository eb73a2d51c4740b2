/*
 * Builds the work-order board's widgets around one WoPageState and keeps them in step with it. The
 * state's signals drive _segarkanAtas, which repaints the chips, tabs, page value, loading flag
 * and right-hand status in one pass, and _segarkanForm, which opens or closes the intake overlay.
 * Keys and toolbar callbacks call straight back into the state. The intake form opens only while
 * the page is visible, so showEvent tries again, and the form's result is routed to one of the
 * state's four outcome methods.
 */
#include "screens/wo/wo_page.h"

#include "screens/shell/bar_tab.h"
#include "screens/shell/sesi.h"
#include "screens/wo/aksi_wo.h"
#include "screens/wo/daftar_wo.h"
#include "screens/wo/form_wo_baru.h"
#include "screens/wo/form_wo_baru_buka.h"
#include "screens/wo/panel_detail_wo.h"
#include "screens/wo/tampilan_wo.h"
#include "screens/wo/wo_page_state.h"
#include "services/layanan.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/bar_status.h"
#include "widgets/chip.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/dialog/overlay.h"
#include "widgets/isian.h"
#include "widgets/panel.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Starts from the shell's page options for this search delay, then adds the periodic refresh and a
// danger-style question dialog parented to the page, which the state hands to its action runners.
WoPageState::Opsi opsiStateWoPage(QWidget* page, const WoPage::Opsi& o)
{
    WoPageState::Opsi s{Sesi::opsiHalamanDari(page, o.tundaCari)};
    s.segarBerkala = o.segarBerkala;
    s.tanya = dialog_pembelian::penanyaBahaya(page);
    return s;
}

} // namespace

WoPage::WoPage(FokusHalaman* fokus, QWidget* parent)
    : WoPage(fokus, Opsi{}, parent)
{
}

WoPage::WoPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent), _s(new WoPageState(opsiStateWoPage(this, opsi), this))
{
    // Built before the toolbar because the toolbar takes it as its middle widget; mulai has not
    // run yet, so no mechanics are loaded and this is the empty container until mekanikBerubah
    // makes _segarkanAtas swap in real chips.
    _chip = _chipMekanik();
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariWo"),
                                 .lebarCari = 340,
                                 .petunjukCari = QStringLiteral("Cari no. WO / no. polisi / pelanggan…"),
                                 .saatCari = [this](const QString& t) { _s->daftar()->aturCari(t); },
                                 .gerak = [this](int d) { _s->gerak(d); },
                                 .tengah = _chip,
                                 .memuat = true,
                                 .labelBaru = QStringLiteral("+ WO Baru"),
                                 .namaBaru = QStringLiteral("tombolWoBaru"),
                                 .saatBaru = [this] { _s->bukaBaru(); }});

    _nilaiHalaman = ringkas::txLepas(QString(), kit::t(11, 500, kit::rgba(warna::teksRedup)));
    _nilaiHalaman->setObjectName(QStringLiteral("nilaiHalaman"));
    _tab = new BarTab({.pad = {6, 0, 12, 0}, .kanan = _nilaiHalaman});
    _daftar = new DaftarWo(_s);
    _aksi = new AksiWo(_s, this, Sesi::penggunaDari(this), this);
    _detail = new PanelDetailWo(_s, _aksi);
    _detail->setObjectName(QStringLiteral("panelDetailWo"));
    _kanan = ringkas::txLepas(QString(), kit::t(11, 400, kit::rgba(warna::sekunder)));
    _susun(fokus, pintasan(),
           {.atas = {alat, _tab},
            .daftar = _daftar,
            .detail = _detail,
            .lebarDetail = 340,
            .petunjuk = {"F2 Cari", "F4 WO Baru", "↑↓ Pilih", "Enter Proses ke Kasir", "PgUp/PgDn Halaman"},
            .kananStatus = _kanan,
            .kilasan = _s->kilasan()});

    // Changes to the rows, the filters, the list's loading state or the mechanics all repaint the
    // whole top area through the same method.
    connect(_s, &WoPageState::daftarBerubah, this, &WoPage::_segarkanAtas);
    connect(_s, &WoPageState::keadaanBerubah, this, &WoPage::_segarkanAtas);
    connect(_s->daftar(), &DaftarBerhalaman::keadaanBerubah, this, &WoPage::_segarkanAtas);
    connect(_s, &WoPageState::mekanikBerubah, this, &WoPage::_segarkanAtas);
    connect(_s, &WoPageState::formBerubah, this, &WoPage::_segarkanForm);
    // A form already open gets the mechanic list as well, since it may have opened before the list
    // arrived.
    connect(_s, &WoPageState::mekanikBerubah, this, [this] {
        if (auto* form = _form ? qobject_cast<FormWoBaru*>(_form->isi()) : nullptr)
            form->aturMekanik(_s->daftarMekanik());
    });
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    // Painted once by hand because no signal has fired yet; mulai then starts the first load, the
    // mechanic load and the refresh timer.
    _segarkanAtas();
    _s->mulai();
    // A booking handed over before the board existed opens after the first frame.
    QTimer::singleShot(0, this, [this] { _s->woBaruDariBooking(); });
}

void WoPage::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A form that _segarkanForm left pending because the page was hidden opens here.
    _segarkanForm();
}

void WoPage::_segarkanForm()
{
    if (!_s->formBuka()) {
        // Answers the open route with an empty value; if that ends _tampilkanForm's wait with no
        // result, its tutupForm finds the state already closed and does nothing.
        if (_form)
            _form->jawab(std::any());
        return;
    }
    // A form asked for while the board is not on screen opens when it shows.
    if (_form || !isVisible())
        return;
    // Not awaited; the task sets _form before its first suspension, so a second signal finds _form
    // set and opens no second form.
    _tampilkanForm();
}

namespace {

QCoro::Task<void> muatPapan(QPointer<WoPageState> s)
{
    // Guarded so the form's reload request does nothing once the board's state is gone.
    if (s)
        co_await s->muat(true);
}

} // namespace

QCoro::Task<void> WoPage::_tampilkanForm()
{
    // The page, and the state with it, can be destroyed while the form is awaited; the QPointer is
    // checked after the await.
    const QPointer<WoPageState> s(_s);
    RuteDialog* rute = form_wo_baru::buka(this,
                                          {.dariBooking = _s->dariBooking(),
                                           .mekanik = _s->daftarMekanik(),
                                           .tutupLuarBilaKosong = true,
                                           .muatUlang = [s] { return muatPapan(s); }});
    _form = rute;
    const std::optional<HasilFormWo> hasil = co_await dialog::tunggu<HasilFormWo>(rute);
    if (!s)
        co_return;
    // Four outcomes: no result closes the form; a non-empty garisPutus line goes to temuanForm; a
    // saved estimate goes to estimasiTersimpan; a saved work order goes to woTersimpan with the
    // form's print choice.
    if (!hasil)
        s->tutupForm();
    else if (!hasil->garisPutus.isEmpty())
        s->temuanForm(hasil->buat, hasil->estimasi, hasil->garisPutus);
    else if (hasil->estimasi)
        s->estimasiTersimpan(hasil->buat);
    else
        s->woTersimpan(hasil->buat, hasil->cetak);
}

WoPage::Pintasan WoPage::pintasan()
{
    // Starts from the list page's common keys for moving the selection and paging, then adds F4
    // for a new form and both Enter keys for the cashier hand-over.
    Pintasan p = _kunciDaftar(
        {.gerak = [this](int d) { _s->gerak(d); }, .geserHalaman = [this](int d) { _geserHalaman(d); }});
    p.append({Qt::Key_F4, [this] { _s->bukaBaru(); }});
    p.append({Qt::Key_Return, [this] { _enter(); }});
    p.append({Qt::Key_Enter, [this] { _enter(); }});
    return p;
}

void WoPage::_enter()
{
    // Enter in the note input sends the note (the input's own submit).
    if (_detail->catatanBerfokus())
        return;
    const std::optional<WoRuvo> wo = _s->terpilih();
    // Only a selected work order that is not under warranty and stands at the ready stage goes to
    // the cashier; any other Enter does nothing.
    if (wo && !wo->garansi && wo->tahapWo() == TahapWoRuvo::ready)
        _aksi->keKasir(*wo);
}

void WoPage::_geserHalaman(int delta)
{
    _s->daftar()->geserHalaman(delta);
}

QWidget* WoPage::_chipMekanik()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 6);
    // With no mechanics the container stays empty: no label and no Semua chip.
    if (_s->daftarMekanik().isEmpty())
        return w;
    l->addWidget(ringkas::txLepas(QStringLiteral("Mekanik"), kit::t(11, 500, kit::rgba(warna::sekunder))));
    // Semua comes first and is the name _mekId treats as no filter; each chip shows as active when
    // the state's filter equals its name.
    QStringList nama{QStringLiteral("Semua")};
    for (const MekanikRuvo& m : _s->daftarMekanik())
        nama << m.nama;
    for (const QString& n : nama) {
        auto* c = new ChipSaring(n, _s->filterMekanik() == n, [this, n] { _s->aturMekanik(n); });
        c->setObjectName(QStringLiteral("chipMekanik:") + n);
        l->addWidget(c);
    }
    return w;
}

void WoPage::_segarkanTab()
{
    std::vector<BarTab::Tab> tab;
    for (const QString& t : WoPageState::tabs) {
        const std::optional<QString> kode = WoPageState::kodeTab(t);
        qint64 n = 0;
        // A tab that kodeTab maps to a stage shows that stage's count; any other tab shows the sum
        // of all counts, e.g. queue 3, work 2, hold 1 and ready 4 give 10.
        if (kode)
            n = _s->jumlah().value(*kode, 0);
        else
            for (qint64 x : _s->jumlah())
                n += x;
        tab.push_back({.p = {.label = t,
                             .jumlah = format::angka(n),
                             .aktif = _s->tab() == t,
                             .saatTekan = [this, t] { _s->aturTab(t); },
                             .warnaTitik = tampilan_wo::titikTab(t)}});
    }
    _tab->aturTab(std::move(tab));
    // Value of the rows on the current page only, added with bulat::tambah rather than plain
    // addition.
    qint64 jumlah = 0;
    for (const WoRuvo& wo : _s->daftarWo())
        jumlah = bulat::tambah(jumlah, wo.total());
    _nilaiHalaman->aturTeks(QStringLiteral("Estimasi nilai di halaman ini ") + format::rp(double(jumlah)));
}

void WoPage::_segarkanAtas()
{
    // The chips are rebuilt only when what they show changed.
    QStringList chip{_s->filterMekanik()};
    for (const MekanikRuvo& m : _s->daftarMekanik())
        chip << m.nama;
    // The active filter is the list's first entry, so choosing another chip rebuilds the row as
    // well as a change of names; std::exchange stores the new list in the same step.
    if (std::exchange(_chipTampil, chip) != chip)
        gantiWidget<QWidget>(_barisAlat, _chip, _chipMekanik());
    _segarkanTab();
    _memuat->setVisible(_s->daftar()->memuat());
    // The work-stage count from the last load, zero until then because the state seeds every stage
    // with zero.
    _kanan->aturTeks(QStringLiteral("Sedang dikerjakan %1 · Mekanik %2")
                         .arg(_s->jumlah().value(QStringLiteral("work"), 0))
                         .arg(_s->daftarMekanik().size()));
    _segarkanStatus();
}
