/*
 * Builds the shell's top bar in one horizontal row. From left to right it holds the brand block
 * with the shop name and optional branch picker, the menu strip taking the spare width, the shift
 * text, the connection badge, the user chip, the clock and the window controls. A one-second timer
 * refreshes the clock, whose format depends on a wide/narrow flag recomputed from the window's
 * width on each resize. The shift text shows only on wide windows, outside settings, for a user
 * with a shift. The chip opens a popup menu whose actions run as coroutines and check that the bar
 * still exists.
 */
#include "screens/shell/bar_atas.h"

#include "screens/cabang/pemilih_cabang.h"
#include "screens/jendela/kontrol_jendela.h"
#include "screens/shell/dialog_tak_pasti.h"
#include "screens/shell/menu_muat.h"
#include "screens/shell/menu_pengguna.h"
#include "screens/shell/tanya_pergi.h"
#include "screens/shift/dialog_riwayat_shift.h"
#include "screens/shift/dialog_shift.h"
#include "screens/tema/dialog_tema.h"
#include "services/koneksi.h"
#include "services/layanan.h"
#include "theme/warna_tetap.h"
#include "utils/aset.h"
#include "utils/format.h"
#include "utils/jam.h"
#include "utils/tata_bar.h"
#include "widgets/bantu_panel.h"
#include "widgets/lencana_koneksi.h"
#include "widgets/menu_munculan.h"
#include "widgets/panel.h"
#include "widgets/ringkas.h"
#include "widgets/sorot.h"
#include "widgets/tukar_widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

// The brand block on the accent colour.
class BlokMerek : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

protected:
    // The accent is read on each paint, so the block follows theme changes on repaint.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kit::aksen()); }
};

} // namespace

BarAtas::BarAtas(Menu aktif, std::function<void(Menu)> saatBuka, PenggunaContoh pengguna,
    std::function<void()> saatPilihCabang, QWidget* parent)
    : QWidget(parent), _aktif(aktif), _pengguna(std::move(pengguna))
{
    setObjectName(QStringLiteral("bar-atas"));
    setFixedHeight(34);
    auto* baris = tataKotak<QHBoxLayout>(this, {}, 0);

    baris->addWidget(bangunMerek(std::move(saatPilihCabang)));
    // Stretch 1 gives the strip all width the fixed-size items leave.
    _strip = new MenuMuat(_aktif, std::move(saatBuka), Menu::untuk(_pengguna), this);
    baris->addWidget(_strip, 1);

    _shift = new QWidget(this);
    auto* barisShift = tataKotak<QHBoxLayout>(_shift, {12, 0, 12, 0}, 0);
    const kit::Gaya abu = kit::t(11.5, 400, kit::rgba(warna::sekunder));
    _shiftAwal = new Teks(QString(), abu);
    _shiftNama = new Teks(QString(), kit::t(11.5, 600, kit::rgba(warna::teks)));
    _shiftJam = new Teks(QString(), abu);
    barisShift->addWidget(_shiftAwal);
    barisShift->addWidget(_shiftNama);
    barisShift->addWidget(_shiftJam);
    baris->addWidget(_shift);
    // This separator is hidden together with the shift block.
    _pemisahShift = new PemisahTegak(this);
    baris->addWidget(_pemisahShift);

    baris->addSpacing(10);
    _lencana = new LencanaKoneksi([] { koneksi::pingServer(); }, this);
    baris->addWidget(_lencana);
    baris->addSpacing(10);
    baris->addWidget(new PemisahTegak(this));
    _chip = bangunChip();
    baris->addWidget(_chip);
    baris->addWidget(new PemisahTegak(this));
    _jam = new Teks(QString(), kit::mono(11.5, 400, kit::rgba(warna::teks)));
    _jam->setObjectName(QStringLiteral("jam-bar"));
    _jam->setContentsMargins(12, 0, 12, 0);
    baris->addWidget(_jam);
    _kontrol = new KontrolJendela(this);
    baris->addWidget(_kontrol);

    // Ticks every 1000 ms.
    _detak = new QTimer(this);
    _detak->setInterval(1000);
    connect(_detak, &QTimer::timeout, this, [this] { detak(); });
    _detak->start();
    // tataLebar calls detak only when the flag changes, and the flag starts false; the explicit
    // detak gives the clock text on a narrow window too.
    tataLebar();
    detak();
}

