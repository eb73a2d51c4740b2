#pragma once
// What the page benchmarks share: waiting on a condition with the event
// loop running, and the summary line of a measure.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// Runs the event loop until `selesai` holds or `ms` have passed (false then).
// It sleeps until the next event rather than spinning, so that the waiting
// takes no processor from the page; a guard timer wakes it now and then.
template <typename F>
bool tunggu(F selesai, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    QTimer jaga;
    jaga.start(20);
    while (!selesai()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// "name n= mean median p95 max (limit: ok/OVER)", the limit held against the maximum.
inline void laporkan(const char* nama, std::vector<double> ms, double batas)
{
    if (ms.empty()) {
        std::printf("%s: no samples\n", nama);
        return;
    }
    std::sort(ms.begin(), ms.end());
    double jumlah = 0;
    for (double v : ms)
        jumlah += v;
    std::printf("%-52s n=%3zu mean %6.2f  median %6.2f  p95 %6.2f  max %6.2f ms  (limit %.0f ms: %s)\n", nama,
                ms.size(), jumlah / double(ms.size()), ms[ms.size() / 2],
                ms[std::min(ms.size() - 1, ms.size() * 95 / 100)], ms.back(), batas, ms.back() <= batas ? "ok" : "OVER");
}

} // namespace bench
