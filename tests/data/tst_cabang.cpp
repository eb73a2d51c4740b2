/*
 * Checks how the branch list reply is read: the active and home ids, each branch's code, name and
 * head-office flag, and looking up the active and home branch in the list. It also covers the
 * reply shapes that must make the read fail with GalatBaca.
 */
#include "data/baca_json.h"
#include "data/cabang.h"

#include <QTest>

class TstCabang : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void daftar()
    {
        // active_id 2.9 is cut to 2 and a null home id becomes 0. is_hq counts as head office for
        // "1" and true but not for 0. A numeric code becomes "7", and a missing code or name
        // becomes empty.
        const Json j = Json::parse(R"({"active_id": 2.9, "home_id": null, "branches": [
            {"id": 1, "code": "pusat", "name": "Pusat", "is_hq": "1"},
            {"id": 2, "name": "Depok", "is_hq": 0},
            {"id": 3, "code": 7, "is_hq": true}]})");
        const DaftarCabang d = DaftarCabang::dariJson(j);
        QCOMPARE(d.idAktif, 2);
        QCOMPARE(d.idAsal, 0);
        QCOMPARE(d.cabang.size(), 3);
        QVERIFY(d.cabang[0].pusat);
        QVERIFY(!d.cabang[1].pusat);
        QVERIFY(d.cabang[2].pusat);
        QCOMPARE(d.cabang[1].kode, QString());
        QCOMPARE(d.cabang[2].kode, QStringLiteral("7"));
        QCOMPARE(d.cabang[2].nama, QString());
        // aktif finds the branch whose id matches idAktif. With a home id of 0, asal finds none.
        QCOMPARE(d.aktif()->nama, QStringLiteral("Depok"));
        QVERIFY(!d.asal());
    }

    void kosongDanAktifDiLuarDaftar()
    {
        // Without a branches key the list is empty, and an active id with no matching branch gives
        // no active branch.
        const DaftarCabang d = DaftarCabang::dariJson(Json::parse(R"({"active_id": 9})"));
        QVERIFY(d.cabang.isEmpty());
        QVERIFY(!d.aktif());
    }

    void tanpaIdGagal_data()
    {
        QTest::addColumn<QString>("teks");
        // A branch without an id, a text id, a branch that is not an object, or a text active_id
        // each throws.
        QTest::newRow("tanpa id") << R"({"branches": [{"name": "X"}]})";
        QTest::newRow("id teks") << R"({"branches": [{"id": "2"}]})";
        QTest::newRow("bukan objek") << R"({"branches": [5]})";
        QTest::newRow("active_id teks") << R"({"active_id": "2"})";
    }
    void tanpaIdGagal()
    {
        QFETCH(QString, teks);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, DaftarCabang::dariJson(Json::parse(teks.toStdString())));
    }
};

QTEST_GUILESS_MAIN(TstCabang)
#include "tst_cabang.moc"
