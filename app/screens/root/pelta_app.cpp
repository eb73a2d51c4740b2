/*
 * Root widget of the window. It picks one content screen from the active user and the
 * session-restore fault, and swaps it when either value changes. A string key (shift or shell plus
 * the user's key, the fault text, or "login") decides whether anything really changed, so repeated
 * notifications for the same state keep the current screen. Separately it watches the update info
 * and lays a mandatory-update cover over everything through PenutupJendela. On show it fits the
 * window edges and installs the close guard; theme changes re-colour the highlight and repaint
 * every descendant.
 */
#include "screens/root/pelta_app.h"

#include "screens/jendela/tepi_jendela.h"
#include "screens/login/login_screen.h"
#include "screens/pembaruan/layar_wajib_update.h"
#include "screens/root/layar_gangguan_server.h"
#include "screens/root/penjaga_tutup.h"
#include "screens/root/penutup_jendela.h"
#include "screens/shell/shell.h"
#include "services/layanan.h"
#include "services/pembaruan.h"
#include "theme/tema.h"
#include "theme/warna_tetap.h"
#include "widgets/kit.h"

#include <QVBoxLayout>

namespace {

// Uses the employee id when present, otherwise the name prefixed with "nama:" so a numeric name
// never equals an id. Id 42 gives "42"; no id and name "X" gives "nama:X".
QString kunciPengguna(const PenggunaContoh& u)
{
    return u.idKaryawan ? QString::number(*u.idKaryawan) : QStringLiteral("nama:") + u.nama;
}

} // namespace

PeltaApp::PeltaApp(PembukaTautan* pembuka, QWidget* parent)
    : QWidget(parent), _pembuka(pembuka), _tata(new QVBoxLayout(this))
{
    // No margins or spacing, so the single content screen fills the whole widget.
    _tata->setContentsMargins(0, 0, 0, 0);
    _tata->setSpacing(0);
    setWindowTitle(QStringLiteral("Ovra POS"));
    setLocale(QLocale(QLocale::Indonesian, QLocale::Indonesia));
    setFont(kit::t(12).font);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kit::rgba(warna::garisBaris));
    // The highlight is the accent dimmed; _temaBerganti sets it again because the accent follows
    // the theme.
    pal.setColor(QPalette::Highlight, kit::redup(kit::aksen(), 0.22));
    pal.setColor(QPalette::HighlightedText, kit::rgba(warna::teks));
    setPalette(pal);

    connect(&layanan::penggunaAktif(), &NilaiDasar::berubah, this, [this] { _pilihIsi(); });
    connect(&layanan::gangguanPulihSesi(), &NilaiDasar::berubah, this, [this] { _pilihIsi(); });
    connect(&Tema::versi(), &NilaiDasar::berubah, this, [this] { _temaBerganti(); });
    connect(&pembaruan::infoPembaruan(), &NilaiDasar::berubah, this, [this] { _periksaWajib(); });
    // The first choice is made here, so isi() is set from construction on.
    _pilihIsi();
}

PeltaApp::~PeltaApp() = default;

Menu PeltaApp::menuAwal(const PenggunaContoh& pengguna)
{
    // Case-insensitive substring test: a role "Kepala Kasir" opens on Menu::kasir, "Pemilik" on
    // Menu::laporan.
    return pengguna.peran.toLower().contains(QStringLiteral("kasir")) ? Menu::kasir : Menu::laporan;
}

bool PeltaApp::perluBukaShift(const PenggunaContoh& pengguna)
{
    return pengguna.wajibBukaShift && !pengguna.punyaSesiKas;
}

QWidget* PeltaApp::_bangunShell(const PenggunaContoh& pengguna)
{
    // Created without a parent; the layout takes it over in _pilihIsi.
    return new Shell(pengguna, menuAwal(pengguna), nullptr, daftar_halaman::buat, _pembuka);
}

void PeltaApp::_pilihIsi()
{
    const auto& pengguna = layanan::penggunaAktif().nilai();
    const auto& gangguan = layanan::gangguanPulihSesi().nilai();
    QString kunci;
    // For a user with id 7 who must open a shift the key is "shift:7". Once a cash session exists
    // it becomes "shell:7", which differs, so the screen is rebuilt.
    if (pengguna)
        kunci = (perluBukaShift(*pengguna) ? QStringLiteral("shift:") : QStringLiteral("shell:")) + kunciPengguna(*pengguna);
    else if (gangguan)
        kunci = QStringLiteral("gangguan:") + *gangguan;
    else
        kunci = QStringLiteral("login");
    // The `_isi` check forces a rebuild when the previous screen was destroyed elsewhere and the
    // QPointer went null.
    if (kunci == _kunciIsi && _isi)
        return;
    _kunciIsi = kunci;

    if (_isi) {
        // the old screen may be the one whose action brought us here
        _isi->hide();
        // Taken out of the layout at once, so only the new screen is laid out. Deletion waits for
        // the event loop.
        _tata->removeWidget(_isi);
        _isi->deleteLater();
    }
    QWidget* baru;
    // LoginScreen is built with the user when a shift must still be opened, and without one for a
    // plain login.
    if (pengguna && perluBukaShift(*pengguna))
        baru = new LoginScreen(*pengguna);
    else if (pengguna)
        baru = _bangunShell(*pengguna);
    else if (gangguan)
        baru = new LayarGangguanServer(*gangguan);
    else
        baru = new LoginScreen;
    _isi = baru;
    _tata->addWidget(baru);
}

void PeltaApp::aturPenutup(QWidget* penutup)
{
    // Passing the current cover again does nothing. Otherwise the old cover is destroyed first:
    // its destructor re-enables what it disabled and deletes its screen.
    if (penutup == this->penutup())
        return;
    _penutup.reset();
    if (penutup)
        _penutup = std::make_unique<PenutupJendela>(this, penutup);
}

void PeltaApp::_periksaWajib()
{
    // A mandatory update covers everything until an answer says otherwise;
    // the screen itself follows later mandatory answers.
    if (!isVisible())
        return; // showEvent looks again
    const auto& info = pembaruan::infoPembaruan().nilai();
    const bool wajib = info && info->wajib;
    if (!wajib) {
        // Only a mandatory-update cover is removed here; a cover of another kind stays.
        if (qobject_cast<LayarWajibUpdate*>(penutup()))
            aturPenutup(nullptr);
    }
    else if (!qobject_cast<LayarWajibUpdate*>(penutup()))
        aturPenutup(new LayarWajibUpdate(*info, _pembuka));
}

QWidget* PeltaApp::penutup() const
{
    return _penutup ? _penutup->layar() : nullptr;
}

void PeltaApp::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The cover needs the window; an answer may have come before it showed.
    if (!_penutup)
        _periksaWajib();
    // Resize edges are installed only for a frameless window.
    if (window()->windowFlags() & Qt::FramelessWindowHint)
        TepiJendela::pasang(window());
    // Created once; the guard is parented to this widget and lives as long as it.
    if (!_penjagaTutup)
        _penjagaTutup = new PenjagaTutup(window(), this);
    // When embedded in another top-level widget, the title is copied to that window.
    if (window() != this)
        window()->setWindowTitle(windowTitle());
}

void PeltaApp::_temaBerganti()
{
    QPalette pal = palette();
    pal.setColor(QPalette::Highlight, kit::redup(kit::aksen(), 0.22));
    setPalette(pal);
    // controls read the palette while they paint: draw everything again
    update();
    // findChildren is recursive, so every descendant is repainted, not only direct children.
    for (QWidget* w : findChildren<QWidget*>())
        w->update();
}
