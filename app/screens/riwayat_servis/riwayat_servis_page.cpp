/*
 * Builds the service-history page from a shared RiwayatServisPageState: a toolbar with search,
 * period, mechanic picker, filter chips and refresh, then the list, the detail panel and the key
 * hints. Every widget action and shortcut calls the state, and the state's signals (plus the
 * session's) call _segarkanAtas, which redraws the tabs, the figure tiles, the filters and the F4
 * hint from the state. The state must exist before any widget is built, because _alatSaring and
 * the callbacks read it. The page draws once from the initial state before mulai starts the first
 * load.
 */
#include "screens/riwayat_servis/riwayat_servis_page.h"

#include "screens/riwayat_servis/daftar_riwayat_servis.h"
#include "screens/riwayat_servis/dialog_info_pelanggan.h"
#include "screens/riwayat_servis/panel_rincian_servis.h"
#include "screens/riwayat_servis/riwayat_servis_page_state.h"
#include "screens/shell/bar_tab.h"
#include "screens/shell/sesi.h"
#include "screens/wo/form_wo_baru_buka.h"
#include "services/layanan.h"
#include "services/tautan_ui.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/bar_status.h"
#include "widgets/isian.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/segmen.h"
#include "widgets/sorot.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace {

// The intake form over the page, starting from a plate; what it saves goes
// back to the page's state, and the page stays where it is.
QCoro::Task<void> bukaFormWo(QWidget* page, QString plat)
{
    // The state is made with the page as its parent, so it is a direct child. The QPointer lets
    // the code notice when the state is destroyed while the form is open.
    const QPointer<RiwayatServisPageState> s =
        page->findChild<RiwayatServisPageState*>(QString(), Qt::FindDirectChildrenOnly);
    if (!s)
        co_return;
    // The mechanics come from whatever the state has loaded so far, so the list is empty if
    // _muatMekanik has not finished or failed.
    form_wo_baru::Pembukaan p{.platAwal = std::move(plat), .mekanik = s->mekanik()};
    // No result means the form closed without saving.
    const std::optional<HasilFormWo> hasil = co_await form_wo_baru::tampilkan(page, std::move(p));
    // Checked again after the await, because the page and its state may be gone by then.
    if (!hasil || !s)
        co_return;
    // In this branch a saved work order never reaches woDibuat, so nothing is printed. An estimate
    // is still recorded first, so the held line replaces its flash.
    if (!hasil->garisPutus.isEmpty()) {
        // Found stored after a lost answer: its line stays said here, and
        // an estimate waits selected on its page.
        if (hasil->estimasi)
            s->estimasiDibuat(hasil->buat);
        s->kilasan()->tahan(hasil->garisPutus);
    } else if (hasil->estimasi)
        s->estimasiDibuat(hasil->buat);
    else
        s->woDibuat(hasil->buat, hasil->cetak);
}

// The page is captured as a QPointer, so a call after the page is destroyed does nothing. The
// returned task is started and not awaited.
RiwayatServisPageState::Lingkungan lingkungan(QWidget* page, const RiwayatServisPage::Opsi& o)
{
    RiwayatServisPageState::Lingkungan l{Sesi::opsiHalamanDari(page, o.tundaCari)};
    l.bukaFormWo = [p = QPointer<QWidget>(page)](const QString& plat) {
        if (p)
            bukaFormWo(p, plat);
    };
    l.pembuka = o.pembuka ? o.pembuka : &tautan_ui::pembukaSistem();
    return l;
}

} // namespace

