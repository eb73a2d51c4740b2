#pragma once
// What the window shows while nobody is logged in: the clock panel on the
// left; on the right the saved accounts (or the full form), the password,
// for a cashier the opening of a cash shift, and a short "finished" card
// before the user is handed over to the shell.
#include "screens/login/status_login.h"

#include <QCoroTask>
#include <QPointer>
#include <QWidget>

#include <functional>

class KartuLogin;
class LangkahAtas;
class PelaksanaAksi;
class PanelJam;
class QTimer;
class WadahKartu;
class StripJendela;

class LoginScreen : public QWidget {
    Q_OBJECT
public:
    // From the finished card to the hand-over; tests may shorten it.
    static inline int jedaSelesaiMs = 1100;

    explicit LoginScreen(QWidget* parent = nullptr);
    // For a user whose session was restored but who still has to open a cash
    // session: starts at the shift step.
    explicit LoginScreen(PenggunaContoh penggunaPulih, QWidget* parent = nullptr);

    const StatusLogin& status() const { return _s; }
    KartuLogin* kartu() const { return _kartu; }
    LangkahAtas* langkahAtas() const { return _langkahAtas; }
    PanelJam* panelJam() const { return _panelJam; }
    QTimer* pewaktuSelesai() const { return _pewaktuSelesai; }

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void _bangunTata();
    void _ambilPesanSesi();
    void _ubah(const std::function<void(StatusLogin&)>& f);
    void _segarkan();
    void _fokusSetelahBingkai(std::function<void()> f);
    void _fokusAwalKartu();

    QCoro::Task<void> _muatAkun();
    void _geserSorotan(int langkah);
    void _pilihNomor(int nomor);
    void _pilihAkun(const AkunTersimpan& akun);
    void _akunLain();
    void _keDaftar();
    QCoro::Task<void> _lupakan(AkunTersimpan akun);
    QCoro::Task<void> _masuk();
    // Loads the last closed cash session, then shows the shift step.
    QCoro::Task<void> _masukiShift();
    void _selesai(const PenggunaContoh& pengguna, const QString& pesan);
    QCoro::Task<void> _kembali();
    void _ubahKas(const QString& teks);
    void _pilihKas(qint64 nominal);
    QCoro::Task<void> _bukaShift();
    void _tampilkanLupaSandi();

    StatusLogin _s;
    AksiLogin _aksi;
    QString _kunciKartu;
    PanelJam* _panelJam = nullptr;
    LangkahAtas* _langkahAtas = nullptr;
    WadahKartu* _wadah = nullptr;
    KartuLogin* _kartu = nullptr;
    StripJendela* _strip = nullptr;
    QTimer* _pewaktuSelesai = nullptr;
    // The guard of the cash-session opening.
    PelaksanaAksi* _pelaksanaShift = nullptr;
};
