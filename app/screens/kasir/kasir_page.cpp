// The cashier page: layout, start-up loads, the catalog and deposit loads,
// the vehicle kind preference, the key map and the status bar.
#include "screens/kasir/kasir_page.h"

#include "screens/kasir/bantu_panel.h"
#include "screens/kasir/kotak_selesai.h"
#include "screens/kasir/panel_bayar.h"
#include "screens/kasir/panel_katalog.h"
#include "screens/kasir/panel_nota.h"
#include "screens/printer/dialog_cetak.h"
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/kerangka_halaman.h"
#include "services/layanan.h"
#include "services/pengaturan_cetak.h"
#include "services/preferensi.h"
#include "theme/tema.h"
#include "utils/format.h"
#include "widgets/bar_status.h"
#include "widgets/kilasan.h"
#include "widgets/lencana.h"
#include "widgets/panah_hasil.h"
#include "widgets/panel.h"
#include "widgets/ringkas.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/sorot.h"

#include <QCoroCore>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>

int KasirPage::msTundaCari = 300;

namespace {
const QString kunciJenis = QStringLiteral("kasir_jenis_kendaraan");
}

KasirPage::KasirPage(FokusHalaman* fokus, QWidget* parent)
    : QWidget(parent),
      _fokusHalaman(fokus),
      _kilasan(new Kilasan(this)),
      _panahKatalog(new PanahHasil(this)),
      _cariTunda(new QTimer(this))
{
    latarPutih(this);

    _kategori = {{std::nullopt, QStringLiteral("Semua"), std::nullopt},
        {std::nullopt, QStringLiteral("Jasa"), QStringLiteral("jasa")}};
    _cariTunda->setSingleShot(true);
    connect(_cariTunda, &QTimer::timeout, this, [this] { _muatKatalog(); });
    connect(_kilasan, &Kilasan::berubah, this, [this] { _gambarStatus(); });
    connect(_panahKatalog, &PanahHasil::berubah, this, [this] { _gambarKatalog(); });
    new SegarSaatTampil(this, [this] { _segarSaatTampil(); });
    connect(&pengaturan_cetak::pengaturanCetak(), &NilaiDasar::berubah, this, [this] { _gambarStatus(); });
    // Parts built with the accent's colours (the chosen method) follow a
    // new theme.
    connect(&Tema::versi(), &NilaiDasar::berubah, this, [this] { _gambar(); });

    auto* isi = new QWidget;
    _kolom = new QVBoxLayout(isi);
    _kolom->setContentsMargins(0, 0, 0, 0);
    _kolom->setSpacing(0);
    _panelKatalog = new PanelKatalog(this);
    _panelNota = new PanelNota(this);
    _panelBayar = new PanelBayar(this);
    _kolom->addWidget(new DuaPanel({_panelKatalog, _panelNota, _panelBayar},
                          {Kol::fleks(1.0), Kol::fleks(1.15), Kol{300, 0}}),
        1);
    auto* tata = new QVBoxLayout(this);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(new KerangkaHalaman(fokus, pintasan(), isi, this));
    // The shell decides the window's size; the page is cut when the window
    // is narrower than its panels.
    tata->setSizeConstraint(QLayout::SetNoConstraint);
    setMinimumSize(1, 1);
    _gambar();

    _muatAwal();
    _muatDp();
}

KasirPage::~KasirPage() { _kilasan->dispose(); }

// ---- loads -------------------------------------------------------------------

QCoro::Task<void> KasirPage::_muatAwal()
{
    _muatToko();
    _muatKategori();
    _muatRefBayar();
    co_await _muatKatalog();
}

QCoro::Task<void> KasirPage::_muatToko()
{
    QPointer<KasirPage> self(this);
    std::optional<TokoKasir> toko;
    try {
        toko = co_await kasir_api::muatTokoKasir();
    } catch (...) {
    }
    if (!self || !toko)
        co_return;
    _toko = std::move(toko);
    _gambarNota();
    _gambarBayar();
    co_await _terapkanJenisAwal(_toko->bengkelMobil);
}

QCoro::Task<void> KasirPage::_muatKategori()
{
    QPointer<KasirPage> self(this);
    try {
        auto kategori = co_await kasir_api::muatKategori();
        if (!self)
            co_return;
        _kategori = std::move(kategori);
        _gambarKatalog();
    } catch (...) {
    }
}

QCoro::Task<void> KasirPage::_muatRefBayar()
{
    QPointer<KasirPage> self(this);
    try {
        auto ref = co_await kasir_api::muatRefBayar();
        if (!self)
            co_return;
        _akunBank = std::move(ref.bank);
        _mesinEdc = std::move(ref.edc);
        if (!_pilihan.akun && !_akunBank.isEmpty())
            _pilihan.akun = _akunBank.first();
        if (!_pilihan.mesin && !_mesinEdc.isEmpty())
            _pilihan.mesin = _mesinEdc.first();
        _gambarBayar();
    } catch (...) {
    }
}

