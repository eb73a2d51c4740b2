/*
 * Keeps one process-wide replaceable clock source. sekarang, sekarangMs and hariIni all read
 * through it, and aturSumber swaps it.
 */
#include "utils/jam.h"

namespace jam {
namespace {
std::function<QDateTime()>& sumberJam()
{
    static std::function<QDateTime()> s;
    return s;
}
} // namespace

QDateTime sekarang()
{
    const auto& s = sumberJam();
    return s ? s() : QDateTime::currentDateTime();
}

qint64 sekarangMs() { return sekarang().toMSecsSinceEpoch(); }

QDate hariIni() { return sekarang().toLocalTime().date(); }

void aturSumber(std::function<QDateTime()> sumber) { sumberJam() = std::move(sumber); }

} // namespace jam
