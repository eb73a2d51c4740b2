#pragma once
// The application-wide periodic checks (connection, version, announcements):
// one timer each, owned by the application, replaced on restart.
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>

namespace berkala {

// Stops the timer held in `t` (if any) and starts a new one there that runs
// `f` every `interval`.
void mulai(QPointer<QTimer>& t, std::chrono::milliseconds interval, std::function<void()> f);
// Stops and drops the timer held in `t`.
void hentikan(QPointer<QTimer>& t);

} // namespace berkala
