#include "screens/pelanggan/pelanggan_page.h"

#include "screens/pelanggan/daftar_pelanggan.h"
#include "screens/pelanggan/panel_detail.h"
#include "screens/shell/sesi.h"
#include "services/layanan.h"
#include "services/tautan_ui.h"
#include "utils/format.h"
#include "widgets/bantu_panel.h"
#include "widgets/bar_status.h"
#include "widgets/chip.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "ui_state/kilasan.h"
#include "widgets/lencana.h"
#include "widgets/panel.h"
#include "widgets/pita.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

constexpr QRgb merah = 0xFFC8262D;
constexpr QRgb amber = 0xFF946500;

PelangganPageState::Lingkungan lingkungan(QWidget* page, const PelangganPage::Opsi& o)
{
    return {.pengguna = Sesi::penggunaDari(page),
        .bukaMenu = Sesi::bukaMenuDari(page),
        .pembuka = o.pembuka ? o.pembuka : &tautan_ui::pembukaSistem(),
        .msTunda = o.msTunda};
}

QWidget* labelSaring(const QString& label, bool dipilih)
{
    std::optional<QColor> titik;
    if (label == QLatin1String("Jatuh tempo"))
        titik = kit::rgba(0xFFD9A520);
    else if (label == QLatin1String("Piutang"))
        titik = kit::rgba(0xFFD8323A);
    else if (label == QLatin1String("Nonaktif"))
        titik = kit::rgba(0xFFA3A8B0);
    return labelSegmenTitik(label, dipilih, titik);
}

} // namespace

PelangganPage::PelangganPage(FokusHalaman* fokus, QWidget* parent) : PelangganPage(fokus, Opsi{}, parent) {}

PelangganPage::PelangganPage(FokusHalaman* fokus, Opsi opsi, QWidget* parent)
    : HalamanDaftar(parent), _s(new PelangganPageState(lingkungan(this, opsi), this))
{
    _kpi = new QWidget;
    _alat = new QWidget;
    QWidget* alat = _bangunAlat({.namaCari = QStringLiteral("cariPelanggan"),
                                 .lebarCari = 300,
                                 .petunjukCari = QStringLiteral("Cari nama / no. HP / no. polisi…"),
                                 .saatCari = [this](const QString& t) { _s->aturCari(t); },
                                 .gerak = [this](int d) { _s->_gerak(d); },
                                 .tengah = _alat,
                                 .memuat = true,
                                 .labelBaru = QStringLiteral("+ Pelanggan Baru"),
                                 .namaBaru = QStringLiteral("tombolPelangganBaru"),
                                 .saatBaru = [this] { _s->_tambahBaru(); }});
    _daftar = new DaftarPelanggan(_s);
    _detail = new PanelDetailPelanggan(_s);
    _detail->setObjectName(QStringLiteral("panelDetail"));
    _susun(fokus, pintasan(),
           {.atas = {_kpi, alat},
            .daftar = _daftar,
            .detail = _detail,
            .lebarDetail = 440,
            .petunjuk = {"F2 Cari", "F4 Pelanggan baru", "F6 Ganti tab Pelanggan/Kendaraan", "↑↓ Pilih",
                         "Ctrl+S Simpan"},
            .kilasan = _s->kilasan()});

    connect(_s, &PelangganPageState::berubah, this, &PelangganPage::_segarkan);
    new SegarSaatTampil(this, [this] { _s->_muat(true); });
    _segarkan();
    _s->mulai();
}

PelangganPage::Pintasan PelangganPage::pintasan()
{
    return {
        {Qt::Key_F2, [this] { _cari->fokuskan(); }},
        {Qt::Key_F4, [this] { _s->_tambahBaru(); }},
        {Qt::Key_F6, [this] { _s->_setMode(_s->_mode == QLatin1String("cust") ? QStringLiteral("veh") : QStringLiteral("cust")); }},
        {Qt::CTRL | Qt::Key_S, [this] { _s->_simpan(); }},
        {Qt::Key_Down, [this] { _gerak(1); }},
        {Qt::Key_Up, [this] { _gerak(-1); }},
        {Qt::Key_PageDown, [this] { _s->halamanGeser(1); }},
        {Qt::Key_PageUp, [this] { _s->halamanGeser(-1); }},
    };
}

void PelangganPage::_gerak(int delta)
{
    // Arrows typed in the detail panel's fields stay there: moving to
    // another customer would drop what is being typed.
    if (_detail->isAncestorOf(QApplication::focusWidget()))
        return;
    _s->_gerak(delta);
}

QString PelangganPage::_sidikAtas() const
{
    QStringList t;
    for (const TipePelangganMaster& x : _s->_tipe)
        t << QString::number(x.id) + x.nama;
    return QStringList{_s->_mode, QString::number(_s->_totalPlg), QString::number(_s->_totalKend),
        json::keQ(_s->_kpiPlg.dump()), json::keQ(_s->_kpiKend.dump()), t.join(QLatin1Char(',')),
        _s->_tipeId ? QString::number(*_s->_tipeId) : QString(), _s->_jenis.value_or(QString()), _s->_saring,
        _s->_memuat ? QStringLiteral("1") : QStringLiteral("0"),
        _s->_boleh(QStringLiteral("pelanggan.create")) ? QStringLiteral("1") : QStringLiteral("0")}
        .join(QLatin1Char('|'));
}

