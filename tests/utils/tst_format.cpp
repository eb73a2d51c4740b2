/*
 * Tests the text and date helpers for Indonesian display. Amounts are grouped with a dot between
 * thousands and can take an "Rp " prefix, percentages use a decimal comma, and large amounts have
 * short forms in rb, jt and M. Other cases cover digit extraction, clock and date texts with
 * Indonesian day and month names, shift labels and dash placeholders. Some helpers read the
 * current time through jam's replaceable source, so those tests fix the clock and cleanup clears
 * it. The expected local times assume a UTC+7 zone, as the UTC rows show.
 */
#include "utils/format.h"
#include "utils/jam.h"
#include "jenis_uji.h"

#include <QTest>

#include <cmath>
#include <limits>

using Opsional = std::optional<double>;

namespace {

// Builds a date-time in the local zone; the time is midnight when hour, minute and second are left
// out.
QDateTime lokal(int th, int bl, int hr, int j = 0, int m = 0, int d = 0)
{
    return QDateTime(QDate(th, bl, hr), QTime(j, m, d));
}

} // namespace

class TstFormat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Passes an empty source after every test so a clock fixed in jatuhTempoDari or jamSekarang
    // does not reach later tests.
    void cleanup() { jam::aturSumber({}); }

    void angka_data()
    {
        QTest::addColumn<Opsional>("v");
        QTest::addColumn<QString>("angka");
        QTest::addColumn<QString>("rp");
        // A missing value, NaN and anything that rounds to zero all print as plain 0.
        QTest::newRow("null") << Opsional() << "0" << "Rp 0";
        QTest::newRow("nol") << Opsional(0.0) << "0" << "Rp 0";
        QTest::newRow("ratusan") << Opsional(999.0) << "999" << "Rp 999";
        QTest::newRow("ribuan") << Opsional(25000.0) << "25.000" << "Rp 25.000";
        QTest::newRow("jutaan") << Opsional(1234567.0) << "1.234.567" << "Rp 1.234.567";
        // Rounding is half away from zero and comes before grouping: 999.5 becomes 1000 and so
        // gains a dot, "1.000".
        QTest::newRow("setengah naik") << Opsional(999.5) << "1.000" << "Rp 1.000";
        QTest::newRow("2,5") << Opsional(2.5) << "3" << "Rp 3";
        QTest::newRow("-2,5") << Opsional(-2.5) << "-3" << "Rp -3";
        QTest::newRow("0,5") << Opsional(0.5) << "1" << "Rp 1";
        // -0.4 rounds to zero and prints without a minus sign. For a negative amount, rp puts the
        // minus after the prefix, as in "Rp -1.500".
        QTest::newRow("-0,4 tanpa minus") << Opsional(-0.4) << "0" << "Rp 0";
        QTest::newRow("negatif") << Opsional(-1500.0) << "-1.500" << "Rp -1.500";
        QTest::newRow("triliunan") << Opsional(1e15) << "1.000.000.000.000.000" << "Rp 1.000.000.000.000.000";
        // -1e20 lies beyond qint64 and is still written out in full with its groups.
        QTest::newRow("di atas 64 bit") << Opsional(-1e20) << "-100.000.000.000.000.000.000"
                                       << "Rp -100.000.000.000.000.000.000";
        QTest::newRow("NaN") << Opsional(std::nan("")) << "0" << "Rp 0";
    }
    void angka()
    {
        QFETCH(Opsional, v);
        QFETCH(QString, angka);
        QFETCH(QString, rp);
        QCOMPARE(format::angka(v), angka);
        QCOMPARE(format::rp(v), rp);
    }
    void angkaBulat()
    {
        // The whole-number overloads print both qint64 limits exactly, digit for digit.
        QCOMPARE(format::angka(0), QStringLiteral("0"));
        QCOMPARE(format::rp(qint64(-1500)), QStringLiteral("Rp -1.500"));
        QCOMPARE(format::angka(std::numeric_limits<qint64>::max()), QStringLiteral("9.223.372.036.854.775.807"));
        QCOMPARE(format::angka(std::numeric_limits<qint64>::min()), QStringLiteral("-9.223.372.036.854.775.808"));
    }

    void persen_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("satuDesimal");
        // persenTeks drops a zero fraction ("12%") and writes no thousands groups; persen1 always
        // shows exactly one decimal.
        QTest::newRow("10") << 10.0 << "10%" << "10,0%";
        QTest::newRow("12.0") << 12.0 << "12%" << "12,0%";
        QTest::newRow("12.5") << 12.5 << "12,5%" << "12,5%";
        QTest::newRow("33.5") << 33.5 << "33,5%" << "33,5%";
        QTest::newRow("0.1") << 0.1 << "0,1%" << "0,1%";
        QTest::newRow("tanpa kelompok") << 1500.0 << "1500%" << "1500,0%";
        QTest::newRow("7") << 7.0 << "7%" << "7,0%";
        // 12.34 keeps both decimals in the plain text but rounds to 12,3 when cut to one decimal.
        QTest::newRow("12.34") << 12.34 << "12,34%" << "12,3%";
        QTest::newRow("nol") << 0.0 << "0%" << "0,0%";
        // Negative zero prints without a sign.
        QTest::newRow("nol negatif") << -0.0 << "0%" << "0,0%";
        QTest::newRow("negatif") << -2.5 << "-2,5%" << "-2,5%";
        // One decimal rounds the stored binary value; exact ties go away
        // from zero.
        QTest::newRow("0.25") << 0.25 << "0,25%" << "0,3%";
        QTest::newRow("-0.25") << -0.25 << "-0,25%" << "-0,3%";
        // 0.35 is stored as a binary value just below 0.35, so one decimal gives 0,3. 99.95 is
        // stored just above and rounds up to 100,0.
        QTest::newRow("0.35 tersimpan di bawah") << 0.35 << "0,35%" << "0,3%";
        QTest::newRow("99.95 tersimpan di atas") << 99.95 << "99,95%" << "100,0%";
        // Small values are written without an exponent, and a third keeps sixteen digits,
        // 0,3333333333333333.
        QTest::newRow("kecil tanpa eksponen") << 0.00001 << "0,00001%" << "0,0%";
        QTest::newRow("sepertiga") << 1.0 / 3 << "0,3333333333333333%" << "0,3%";
    }
    void persen()
    {
        QFETCH(double, v);
        QFETCH(QString, teks);
        QFETCH(QString, satuDesimal);
        QCOMPARE(format::persenTeks(v), teks);
        QCOMPARE(format::persen1(v), satuDesimal);
    }

    void ringkas_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("teks");
        // Below a million the value is rounded to whole thousands with dot groups. So 1500 is "2
        // rb", and 999999 is "1.000 rb" rather than moving up to jt.
        QTest::newRow("nol") << 0.0 << "0 rb";
        QTest::newRow("400") << 400.0 << "0 rb";
        QTest::newRow("1500") << 1500.0 << "2 rb";
        QTest::newRow("999999") << 999999.0 << "1.000 rb";
        // From a million the text counts millions with one decimal and no groups, so 999999999
        // gives "1000,0 jt". From a billion it counts M with two decimals.
        QTest::newRow("satu juta") << 1e6 << "1,0 jt";
        QTest::newRow("999999999") << 999999999.0 << "1000,0 jt";
        QTest::newRow("satu miliar") << 1e9 << "1,00 M";
        QTest::newRow("1,25 miliar") << 1250000000.0 << "1,25 M";
        QTest::newRow("sangat besar") << 1e13 << "10000,00 M";
        // A negative amount takes the rb form even at five million.
        QTest::newRow("negatif") << -5000000.0 << "-5.000 rb";
    }
    void ringkas()
    {
        QFETCH(double, v);
        QFETCH(QString, teks);
        QCOMPARE(format::ringkas(v), teks);
    }

    void digit_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<qint64>("n");
        // digit keeps only the ASCII digits and drops everything else, signs and separators
        // included. So "12,5" reads as 125 and "-7" as 7.
        QTest::newRow("rupiah") << "Rp 12.500" << qint64(12500);
        QTest::newRow("desimal") << "12,5" << qint64(125);
        QTest::newRow("minus dibuang") << "-7" << qint64(7);
        QTest::newRow("huruf") << "abc" << qint64(0);
        QTest::newRow("kosong") << "" << qint64(0);
        // The maximum fits exactly, while twenty nines overflow qint64 and give 0.
        QTest::newRow("maksimum") << "9.223.372.036.854.775.807" << std::numeric_limits<qint64>::max();
        QTest::newRow("dua puluh sembilan") << QString(20, QLatin1Char('9')) << qint64(0);
        // Arabic-Indic digits are not counted, so the text reads as 0.
        QTest::newRow("angka arab-india") << QString::fromUtf8("\u0663\u0664") << qint64(0);
    }
    void digit()
    {
        QFETCH(QString, teks);
        QFETCH(qint64, n);
        QCOMPARE(format::digit(teks), n);
    }

    void dua()
    {
        QCOMPARE(format::duaDigit(0), QStringLiteral("00"));
        QCOMPARE(format::duaDigit(5), QStringLiteral("05"));
        QCOMPARE(format::duaDigit(12), QStringLiteral("12"));
        // Numbers longer than two digits are kept whole, not cut.
        QCOMPARE(format::duaDigit(123), QStringLiteral("123"));
    }

    void jamBarAtas_data()
    {
        QTest::addColumn<QDateTime>("waktu");
        QTest::addColumn<QString>("teks");
        // The day and month come as three-letter Indonesian names, and two spaces come before a
        // clock that uses dots.
        QTest::newRow("senin") << lokal(2025, 3, 3, 14, 5, 9) << "Sen, 03 Mar 2025  14.05.09";
        QTest::newRow("minggu tengah malam") << lokal(2025, 8, 17) << "Min, 17 Agu 2025  00.00.00";
        QTest::newRow("sabtu mei") << lokal(2025, 5, 10, 23, 59, 59) << "Sab, 10 Mei 2025  23.59.59";
        // Instants from the service are shown in local time.
        QTest::newRow("utc ke lokal") << QDateTime(QDate(2025, 12, 31), QTime(17, 30), Qt::UTC)
                                      << "Kam, 01 Jan 2026  00.30.00";
    }
    void jamBarAtas()
    {
        QFETCH(QDateTime, waktu);
        QFETCH(QString, teks);
        QCOMPARE(format::jamBarAtas(waktu), teks);
    }

    void jatuhTempoTeks_data()
    {
        QTest::addColumn<QDate>("tanggal");
        QTest::addColumn<QString>("teks");
        // The day has no leading zero, and the month is a three-letter Indonesian name.
        QTest::newRow("maret") << QDate(2025, 3, 5) << "Jatuh tempo 5 Mar 2025";
        QTest::newRow("agustus") << QDate(2025, 8, 17) << "Jatuh tempo 17 Agu 2025";
        QTest::newRow("desember") << QDate(2025, 12, 31) << "Jatuh tempo 31 Des 2025";
        QTest::newRow("oktober") << QDate(2026, 10, 1) << "Jatuh tempo 1 Okt 2026";
    }
    void jatuhTempoTeks()
    {
        QFETCH(QDate, tanggal);
        QFETCH(QString, teks);
        QCOMPARE(format::jatuhTempoTeks(tanggal), teks);
    }

    void jatuhTempoDari_data()
    {
        QTest::addColumn<QDateTime>("sekarang");
        QTest::addColumn<int>("hari");
        QTest::addColumn<QDate>("tanggal");
        // The due date is the local date of the fixed clock plus the given days. The hour does not
        // matter, and month, year and leap-day boundaries follow the calendar.
        QTest::newRow("hari ini") << lokal(2025, 3, 5, 15) << 0 << QDate(2025, 3, 5);
        QTest::newRow("ganti tahun") << lokal(2025, 12, 31, 10) << 1 << QDate(2026, 1, 1);
        QTest::newRow("ganti bulan") << lokal(2025, 1, 30) << 5 << QDate(2025, 2, 4);
        QTest::newRow("kabisat") << lokal(2024, 2, 28) << 1 << QDate(2024, 2, 29);
        // 18:00 UTC is already the next day in Jakarta.
        QTest::newRow("tanggal lokal") << QDateTime(QDate(2025, 12, 31), QTime(18, 0), Qt::UTC) << 0
                                       << QDate(2026, 1, 1);
    }
    void jatuhTempoDari()
    {
        QFETCH(QDateTime, sekarang);
        QFETCH(int, hari);
        QFETCH(QDate, tanggal);
        jam::aturSumber([sekarang] { return sekarang; });
        QCOMPARE(format::jatuhTempoDari(hari), tanggal);
    }

    // The short and long dates (the short one also with the year's last two
    // digits, unpadded, where the customers page shows it) and the time of
    // day of the lists and details.
    void tglPendekJamMenit_data()
    {
        QTest::addColumn<QDateTime>("waktu");
        QTest::addColumn<QString>("tanggal");
        QTest::addColumn<QString>("panjang");
        QTest::addColumn<QString>("tanggalTahun");
        QTest::addColumn<QString>("jam");
        // The short date drops the year and the long one adds the full day name. The year variant
        // adds the year's last two digits unpadded, and the time uses a colon with zero padding.
        QTest::newRow("pagi") << lokal(2025, 3, 5, 8, 5) << "5 Mar" << "Rabu, 5 Mar 2025" << "5 Mar 25" << "08:05";
        QTest::newRow("akhir tahun") << lokal(2024, 12, 31, 23, 59) << "31 Des" << "Selasa, 31 Des 2024"
                                     << "31 Des 24" << "23:59";
        QTest::newRow("tengah malam") << lokal(2025, 8, 1) << "1 Agu" << "Jumat, 1 Agu 2025" << "1 Agu 25" << "00:00";
        QTest::newRow("senin") << lokal(2025, 1, 6) << "6 Jan" << "Senin, 6 Jan 2025" << "6 Jan 25" << "00:00";
        QTest::newRow("minggu") << lokal(2026, 3, 8) << "8 Mar" << "Minggu, 8 Mar 2026" << "8 Mar 26" << "00:00";
        // 2007 shows as "7", not "07".
        QTest::newRow("tahun 2007") << lokal(2007, 11, 20, 9) << "20 Nov" << "Selasa, 20 Nov 2007" << "20 Nov 7"
                                    << "09:00";
        // The date-time's own fields: nothing is converted to local time.
        QTest::newRow("utc apa adanya") << QDateTime(QDate(2025, 5, 9), QTime(17, 30), Qt::UTC) << "9 Mei"
                                        << "Jumat, 9 Mei 2025" << "9 Mei 25"
                                        << "17:30";
    }
    void tglPendekJamMenit()
    {
        QFETCH(QDateTime, waktu);
        // QTEST compares against the named column of the current row, so only the date-time needs
        // fetching.
        QTEST(format::tglPendek(waktu.date()), "tanggal");
        QTEST(format::tglPanjang(waktu.date()), "panjang");
        QTEST(format::tglPendekTahun(waktu.date()), "tanggalTahun");
        QTEST(format::jamMenit(waktu), "jam");
    }

    void jamSekarang()
    {
        jam::aturSumber([] { return QDateTime(QDate(2025, 3, 3), QTime(0, 5), Qt::UTC); });
        // 00:05 UTC shows as 07:05, seven hours ahead in local time.
        QCOMPARE(format::jamSekarang(), QStringLiteral("07:05"));
    }

    void hariKe()
    {
        // Days count from Sunday as 0: 17 Aug 2025 is a Sunday, 3 Mar 2025 a Monday and 8 Mar 2025
        // a Saturday.
        QCOMPARE(format::hariKe(lokal(2025, 8, 17, 12)), 0);
        QCOMPARE(format::hariKe(lokal(2025, 3, 3)), 1);
        QCOMPARE(format::hariKe(lokal(2025, 3, 8, 23, 59)), 6);
    }

    void labelShift_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("label");
        // In these rows "Shift " goes in front unless the text already begins with shift in any
        // letter case, with leading spaces allowed. The text itself is never trimmed, so an empty
        // text gives "Shift " and one space gives "Shift  ".
        QTest::newRow("pagi") << "Pagi" << "Shift Pagi";
        QTest::newRow("kecil") << "shift malam" << "shift malam";
        QTest::newRow("besar") << "SHIFT 2" << "SHIFT 2";
        QTest::newRow("spasi depan") << "  Shift 1" << "  Shift 1";
        QTest::newRow("kosong") << "" << "Shift ";
        QTest::newRow("hanya spasi") << " " << "Shift  ";
    }
    void labelShift()
    {
        QFETCH(QString, teks);
        QFETCH(QString, label);
        QCOMPARE(format::labelShift(teks), label);
    }

    void tanpaStrip_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("hasil");
        QTest::newRow("null") << QString() << "";
        // After trimming, a single hyphen or em dash counts as empty, but two hyphens or a hyphen
        // inside a word are kept.
        QTest::newRow("strip") << " - " << "";
        QTest::newRow("em dash") << QString::fromUtf8(" \u2014 ") << "";
        QTest::newRow("dua strip") << "--" << "--";
        QTest::newRow("dipangkas") << "  Budi  " << "Budi";
        QTest::newRow("strip di dalam") << "A-1" << "A-1";
    }
    void tanpaStrip()
    {
        QFETCH(QString, teks);
        QFETCH(QString, hasil);
        QCOMPARE(format::tanpaStrip(teks), hasil);
    }

    // A missing text and an empty one both show "—"; a blank is a text.
    void atauStrip_data()
    {
        QTest::addColumn<std::optional<QString>>("teks");
        QTest::addColumn<QString>("hasil");
        const QString strip = QString::fromUtf8("\u2014");
        // A null text inside the optional gets the dash just like a missing one, while a lone
        // space is kept as given.
        QTest::newRow("tidak ada") << std::optional<QString>() << strip;
        QTest::newRow("kosong") << std::optional<QString>(QString()) << strip;
        QTest::newRow("spasi") << std::optional<QString>(QStringLiteral(" ")) << " ";
        QTest::newRow("teks") << std::optional<QString>(QStringLiteral("B 1234 XY")) << "B 1234 XY";
    }
    void atauStrip()
    {
        QFETCH(std::optional<QString>, teks);
        QFETCH(QString, hasil);
        QCOMPARE(format::atauStrip(teks), hasil);
        // Both overloads must agree, and the plain one receives an empty text for the missing
        // case.
        QCOMPARE(format::atauStrip(teks.value_or(QString())), hasil);
    }
};

QTEST_GUILESS_MAIN(TstFormat)
#include "tst_format.moc"
