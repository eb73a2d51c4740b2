/*
 * Checks the rounding helpers and the saturating whole-number arithmetic. A double is turned into
 * a whole qint64 or rounded to a number of decimals, and sums, differences and products stop at
 * the qint64 limits instead of wrapping. Halves go away from zero in both kinds of rounding, and
 * values past the range pin to the nearest limit. NaN becomes 0 as a whole number but stays NaN
 * when rounded to decimals.
 */
#include "utils/bulat.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace {
constexpr qint64 maks = std::numeric_limits<qint64>::max();
constexpr qint64 min = std::numeric_limits<qint64>::min();
constexpr double inf = std::numeric_limits<double>::infinity();
const double bukanAngka = std::numeric_limits<double>::quiet_NaN();
} // namespace

class TstBulat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void utuh_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<qint64>("hasil");
        // 2.5 and -2.5 both go away from zero, to 3 and -3, rather than to the even neighbour.
        QTest::newRow("half up") << 2.5 << qint64(3);
        QTest::newRow("half down") << -2.5 << qint64(-3);
        QTest::newRow("tiny") << 1e-300 << qint64(0);
        // The smallest subnormal below zero comes back as a plain 0.
        QTest::newRow("tiny negative") << -4.9e-324 << qint64(0);
        // Doubles just under 2^63 lie 1024 apart. The largest of them is 2^63 - 1024 =
        // 9223372036854774784, which is still inside qint64 and converts exactly.
        QTest::newRow("largest double below 2^63") << std::nextafter(9223372036854775808.0, 0.0) << qint64(9223372036854774784);
        // 2^63 itself is one past qint64's maximum and saturates, while -2^63 is exactly qint64's
        // minimum.
        QTest::newRow("2^63") << 9223372036854775808.0 << maks;
        QTest::newRow("-2^63") << -9223372036854775808.0 << min;
        QTest::newRow("1e19") << 1e19 << maks;
        QTest::newRow("-1e19") << -1e19 << min;
        QTest::newRow("1e300") << 1e300 << maks;
        QTest::newRow("infinite") << inf << maks;
        QTest::newRow("negative infinite") << -inf << min;
        QTest::newRow("NaN") << bukanAngka << qint64(0);
    }
    void utuh()
    {
        QFETCH(double, v);
        QFETCH(qint64, hasil);
        QCOMPARE(bulat::utuh(v), hasil);
    }

    void ke_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<int>("desimal");
        QTest::addColumn<double>("hasil");
        QTest::newRow("half tenth") << 1.25 << 1 << 1.3;
        QTest::newRow("negative half tenth") << -1.25 << 1 << -1.3;
        QTest::newRow("whole") << 2.5 << 0 << 3.0;
        // 1e-300 rounded to one decimal is plain 0.
        QTest::newRow("tiny") << 1e-300 << 1 << 0.0;
        // Too large to carry a decimal: already as precise as it gets.
        QTest::newRow("1e19") << 1e19 << 1 << 1e19;
        QTest::newRow("-1e19") << -1e19 << 1 << -1e19;
        // Scaling 1e308 by 100 for two decimals overflows to infinity, so the value comes back
        // unchanged rather than infinite.
        QTest::newRow("1e308 overflows when scaled") << 1e308 << 2 << 1e308;
        QTest::newRow("infinite") << inf << 1 << inf;
        QTest::newRow("negative infinite") << -inf << 1 << -inf;
    }
    void ke()
    {
        QFETCH(double, v);
        QFETCH(int, desimal);
        QFETCH(double, hasil);
        QCOMPARE(bulat::ke(v, desimal), hasil);
    }

    // NaN gets its own check through std::isnan, outside the table of compared values.
    void kePadaNaN() { QVERIFY(std::isnan(bulat::ke(bukanAngka, 1))); }

    void aritmetika_data()
    {
        QTest::addColumn<char>("op");
        QTest::addColumn<qint64>("a");
        QTest::addColumn<qint64>("b");
        QTest::addColumn<qint64>("hasil");
        QTest::newRow("plus") << '+' << qint64(2) << qint64(3) << qint64(5);
        QTest::newRow("plus up to max") << '+' << maks - 1 << qint64(1) << maks;
        QTest::newRow("plus past max") << '+' << maks << qint64(1) << maks;
        QTest::newRow("plus past min") << '+' << min << qint64(-1) << min;
        QTest::newRow("minus") << '-' << qint64(2) << qint64(3) << qint64(-1);
        // min + 5 - 1024 falls 1019 below the minimum and stops at it.
        QTest::newRow("minus past min") << '-' << min + 5 << qint64(1024) << min;
        // 0 - min would be 2^63, one past the maximum, so it pins to the maximum.
        QTest::newRow("minus of min past max") << '-' << qint64(0) << min << maks;
        QTest::newRow("minus past max") << '-' << maks << qint64(-1) << maks;
        QTest::newRow("times") << '*' << qint64(-4) << qint64(5) << qint64(-20);
        // (maks / 2) * 3 is about one and a half times the maximum.
        QTest::newRow("times past max") << '*' << maks / 2 << qint64(3) << maks;
        QTest::newRow("times negatives past max") << '*' << min << qint64(-1) << maks;
        QTest::newRow("times past min") << '*' << maks << qint64(-2) << min;
    }
    void aritmetika()
    {
        QFETCH(char, op);
        QFETCH(qint64, a);
        QFETCH(qint64, b);
        QFETCH(qint64, hasil);
        // Any operator other than '+' and '-' goes to multiplication.
        const qint64 r = op == '+' ? bulat::tambah(a, b) : op == '-' ? bulat::kurang(a, b) : bulat::kali(a, b);
        QCOMPARE(r, hasil);
    }
};

QTEST_GUILESS_MAIN(TstBulat)
#include "tst_bulat.moc"
