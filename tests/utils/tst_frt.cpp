/*
 * Tests the quantity helpers and the line total. parseFrt reads a decimal written with a comma or
 * a point, rounds it to one decimal half away from zero and clamps it between 0.1 and 999.9. It
 * returns nothing for text that is not a plain finite number. bacaUtuh reads only signed whole
 * numbers, bulatQty rounds to tenths or to wholes depending on its flag, and qtyTeks writes at
 * most two decimals. totalBaris multiplies price by quantity, rounding and saturating at the
 * qint64 limits.
 */
#include "utils/frt.h"
#include "jenis_uji.h"

#include <QTest>

#include <limits>
#include <optional>


class TstFrt : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void parseFrt_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<std::optional<double>>("hasil");
        using O = std::optional<double>;
        // Surrounding spaces are ignored.
        QTest::newRow("comma") << " 1,5 " << O(1.5);
        QTest::newRow("point") << "1.5" << O(1.5);
        QTest::newRow("half tenth rounds up") << "1,25" << O(1.3);
        // Zero, negatives and values under the 0.1 step all come back as 0.1.
        QTest::newRow("negative half tenth") << "-0,25" << O(0.1);
        QTest::newRow("zero") << "0" << O(0.1);
        QTest::newRow("negative") << "-3" << O(0.1);
        QTest::newRow("below step") << "0,04" << O(0.1);
        // 1000 is clamped down to 999.9, the largest value that is kept as it is.
        QTest::newRow("above max") << "1000" << O(999.9);
        QTest::newRow("max") << "999,9" << O(999.9);
        // An exponent is accepted, as is a bare leading or trailing point.
        QTest::newRow("exponent") << "2e1" << O(20.0);
        QTest::newRow("leading point") << ".5" << O(0.5);
        QTest::newRow("trailing point") << "3." << O(3.0);
        QTest::newRow("letters") << "abc" << O();
        QTest::newRow("empty") << "" << O();
        QTest::newRow("blanks") << "   " << O();
        // More than one separator, a thousands group, an exponent that overflows, the words inf
        // and nan, and a hex prefix are all refused.
        QTest::newRow("two separators") << "1,2,3" << O();
        QTest::newRow("thousands grouping") << "1.000,5" << O();
        QTest::newRow("infinite") << "1e400" << O();
        QTest::newRow("inf word") << "inf" << O();
        QTest::newRow("nan word") << "nan" << O();
        QTest::newRow("hex") << "0x10" << O();
        // Beyond the 64-bit range the rounding must not wrap.
        QTest::newRow("1e19") << "1e19" << O(999.9);
        QTest::newRow("twenty nines") << "99999999999999999999" << O(999.9);
        QTest::newRow("1e300") << "1e300" << O(999.9);
        QTest::newRow("-1e19") << "-1e19" << O(0.1);
        QTest::newRow("tiny") << "1e-300" << O(0.1);
        // 2^63 sits just past qint64's maximum and still clamps to 999.9.
        QTest::newRow("2^63 exactly") << "9223372036854775808" << O(999.9);
    }
    void parseFrt()
    {
        QFETCH(QString, teks);
        QFETCH(std::optional<double>, hasil);
        const auto v = frt::parseFrt(teks);
        // Presence is compared first, so a missing result is never dereferenced.
        QCOMPARE(v.has_value(), hasil.has_value());
        if (hasil)
            QCOMPARE(*v, *hasil);
    }

    void bacaUtuh_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<std::optional<double>>("hasil");
        using O = std::optional<double>;
        QTest::newRow("digits") << " 12 " << O(12.0);
        QTest::newRow("signed") << "-3" << O(-3.0);
        // The result is a double, so twenty nines read as 1e20 without overflowing.
        QTest::newRow("twenty nines") << "99999999999999999999" << O(1e20);
        // A fraction or an exponent is refused; only whole digits count.
        QTest::newRow("fraction") << "1,5" << O();
        QTest::newRow("exponent") << "1e3" << O();
        QTest::newRow("empty") << "" << O();
    }
    void bacaUtuh()
    {
        QFETCH(QString, teks);
        QFETCH(std::optional<double>, hasil);
        QCOMPARE(frt::bacaUtuh(teks), hasil);
    }

    void bulatQty_data()
    {
        QTest::addColumn<bool>("jasa");
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("hasil");
        // A true flag rounds to tenths, half away from zero. A false flag rounds to whole numbers,
        // so -2.5 goes to -3.
        QTest::newRow("service half tenth") << true << 1.25 << 1.3;
        QTest::newRow("service keeps tenths") << true << 2.4 << 2.4;
        QTest::newRow("part half") << false << 1.5 << 2.0;
        QTest::newRow("part down") << false << 2.4 << 2.0;
        QTest::newRow("part negative half") << false << -2.5 << -3.0;
    }
    void bulatQty()
    {
        QFETCH(bool, jasa);
        QFETCH(double, qty);
        QFETCH(double, hasil);
        QCOMPARE(frt::bulatQty(jasa, qty), hasil);
    }

    // The board's dotted text follows the same rule with a point.
    void qtyTeks_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("titik");
        QTest::newRow("whole") << 3.0 << "3" << "3";
        QTest::newRow("half") << 1.5 << "1,5" << "1.5";
        QTest::newRow("quarter") << 0.25 << "0,25" << "0.25";
        // At most two decimals are kept and trailing zeros are dropped, so 2.001 and 0.999 become
        // whole numbers.
        QTest::newRow("two decimals") << 1.234 << "1,23" << "1.23";
        QTest::newRow("rounds to whole") << 2.001 << "2" << "2";
        // 1.005 is stored just below 1.005, so two decimals give 1.00, shown as "1".
        QTest::newRow("binary 1.005") << 1.005 << "1" << "1";
        QTest::newRow("rounds up") << 0.999 << "1" << "1";
        QTest::newRow("large") << 999.9 << "999,9" << "999.9";
        QTest::newRow("zero") << 0.0 << "0" << "0";
    }
    void qtyTeks()
    {
        QFETCH(double, qty);
        QFETCH(QString, teks);
        QFETCH(QString, titik);
        QCOMPARE(frt::qtyTeks(qty), teks);
        QCOMPARE(frt::qtyTeksTitik(qty), titik);
    }

    void totalBaris_data()
    {
        QTest::addColumn<qint64>("harga");
        QTest::addColumn<double>("qty");
        QTest::addColumn<qint64>("hasil");
        // The product is rounded half away from zero: 33333 × 0.5 = 16666.5 gives 16667, and
        // -16666.5 gives -16667.
        QTest::newRow("one and a half") << qint64(25000) << 1.5 << qint64(37500);
        QTest::newRow("half rounds up") << qint64(33333) << 0.5 << qint64(16667);
        QTest::newRow("one tenth") << qint64(10000) << 0.1 << qint64(1000);
        QTest::newRow("negative half away from zero") << qint64(-33333) << 0.5 << qint64(-16667);
        QTest::newRow("zero qty") << qint64(5000) << 0.0 << qint64(0);
        constexpr qint64 maks = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        // Products past qint64 pin to the limit with the product's sign; this includes an infinite
        // quantity.
        QTest::newRow("huge price times 2 saturates") << maks << 2.0 << maks;
        QTest::newRow("huge negative price saturates") << min << 1.5 << min;
        QTest::newRow("price times 1e300") << qint64(1) << 1e300 << maks;
        QTest::newRow("infinite qty") << qint64(1000) << std::numeric_limits<double>::infinity() << maks;
        // A zero price times an infinite quantity gives 0, not NaN.
        QTest::newRow("zero price, infinite qty") << qint64(0) << std::numeric_limits<double>::infinity() << qint64(0);
    }
    void totalBaris()
    {
        QFETCH(qint64, harga);
        QFETCH(double, qty);
        QFETCH(qint64, hasil);
        QCOMPARE(frt::totalBaris(harga, qty), hasil);
    }
};

QTEST_GUILESS_MAIN(TstFrt)
#include "tst_frt.moc"