// A filter chip: its text (at most 170 px) and "×"; a click anywhere on it
// clears its filter.
class ChipFilter : public Sorot {
    Q_OBJECT
public:
    explicit ChipFilter(Aksi saatTekan) { aturSaatTekan(std::move(saatTekan)); }
    const QString& teks() const { return _teks; }
    // Set in place: a chip whose text stays is not redrawn.
    void aturTeks(const QString& teks)
    {
        if (teks == _teks)
            return;
        _teks = teks;
        // The width is capped at 170 px and the chip adds 36 px: 9 px at the left, and room for
        // the "×" box in the last 20 px. Example: text measuring 120.3 px gives 121 + 36 = 157 px,
        // and text measuring 300 px gives 206 px.
        _lebarTeks = std::min(170.0, Teks::lebarTeks(_teks, gaya()));
        // Returning early above means an unchanged text causes no resize or repaint.
        setFixedSize(int(std::ceil(_lebarTeks)) + 36, 26);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(sorot() ? kit::aksenGelap() : kit::aksen(), 1));
        p.setBrush(kit::aksenPucat());
        // The half-pixel inset puts the 1 px pen on pixel centres, so the antialiased border stays
        // sharp.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        // The text box starts at x = 9 and is one pixel wider than the measured (capped) width.
        Teks::lukis(p, QRectF(9, 0, _lebarTeks + 1, height()), _teks, gaya(), Qt::AlignLeft);
        // The "×" sits in a 14 px box that ends 6 px before the right edge.
        Teks::lukis(p, QRectF(width() - 20, 0, 14, height()), QStringLiteral("×"), kit::t(13, 600, kit::aksenGelap()),
            Qt::AlignHCenter, false);
    }

private:
    // Measuring (aturTeks) and painting share this one style, so the measured width matches the
    // drawn text.
    static kit::Gaya gaya() { return kit::t(11.5, 500, kit::aksenGelap()); }
    QString _teks;
    double _lebarTeks = 0;
};

// The default Opsi means the system opener and a 300 ms search delay.
RiwayatServisPage::RiwayatServisPage(FokusHalaman* fokus, QWidget* parent)
    : RiwayatServisPage(fokus, Opsi{}, parent)
{
}

// The state is built in the initializer, before the body runs, because the body's widgets read it.
// lingkungan only stores this page in a QPointer lambda, so passing the page while it is still
// under construction does no harm.
RiwayatServisPage::RiwayatServisPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent), _s(new RiwayatServisPageState(lingkungan(this, opsi), this))
{
    _atas = new BarTab({.pad = {6, 0, 0, 0}, .jarakUbin = 0});
    // Built before _bangunAlat because it is passed there as the middle part (.tengah).
    _saring = _alatSaring();
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariRiwayat"),
                                 .lebarCari = 260,
                                 .petunjukCari = QStringLiteral("Cari WO / plat / pelanggan…"),
                                 .saatCari = [this](const QString& t) { _s->daftar()->aturCari(t); },
                                 .gerak = [this](int d) { _s->gerak(d); },
                                 .tengah = _saring,
                                 .memuat = true});
    _barisAlat->setSpacing(10);
    // A quiet reload (diam = true), the same call F5 makes through muatUlang in pintasan().
    auto* segarkan = new Tbl({.label = QStringLiteral("Segarkan"), .saatTekan = [this] { _s->muat(true); },
        .gaya = GayaTombol::garis, .pintasan = QStringLiteral("F5"), .tinggi = 28});
    segarkan->setObjectName(QStringLiteral("tombolSegarkan"));
    _barisAlat->addWidget(segarkan);

    _daftar = new DaftarRiwayatServis(_s);
    // The panel's callback opens the customer card for the selected service.
    _rincian = new PanelRincianServis(_s, [this] { bukaInfoPelanggan(); });
    _rincian->setObjectName(QStringLiteral("panelRincianServis"));
    // "F4 Buat WO" beside "F2 Cari" only for those who may open a work order.
    auto* awal = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(awal, {}, 14);
    l->addWidget(ringkas::txLepas(QStringLiteral("F2 Cari"), BarStatus::gayaPetunjuk()));
    // The label starts empty; _segarkanAtas sets its text and visibility from bisaBuatWo.
    _petunjukF4 = ringkas::txLepas(QString(), BarStatus::gayaPetunjuk());
    l->addWidget(_petunjukF4);
    _susun(fokus, pintasan(),
           {.atas = {_atas, alat},
            .daftar = _daftar,
            .detail = _rincian,
            .lebarDetail = 420,
            .petunjuk = {awal, "↑↓ Pilih", "PgUp/PgDn Halaman", "F6 Ganti tab", "F5 Segarkan",
                         "Esc Reset saringan", "Ctrl+P Cetak WO"},
            .kilasan = _s->kilasan()});

    // The tab counts, tiles, filters, loading mark and F4 hint all redraw from one place. That
    // happens after a load, after a filter or tab change, after a change in the list's own state,
    // and after a session change, so the F4 hint re-checks bisaBuatWo.
    connect(_s, &RiwayatServisPageState::daftarBerubah, this, &RiwayatServisPage::_segarkanAtas);
    connect(_s, &RiwayatServisPageState::keadaanBerubah, this, &RiwayatServisPage::_segarkanAtas);
    connect(_s->daftar(), &DaftarBerhalaman::keadaanBerubah, this, &RiwayatServisPage::_segarkanAtas);
    if (Sesi* sesi = Sesi::of(this))
        connect(sesi, &Sesi::berubah, this, &RiwayatServisPage::_segarkanAtas);
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    _segarkanAtas();
    // Starts the first page load and the mechanics load.
    _s->mulai();
}

