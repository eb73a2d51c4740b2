/*
 * Formats numbers, amounts, percentages, dates and times as Indonesian display text, with '.'
 * grouping thousands and ',' as the decimal mark. Whole amounts go through ribuan, which groups
 * the magnitude's digits with kelompokkan and puts the sign in front. angka first rounds a double
 * with bulat::utuh, or groups its fixed-point text when it is too large. Day and month names come
 * from fixed tables indexed by Qt's weekday and month numbers, and clock functions convert to
 * local time where they say so.
 */
#include "utils/format.h"

#include "utils/bulat.h"
#include "utils/jam.h"

#include <array>
#include <cmath>
#include <limits>

namespace format {

namespace {

// Indexed by dayOfWeek() % 7, so Qt's Sunday (7) lands on 0, the first entry.
const std::array<const char*, 7> hariPendek{"Min", "Sen", "Sel", "Rab", "Kam", "Jum", "Sab"};
const std::array<const char*, 7> hariPanjang{"Minggu", "Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu"};
const std::array<const char*, 12> bulanPendek{"Jan", "Feb", "Mar", "Apr", "Mei", "Jun",
                                               "Jul", "Agu", "Sep", "Okt", "Nov", "Des"};

// Fixed-point text of the stored double with "," as decimal mark; ties of
// the exact binary value go away from zero.
QString tetap(double v, int desimal)
{
    return QString::number(v, 'f', desimal).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Whole values beyond 64 bits (only ever seen on corrupt data) are grouped
// from their fixed-point text instead of overflowing.
constexpr double batasBulat = 9.0e18;

} // namespace

// A dot goes before each position whose count of remaining digits is a multiple of three:
// "1234567" gives "1.234.567". The input must be bare digits with no sign.
QString kelompokkan(const QString& digit)
{
    QString hasil;
    hasil.reserve(digit.size() + digit.size() / 3);
    for (qsizetype i = 0; i < digit.size(); ++i) {
        if (i > 0 && (digit.size() - i) % 3 == 0)
            hasil += QLatin1Char('.');
        hasil += digit.at(i);
    }
    return hasil;
}

QString ribuanMutlak(qint64 n)
{
    // Negating as unsigned keeps the minimum qint64 from overflowing; its magnitude
    // 9223372036854775808 comes out exactly.
    const quint64 besar = n < 0 ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
    return kelompokkan(QString::number(besar));
}

QString ribuan(qint64 n)
{
    const QString teks = ribuanMutlak(n);
    return n < 0 ? QLatin1Char('-') + teks : teks;
}

QString duaDigit(int n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

QString angka(double v)
{
    // NaN and the infinities show as 0.
    if (!std::isfinite(v))
        return QStringLiteral("0");
    // Below 9e18 the rounded value fits qint64: -1234.5 rounds to -1235 and prints as -1.235.
    if (std::abs(v) < batasBulat)
        return ribuan(bulat::utuh(v));
    const QString digit = QString::number(std::abs(std::round(v)), 'f', 0);
    return (v < 0 ? QStringLiteral("-") : QString()) + kelompokkan(digit);
}

QString angka(std::optional<double> v) { return angka(v.value_or(0.0)); }

QString rp(double v) { return QStringLiteral("Rp ") + angka(v); }

QString rp(std::optional<double> v) { return rp(v.value_or(0.0)); }

QString persenTeks(double v)
{
    if (!std::isfinite(v) || v == 0)
        v = 0; // also turns -0 into 0
    QString teks;
    // Whole percentages print with no decimals, so 10 gives 10%. Others print the shortest digits
    // that read back as the same double, so 12.5 gives 12,5%.
    if (v == std::round(v))
        teks = QString::number(v, 'f', 0);
    else
        teks = QString::number(v, 'f', QLocale::FloatingPointShortest).replace(QLatin1Char('.'), QLatin1Char(','));
    return teks + QLatin1Char('%');
}

QString persen1(double v)
{
    if (!std::isfinite(v))
        v = 0;
    // Always one decimal: 12.34 gives 12,3% and 5 gives 5,0%.
    return tetap(v, 1) + QLatin1Char('%');
}

QString ringkas(double v)
{
    if (!std::isfinite(v))
        v = 0;
    // The thresholds pick the unit: 2500000000 gives 2,50 M, 1500000 gives 1,5 jt, and 45600 gives
    // 46 rb through angka's rounding.
    if (v >= 1e9)
        return tetap(v / 1e9, 2) + QStringLiteral(" M");
    if (v >= 1e6)
        return tetap(v / 1e6, 1) + QStringLiteral(" jt");
    return angka(v / 1000.0) + QStringLiteral(" rb");
}

QString hanyaDigit(const QString& teks)
{
    QString hasil;
    for (QChar c : teks)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            hasil += c;
    return hasil;
}

qint64 digit(const QString& teks)
{
    // Digits are taken from anywhere in the text, so "Rp 1.500" gives 1500 and a minus sign is
    // dropped.
    const QString angkaSaja = hanyaDigit(teks);
    if (angkaSaja.isEmpty())
        return 0;
    bool ok = false;
    const qint64 n = angkaSaja.toLongLong(&ok);
    // Too many digits for qint64 make toLongLong fail, and that also gives 0.
    return ok ? n : 0;
}

QString jamMenit(const QDateTime& waktu)
{
    const QTime t = waktu.time();
    return duaDigit(t.hour()) + QLatin1Char(':') + duaDigit(t.minute());
}

QString jamSekarang()
{
    return jamMenit(jam::sekarang().toLocalTime());
}

QString jamBarAtas(const QDateTime& waktu)
{
    const QDateTime w = waktu.toLocalTime();
    const QDate d = w.date();
    const QTime t = w.time();
    // The result is the short day, a two-digit day, the short month and a four-digit year, then
    // two spaces and hours.minutes.seconds, all in local time.
    return QString::fromLatin1(hariPendek[d.dayOfWeek() % 7]) + QStringLiteral(", ") + duaDigit(d.day())
        + QLatin1Char(' ') + QString::fromLatin1(bulanPendek[d.month() - 1]) + QLatin1Char(' ')
        + QString::number(d.year()).rightJustified(4, QLatin1Char('0')) + QStringLiteral("  ") + duaDigit(t.hour())
        + QLatin1Char('.') + duaDigit(t.minute()) + QLatin1Char('.') + duaDigit(t.second());
}

QString namaBulanPendek(int bulan)
{
    // Months out of range are clamped, so 0 reads as Jan and 13 as Des.
    return QString::fromLatin1(bulanPendek[static_cast<size_t>(std::clamp(bulan, 1, 12) - 1)]);
}

QString tglPendek(QDate tanggal)
{
    return QString::number(tanggal.day()) + QLatin1Char(' ') + namaBulanPendek(tanggal.month());
}

QString tglPanjang(QDate tanggal)
{
    // An invalid date gives empty text instead of indexing the tables with a bad weekday.
    if (!tanggal.isValid())
        return QString();
    return QString::fromLatin1(hariPanjang[tanggal.dayOfWeek() % 7]) + QStringLiteral(", ") +
        tglPendek(tanggal) + QLatin1Char(' ') + QString::number(tanggal.year());
}

QString tglPendekTahun(QDate tanggal)
{
    return tglPendek(tanggal) + QLatin1Char(' ') + QString::number(tanggal.year() % 100);
}

QString isoTanggal(const QDateTime& waktu)
{
    return isoTanggal(waktu.date());
}

QString isoTanggal(QDate t)
{
    // The year is padded to four digits and the month and day to two, so every result is a
    // fixed-width yyyy-MM-dd.
    return QStringLiteral("%1-%2-%3")
        .arg(t.year(), 4, 10, QLatin1Char('0'))
        .arg(t.month(), 2, 10, QLatin1Char('0'))
        .arg(t.day(), 2, 10, QLatin1Char('0'));
}

QString jamTeks(const std::optional<QDateTime>& waktu)
{
    return waktu ? jamMenit(*waktu) : QString();
}

QString tglRingkas(const std::optional<QDateTime>& waktu, std::optional<QDateTime> acuan)
{
    if (!waktu)
        return QStringLiteral("—");
    const QDate d = waktu->date();
    QString s = tglPendek(d);
    // The year is added only when it differs from the reference year, which defaults to the
    // current local time. The date is used as waktu carries it, with no time-zone conversion.
    if (d.year() != acuan.value_or(jam::sekarang().toLocalTime()).date().year())
        s += QLatin1Char(' ') + QString::number(d.year() % 100);
    return s;
}

QString jatuhTempoTeks(QDate tanggal)
{
    if (!tanggal.isValid())
        return QString();
    return QStringLiteral("Jatuh tempo ") + QString::number(tanggal.day()) + QLatin1Char(' ')
        + QString::fromLatin1(bulanPendek[tanggal.month() - 1]) + QLatin1Char(' ')
        + QString::number(tanggal.year()).rightJustified(4, QLatin1Char('0'));
}

// Counts whole days from today's local date, so 30 gives the date thirty days ahead.
QDate jatuhTempoDari(int hari) { return jam::sekarang().toLocalTime().date().addDays(hari); }

// Sunday is 0 and Saturday is 6, matching the day tables.
int hariKe(const QDateTime& waktu) { return waktu.toLocalTime().date().dayOfWeek() % 7; }

bool sudahBerlabelShift(const QString& teks)
{
    qsizetype i = 0;
    while (i < teks.size() && teks.at(i).isSpace())
        ++i;
    // Leading blanks are skipped and case is ignored, so labelShift leaves "  SHIFT 2" as it is
    // but turns "Pagi" into "Shift Pagi".
    return teks.mid(i).toLower().startsWith(QStringLiteral("shift"));
}

QString labelShift(const QString& teks)
{
    return sudahBerlabelShift(teks) ? teks : QStringLiteral("Shift ") + teks;
}

QString tanpaStrip(const QString& teks)
{
    const QString t = teks.trimmed();
    // A lone hyphen or em dash, the placeholder that atauStrip writes, reads back as empty.
    if (t == QStringLiteral("-") || t == QString(QChar(0x2014)))
        return QString(QLatin1String(""));
    return t;
}

QString atauStrip(const QString& teks)
{
    return teks.isEmpty() ? QStringLiteral("—") : teks;
}

QString atauStrip(const std::optional<QString>& teks)
{
    return teks ? atauStrip(*teks) : QStringLiteral("—");
}

} // namespace format
