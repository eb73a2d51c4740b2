/*
 * Hands out random bytes from one replaceable source: bytes calls the function stored by
 * aturSumber whenever it is non-empty, otherwise it draws from the system generator, and hex is
 * built on bytes.
 */
#include "utils/acak.h"

#include <QRandomGenerator>

namespace acak {
namespace {
std::function<QByteArray(int)>& sumberAcak()
{
    static std::function<QByteArray(int)> s;
    return s;
}
} // namespace

QByteArray bytes(int n)
{
    if (const auto& s = sumberAcak())
        return s(n);
    QByteArray out(n, Qt::Uninitialized);
    auto* gen = QRandomGenerator::system();
    // bounded(256) gives 0..255, so each position gets one whole byte.
    for (int i = 0; i < n; ++i)
        out[i] = static_cast<char>(gen->bounded(256));
    return out;
}

QString hex(int n) { return QString::fromLatin1(bytes(n).toHex()); }

void aturSumber(std::function<QByteArray(int)> sumber) { sumberAcak() = std::move(sumber); }

} // namespace acak
