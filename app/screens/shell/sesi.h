#pragma once
// The session scope the shell places above all of its pages: the logged-in
// user (with the active branch applied) and the operation that opens a menu
// entry. A page finds it with Sesi::of and listens to berubah() when it
// shows anything of the user.
#include "data/menu.h"
#include "data/pengguna.h"

#include <QObject>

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
    // For a page's state, read at every call: the user of the scope above
    // the page (the active user where there is none), and the scope's menu
    // opener (nothing once the page is gone).
    static std::function<std::optional<PenggunaContoh>()> penggunaDari(QWidget* halaman);
    static BukaMenu bukaMenuDari(QWidget* halaman);

Q_SIGNALS:
    void berubah();

private:
    PenggunaContoh _pengguna;
    BukaMenu _bukaMenu;
};