RiwayatServisPage::Pintasan RiwayatServisPage::pintasan()
{
    // The list keys come first; F4 (buatWo checks the selection and the permission itself), F6,
    // Ctrl+P and Esc are appended.
    Pintasan p = _kunciDaftar({.gerak = [this](int d) { _s->gerak(d); },
                               .geserHalaman = [this](int d) { _geserHalaman(d); },
                               .muatUlang = [this] { _s->muat(true); }});
    p.append({Qt::Key_F4, [this] { _s->buatWo(); }});
    p.append({Qt::Key_F6, [this] { _s->tabBerikut(); }});
    // Ctrl+P prints only when a service is selected.
    p.append({QKeyCombination(Qt::CTRL, Qt::Key_P), [this] {
                  if (_s->terpilih())
                      _s->cetak(*_s->terpilih());
              }});
    // Esc clears the vehicle, customer and mechanic filters; the tab, period and search stay.
    p.append({Qt::Key_Escape, [this] { _s->resetSaring(); }});
    return p;
}

void RiwayatServisPage::_geserHalaman(int delta)
{
    const int tujuan = _s->daftar()->halaman() + delta;
    // halaman() is zero-based, so the last valid page is jumlahHalaman() - 1. Example: with 3
    // pages, at page 2 and delta +1, the target 3 is out of range and ignored. With 0 pages every
    // target is rejected.
    if (tujuan < 0 || tujuan > _s->daftar()->jumlahHalaman() - 1)
        return;
    _s->daftar()->aturHalaman(tujuan);
}

void RiwayatServisPage::bukaInfoPelanggan()
{
    // Nothing opens without a selection that has a customer.
    if (!_s->terpilih() || !_s->terpilih()->pelangganId)
        return;
    const ServisRiwayat s = *_s->terpilih();
    // The phone number is taken only when the loaded work order belongs to this service; otherwise
    // it is empty.
    const QString hp = _s->rincian() && _s->rincian()->id == s.id ? _s->rincian()->hpPelanggan : QString();
    // The dialog's two callbacks hold a QPointer, so they do nothing once the state is destroyed.
    QPointer<RiwayatServisPageState> st(_s);
    dialog_info_pelanggan::tampilkanInfoPelanggan(this, hp, *s.pelangganId, s.kendaraanId, s.pelanggan,
        [st] {
            if (st)
                st->bukaDiPelanggan();
        },
        [st] {
            if (st)
                st->saringPelanggan();
        });
}

QWidget* RiwayatServisPage::_alatSaring()
{
    auto* w = new QWidget;
    auto* l = tataKotak<QHBoxLayout>(w, {}, 8);
    std::vector<Segmen<QString>::Opsi> periode;
    // Each period serves as both its label and its value.
    for (const QString& p : riwayat_servis::periode)
        periode.emplace_back(p, p);
    _periode = new Segmen<QString>({.pilihan = periode,
                                    .nilai = _s->periode(),
                                    .saatUbah = [this](const QString& p) { _s->aturPeriode(p); }});
    _periode->setObjectName(QStringLiteral("segmenPeriode"));
    l->addWidget(_periode);

    // The picker starts empty; _segarkanSaring fills its options and value.
    _mekanik = new Pilih<qint64>({});
    _mekanik->setFixedWidth(150);
    _mekanik->setObjectName(QStringLiteral("pilihMekanik"));
    l->addWidget(_mekanik);

    // Clicking a chip clears only its own filter, through _ganti, which also returns to the first
    // page and reloads.
    _chipKendaraan = new ChipFilter([this] { _s->hapusSaringKendaraan(); });
    _chipKendaraan->setObjectName(QStringLiteral("chipKendaraan"));
    l->addWidget(_chipKendaraan);
    _chipPelanggan = new ChipFilter([this] { _s->hapusSaringPelanggan(); });
    _chipPelanggan->setObjectName(QStringLiteral("chipPelanggan"));
    l->addWidget(_chipPelanggan);
    _reset = new TautanKecil(QStringLiteral("Reset saringan"), [this] { _s->resetSaring(); });
    _reset->setObjectName(QStringLiteral("resetSaring"));
    l->addWidget(_reset);
    // Sets the first values and visibility before the widget is returned.
    _segarkanSaring();
    return w;
}

