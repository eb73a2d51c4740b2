#include "screens/riwayat_servis/riwayat_servis_page.h"

#include "screens/riwayat_servis/daftar_riwayat_servis.h"
#include "screens/riwayat_servis/dialog_info_pelanggan.h"
#include "screens/riwayat_servis/panel_rincian_servis.h"
#include "screens/riwayat_servis/riwayat_servis_page_state.h"
#include "screens/shell/kerangka_halaman.h"
#include "screens/shell/sesi.h"
#include "screens/wo/form_wo_baru_buka.h"
#include "services/layanan.h"
#include "services/tautan_ui.h"
#include "theme/warna_tetap.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/bar_status.h"
#include "widgets/chip.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/nav_daftar.h"
#include "widgets/panel.h"
#include "widgets/pilih.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/segmen.h"
#include "widgets/sorot.h"
#include "widgets/tautan.h"
#include "widgets/tombol.h"
#include "widgets/tukar_widget.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The intake form over the page, starting from a plate; what it saves goes
// back to the page's state, and the page stays where it is.
QCoro::Task<void> bukaFormWo(QWidget* page, QString plat)
{
    const QPointer<RiwayatServisPageState> s =
        page->findChild<RiwayatServisPageState*>(QString(), Qt::FindDirectChildrenOnly);
    if (!s)
        co_return;
    form_wo_baru::Pembukaan p{.platAwal = std::move(plat), .mekanik = s->mekanik()};
    const std::optional<HasilFormWo> hasil = co_await form_wo_baru::tampilkan(page, std::move(p));
    if (!hasil || !s)
        co_return;
    if (hasil->estimasi)
        s->estimasiDibuat(hasil->buat);
    else
        s->woDibuat(hasil->buat, hasil->cetak);
}

RiwayatServisPageState::Lingkungan lingkungan(QWidget* page, const RiwayatServisPage::Opsi& o)
{
    return {.pengguna = Sesi::penggunaDari(page),
        .bukaMenu = Sesi::bukaMenuDari(page),
        .bukaFormWo = [p = QPointer<QWidget>(page)](const QString& plat) {
            if (p)
                bukaFormWo(p, plat);
        },
        .pembuka = o.pembuka ? o.pembuka : &tautan_ui::pembukaSistem(),
        .tundaCari = o.tundaCari};
}

// A filter chip: its text (at most 170 px) and "×"; a click anywhere on it
// clears its filter.
class ChipFilter : public Sorot {
    Q_OBJECT
public:
    ChipFilter(const QString& teks, Aksi saatTekan) : _teks(teks)
    {
        aturSaatTekan(std::move(saatTekan));
        _lebarTeks = std::min(170.0, Teks::lebarTeks(_teks, gaya()));
        setFixedSize(int(std::ceil(_lebarTeks)) + 36, 26);
    }
    const QString& teks() const { return _teks; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(sorot() ? kit::aksenGelap() : kit::aksen(), 1));
        p.setBrush(kit::aksenPucat());
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        Teks::lukis(p, QRectF(9, 0, _lebarTeks + 1, height()), _teks, gaya(), Qt::AlignLeft);
        Teks::lukis(p, QRectF(width() - 20, 0, 14, height()), QStringLiteral("×"), kit::t(13, 600, kit::aksenGelap()),
            Qt::AlignHCenter, false);
    }

private:
    static kit::Gaya gaya() { return kit::t(11.5, 500, kit::aksenGelap()); }
    QString _teks;
    double _lebarTeks = 0;
};

} // namespace

RiwayatServisPage::RiwayatServisPage(FokusHalaman* fokus, QWidget* parent)
    : RiwayatServisPage(fokus, Opsi{}, parent)
{
}