QWidget* BarAtas::bangunMerek(std::function<void()> saatPilihCabang)
{
    auto* merek = new BlokMerek(this);
    auto* baris = tataKotak<QHBoxLayout>(merek, {14, 0, 14, 0}, 10);
    // The logo is optional: a missing or unreadable file leaves no label.
    const QPixmap gambar(aset::jalur(QStringLiteral("img/logo-putih.png")));
    if (!gambar.isNull()) {
        auto* logo = new QLabel(merek);
        // Scaled to 20 logical pixels at the screen's ratio: with ratio 1.5 the pixmap is 30
        // device pixels high, tagged so it lays out as 20.
        const qreal dpr = devicePixelRatioF();
        QPixmap kecil = gambar.scaledToHeight(qRound(20 * dpr), Qt::SmoothTransformation);
        kecil.setDevicePixelRatio(dpr);
        logo->setPixmap(kecil);
        baris->addWidget(logo);
    }
    // Upper-cased, and kept in step with the active shop name below.
    _toko = new Teks(layanan::namaTokoAktif().nilai().toUpper(), kit::t(12.5, 700, Qt::white, 0.6));
    _toko->setObjectName(QStringLiteral("nama-toko"));
    baris->addWidget(_toko);
    connect(&layanan::namaTokoAktif(), &NilaiDasar::berubah, this,
        [this] { _toko->aturTeks(layanan::namaTokoAktif().nilai().toUpper()); });
    // Without a callback there is no picker and pemilihCabang() stays null.
    if (saatPilihCabang) {
        _pemilih = new PemilihCabang(std::move(saatPilihCabang), merek);
        baris->addWidget(_pemilih);
    }
    return merek;
}

Sorot* BarAtas::bangunChip()
{
    // Sorot calls this builder with the highlight state; it reads _pengguna at call time, so the
    // builder always uses the current user.
    auto* chip = new Sorot(
        [this](bool sorot) {
            auto* w = new QWidget;
            auto* baris = tataKotak<QHBoxLayout>(w, {12, 0, 12, 0}, 0);
            const QString nama = _pengguna.namaTampilSingkat();
            // A name that is the role itself (the owner's) stands once.
            if (nama.compare(_pengguna.peran.trimmed(), Qt::CaseInsensitive) != 0)
                baris->addWidget(
                    new Teks(_pengguna.peran + QStringLiteral(": "),
                             kit::t(11.5, 400, kit::rgba(sorot ? warna::teks : warna::sekunder))));
            baris->addWidget(new Teks(nama, kit::t(11.5, 600, kit::rgba(warna::teks))));
            return w;
        },
        [this] { bukaMenuPengguna(); }, this);
    chip->setObjectName(QStringLiteral("chip-pengguna"));
    chip->setFixedHeight(34);
    return chip;
}

void BarAtas::aturAktif(Menu aktif)
{
    _aktif = aktif;
    _strip->aturAktif(aktif);
    segarkanShift();
}

void BarAtas::aturPengguna(PenggunaContoh pengguna)
{
    // An equal user rebuilds nothing.
    if (pengguna == _pengguna)
        return;
    _pengguna = std::move(pengguna);
    _strip->aturDaftar(Menu::untuk(_pengguna));
    // The chip rebuilds its content from the new user.
    QWidget* lama = _chip;
    // A new chip is built from the new user and put in the old one's place in the layout.
    _chip = bangunChip();
    tukarWidget(layout(), lama, _chip);
    segarkanShift();
}

QString BarAtas::teksToko() const { return _toko->teks(); }
QString BarAtas::teksJam() const { return _jam->teks(); }

