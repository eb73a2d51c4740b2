/*
 * Builds the Indonesian display strings for the login screen's clock panel, saved-account list and
 * cash-shift step. Each function is pure: it reads only its arguments and the two name tables
 * below, so callers pass in the time, date or amount they already hold.
 */
#include "screens/login/login_teks.h"

#include "utils/format.h"

#include <array>

namespace login_screen {

namespace {

// Monday comes first because QDate::dayOfWeek returns 1 for Monday through 7 for Sunday, and
// tanggalPanel subtracts one to index this table.
const std::array<const char*, 7> namaHari{"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
// Indexed by month() - 1, so January (1) maps to index 0.
const std::array<const char*, 12> namaBulan{"Januari", "Februari", "Maret", "April", "Mei", "Juni", "Juli",
    "Agustus", "September", "Oktober", "November", "Desember"};

// Shared hour-and-minute formatter. The separator differs by caller: ':' for account and closing
// times, '.' for the clock panel.
QString jamMenit(const QTime& t, QChar pemisah)
{
    return format::duaDigit(t.hour()) + pemisah + format::duaDigit(t.minute());
}

} // namespace

QString waktuTerakhir(const QDateTime& waktu, const QDateTime& sekarang)
{
    const QDateTime lokal = waktu.toLocalTime();
    const QString jam = jamMenit(lokal.time(), QLatin1Char(':'));
    // Both times are converted to local time before comparing, and daysTo counts calendar days
    // rather than 24-hour spans. For example, yesterday 23:59 against today 00:01 gives 1, which
    // is "Kemarin". Anything other than 0 or 1 falls through to day/month.
    const qint64 hari = lokal.date().daysTo(sekarang.toLocalTime().date());
    if (hari == 0)
        return QStringLiteral("Hari ini ") + jam;
    if (hari == 1)
        return QStringLiteral("Kemarin ") + jam;
    return format::duaDigit(lokal.date().day()) + QLatin1Char('/') + format::duaDigit(lokal.date().month())
        + QLatin1Char(' ') + jam;
}

QString petunjukDaftar(int jumlah)
{
    // A single account gets no range, so the hint never reads "1–1".
    if (jumlah == 1)
        return QStringLiteral("↑↓ atau 1 lalu Enter");
    return QStringLiteral("↑↓ atau 1–") + QString::number(jumlah) + QStringLiteral(" lalu Enter");
}

QString labelChip(qint64 nominal)
{
    // Both branches truncate. 750,500 becomes ribuan(750) + " rb", and 1,500,000 becomes "1 jt".
    if (nominal < 1'000'000)
        return format::ribuan(nominal / 1000) + QStringLiteral(" rb");
    return QString::number(nominal / 1'000'000) + QStringLiteral(" jt");
}

QString teksSelisih(qint64 selisih)
{
    if (selisih == 0)
        return QStringLiteral("Sesuai");
    // The magnitude is taken separately so the sign appears only in the prefix and the suffix
    // names shortfall or surplus. For example, -200000 becomes "−Rp " + ribuan(200000) + "
    // kurang".
    const qint64 besar = selisih < 0 ? -selisih : selisih;
    return (selisih < 0 ? QStringLiteral("−") : QStringLiteral("+")) + QStringLiteral("Rp ")
        + format::ribuan(besar) + (selisih < 0 ? QStringLiteral(" kurang") : QStringLiteral(" lebih"));
}

QString teksDitutup(const std::optional<QDateTime>& waktu)
{
    // A missing or invalid timestamp drops the time part entirely.
    if (!waktu || !waktu->isValid())
        return QStringLiteral("Ditutup");
    const QDateTime t = waktu->toLocalTime();
    const QDate d = t.date();
    // year % 100 yields the two-digit year, so 2026 becomes 26.
    return QStringLiteral("Ditutup ") + format::duaDigit(d.day()) + QLatin1Char('/') + format::duaDigit(d.month())
        + QLatin1Char('/') + format::duaDigit(d.year() % 100) + QLatin1Char(' ') + jamMenit(t.time(), QLatin1Char(':'));
}

QString pesanShiftDibuka(const QString& namaShift, qint64 nominal)
{
    return format::labelShift(namaShift) + QStringLiteral(" dibuka · saldo awal Rp ") + format::ribuan(nominal);
}

QString jamPanel(const QDateTime& waktu)
{
    return jamMenit(waktu.toLocalTime().time(), QLatin1Char('.'));
}

QString tanggalPanel(const QDate& tanggal)
{
    // dayOfWeek and month would be 0 on an invalid date, indexing the tables at -1, so the
    // function returns early.
    if (!tanggal.isValid())
        return {};
    return QString::fromUtf8(namaHari[tanggal.dayOfWeek() - 1]) + QStringLiteral(", ")
        + QString::number(tanggal.day()) + QLatin1Char(' ') + QString::fromUtf8(namaBulan[tanggal.month() - 1])
        + QLatin1Char(' ') + QString::number(tanggal.year());
}

} // namespace login_screen
