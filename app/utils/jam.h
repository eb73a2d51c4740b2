#pragma once
// The one seam for "now". Production reads the system clock; tests install
// their own source so that nothing waits on real time.
#include <QDateTime>

#include <functional>

namespace jam {

// Current instant.
QDateTime sekarang();
// Current instant as milliseconds since 1970-01-01 00:00 UTC.
qint64 sekarangMs();
// Today's date in local time.
QDate hariIni();

// Replaces the clock (tests). An empty function restores the system clock.
void aturSumber(std::function<QDateTime()> sumber);

} // namespace jam
