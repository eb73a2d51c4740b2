#pragma once
// The version check (now and every three hours for the whole run). Its
// download links open through a PembukaTautan given to the update screens.
#include "data/pembaruan.h"
#include "utils/nilai.h"

#include <QCoroTask>

#include <chrono>
#include <optional>

class QTimer;

namespace pembaruan {

using namespace std::chrono_literals;

// The last answer; none until one arrives. A failed check keeps it.
Nilai<std::optional<InfoPembaruan>>& infoPembaruan();
// The version whose banner the user closed (memory only).
Nilai<std::optional<QString>>& versiSpandukDitutup();

// Checks now without waiting, then every `interval`.
void mulaiPemeriksaanPembaruan(std::chrono::milliseconds interval = 10800s);
// The running check's timer, or null.
QTimer* pewaktuPemeriksaan();
// One check: GET "/app-version" with Accept, X-App-Version and X-App-Key and
// an 8 s limit; reports to the connection monitor; never fails.
QCoro::Task<void> cekPembaruan();

} // namespace pembaruan
