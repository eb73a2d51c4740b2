// A package's per-branch tariffs as read from the service and sent back.
#include "data/baca_json.h"
#include "data/tarif_cabang_paket.h"

#include <QTest>

class TstTarifCabangPaket : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void baca()
    {
        const TarifCabangPaket t = TarifCabangPaket::dariJson(Json::parse(
            R"({"price_car": 100000.5, "override": {"price_car": 90000, "price_moto": null},
                "items": [{"type": "jasa", "ref_id": 5.9, "name": null, "price_car": 60000, "ov_car": 55000,
                           "b_moto": 0}]})"));
        QCOMPARE(t.namaCabang, QStringLiteral("-"));
        // Prices are rounded to the nearest unit, so 100000.5 gives 100001. The item's ref_id is
        // cut down instead, so 5.9 gives 5.
        QCOMPARE(t.utamaMobil, 100001);
        QCOMPARE(t.cabangMobil, std::optional<qint64>(90000));
        QVERIFY(!t.cabangMotor);
        QCOMPARE(t.item.size(), 1);
        const ItemHargaCabangPaket& i = t.item.first();
        QVERIFY(i.jasa);
        QCOMPARE(i.refId, 5);
        QCOMPARE(i.nama, QString());
        QCOMPARE(i.qty, 1.0);
        // The item's utamaMobil comes from ov_car (55000), not from its price_car of 60000. A
        // b_moto of 0 is kept as a present zero, not read as absent.
        QCOMPARE(i.utamaMobil, std::optional<qint64>(55000));
        QVERIFY(!i.utamaMotor);
        QCOMPARE(i.cabangMotor, std::optional<qint64>(0));
        // An absent car tariff is sent as a null price. Each item is sent by item_type and ref_id
        // with its overrides, and the zero moto override goes out as 0, not null.
        QCOMPARE(tarif_cabang_paket::badan(t.item, std::nullopt, 5000).dump(),
                 std::string(R"({"price_car":null,"price_moto":5000,"items":[{"item_type":"jasa","ref_id":5,)"
                             R"("price_car_override":null,"price_moto_override":0}]})"));
        // With no item list, the items key is left out entirely.
        QCOMPARE(tarif_cabang_paket::badan(std::nullopt, 1, std::nullopt).dump(),
                 std::string(R"({"price_car":1,"price_moto":null})"));
    }

    void tidakTerbaca_data()
    {
        // Each of these shapes makes dariJson throw GalatBaca instead of filling in defaults.
        QTest::addColumn<QString>("balasan");
        QTest::newRow("override bukan objek") << QStringLiteral(R"({"override": 5})");
        QTest::newRow("harga bukan angka") << QStringLiteral(R"({"price_car": "x"})");
        QTest::newRow("item tanpa ref_id") << QStringLiteral(R"({"items": [{"type": "part"}]})");
    }
    void tidakTerbaca()
    {
        QFETCH(QString, balasan);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, TarifCabangPaket::dariJson(Json::parse(balasan.toStdString())));
    }
};

QTEST_MAIN(TstTarifCabangPaket)
#include "tst_tarif_cabang_paket.moc"
