#pragma once
// Whether the service can be reached: every exchange of the service client
// records its outcome here.
#include "utils/nilai.h"

#include <QDateTime>

namespace koneksi {

// True while the connection is lost; starts false.
Nilai<bool>& koneksiTerputus();
// When the service last answered; starts when the module is first used.
QDateTime terakhirBerhasil();

// Records the outcome of one exchange.
void catatHubungan(bool terjawab);

} // namespace koneksi
