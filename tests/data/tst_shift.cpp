#include "data/laporan.h"
#include "data/shift.h"

#include <QTest>

class TstShift : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void kasDiharapkan()
    {
        const ShiftBerjalan s = ShiftBerjalan::dariJson(Json::parse(R"({"id": 4,
            "by_method": {"cash": 150000, "qris": 50000, "card": 0}, "opening_cash": 200000, "cash_out": 30000,
            "opened_at": "2025-03-01 08:00:00", "sale_count": 12})"));
        QCOMPARE(s.penjualanTunai(), 150000);
        QCOMPARE(s.omzet(), 200000);
        QCOMPARE(s.kasDiharapkan(), 320000);
        QCOMPARE(s.perMetode.size(), 3);
        QCOMPARE(s.perMetode[1].first, QStringLiteral("qris"));
        QCOMPARE(*s.dibuka, QDateTime(QDate(2025, 3, 1), QTime(8, 0)));
    }

    void teksDanTanda()
    {
        const ShiftBerjalan s = ShiftBerjalan::dariJson(Json::parse(R"({"by_method": [1, 2],
            "opening_cash": "200000", "cash_out": 1500.5, "cash_return": -1500.5, "cash_transfer": -20000,
            "cash_deposit": 5000, "cash_free": 1000, "cash_receivable": 2000, "cash_advance": 3000})"));
        QCOMPARE(s.kasAwal, 0);
        QVERIFY(s.perMetode.isEmpty());
        QCOMPARE(s.penjualanTunai(), 0);
        QCOMPARE(s.pengeluaranTunai, 1501);
        QCOMPARE(s.returTunai, -1501);
        QVERIFY(!s.dibuka);
        // Net amounts enter with their sign: a negative transfer raises it.
        QCOMPARE(s.kasDiharapkan(), 0 + 5000 + 1000 + 2000 - 1501 + 1501 + 20000 - 3000);
    }

    void pecahanTerbesarDulu()
    {
        const PecahanHitung urut = pecahanUrut({{1000, 4}, {100000, 2}, {5000, 1}});
        QCOMPARE(urut, (PecahanHitung{{100000, 2}, {5000, 1}, {1000, 4}}));
    }

    void labelMetode_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("label");
        QTest::newRow("cash") << "cash"
                              << "Tunai";
        QTest::newRow("debit") << "debit"
                               << "Kartu";
        QTest::newRow("deposit") << "deposit"
                                 << "Uang muka";
        QTest::newRow("lain") << "ewallet"
                              << "Ewallet";
        QTest::newRow("huruf besar") << "CASH"
                                     << "CASH";
        QTest::newRow("kosong") << ""
                                << "—";
    }
    void labelMetode()
    {
        QFETCH(QString, kode);
        QFETCH(QString, label);
        QCOMPARE(laporan::labelMetodeBayar(kode), label);
    }
};

QTEST_GUILESS_MAIN(TstShift)
#include "tst_shift.moc"
