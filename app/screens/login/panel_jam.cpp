/*
 * Draws the left half of the login screen: an accent-filled background, a header with logo and
 * shop name, a large clock and date, a status line, and a 2×2 grid of terminal, branch, server and
 * printer info. Three triggers keep it current: a tick timer refreshes the time, a second timer
 * re-checks server reachability, and the print settings' change signal refreshes the labels. Every
 * update funnels through _segarkan, which rewrites all labels from _waktu, _info, _terjangkau and
 * the receipt printer setting. Any state change therefore only has to set its field and then call
 * it.
 */
#include "screens/login/panel_jam.h"

#include "screens/login/info_sistem.h"
#include "screens/login/login_teks.h"
#include "services/pengaturan_cetak.h"
#include "theme/warna_tetap.h"
#include "utils/aset.h"
#include "utils/jam.h"
#include "widgets/bantu_panel.h"
#include "widgets/kit.h"
#include "widgets/latar_roda_gigi.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QWidget* logo()
{
    // The label has a fixed 40×40 size, so the header keeps its layout even when the image file is
    // missing and no pixmap is set.
    auto* l = new QLabel;
    const QPixmap gambar(aset::jalur(QStringLiteral("img/logo-putih.png")));
    if (!gambar.isNull())
        l->setPixmap(gambar.scaled(40, 40, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    l->setFixedSize(40, 40);
    return l;
}

} // namespace

PanelJam::PanelJam(QWidget* parent)
    : QWidget(parent), _waktu(jam::sekarang()), _detak(new QTimer(this)), _pewaktuServer(new QTimer(this))
{
    // Parented to the panel but never added to the layout.
    new LatarRodaGigi(this);
    auto* kolom = tataKotak<QVBoxLayout>(this, {48, 44, 48, 36}, 0);

    auto* kepala = new QHBoxLayout;
    kepala->setSpacing(12);
    kepala->addWidget(logo(), 0, Qt::AlignVCenter);
    auto* namaKolom = new QVBoxLayout;
    namaKolom->setSpacing(2);
    _namaToko = ringkas::tx(QString(), kit::t(15, 700, Qt::white, 0.6));
    _namaToko->setObjectName(QStringLiteral("nama-toko"));
    namaKolom->addWidget(_namaToko);
    namaKolom->addWidget(ringkas::tx(QStringLiteral("Kasir & Manajemen Bengkel"),
        kit::t(11.5, 400, kit::redup(Qt::white, 0.8))));
    kepala->addLayout(namaKolom, 1);
    kolom->addLayout(kepala);

    kolom->addStretch(1);
    _jam = ringkas::tx(QString(), kit::mono(85, 700, Qt::white, -2)); // 64 pt
    kolom->addWidget(_jam);
    kolom->addSpacing(4);
    _tanggal = ringkas::tx(QString(), kit::t(18, 500, Qt::white));
    kolom->addWidget(_tanggal);
    kolom->addSpacing(14);
    _status = ringkas::tx(QString(), kit::t(12.5, 400, kit::redup(Qt::white, 0.85)));
    kolom->addWidget(_status);
    kolom->addStretch(1);

    auto* garis = new QWidget;
    garis->setFixedHeight(1);
    garis->setAttribute(Qt::WA_StyledBackground);
    garis->setStyleSheet(QStringLiteral("background: rgba(255,255,255,64);"));
    kolom->addWidget(garis);
    kolom->addSpacing(16);
    auto* kisi = new QGridLayout;
    kisi->setHorizontalSpacing(24);
    kisi->setVerticalSpacing(14);
    kisi->setColumnStretch(0, 1);
    kisi->setColumnStretch(1, 1);
    _terminal = new InfoSistem(QStringLiteral("TERMINAL"));
    _cabang = new InfoSistem(QStringLiteral("CABANG"));
    _server = new InfoSistem(QStringLiteral("SERVER"));
    _printer = new InfoSistem(QStringLiteral("PRINTER NOTA"));
    _terminal->setObjectName(QStringLiteral("info-terminal"));
    _cabang->setObjectName(QStringLiteral("info-cabang"));
    _server->setObjectName(QStringLiteral("info-server"));
    _printer->setObjectName(QStringLiteral("info-printer"));
    kisi->addWidget(_terminal, 0, 0);
    kisi->addWidget(_cabang, 0, 1);
    kisi->addWidget(_server, 1, 0);
    kisi->addWidget(_printer, 1, 1);
    kolom->addLayout(kisi);

    // Each tick re-reads jam::sekarang rather than adding the interval, so the shown minute
    // follows the real clock even when ticks arrive late.
    connect(_detak, &QTimer::timeout, this, [this] {
        _waktu = jam::sekarang();
        _segarkan();
    });
    _detak->start(intervalDetakMs);
    // The printer cell comes from the print settings, so it is refreshed whenever they change.
    connect(&pengaturan_cetak::pengaturanCetak(), &NilaiDasar::berubah, this, [this] { _segarkan(); });
    // Device info is read once here. Later calls to _segarkan reuse this copy.
    _info = layanan::infoPerangkat();
    // The first check starts immediately, so the server cell does not sit at "Memeriksa…" for a
    // full intervalServerMs (20000 ms by default).
    _periksaServer();
    connect(_pewaktuServer, &QTimer::timeout, this, [this] { _periksaServer(); });
    _pewaktuServer->start(intervalServerMs);
    _segarkan();
}

QCoro::Task<void> PanelJam::_periksaServer()
{
    // The panel may be destroyed while the check is awaited. After resuming, members are touched
    // only if diri still points at it.
    QPointer<PanelJam> diri(this);
    const bool hasil = co_await layanan::serverTerjangkau();
    if (!diri)
        co_return;
    _terjangkau = hasil;
    _segarkan();
}

QString PanelJam::teksJam() const { return login_screen::jamPanel(_waktu); }

QString PanelJam::teksTanggal() const { return login_screen::tanggalPanel(_waktu.toLocalTime().date()); }

QString PanelJam::teksStatus() const
{
    // The warning appears only once a check has answered false. While _terjangkau is still empty,
    // the ready text shows.
    return _terjangkau == false ? QStringLiteral("Server belum terjangkau · periksa koneksi")
                                : QStringLiteral("Terminal siap · silakan masuk untuk memulai");
}

QString PanelJam::teksServer() const
{
    // Three states: empty means still checking, true means connected, false means disconnected.
    if (!_terjangkau)
        return QStringLiteral("Memeriksa…");
    return *_terjangkau ? QStringLiteral("Terhubung") : QStringLiteral("Terputus");
}

QColor PanelJam::titikServer() const
{
    // Comparing with true makes the not-yet-checked state use the offline dot colour as well.
    return QColor::fromRgba(_terjangkau == true ? warna::titikDaring : warna::titikLuring);
}

void PanelJam::_segarkan()
{
    // Without device info, the built-in shop name is shown.
    const QString toko = _info ? _info->namaToko : QString::fromUtf8(layanan::namaTokoBawaan);
    _namaToko->aturTeks(toko.toUpper());
    _jam->aturTeks(teksJam());
    _tanggal->aturTeks(teksTanggal());
    _status->aturTeks(teksStatus());
    const QString strip = QStringLiteral("—");
    _terminal->atur(_info ? _info->namaPc : strip, Qt::white);
    _cabang->atur(_info ? _info->namaCabang : strip, Qt::white);
    _server->atur(teksServer(), titikServer());
    // The receipt printer of this computer, once one is set.
    const auto printer = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk).printer;
    // Falls back to "Belum diatur" while no receipt printer is configured.
    _printer->atur(printer.value_or(QStringLiteral("Belum diatur")), Qt::white);
}

void PanelJam::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The whole rectangle is filled with the accent colour; the backdrop and labels paint over it.
    p.fillRect(rect(), kit::aksen());
}