QString BarAtas::teksShift() const
{
    // isHidden reflects the explicit hide, so the answer holds even before the bar is shown.
    if (_shift->isHidden())
        return {};
    return _shiftAwal->teks() + _shiftNama->teks() + _shiftJam->teks();
}

void BarAtas::detak() { _jam->aturTeks(tata_bar::teksJam(jam::sekarang(), _lebar)); }

void BarAtas::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    tataLebar();
}

void BarAtas::tataLebar()
{
    // The width is taken from the whole window, not from the bar.
    const bool lebar = tata_bar::barLebar(window()->width());
    if (lebar != _lebar) {
        _lebar = lebar;
        detak();
    }
    segarkanShift();
}

void BarAtas::segarkanShift()
{
    // Shown only on wide windows, outside the settings entry, and when the user has a shift.
    const bool tampil = _lebar && _aktif != Menu::pengaturan && _pengguna.shift;
    if (tampil) {
        const ShiftKerja& s = *_pengguna.shift;
        // "Shift " is prefixed unless the name already carries the label. Name "Pagi" reads "Shift
        // Pagi · " followed by the hours; an empty prefix is hidden.
        _shiftAwal->aturTeks(format::sudahBerlabelShift(s.nama) ? QString() : QStringLiteral("Shift "));
        _shiftAwal->setVisible(!_shiftAwal->teks().isEmpty());
        _shiftNama->aturTeks(s.nama);
        _shiftJam->aturTeks(QStringLiteral(" · ") + s.jam());
    }
    _shift->setVisible(tampil);
    _pemisahShift->setVisible(tampil);
}

void BarAtas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    // A one-pixel line in the frame colour along the bottom edge.
    p.fillRect(QRect(0, height() - 1, width(), 1), kit::rgba(warna::garisBingkai));
}

void BarAtas::bukaMenuPengguna()
{
    // One menu at a time; the QPointer goes null when the open menu is destroyed.
    if (_menu)
        return;
    QPointer<BarAtas> diri(this);
    // Each action checks `diri` because the menu can outlive the bar.
    menu_pengguna::Aksi aksi{
        .tutupShift = [diri] { if (diri) diri->_tutupShift(); },
        .riwayatShift = [diri] { if (diri) diri->_riwayatShift(); },
        .temaWarna = [diri] { if (diri) diri->_temaWarna(); },
        .kirimanBelumJelas = [diri] { if (diri) dialog_tak_pasti::tampilkan(diri); },
        .keluar = [diri] { if (diri) diri->_keluar(); },
    };
    _menu = new MenuMunculan(menu_pengguna::entri(_pengguna, aksi), 200, this);
    _menu->setObjectName(QStringLiteral("menu-pengguna"));
    // Opens at the chip's bottom-left corner in global coordinates.
    _menu->tampilkanDi(_chip->mapToGlobal(QPoint(0, _chip->height())));
}

QCoro::Task<void> BarAtas::_tutupShift()
{
    const QPointer<BarAtas> diri(this);
    auto tanya = tanya_pergi::boleh(this, tanya_tak_pasti::Pergi::tutupShift);
    // The bar may be destroyed while the question is open, hence the check after the await.
    if (!co_await std::move(tanya) || !diri)
        co_return;
    // A closed cash session ends the user's session as well.
    const bool ditutup = co_await dialog_shift::tampilkanDialogTutupShift(this);
    // Only a confirmed close logs out; a cancelled dialog leaves the session running.
    if (ditutup)
        co_await layanan::keluar();
}

QCoro::Task<void> BarAtas::_keluar()
{
    auto tanya = tanya_pergi::boleh(this, tanya_tak_pasti::Pergi::keluar);
    if (co_await std::move(tanya))
        co_await layanan::keluar();
}

QCoro::Task<void> BarAtas::_riwayatShift()
{
    co_await dialog_riwayat_shift::tampilkanDialogRiwayatShift(this);
}

QCoro::Task<void> BarAtas::_temaWarna()
{
    co_await dialog_tema::tampilkanDialogTema(this);
}

#include "bar_atas.moc"