QCoro::Task<void> KasirPage::_terapkanJenisAwal(bool bawaan)
{
    bool mobil = bawaan;
    try {
        if (const auto tersimpan = Preferensi::instance().teks(kunciJenis))
            mobil = *tersimpan == QLatin1String("mobil");
    } catch (...) {
    }
    if (_jenisDiubah || _wo || mobil == _mobil)
        co_return;
    _mobil = mobil;
    _gambarNota();
    co_await _muatKatalog();
}

QCoro::Task<void> KasirPage::_muatKatalog()
{
    QPointer<KasirPage> self(this);
    const int urut = ++_urutKatalog;
    _cariTunda->stop();
    _memuatKatalog = true;
    _galatKatalog.reset();
    _gambarKatalog();
    const KategoriKatalog tab = _kategori.at(std::clamp(_tab, 0, int(_kategori.size()) - 1));
    try {
        QList<ItemKatalog> hasil;
        if (tab.jenis == QStringLiteral("paket")) {
            hasil = co_await kasir_api::muatPaket(_mobil, _cariTeks);
        } else {
            kasir_api::OpsiKatalog o;
            o.q = _cariTeks;
            o.jenis = tab.jenis;
            o.kategoriId = tab.id;
            o.mobil = _mobil;
            if (_pelanggan)
                o.pelangganId = _pelanggan->id;
            hasil = co_await kasir_api::muatKatalog(o);
        }
        if (!self || urut != _urutKatalog)
            co_return;
        _katalog = std::move(hasil);
        _memuatKatalog = false;
        _halaman = 0;
        _panahKatalog->reset();
    } catch (const std::exception& e) {
        if (!self || urut != _urutKatalog)
            co_return;
        _memuatKatalog = false;
        _galatKatalog = layanan::pesanGalat(e);
    }
    _gambarKatalog();
}

QCoro::Task<void> KasirPage::_muatDp()
{
    QPointer<KasirPage> self(this);
    const int urut = ++_urutDp;
    const std::optional<qint64> woId = _wo ? std::optional<qint64>(_wo->id) : std::nullopt;
    std::optional<qint64> pelangganId = _wo ? _wo->pelangganId : std::nullopt;
    if (!pelangganId && _pelanggan)
        pelangganId = _pelanggan->id;
    QList<UangMuka> dp;
    try {
        dp = co_await kasir_api::muatUangMuka(pelangganId, woId);
    } catch (...) {
        dp.clear();
    }
    if (!self || urut != _urutDp)
        co_return;
    _daftarDp = std::move(dp);
    _gambarBayar();
}

void KasirPage::_segarSaatTampil()
{
    _muatKatalog();
    _muatDp();
}

void KasirPage::_cariBerubah()
{
    _cariTunda->start(msTundaCari);
}

void KasirPage::_berubah()
{
    _idPermintaan.lepas();
    _galatBayar.reset();
    _pilihan.campuran.reset();
}

// ---- keys --------------------------------------------------------------------

KasirPage::Pintasan KasirPage::pintasan()
{
    // Keys whose dialogs or overlays come with later work: they say so.
    auto belum = [this] {
        if (!_terkunci())
            _kilas(QStringLiteral("Belum tersedia."), true);
    };
    return {
        {Qt::Key_F1, belum},
        {Qt::Key_F2, [this] {
             if (!_terkunci())
                 _panelKatalog->fokusCari();
         }},
        {Qt::Key_F3, belum},
        {Qt::Key_F4, belum},
        {Qt::Key_F5, [this] { _pilihMetode(MetodeBayar::tunai, true); }},
        {Qt::Key_F6, [this] { _pilihMetode(MetodeBayar::qris); }},
        {Qt::Key_F7, [this] { _pilihMetode(MetodeBayar::kartu); }},
        {Qt::Key_F8, belum},
        {Qt::Key_F9, [this] {
             if (!_terkunci())
                 _estimasi();
         }},
        {Qt::Key_F10, belum},
        {Qt::CTRL | Qt::Key_D, belum},
        {Qt::Key_F12, [this] { _bayar(); }},
        {Qt::Key_PageDown, [this] {
             if (!_terkunci())
                 _gantiHalaman(_halaman + 1);
         }},
        {Qt::Key_PageUp, [this] {
             if (!_terkunci())
                 _gantiHalaman(_halaman - 1);
         }},
        {Qt::Key_Escape, [this] { _esc(); }},
    };
}

