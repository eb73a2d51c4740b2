#include "data/baca_json.h"
#include "data/transfer_stok.h"

#include <QTest>

class TstTransferStok : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void detail()
    {
        const DetailTransferStok d = DetailTransferStok::dariJson(Json::parse(R"({
            "id": 14, "code": "TS-2503-0007", "from_branch": "Pusat", "to_branch": "Depok",
            "status": "received", "created_by": "Rina", "created_at": "2025-03-01T02:00:00Z",
            "received_at": "", "can_receive": true, "can_cancel": "true",
            "items": [{"qty": 2.5, "sku": "OLI-1", "name": "Oli"}, {"qty": "7", "name": 5},
                      {"qty": "7.5"}, {"qty": -2.5, "sku": null}]})"));
        QCOMPARE(d.id, 14);
        QCOMPARE(d.kode, QStringLiteral("TS-2503-0007"));
        QCOMPARE(d.status, StatusTransfer::received);
        QCOMPARE(d.dibuatOleh, QStringLiteral("Rina"));
        QCOMPARE(*d.dibuat, QDateTime(QDate(2025, 3, 1), QTime(2, 0), Qt::UTC).toLocalTime());
        QVERIFY(!d.diterima);
        QVERIFY(d.bisaTerima);
        QVERIFY(!d.bisaBatal);
        const QList<BarisTransfer> harap{{3, "OLI-1", "Oli"}, {7, "", "5"}, {0, "", ""}, {-3, "", ""}};
        QCOMPARE(d.baris, harap);
        QCOMPARE(d.totalQty(), 7);
    }

    void kosong()
    {
        const DetailTransferStok d =
            DetailTransferStok::dariJson(Json::parse(R"({"created_by": null, "status": "RECEIVED"})"));
        QCOMPARE(d.status, StatusTransfer::sent);
        QVERIFY(!d.dibuatOleh);
        QVERIFY(!d.dibuat);
        QVERIFY(d.baris.isEmpty());
        QCOMPARE(d.totalQty(), 0);
        QCOMPARE(StatusTransfer(StatusTransfer::cancelled).label(), QStringLiteral("Dibatalkan"));
    }

    void bentukSalah_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("bukan objek") << "[]";
        QTest::newRow("items objek") << R"({"items": {}})";
        QTest::newRow("baris bukan objek") << R"({"items": [1]})";
    }
    void bentukSalah()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, DetailTransferStok::dariJson(Json::parse(json.toStdString())));
    }
};

QTEST_GUILESS_MAIN(TstTransferStok)
#include "tst_transfer_stok.moc"