void PelangganPage::_segarkan()
{
    const QString sidik = _sidikAtas();
    if (sidik != _sidik) {
        _sidik = sidik;
        gantiWidget<QWidget>(_kolom, _kpi, _stripKpi());
        gantiWidget<QWidget>(_barisAlat, _alat, _toolbar());
    }
    _memuat->setVisible(_s->_memuat);
    _tombolBaru->setVisible(_s->_boleh(QStringLiteral("pelanggan.create")));
    _daftar->segarkan();
    _detail->segarkan();
    _segarkanStatus();
}

QWidget* PelangganPage::_stripKpi()
{
    const bool plg = _s->_mode == QLatin1String("cust");
    const auto kpiPlg = [this](const char* k) { return angkaKpi(_s->_kpiPlg, k); };
    const auto kpiKend = [this](const char* k) { return angkaKpi(_s->_kpiKend, k); };
    const qint64 jumlahPlg = plg ? _s->_totalPlg : (kpiPlg("total") != 0 ? kpiPlg("total") : _s->_totalPlg);
    const qint64 jumlahKend = !plg ? _s->_totalKend : (kpiKend("total") != 0 ? kpiKend("total") : _s->_totalKend);
    auto* tabPlg = new TabHitung({.label = QStringLiteral("Pelanggan"), .jumlah = QString::number(jumlahPlg), .aktif = plg,
        .saatTekan = [this] { _s->_setMode(QStringLiteral("cust")); }});
    tabPlg->setObjectName(QStringLiteral("tabPelanggan"));
    auto* tabKend = new TabHitung({.label = QStringLiteral("Kendaraan"), .jumlah = QString::number(jumlahKend), .aktif = !plg,
        .saatTekan = [this] { _s->_setMode(QStringLiteral("veh")); }});
    tabKend->setObjectName(QStringLiteral("tabKendaraan"));

    auto* w = new Pita(Qt::white, {.atas = std::nullopt, .bawah = kit::rgba(0xFFDCDFE4)});
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(w->tepi({6, 0, 0, 0}));
    l->setSpacing(0);
    l->addWidget(tabPlg);
    l->addWidget(tabKend);
    l->addStretch(1);
    l->addWidget(Statistik::selebarIsi(QStringLiteral("Pelanggan"), QString::number(kpiPlg("total"))));
    l->addWidget(Statistik::selebarIsi(QStringLiteral("Kendaraan"), QString::number(plg ? kpiPlg("vehicle") : kpiKend("total"))));
    if (plg)
        l->addWidget(Statistik::selebarIsi(QStringLiteral("Total piutang"), format::rp(kpiPlg("receivable_total")), kit::rgba(merah),
            [this] { _s->aturSaring(QStringLiteral("Piutang")); }));
    l->addWidget(Statistik::selebarIsi(QStringLiteral("Servis jatuh tempo"), QString::number(plg ? kpiPlg("due") : kpiKend("due")),
        kit::rgba(amber), [this] { _s->aturSaring(QStringLiteral("Jatuh tempo")); }));
    return w;
}

QWidget* PelangganPage::_toolbar()
{
    const bool plg = _s->_mode == QLatin1String("cust");
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(6);
    if (plg) {
        l->addWidget(new ChipSaring(QStringLiteral("Semua"), !_s->_tipeId, [this] { _s->aturTipe(std::nullopt); }));
        for (const TipePelangganMaster& t : _s->_tipe) {
            const qint64 id = t.id;
            l->addWidget(new ChipSaring(t.nama, _s->_tipeId == id, [this, id] { _s->aturTipe(id); }));
        }
    } else {
        const std::vector<std::pair<std::optional<QString>, QString>> jenis{{std::nullopt, QStringLiteral("Semua")},
            {QStringLiteral("motor"), QStringLiteral("Motor")}, {QStringLiteral("mobil"), QStringLiteral("Mobil")}};
        for (const auto& [nilai, label] : jenis)
            l->addWidget(new ChipSaring(label, _s->_jenis == nilai, [this, nilai] { _s->aturJenis(nilai); }));
    }
    l->addSpacing(6);
    std::vector<std::pair<QString, QString>> opsi;
    const QStringList saring = plg ? QStringList{QStringLiteral("Semua"), QStringLiteral("Jatuh tempo"),
                                                 QStringLiteral("Piutang"), QStringLiteral("Nonaktif")}
                                   : QStringList{QStringLiteral("Semua"), QStringLiteral("Jatuh tempo")};
    for (const QString& s : saring)
        opsi.emplace_back(s, s);
    auto* seg = new Segmen<QString>({.pilihan = opsi, .nilai = _s->_saring,
        .saatUbah = [this](const QString& s) { _s->aturSaring(s); }, .tampilan = {},
        .pembangun = [](const QString&, const QString& label, bool dipilih) { return labelSaring(label, dipilih); }});
    seg->setObjectName(QStringLiteral("segmenSaring"));
    l->addWidget(seg);
    return w;
}