// The filters set in place from the state.
void RiwayatServisPage::_segarkanSaring()
{
    _periode->aturNilai(_s->periode());
    // 0 means every mechanic in both directions: no filter shows as 0, and choosing 0 sets none.
    std::vector<Pilih<qint64>::Opsi> mekanik{{0, QStringLiteral("Semua mekanik")}};
    for (const MekanikRuvo& m : _s->mekanik())
        mekanik.emplace_back(m.id, m.nama);
    // The picker is reconfigured on every refresh. Its border takes the accent colour only while a
    // mechanic filter is set.
    _mekanik->atur(
        {.nilai = _s->mekanikId().value_or(0),
         .pilihan = mekanik,
         .saatUbah = [this](const qint64& id) { _s->aturMekanik(id ? std::optional(id) : std::nullopt); },
         .tampilan = {.tinggi = 26,
                      .petunjuk = {},
                      .gaya = std::nullopt,
                      .warnaBingkai = _s->mekanikId() ? std::optional(kit::aksen()) : std::nullopt,
                      .lebarMenu = 220}});
    // A chip shows while its filter is set.
    _chipKendaraan->aturTeks(QStringLiteral("Kendaraan ") + _s->labelKendaraan().value_or(QString()));
    // Visibility follows the id, not the label. A missing label still shows a chip reading just
    // "Kendaraan ".
    _chipKendaraan->setVisible(_s->kendaraanId().has_value());
    _chipPelanggan->aturTeks(QStringLiteral("Pelanggan ") + _s->labelPelanggan().value_or(QString()));
    _chipPelanggan->setVisible(_s->pelangganId().has_value());
    // The reset link shows only while a vehicle, customer or mechanic filter is set; the period
    // and tab do not count.
    _reset->setVisible(_s->adaSaring());
}

void RiwayatServisPage::_segarkanAtas()
{
    std::vector<BarTab::Tab> tab;
    for (const QString& t : RiwayatServisPageState::tabs)
        tab.push_back({.p = {.label = t,
                             .jumlah = format::angka(_s->jumlahTab(t)),
                             .aktif = _s->tab() == t,
                             .saatTekan = [this, t] { _s->aturTab(t); }}});
    _atas->aturTab(std::move(tab));
    // "Total riwayat" comes from the list's total; the other three tiles come from the last load's
    // kpi.
    _atas->aturUbin({{.label = QStringLiteral("Total riwayat"),
                      .nilai = format::angka(_s->daftar()->total()),
                      .nama = QStringLiteral("statTotal")},
                     {.label = QStringLiteral("Kendaraan unik"),
                      .nilai = format::angka(_s->kpi().kendaraan) + QStringLiteral(" unit"),
                      .nama = QStringLiteral("statKendaraan")},
                     {.label = QStringLiteral("Pelanggan unik"),
                      .nilai = format::angka(_s->kpi().pelanggan),
                      .nama = QStringLiteral("statPelanggan")},
                     {.label = QStringLiteral("Total nilai · jasa + part"),
                      .nilai = format::rp(_s->kpi().totalNilai),
                      .nama = QStringLiteral("statNilai")}});
    // keadaanBerubah is connected only to _segarkanAtas, so the filters are refreshed from here.
    _segarkanSaring();
    // The loading mark follows the list's loading flag.
    _memuat->setVisible(_s->daftar()->memuat());
    // Hidden, the hint holds no text either.
    _petunjukF4->aturTeks(_s->bisaBuatWo() ? QStringLiteral("F4 Buat WO") : QString());
    _petunjukF4->setVisible(_s->bisaBuatWo());
}

#include "riwayat_servis_page.moc"