void KasirPage::_esc()
{
    if (_terkunci())
        return;
    // A search in the field goes first; the note is emptied only when there
    // is none.
    if (!_cariTeks.isEmpty()) {
        _cariTeks.clear();
        _panelKatalog->kolomCari()->aturTeks(QString());
        _cariBerubah();
        return;
    }
    _kosongkan();
}

// Keys pressed inside the success box, which lies over the frame.
void KasirPage::keyPressEvent(QKeyEvent* e)
{
    // Enter belongs to the page only while the success box shows.
    if (_hasil && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        e->accept();
        _transaksiBaru();
        return;
    }
    const QKeyCombination k = e->keyCombination();
    for (const auto& [kunci, aksi] : pintasan()) {
        if (kunci == k) {
            e->accept();
            aksi();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

void KasirPage::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (_selesai)
        _selesai->setGeometry(rect());
}

// ---- drawing -----------------------------------------------------------------

void KasirPage::_gambar()
{
    _gambarKatalog();
    _gambarNota();
    _gambarBayar();
    _gambarStatus();
    _gambarSelesai();
}

void KasirPage::_gambarKatalog() { _panelKatalog->segarkan(); }

void KasirPage::_gambarNota() { _panelNota->segarkan(); }

void KasirPage::_gambarBayar() { _panelBayar->segarkan(); }

void KasirPage::_kilas(const QString& pesan, bool galat, int ms)
{
    _kilasan->kilas(pesan, galat, ms < 0 ? Kilasan::msBawaan : ms);
}

namespace {

QWidget* statusPrinter(std::function<void()> saatTekan)
{
    const PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
    QString teks = QStringLiteral("Printer: ") + atur.printer.value_or(QStringLiteral("dialog ") + atur_cetak::namaDialog())
        + QStringLiteral(" · ") + atur.kertas.label();
    if (atur.otomatis)
        teks += QStringLiteral(" · otomatis");
    const QColor titik = atur.printer ? kit::rgba(0xFF22995A) : kit::rgba(0xFFD9A520);
    return new Sorot(
        [teks, titik](bool sorot) {
            auto* w = new QWidget;
            auto* l = new QHBoxLayout(w);
            l->setContentsMargins(0, 0, 0, 0);
            l->setSpacing(5);
            l->addWidget(new Titik(titik, 7), 0, Qt::AlignVCenter);
            auto* label = ringkas::txLepas(teks, kit::t(10.5, 500, kit::rgba(sorot ? 0xFF1C1E22 : 0xFF6B717B)));
            label->setObjectName(QStringLiteral("teksStatusPrinter"));
            l->addWidget(label);
            return w;
        },
        std::move(saatTekan));
}

QWidget* barisSesi(int nota, qint64 omzet)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    const kit::Gaya abu = kit::t(10.5, 400, kit::rgba(0xFF6B717B));
    const kit::Gaya angka = kit::mono(10.5, 700, kit::rgba(0xFF3A3F47));
    l->addWidget(ringkas::txLepas(QStringLiteral("Sesi ini: "), abu));
    l->addWidget(ringkas::txLepas(QString::number(nota), angka));
    l->addWidget(ringkas::txLepas(QStringLiteral(" nota · Omzet "), abu));
    l->addWidget(ringkas::txLepas(format::rp(omzet), angka));
    w->setObjectName(QStringLiteral("barisSesi"));
    w->setAccessibleName(QStringLiteral("Sesi ini: %1 nota · Omzet %2").arg(nota).arg(format::rp(omzet)));
    return w;
}

} // namespace

void KasirPage::_gambarStatus()
{
    auto* printer = statusPrinter([this] { dialog_cetak::tampilkanDialogCetak(this); });
    printer->setObjectName(QStringLiteral("statusPrinter"));
    std::vector<Unsur> petunjuk{printer, "F1 Scan", "F2 Cari", "F3 Nota Tersimpan", "F4 Pelanggan",
        "F10 Diskon", "F12 Bayar", "Esc Batal"};
    auto* baru = new BarStatus(std::move(petunjuk), _kilasan->pesan(), barisSesi(_notaSesi, _omzetSesi), Qt::white);
    baru->setObjectName(QStringLiteral("barStatus"));
    if (_barStatus)
        _barStatus->setObjectName(QString());
    gantiWidget(_kolom, _barStatus, baru);
}

void KasirPage::_gambarSelesai()
{
    if (!_hasil) {
        if (_selesai) {
            _selesai->hide();
            _selesai->deleteLater();
            _selesai = nullptr;
            if (_fokusHalaman)
                _fokusHalaman->mintaFokus();
        }
        return;
    }
    if (!_selesai) {
        _selesai = new KotakSelesai(this);
        _selesai->setGeometry(rect());
        _selesai->show();
        _selesai->raise();
        _selesai->setFocus();
    }
    _selesai->segarkan();
}
