/*
 * Holds the session's user and open-menu callback as a child of its owner, and lets any object
 * find the nearest session by walking up its parents. The helper factories return closures that
 * hold their context weakly and look the session up anew on each call.
 */
#include "screens/shell/sesi.h"

#include "services/layanan.h"

#include <QPointer>
#include <QWidget>

Sesi::Sesi(PenggunaContoh pengguna, BukaMenu bukaMenu, QObject* pemilik)
    : QObject(pemilik), _pengguna(std::move(pengguna)), _bukaMenu(std::move(bukaMenu))
{}

void Sesi::bukaMenu(Menu m) const
{
    if (_bukaMenu)
        _bukaMenu(m);
}

void Sesi::aturPengguna(PenggunaContoh pengguna)
{
    // An equal user emits nothing.
    if (pengguna == _pengguna)
        return;
    _pengguna = std::move(pengguna);
    Q_EMIT berubah();
}

Sesi* Sesi::of(const QObject* konteks)
{
    // At each ancestor, the object itself is checked first and then its direct children, so a Sesi
    // that is a sibling of a page's ancestor is found.
    for (const QObject* o = konteks; o; o = o->parent()) {
        if (auto* s = qobject_cast<Sesi*>(const_cast<QObject*>(o)))
            return s;
        if (auto* s = o->findChild<Sesi*>(QString(), Qt::FindDirectChildrenOnly))
            return s;
        // An overlay dialog hangs off the window, beside the shell.
        if (o->isWidgetType() && static_cast<const QWidget*>(o)->isWindow() && !o->parent())
            return o->findChild<Sesi*>();
    }
    return nullptr;
}

Sesi::BukaMenu Sesi::bukaMenuDari(QObject* konteks)
{
    // The lookup happens at call time, so the context's current session is used; once the context
    // is destroyed the call does nothing.
    return [p = QPointer<QObject>(konteks)](Menu m) {
        if (Sesi* s = p ? Sesi::of(p) : nullptr)
            s->bukaMenu(m);
    };
}

std::function<std::optional<PenggunaContoh>()> Sesi::penggunaDari(QObject* konteks)
{
    return [p = QPointer<QObject>(konteks)]() -> std::optional<PenggunaContoh> {
        if (Sesi* s = p ? Sesi::of(p) : nullptr)
            return s->pengguna();
        // Without a context or a session above it, the active user from the service layer is
        // returned.
        return layanan::penggunaAktif()();
    };
}

OpsiHalaman Sesi::opsiHalamanDari(QObject* konteks, std::chrono::milliseconds tundaCari)
{
    return {.bukaMenu = bukaMenuDari(konteks), .pengguna = penggunaDari(konteks), .tundaCari = tundaCari};
}
