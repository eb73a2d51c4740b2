#pragma once
// The session scope the shell places above all of its pages: the logged-in
// user (with the active branch applied) and the operation that opens a menu
// entry. A page finds it with Sesi::of and listens to berubah() when it
// shows anything of the user.
#include "data/menu.h"
#include "data/pengguna.h"
#include "ui_state/opsi_halaman.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <optional>

class Sesi : public QObject {
    Q_OBJECT
public:
    using BukaMenu = std::function<void(Menu)>;

    // The scope of everything below `pemilik` (a widget, or the shell's focus
    // nodes when it is their parent).
    Sesi(PenggunaContoh pengguna, BukaMenu bukaMenu, QObject* pemilik);

    const PenggunaContoh& pengguna() const { return _pengguna; }
    // Opens the entry when the user may, else does nothing.
    void bukaMenu(Menu m) const;

    // Replaces the user; dependants hear berubah() only when it differs.
    void aturPengguna(PenggunaContoh pengguna);

    // The nearest scope above konteks (a widget, a focus node), or null
    // where none is above it. Dialogs shown over the shell find the shell's.
    static Sesi* of(const QObject* konteks);

    // For page states, which keep no widget: opening a menu entry through
    // the scope above konteks (nothing without one), and its user (the
    // active user without one). Both hold konteks weakly.
    static BukaMenu bukaMenuDari(QObject* konteks);
    static std::function<std::optional<PenggunaContoh>()> penggunaDari(QObject* konteks);
    // Both of them with a list page state's search delay.
    static OpsiHalaman opsiHalamanDari(QObject* konteks, std::chrono::milliseconds tundaCari);

Q_SIGNALS:
    void berubah();

private:
    PenggunaContoh _pengguna;
    BukaMenu _bukaMenu;
};
