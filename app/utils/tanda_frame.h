#pragma once
// For the start-up benchmark: when OVRA_TANDA_FRAME is set, the first
// exposed and painted frame of a window prints the monotonic clock in
// nanoseconds to stderr ("ovra-frame-pertama <ns>"). Header-only so that the
// bare yardstick window uses exactly the same mark.
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace tanda_frame {

// Install before the window is shown.
inline void pasang(QWindow* jendela)
{
    if (!jendela || !qEnvironmentVariableIsSet("OVRA_TANDA_FRAME"))
        return;
    class Penyaring final : public QObject {
    public:
        using QObject::QObject;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Expose && static_cast<QWindow*>(o)->isExposed()) {
                o->removeEventFilter(this);
                // The expose is painted while it is handled; mark right after.
                QTimer::singleShot(0, this, [this] {
                    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::steady_clock::now().time_since_epoch()).count();
                    std::fprintf(stderr, "ovra-frame-pertama %lld\n", static_cast<long long>(ns));
                    std::fflush(stderr);
                    deleteLater();
                });
            }
            return false;
        }
    };
    jendela->installEventFilter(new Penyaring(jendela));
}

} // namespace tanda_frame
