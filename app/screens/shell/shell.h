#pragma once
// The main window's content after login: the top bar over a stack of one
// page per menu entry. A page is built the first time its entry is opened
// and kept afterwards; only the visible page's switch is on. Every page
// finds the user and the open-menu operation through Sesi. A branch switch
// drops the built pages and builds the current one anew.
#include "data/cabang.h"
#include "data/menu.h"
#include "data/pengguna.h"
#include "screens/shell/daftar_halaman.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QList>
#include <QSet>
#include <QWidget>

#include <functional>
#include <optional>

class BarAtas;
class FokusHalaman;
class PembukaTautan;
class SaklarDetak;
class Sesi;

class Shell : public QWidget {
    Q_OBJECT
public:
    // Shows the branch chooser over the shell; the new list after a switch,
    // none when it was closed without one.
    using PemilihCabang = std::function<QCoro::Task<std::optional<DaftarCabang>>(QWidget*)>;

    // menuAwal: the entry to open first when the user may open it.
    // pembuka: opens the update banner's link; the system's without one.
    Shell(PenggunaContoh pengguna, Menu menuAwal, QWidget* parent = nullptr,
        daftar_halaman::Pembuat pembuat = daftar_halaman::buat, PembukaTautan* pembuka = nullptr);
    ~Shell() override;

    // The logged-in user as given; pengguna() has the active branch applied.
    const PenggunaContoh& penggunaMasuk() const { return _penggunaMasuk; }
    PenggunaContoh pengguna() const;
    Menu menu() const { return _menu; }
    bool terbuka(Menu m) const { return _terbuka.contains(m); }
    // The built page of an entry, or null while it is not built.
    QWidget* halaman(Menu m) const;
    SaklarDetak* saklar(Menu m) const;
    FokusHalaman* fokus(Menu m) const { return _fokus.at(m); }
    int muatUlang() const { return _muatUlang; }
    Sesi* sesi() const { return _sesi; }
    BarAtas* barAtas() const { return _bar; }

    // Opens an entry the user may open (building its page the first time)
    // and focuses it after the next turn of the event loop; otherwise nothing.
    void buka(Menu m);
    // The branch switch of the top bar.
    QCoro::Task<void> pilihCabang();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void _tampilkan();
    void _bangun(Menu m);
    void _fokusNanti(Menu m);
    void _cabangBerubah();
    QCoro::Task<void> _muatCabang();

    PenggunaContoh _penggunaMasuk;
    daftar_halaman::Pembuat _pembuat;
    PemilihCabang _pemilihCabang;
    Menu _menu = Menu::pengaturan;
    QSet<int> _terbuka;
    QList<FokusHalaman*> _fokus;
    QList<SaklarDetak*> _saklar;
    int _muatUlang = 0;
    Sesi* _sesi = nullptr;
    BarAtas* _bar = nullptr;
    QStackedWidget* _tumpukan = nullptr;
    static inline int _hidup = 0;  // shells alive
};
