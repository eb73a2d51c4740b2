/*
 * Holds one page and a list of bound timers that pause while the switch is off. aturNyala stops
 * the running timers and marks them held, and it restarts only the held ones when turned back on.
 * ikat records a timer and stops it at its first timeout while off. dari and tampil walk up the
 * parent chain to find the holder.
 */
#include "screens/shell/saklar_detak.h"

#include "widgets/bantu_panel.h"

#include <QVBoxLayout>

SaklarDetak::SaklarDetak(QWidget* parent) : QWidget(parent)
{
    tataKotak<QVBoxLayout>(this, {}, 0);
}

void SaklarDetak::aturHalaman(QWidget* halaman)
{
    // The same page again is a no-op; otherwise the old page is deleted.
    if (_halaman == halaman)
        return;
    delete _halaman;
    _halaman = halaman;
    if (halaman)
        layout()->addWidget(halaman);
}

void SaklarDetak::aturNyala(bool nyala)
{
    if (nyala == _nyala)
        return;
    _nyala = nyala;
    for (Ikatan& k : _timer) {
        if (!k.timer)
            continue;
        // Only running timers are held, so one that stopped by itself stays stopped when the
        // switch turns on.
        if (!nyala && k.timer->isActive()) {
            k.timer->stop();
            k.ditahan = true;
        } else if (nyala && k.ditahan) {
            k.ditahan = false;
            k.timer->start();
        }
    }
    Q_EMIT berubah(nyala);
}

void SaklarDetak::ikat(QTimer* t)
{
    // Entries whose timer was destroyed have a null QPointer and are dropped here.
    _timer.removeIf([](const Ikatan& k) { return !k.timer; });
    _timer.append({t, false});
    // A timer started while hidden holds at its first tick.
    connect(t, &QTimer::timeout, this, [this, t] {
        if (_nyala)
            return;
        t->stop();
        for (Ikatan& k : _timer) {
            if (k.timer == t)
                k.ditahan = true;
        }
    });
    // A timer already running when bound while off is held at once.
    if (!_nyala && t->isActive()) {
        t->stop();
        _timer.last().ditahan = true;
    }
}

SaklarDetak* SaklarDetak::dari(const QWidget* w)
{
    // The search starts at the parent, so a SaklarDetak passed in finds the one above it, not
    // itself.
    for (QWidget* p = w ? w->parentWidget() : nullptr; p; p = p->parentWidget()) {
        if (auto* s = qobject_cast<SaklarDetak*>(p))
            return s;
    }
    return nullptr;
}

bool SaklarDetak::tampil(const QWidget* w)
{
    const SaklarDetak* s = dari(w);
    // With no switch above, w counts as shown.
    return !s || s->nyala();
}
