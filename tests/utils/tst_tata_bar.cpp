/*
 * Tests the status-bar layout rules. `tata_bar::jumlahTampil` decides how many items fit in a
 * given width before the rest move behind a "lainnya" overflow button. `tata_bar::barLebar` with
 * `tata_bar::teksJam` chooses the clock text from the window width. From the rows, the bar needs
 * 16 px beyond its items. If every item fits, no overflow button is reserved. Otherwise items are
 * taken in order while they fit alongside the reserve.
 */
#include "utils/tata_bar.h"

#include <QTest>

using Lebar = QList<double>;

class TstTataBar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jumlahTampil_data()
    {
        QTest::addColumn<Lebar>("lebar");
        QTest::addColumn<double>("lainnya");
        QTest::addColumn<double>("maks");
        QTest::addColumn<int>("tampil");
        // Items 100, 80, 120: sum 300; the overflow button reserves
        // max(lainnya, 120) + 18 = 138.
        const Lebar tiga{100, 80, 120};
        // All three items fit without a reserve when `maks` ≥ 300 + 16 = 316.
        QTest::newRow("semua pas tepat") << tiga << 60.0 << 316.0 << 3;
        QTest::newRow("semua longgar") << tiga << 60.0 << 1000.0 << 3;
        // At 315 the full set misses by one pixel. Then 16 + 100 + 138 = 254 fits, but 16 + 180 +
        // 138 = 334 does not, so one item shows.
        QTest::newRow("kurang satu piksel") << tiga << 60.0 << 315.0 << 1;
        // Four items, sum 360: two fit once 180 + 138 fits.
        const Lebar empat{100, 80, 120, 60};
        QTest::newRow("dua tampil tepat") << empat << 60.0 << 16 + 180 + 138.0 << 2;
        QTest::newRow("dua tampil kurang") << empat << 60.0 << 16 + 180 + 137.0 << 1;
        // At 375 the full sum 360 + 16 does not fit. With the reserve, 16 + 180 + 138 = 334 fits
        // and 16 + 300 + 138 = 454 does not, so two items show.
        QTest::newRow("hampir semua") << empat << 60.0 << 16 + 359.0 << 2;
        QTest::newRow("pertama pas tepat") << tiga << 60.0 << 16 + 100 + 138.0 << 1;
        QTest::newRow("pertama tidak muat") << tiga << 60.0 << 16 + 100 + 137.0 << 0;
        QTest::newRow("sangat sempit") << tiga << 60.0 << 10.0 << 0;
        // "Lainnya" wider than every item decides the reserve: 200 + 18.
        QTest::newRow("lainnya lebar") << empat << 200.0 << 16 + 100 + 218.0 << 1;
        QTest::newRow("lainnya lebar kurang") << empat << 200.0 << 16 + 100 + 217.0 << 0;
        // An empty list shows nothing.
        QTest::newRow("kosong") << Lebar{} << 60.0 << 0.0 << 0;
    }
    void jumlahTampil()
    {
        QFETCH(Lebar, lebar);
        QFETCH(double, lainnya);
        QFETCH(double, maks);
        QFETCH(int, tampil);
        QCOMPARE(tata_bar::jumlahTampil(lebar, lainnya, maks), tampil);
    }

    void jam_data()
    {
        QTest::addColumn<int>("lebarJendela");
        QTest::addColumn<QString>("teks");
        QTest::newRow("1366") << 1366 << "14.05.09";
        QTest::newRow("1439") << 1439 << "14.05.09";
        QTest::newRow("1440") << 1440 << "Sen, 03 Mar 2025  14.05.09";
        QTest::newRow("1920") << 1920 << "Sen, 03 Mar 2025  14.05.09";
    }
    void jam()
    {
        QFETCH(int, lebarJendela);
        QFETCH(QString, teks);
        // A fixed date and time keep the expected text the same on every run.
        const QDateTime w(QDate(2025, 3, 3), QTime(14, 5, 9));
        // The switch lies between 1439 and 1440: narrower windows show only the time as
        // `hh.mm.ss`. From 1440 the weekday, date and two spaces come before it.
        QCOMPARE(tata_bar::teksJam(w, tata_bar::barLebar(lebarJendela)), teks);
    }
};

QTEST_GUILESS_MAIN(TstTataBar)
#include "tst_tata_bar.moc"
