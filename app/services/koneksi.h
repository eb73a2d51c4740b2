#pragma once
// Whether the service can be reached: every exchange of the service client
// and every version check records its outcome here; while the shell shows,
// a periodic check pings the service when the connection is lost or nothing
// has answered for a while.
#include "utils/nilai.h"

#include <QCoroTask>
#include <QDateTime>

#include <chrono>

class QTimer;

namespace koneksi {

using namespace std::chrono_literals;

// True while the connection is lost; starts false.
Nilai<bool>& koneksiTerputus();
// When the service last answered; starts when the module is first used.
QDateTime terakhirBerhasil();

// Records the outcome of one exchange.
void catatHubungan(bool terjawab);

// GETs "/app-version" with only "Accept" and a 6 s limit for the whole
// reply; any HTTP reply counts as an answer. Records and returns the
// outcome; false without recording while no service client exists.
QCoro::Task<bool> pingServer();

// Pings now, then every `interval`: when the connection is lost or nothing
// has answered for `interval` or longer. Restarts a running check.
void mulaiPemantauanKoneksi(std::chrono::milliseconds interval = 20s);
void hentikanPemantauanKoneksi();
// The running check's timer, or null.
QTimer* pewaktuPemantauan();

} // namespace koneksi
