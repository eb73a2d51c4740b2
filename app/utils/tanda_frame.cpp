/*
 * Under OVRA_TANDA_FRAME, pasang gives a window a one-shot event filter. At the first Expose that
 * finds the window exposed, the filter removes itself. On the next event-loop turn it prints the
 * steady clock in nanoseconds to stderr and deletes itself.
 */
#include "utils/tanda_frame.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWindow>

#include <chrono>
#include <cstdio>

namespace tanda_frame {
namespace {

class PenyaringFrame final : public QObject {
    Q_OBJECT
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
        // The event always passes on, so the window paints as usual.
        return false;
    }
};

} // namespace

void pasang(QWindow* jendela)
{
    if (!jendela || !qEnvironmentVariableIsSet("OVRA_TANDA_FRAME"))
        return;
    jendela->installEventFilter(new PenyaringFrame(jendela));
}

} // namespace tanda_frame

#include "tanda_frame.moc"
