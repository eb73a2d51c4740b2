#include "screens/shell/shell.h"

#include "screens/cabang/dialog_pilih_cabang.h"
#include "screens/pembaruan/spanduk_pembaruan.h"
#include "screens/pengumuman/spanduk_pengumuman.h"
#include "screens/shell/bar_atas.h"
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/saklar_detak.h"
#include "screens/shell/sesi.h"
#include "screens/shell/spanduk_tak_pasti.h"
#include "screens/shell/tanya_pergi.h"
#include "services/cabang_api.h"
#include "services/koneksi.h"
#include "services/pengumuman_api.h"
#include "theme/warna_tetap.h"
#include "ui_state/ingatan_tak_pasti.h"
#include "utils/catatan.h"
#include "widgets/bantu_panel.h"

#include <QLoggingCategory>
#include <QPainter>
#include <QPointer>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

Shell::Shell(PenggunaContoh pengguna, Menu menuAwal, QWidget* parent, daftar_halaman::Pembuat pembuat,
    PembukaTautan* pembuka)
    : QWidget(parent), _penggunaMasuk(std::move(pengguna)), _pembuat(std::move(pembuat)),
      _pemilihCabang(&dialog_pilih_cabang::tampilkanPilihCabang)
{
    setObjectName(QStringLiteral("shell"));
    // The scope comes first so that the focus nodes, its children, find it.
    _sesi = new Sesi(this->pengguna(), [this](Menu m) { buka(m); }, this);
    for (const Menu m : Menu::semua()) {
        auto* f = new FokusHalaman(_sesi);
        f->setObjectName(QStringLiteral("fokus-") + m.nama());
        _fokus.append(f);
    }

    _menu = menuAwal.bisa(_penggunaMasuk) ? menuAwal : Menu::untuk(_penggunaMasuk).constFirst();
    _terbuka.insert(_menu);
    // The first page's visit starts (the login's cash-session step ended).
    IngatanTakPasti::aplikasi().akhiriKunjungan();

    QPointer<Shell> diri(this);
    std::function<void()> pilih;
    if (_penggunaMasuk.bisaGantiCabang())
        pilih = [diri] { if (diri) diri->pilihCabang(); };
    _bar = new BarAtas(_menu, [this](Menu m) { buka(m); }, this->pengguna(), std::move(pilih), this);

    _tumpukan = new QStackedWidget(this);
    for (int i = 0; i < Menu::semua().size(); ++i) {
        auto* s = new SaklarDetak(_tumpukan);
        _fokus.at(i)->aturSaklar(s);
        _saklar.append(s);
        _tumpukan->addWidget(s);
    }
    auto* kolom = tataKotak<QVBoxLayout>(this, {}, 0);
    kolom->addWidget(_bar);
    kolom->addWidget(new SpandukPembaruan(pembuka, this));
    kolom->addWidget(new SpandukPengumuman(this));
    kolom->addWidget(new SpandukTakPasti(this));
    kolom->addWidget(_tumpukan, 1);
    _tampilkan();

    // This user starts without the branch list of the one before.
    cabang_api::cabangAktif().atur(std::nullopt);
    connect(&cabang_api::cabangAktif(), &NilaiDasar::berubah, this, [this] { _cabangBerubah(); });
    if (_penggunaMasuk.bisaGantiCabang())
        _muatCabang();
    // The shell of the next login is made before this one is gone: the
    // checks run from the first shell's start to the last one's end.
    ++_hidup;
    koneksi::mulaiPemantauanKoneksi();
    pengumuman_api::mulaiPemantauanPengumuman();
}

Shell::~Shell()
{
    disconnect(&cabang_api::cabangAktif(), nullptr, this, nullptr);
    // The page's visit ends with the shell (a logout, a closed window).
    IngatanTakPasti::aplikasi().akhiriKunjungan();
    if (--_hidup > 0)
        return;
    koneksi::hentikanPemantauanKoneksi();
    pengumuman_api::hentikanPemantauanPengumuman();
    cabang_api::cabangAktif().atur(std::nullopt);
}

PenggunaContoh Shell::pengguna() const
{
    const auto& daftar = cabang_api::cabangAktif().nilai();
    if (daftar) {
        if (const auto c = daftar->aktif())
            return _penggunaMasuk.denganCabang(c->nama, c->pusat);
    }
    return _penggunaMasuk;
}

QWidget* Shell::halaman(Menu m) const { return _saklar.at(m)->halaman(); }
SaklarDetak* Shell::saklar(Menu m) const { return _saklar.at(m); }

void Shell::_bangun(Menu m)
{
    SaklarDetak* s = _saklar.at(m);
    if (s->halaman())
        return;
    QWidget* h = _pembuat(m, _fokus.at(m));
    if (!h)
        return;
    h->setObjectName(m.nama() + QLatin1Char('#') + QString::number(_muatUlang));
    s->aturHalaman(h);
}

void Shell::_tampilkan()
{
    // Pages no longer opened are dropped; the opened ones are built.
    for (const Menu m : Menu::semua()) {
        if (!_terbuka.contains(m))
            _saklar.at(m)->aturHalaman(nullptr);
        else
            _bangun(m);
    }
    for (const Menu m : Menu::semua()) {
        if (m != _menu)
            _saklar.at(m)->aturNyala(false);
    }
    _tumpukan->setCurrentIndex(_menu);
    _saklar.at(_menu)->aturNyala(true);
    _bar->aturAktif(_menu);
}

void Shell::buka(Menu m)
{
    if (!m.bisa(_penggunaMasuk))
        return;
    if (m != _menu || !_terbuka.contains(m)) {
        // The user leaves the page: what its writes' reloads showed stored
        // guards no longer.
        if (m != _menu)
            IngatanTakPasti::aplikasi().akhiriKunjungan();
        _menu = m;
        _terbuka.insert(m);
        _tampilkan();
    }
    _fokusNanti(m);
}

void Shell::_fokusNanti(Menu m)
{
    QTimer::singleShot(0, this, [this, m] { _fokus.at(m)->mintaFokus(); });
}

QCoro::Task<void> Shell::pilihCabang()
{
    QPointer<Shell> diri(this);
    auto tanya = tanya_pergi::boleh(this, tanya_tak_pasti::Pergi::gantiCabang);
    if (!co_await std::move(tanya) || !diri)
        co_return;
    const std::optional<DaftarCabang> baru = co_await _pemilihCabang(this);
    if (!baru || !diri)
        co_return;
    ++_muatUlang;
    IngatanTakPasti::aplikasi().akhiriKunjungan();
    _terbuka.clear();
    _terbuka.insert(_menu);
    // The current page gets a new key: it is built afresh.
    _saklar.at(_menu)->aturHalaman(nullptr);
    _tampilkan();
    _fokusNanti(_menu);
}

QCoro::Task<void> Shell::_muatCabang()
{
    QPointer<Shell> diri(this);
    // A failure leaves the list unknown: the bar shows the login branch.
    try {
        co_await cabang_api::muatCabang();
    } catch (const std::exception& e) {
        qCWarning(catatan::shell) << "daftar cabang tidak dimuat:" << e.what();
    }
    // A list that arrives after its shell is gone belongs to no one.
    if (!diri)
        cabang_api::cabangAktif().atur(std::nullopt);
}

void Shell::_cabangBerubah()
{
    const PenggunaContoh p = pengguna();
    _sesi->aturPengguna(p);
    _bar->aturPengguna(p);
}

void Shell::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), QColor::fromRgba(warna::garisBaris));
}
