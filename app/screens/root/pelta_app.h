#pragma once
// The root of the window: the login screen, the server-fault screen or the
// shell, chosen from the session state and rebuilt whenever it changes.
#include "data/menu.h"
#include "data/pengguna.h"
#include "widgets/kit_fwd.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class PembukaTautan;
class PenutupJendela;

class PeltaApp : public QWidget {
    Q_OBJECT
public:
    // pembuka: opens the update links; the system's without one.
    explicit PeltaApp(PembukaTautan* pembuka = nullptr, QWidget* parent = nullptr);

    // The entry the shell opens on for this user.
    static Menu menuAwal(const PenggunaContoh& pengguna);
    // A restored or logged-in user who still has to open a cash session.
    static bool perluBukaShift(const PenggunaContoh& pengguna);

    // What fills the window now.
    QWidget* isi() const { return _isi; }
    // Lays a screen over everything (the mandatory update); the content
    // below takes no input or focus while it is there. None removes it.
    void aturPenutup(QWidget* penutup);
    QWidget* penutup() const;
    ~PeltaApp() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void _pilihIsi();
    void _temaBerganti();
    void _periksaWajib();
    QWidget* _bangunShell(const PenggunaContoh& pengguna);

    PembukaTautan* _pembuka;
    QVBoxLayout* _tata;
    QString _kunciIsi;
    QPointer<QWidget> _isi;
    std::unique_ptr<PenutupJendela> _penutup;
    // Asks before the window closes while a write is unknown.
    QPointer<QObject> _penjagaTutup;
};
