/*
 * Keeps at most one periodic timer in each QPointer slot. mulai stops and drops the old timer
 * first, then parents the new timer to the application so that it lives until hentikan or exit.
 */
#include "utils/berkala.h"

#include <QCoreApplication>

namespace berkala {

void mulai(QPointer<QTimer>& t, std::chrono::milliseconds interval, std::function<void()> f)
{
    hentikan(t);
    auto* baru = new QTimer(QCoreApplication::instance());
    baru->setInterval(interval);
    QObject::connect(baru, &QTimer::timeout, baru, std::move(f));
    t = baru;
    baru->start();
}

void hentikan(QPointer<QTimer>& t)
{
    if (t) {
        t->stop();
        // deleteLater puts off the deletion until control returns to the event loop, so a call
        // from inside the timer's own timeout is allowed.
        t->deleteLater();
    }
    t = nullptr;
}

} // namespace berkala