RiwayatServisPage::RiwayatServisPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : QWidget(parent), _s(new RiwayatServisPageState(lingkungan(this, opsi), this))
{
    latarPutih(this);
    auto* isi = new QWidget;
    _kolom = new QVBoxLayout(isi);
    _kolom->setContentsMargins(0, 0, 0, 0);
    _kolom->setSpacing(0);

    _atas = _barAtas();
    _kolom->addWidget(_atas);

    _cari = new KolomCari({.lebar = 260, .petunjuk = QStringLiteral("Cari WO / plat / pelanggan…"),
        .saatUbah = [this](const QString& t) { _s->daftar()->aturCari(t); }, .pintasan = QStringLiteral("F2")});
    _cari->setObjectName(QStringLiteral("cariRiwayat"));
    auto* nav = new NavDaftar([this] { _s->gerak(1); }, [this] { _s->gerak(-1); }, _cari);
    auto* alat = new Pita(kit::rgba(warna::abu25), {.atas = std::nullopt, .bawah = kit::rgba(warna::abu120)});
    _barisAlat = new QHBoxLayout(alat);
    _barisAlat->setContentsMargins(alat->tepi({10, 7, 10, 7}));
    _barisAlat->setSpacing(10);
    _barisAlat->addWidget(nav);
    _saring = _alatSaring();
    _barisAlat->addWidget(_saring);
    _barisAlat->addStretch(1);
    _memuat = ringkas::txLepas(QStringLiteral("Memuat…"), kit::t(11, 400, kit::rgba(warna::abu430)));
    _barisAlat->addWidget(_memuat);
    auto* segarkan = new Tbl({.label = QStringLiteral("Segarkan"), .saatTekan = [this] { _s->muat(true); },
        .gaya = GayaTombol::garis, .pintasan = QStringLiteral("F5"), .tinggi = 28});
    segarkan->setObjectName(QStringLiteral("tombolSegarkan"));
    _barisAlat->addWidget(segarkan);
    _kolom->addWidget(alat);

    _daftar = new DaftarRiwayatServis(_s);
    _rincian = new PanelRincianServis(_s, [this] { bukaInfoPelanggan(); });
    _rincian->setObjectName(QStringLiteral("panelRincianServis"));
    _kolom->addWidget(new DuaPanel({_daftar, _rincian}, {Kol::fleks(), Kol::tetap(420)}), 1);
    _statusW = new QWidget;
    auto* ls = new QVBoxLayout(_statusW);
    ls->setContentsMargins(0, 0, 0, 0);
    _kolom->addWidget(_statusW);

    auto* tata = new QVBoxLayout(this);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(new KerangkaHalaman(fokus, pintasan(), isi, this));
    tata->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(1, 1);

    connect(_s, &RiwayatServisPageState::daftarBerubah, this, &RiwayatServisPage::_segarkanAtas);
    connect(_s, &RiwayatServisPageState::keadaanBerubah, this, &RiwayatServisPage::_segarkanAtas);
    connect(_s->daftar(), &DaftarBerhalaman::keadaanBerubah, this, &RiwayatServisPage::_segarkanAtas);
    connect(_s->kilasan(), &Kilasan::berubah, this, &RiwayatServisPage::_segarkanStatus);
    if (Sesi* sesi = Sesi::of(this))
        connect(sesi, &Sesi::berubah, this, &RiwayatServisPage::_segarkanAtas);
    new SegarSaatTampil(this, [this] { _s->segarSaatTampil(); });
    _segarkanAtas();
    _s->mulai();
}

RiwayatServisPage::Pintasan RiwayatServisPage::pintasan()
{
    return {
        {Qt::Key_F2, [this] { _cari->fokuskan(); }},
        {Qt::Key_F4, [this] { _s->buatWo(); }},
        {Qt::Key_F5, [this] { _s->muat(true); }},
        {Qt::Key_F6, [this] { _s->tabBerikut(); }},
        {QKeyCombination(Qt::CTRL, Qt::Key_P), [this] {
             if (_s->terpilih())
                 _s->cetak(*_s->terpilih());
         }},
        {Qt::Key_PageDown, [this] { _geserHalaman(1); }},
        {Qt::Key_PageUp, [this] { _geserHalaman(-1); }},
        {Qt::Key_Down, [this] { _s->gerak(1); }},
        {Qt::Key_Up, [this] { _s->gerak(-1); }},
        {Qt::Key_Escape, [this] { _s->resetSaring(); }},
    };
}

void RiwayatServisPage::_geserHalaman(int delta)
{
    const int tujuan = _s->daftar()->halaman() + delta;
    if (tujuan < 0 || tujuan > _s->daftar()->jumlahHalaman() - 1)
        return;
    _s->daftar()->aturHalaman(tujuan);
}

