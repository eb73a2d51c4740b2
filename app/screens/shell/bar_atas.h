#pragma once
// The shell's top bar, title bar and main menu in one row 34 high: the
// shop and its branch picker, the menu strip, the work shift on wide
// windows, the connection badge, the user chip with its menu and the clock.
#include "data/menu.h"
#include "data/pengguna.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class KontrolJendela;
class MenuMuat;
#include "widgets/menu_munculan.h"
class PemilihCabang;
class QTimer;

class BarAtas : public QWidget {
    Q_OBJECT
public:
    // saatPilihCabang: the branch switch, or none for users who may not switch.
    BarAtas(Menu aktif, std::function<void(Menu)> saatBuka, PenggunaContoh pengguna,
        std::function<void()> saatPilihCabang, QWidget* parent = nullptr);

    void aturAktif(Menu aktif);
    void aturPengguna(PenggunaContoh pengguna);

    MenuMuat* strip() const { return _strip; }
    Sorot* chip() const { return _chip; }
    PemilihCabang* pemilihCabang() const { return _pemilih; }
    LencanaKoneksi* lencanaKoneksi() const { return _lencana; }
    KontrolJendela* kontrolJendela() const { return _kontrol; }
    // The open user menu, or null.
    MenuMunculan* menuPengguna() const { return _menu; }
    QString teksToko() const;
    QString teksJam() const;
    // The shift text, or empty while it is not shown.
    QString teksShift() const;

    // One clock tick: the time is read again and the bar redrawn.
    void detak();
    // Opens the user menu under the chip.
    void bukaMenuPengguna();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    QWidget* bangunMerek(std::function<void()> saatPilihCabang);
    Sorot* bangunChip();
    void tataLebar();
    void segarkanShift();
    QCoro::Task<void> _tutupShift();
    // Logs out, after asking while a sale or write is unknown.
    QCoro::Task<void> _keluar();
    QCoro::Task<void> _riwayatShift();
    QCoro::Task<void> _temaWarna();

    Menu _aktif;
    PenggunaContoh _pengguna;
    bool _lebar = false;
    Teks* _toko = nullptr;
    PemilihCabang* _pemilih = nullptr;
    MenuMuat* _strip = nullptr;
    QWidget* _shift = nullptr;
    Teks* _shiftAwal = nullptr;
    Teks* _shiftNama = nullptr;
    Teks* _shiftJam = nullptr;
    QWidget* _pemisahShift = nullptr;
    LencanaKoneksi* _lencana = nullptr;
    Sorot* _chip = nullptr;
    Teks* _jam = nullptr;
    KontrolJendela* _kontrol = nullptr;
    QTimer* _detak = nullptr;
    QPointer<MenuMunculan> _menu;
};
