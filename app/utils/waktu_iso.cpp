#include "utils/waktu_iso.h"

#include <QRegularExpression>

namespace waktu_iso {

namespace {

// Date, then an optional time (hours and minutes, optional seconds and
// fraction) with an optional zone; "-" and ":" may be left out.
const QRegularExpression& pola()
{
    static const QRegularExpression p(QStringLiteral(
        R"(^(\d{4,6})-?(\d\d)-?(\d\d))"
        R"((?:T(\d\d):?(\d\d)(?::?(\d\d)(?:[.,](\d+))?)?( ?[zZ]| ?([-+])(\d\d)(?::?(\d\d))?)?)?$)"));
    return p;
}

int bagian(const QRegularExpressionMatch& m, int n)
{
    return m.capturedView(n).isEmpty() ? 0 : m.capturedView(n).toInt();
}

} // namespace

std::optional<QDateTime> urai(const QString& teks)
{
    const QRegularExpressionMatch m = pola().match(teks);
    if (!m.hasMatch())
        return std::nullopt;
    const QDate tanggal(bagian(m, 1), bagian(m, 2), bagian(m, 3));
    if (!tanggal.isValid())
        return std::nullopt;
    if (!m.hasCaptured(4))
        return tanggal.startOfDay();
    // A fraction counts to the millisecond; further digits are dropped.
    const int ms = m.captured(7).leftJustified(3, QLatin1Char('0')).left(3).toInt();
    const QTime jam(bagian(m, 4), bagian(m, 5), bagian(m, 6), ms);
    if (!jam.isValid())
        return std::nullopt;
    if (!m.hasCaptured(8))
        return QDateTime(tanggal, jam);
    QDateTime utc(tanggal, jam, Qt::UTC);
    if (m.hasCaptured(9)) {
        const int jamZona = bagian(m, 10);
        const int menitZona = bagian(m, 11);
        if (jamZona > 23 || menitZona > 59)
            return std::nullopt;
        const int geser = (jamZona * 60 + menitZona) * 60;
        utc = utc.addSecs(m.capturedView(9) == u"+" ? -geser : geser);
    }
    return utc;
}

} // namespace waktu_iso
