// The receipt record's derived rows and texts.
#include "data/struk.h"

#include <QTest>

using Baris = QList<QPair<QString, qint64>>;

class TstDataStruk : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void barisDiskonManual_data()
    {
        QTest::addColumn<qint64>("diskon");
        QTest::addColumn<QString>("cakupan");
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("alasan");
        QTest::addColumn<qint64>("jasa");
        QTest::addColumn<qint64>("part");
        QTest::addColumn<Baris>("harap");
        // The jasa and part scopes give one manual row, with the trimmed reason in brackets. A
        // blank reason drops the brackets. A split scope with a voucher code gives one row per
        // side that has an amount. With neither side it gives one voucher row for the whole
        // amount. Without a code it gives a plain manual row. A zero discount gives no rows at
        // all.
        QTest::newRow("manual jasa") << qint64(15000) << "jasa" << "" << " Langganan " << qint64(0) << qint64(0)
                                     << Baris{{"Diskon manual (Langganan) · khusus Jasa", 15000}};
        QTest::newRow("tanpa alasan") << qint64(15000) << "part" << "" << "  " << qint64(0) << qint64(0)
                                      << Baris{{"Diskon manual · khusus Sparepart", 15000}};
        QTest::newRow("voucher terbagi satu sisi") << qint64(10000) << "split" << "HEMAT" << "" << qint64(10000) << qint64(0)
                                                   << Baris{{"Voucher HEMAT · Jasa", 10000}};
        QTest::newRow("voucher terbagi dua sisi") << qint64(15000) << "split" << "HEMAT" << "" << qint64(10000) << qint64(5000)
                                                  << Baris{{"Voucher HEMAT · Jasa", 10000}, {"Voucher HEMAT · Sparepart", 5000}};
        QTest::newRow("terbagi tanpa sisi") << qint64(5000) << "split" << "HEMAT" << "" << qint64(0) << qint64(0)
                                            << Baris{{"Voucher HEMAT", 5000}};
        QTest::newRow("terbagi tanpa kode") << qint64(5000) << "split" << "" << "" << qint64(0) << qint64(0)
                                            << Baris{{"Diskon manual", 5000}};
        QTest::newRow("nol") << qint64(0) << "jasa" << "HEMAT" << "x" << qint64(10000) << qint64(0) << Baris{};
    }
    void barisDiskonManual()
    {
        QFETCH(qint64, diskon);
        QFETCH(QString, cakupan);
        QFETCH(QString, kode);
        QFETCH(QString, alasan);
        QFETCH(qint64, jasa);
        QFETCH(qint64, part);
        QFETCH(Baris, harap);
        DataStruk d;
        d.diskonManual = diskon;
        d.cakupanDiskon = cakupan;
        d.kodeVoucher = kode;
        d.alasanDiskon = alasan;
        d.diskonJasa = jasa;
        d.diskonPart = part;
        QCOMPARE(d.barisDiskonManual(), harap);
    }

    void unitDenganKm()
    {
        DataStruk d;
        d.unit = QStringLiteral(" Honda Beat ");
        d.km = 12500;
        // The unit is trimmed, and km is written with dot thousands and joined with " · ".
        QCOMPARE(d.unitDenganKm(), QStringLiteral("Honda Beat · 12.500 km"));
        d.km = 0;
        // A km of 0 is left out, just as a missing km is.
        QCOMPARE(d.unitDenganKm(), QStringLiteral("Honda Beat"));
        d.km.reset();
        QCOMPARE(d.unitDenganKm(), QStringLiteral("Honda Beat"));
        d.unit.reset();
        d.km = 800;
        // Without a unit only the km is shown.
        QCOMPARE(d.unitDenganKm(), QStringLiteral("800 km"));
    }

    void sembunyikanPpn()
    {
        DataStruk d;
        // The tax row is hidden only when asked, and only while both the tax amount and the tax
        // percentage are zero.
        QVERIFY(!d.sembunyikanPpn(false));
        QVERIFY(d.sembunyikanPpn(true));
        d.ppn = 1;
        QVERIFY(!d.sembunyikanPpn(true));
        d.ppn = 0;
        d.persenPpn = 11;
        QVERIFY(!d.sembunyikanPpn(true));
    }
};

QTEST_GUILESS_MAIN(TstDataStruk)
#include "tst_data_struk.moc"