void RiwayatServisPage::bukaInfoPelanggan()
{
    if (!_s->terpilih() || !_s->terpilih()->pelangganId)
        return;
    const ServisRiwayat s = *_s->terpilih();
    const QString hp = _s->rincian() && _s->rincian()->id == s.id ? _s->rincian()->hpPelanggan : QString();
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

QWidget* RiwayatServisPage::_barAtas()
{
    auto* w = new Pita(Qt::white, {.atas = std::nullopt, .bawah = kit::rgba(warna::abu120)});
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(w->tepi({6, 0, 0, 0}));
    l->setSpacing(0);
    for (const QString& tab : RiwayatServisPageState::tabs) {
        auto* t = new TabHitung({.label = tab, .jumlah = QString::number(_s->jumlahTab(tab)), .aktif = _s->tab() == tab,
            .saatTekan = [this, tab] { _s->aturTab(tab); }});
        t->setObjectName(QStringLiteral("tab:") + tab);
        l->addWidget(t);
    }
    l->addStretch(1);
    const auto tile = [l](const QString& label, const QString& nilai, const QString& nama) {
        auto* t = Statistik::selebarIsi(label, nilai);
        t->setObjectName(nama);
        l->addWidget(t);
    };
    tile(QStringLiteral("Total riwayat"), format::angka(_s->daftar()->total()), QStringLiteral("statTotal"));
    tile(QStringLiteral("Kendaraan unik"), format::angka(_s->kpi().kendaraan) + QStringLiteral(" unit"),
        QStringLiteral("statKendaraan"));
    tile(QStringLiteral("Pelanggan unik"), format::angka(_s->kpi().pelanggan), QStringLiteral("statPelanggan"));
    tile(QStringLiteral("Total nilai · jasa + part"), format::rp(_s->kpi().totalNilai), QStringLiteral("statNilai"));
    return w;
}

QWidget* RiwayatServisPage::_alatSaring()
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(8);
    std::vector<Segmen<QString>::Opsi> periode;
    for (const QString& p : riwayat_servis::periode)
        periode.emplace_back(p, p);
    auto* seg = new Segmen<QString>({.pilihan = periode, .nilai = _s->periode(),
        .saatUbah = [this](const QString& p) { _s->aturPeriode(p); }});
    seg->setObjectName(QStringLiteral("segmenPeriode"));
    l->addWidget(seg);

    std::vector<Pilih<qint64>::Opsi> mekanik{{0, QStringLiteral("Semua mekanik")}};
    for (const MekanikRuvo& m : _s->mekanik())
        mekanik.emplace_back(m.id, m.nama);
    auto* pilih = new Pilih<qint64>({.nilai = _s->mekanikId().value_or(0), .pilihan = mekanik,
        .saatUbah = [this](const qint64& id) { _s->aturMekanik(id ? std::optional(id) : std::nullopt); },
        .tampilan = {.tinggi = 26, .petunjuk = {}, .gaya = std::nullopt,
            .warnaBingkai = _s->mekanikId() ? std::optional(kit::aksen()) : std::nullopt, .lebarMenu = 220}});
    pilih->setFixedWidth(150);
    pilih->setObjectName(QStringLiteral("pilihMekanik"));
    l->addWidget(pilih);

    if (_s->kendaraanId()) {
        auto* c = new ChipFilter(QStringLiteral("Kendaraan ") + _s->labelKendaraan().value_or(QString()),
            [this] { _s->hapusSaringKendaraan(); });
        c->setObjectName(QStringLiteral("chipKendaraan"));
        l->addWidget(c);
    }
    if (_s->pelangganId()) {
        auto* c = new ChipFilter(QStringLiteral("Pelanggan ") + _s->labelPelanggan().value_or(QString()),
            [this] { _s->hapusSaringPelanggan(); });
        c->setObjectName(QStringLiteral("chipPelanggan"));
        l->addWidget(c);
    }
    if (_s->adaSaring()) {
        auto* reset = new TautanKecil(QStringLiteral("Reset saringan"), [this] { _s->resetSaring(); });
        reset->setObjectName(QStringLiteral("resetSaring"));
        l->addWidget(reset);
    }
    return w;
}

void RiwayatServisPage::_segarkanAtas()
{
    gantiWidget<QWidget>(_kolom, _atas, _barAtas());
    gantiWidget<QWidget>(_barisAlat, _saring, _alatSaring());
    _memuat->setVisible(_s->daftar()->memuat());
    _segarkanStatus();
}

void RiwayatServisPage::_segarkanStatus()
{
    std::vector<Unsur> petunjuk{"F2 Cari"};
    if (_s->bisaBuatWo())
        petunjuk.emplace_back("F4 Buat WO");
    for (const char* p : {"↑↓ Pilih", "PgUp/PgDn Halaman", "F6 Ganti tab", "F5 Segarkan", "Esc Reset saringan",
             "Ctrl+P Cetak WO"})
        petunjuk.emplace_back(p);
    auto* status = new BarStatus(petunjuk, _s->kilasan()->pesan());
    status->setObjectName(QStringLiteral("barStatus"));
    auto* l = _statusW->layout();
    if (_status) {
        tukarWidget(l, _status, status);
    } else {
        l->addWidget(status);
    }
    _status = status;
}

#include "riwayat_servis_page.moc"
