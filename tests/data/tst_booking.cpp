// Booking records as the service sends them and the new booking's body.
#include "data/baca_json.h"
#include "data/booking.h"

#include "uji_json.h"

#include <QTest>

namespace {

Json jBooking(const char* teks)
{
    return Json::parse(teks);
}

} // namespace

class TstBooking : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void status_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("status");
        // Only exact lowercase codes map to their statuses. Capitals, unknown codes and null all
        // read as terjadwal.
        QTest::newRow("no_show") << R"("no_show")" << int(StatusBooking::tidakHadir);
        QTest::newRow("done") << R"("done")" << int(StatusBooking::selesai);
        QTest::newRow("cancelled") << R"("cancelled")" << int(StatusBooking::batal);
        QTest::newRow("capitals") << R"("NO_SHOW")" << int(StatusBooking::terjadwal);
        QTest::newRow("other") << R"("arrived")" << int(StatusBooking::terjadwal);
        QTest::newRow("null") << "null" << int(StatusBooking::terjadwal);
    }
    void status()
    {
        QFETCH(QString, json);
        QFETCH(int, status);
        // Splices each row's raw JSON into the status field of an otherwise valid booking.
        const Json b =
            Json::parse(R"({"id": 1, "date": "2025-03-05", "status": )" + json.toStdString() + "}");
        QCOMPARE(int(BookingRuvo::dariJson(b).status), status);
        Json tanpa = b;
        tanpa.erase("status");
        // A booking with no status key at all also reads as terjadwal.
        QCOMPARE(BookingRuvo::dariJson(tanpa).status, StatusBooking::terjadwal);
        // nama gives the enum's qualified name as text.
        QCOMPARE(status_booking::nama(StatusBooking::tidakHadir), QStringLiteral("StatusBooking.tidakHadir"));
    }

    void bacaBaris()
    {
        const BookingRuvo b = BookingRuvo::dariJson(jBooking(R"({"id": 7.9, "code": 1203, "plate": "B 1 A",
            "vehicle": {"brand": "Honda", "model": "-"}, "customer": {"name": "Siti", "phone": "TMP0042"},
            "complaint": "Rem", "note": null, "date": "2025-03-05", "time": "14:00:00", "status": "scheduled"})"));
        // The id 7.9 is cut to 7, and a numeric code becomes text.
        QCOMPARE(b.id, qint64(7));
        QCOMPARE(b.kode, QStringLiteral("1203"));
        // The brand is used as the vehicle name.
        QCOMPARE(b.kendaraan, QStringLiteral("Honda"));
        QCOMPARE(b.pelanggan, QStringLiteral("Siti"));
        // The phone "TMP0042" comes back empty.
        QCOMPARE(b.hp, QString());
        QCOMPARE(b.catatan, QString());
        // The date is read at midnight, and the time "14:00:00" is shortened to hours and minutes.
        QCOMPARE(b.tanggal, QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
        QCOMPARE(b.jam, std::optional<QString>(QStringLiteral("14:00")));

        const BookingRuvo k = BookingRuvo::dariJson(
            jBooking(R"({"id": 2, "date": "2025-03-06", "vehicle": {"brand": "", "model": "Brio"}, "time": ""})"));
        // When the brand is empty the model is used. An empty time gives no time.
        QCOMPARE(k.kendaraan, QStringLiteral("Brio"));
        QCOMPARE(k.jam, std::nullopt);
        QCOMPARE(k.plat, QString());
        const BookingRuvo tanpa =
            BookingRuvo::dariJson(jBooking(R"({"id": 3, "date": "2025-03-06", "vehicle": null})"));
        // A null vehicle gives an empty vehicle name.
        QCOMPARE(tanpa.kendaraan, QString());
        QCOMPARE(tanpa.jam, std::nullopt);
    }

    // A booking without a numeric id or a readable date, or with a status
    // that is not text, fails the whole page.
    void barisRusak_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("no id") << R"({"date": "2025-03-05"})";
        QTest::newRow("id text") << R"({"id": "x", "date": "2025-03-05"})";
        QTest::newRow("no date") << R"({"id": 1})";
        QTest::newRow("bad date") << R"({"id": 1, "date": "besok"})";
        QTest::newRow("status number") << R"({"id": 1, "date": "2025-03-05", "status": 2})";
    }
    void barisRusak()
    {
        QFETCH(QString, json);
        // One good row comes before the bad one, showing that a single bad row fails the whole
        // page even after a good row has been read.
        const Json halaman{
            {"rows",
             Json::array({Json{{"id", 9}, {"date", "2025-03-05"}}, Json::parse(json.toStdString())})}};
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanBooking::dariJson(halaman));
    }

    void halaman()
    {
        // With no total or KPI, the page reads as zeros, but a reply without rows throws.
        const HalamanBooking h = HalamanBooking::dariJson(jBooking(R"({"rows": []})"));
        QCOMPARE(h.total, qint64(0));
        QCOMPARE(h.kpi, KpiBooking{});
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanBooking::dariJson(jBooking(R"({"total": 3})")));
        const HalamanBooking k = HalamanBooking::dariJson(
            jBooking(R"({"rows": [], "total": 12, "kpi": {"total": 10, "scheduled": 4, "done": 3, "no_show": 1}})"));
        QCOMPARE(k.total, qint64(12));
        // The cancelled count is what the others leave: 10 - 4 - 3 - 1 = 2.
        QCOMPARE(k.kpi.batal(), qint64(2));
        // Whichever field holds the 3, the four numbers leave a negative remainder, and batal
        // returns 0 instead.
        QCOMPARE((KpiBooking{3, 2, 2, 1}).batal(), qint64(0));
        // A numeric plate becomes text and a null customer becomes empty. Only these two fields
        // make up a BentrokJam.
        QCOMPARE(BentrokJam::dariJson(jBooking(R"({"code": "BK-1", "plate": 1234, "customer": null})")),
                 (BentrokJam{QStringLiteral("1234"), QString()}));
    }

    void isianKeJson()
    {
        IsianBooking i;
        i.tanggal = QDateTime(QDate(2025, 3, 5), QTime(0, 0));
        i.keluhan = QStringLiteral(" Rem ");
        i.kendaraanId = 4;
        i.plat = QStringLiteral("B 1");
        i.nama = QStringLiteral("Siti");
        // With a vehicle id the body sends vehicle_id and no vehicle or customer objects, so the
        // plate and name are not sent. The complaint is trimmed, the note is sent empty, and time
        // is left out while no hour is set.
        QCOMPARE(i.keJson(), jBooking(R"({"date": "2025-03-05", "complaint": "Rem", "note": "", "vehicle_id": 4})"));

        i.kendaraanId.reset();
        i.jam = QStringLiteral("09:30");
        i.jenis = QStringLiteral("motor");
        i.merek = QStringLiteral(" Honda ");
        i.hp = QStringLiteral(" 0812 ");
        // Without a vehicle id the body carries the vehicle and customer objects instead, with
        // trimmed brand and phone and an empty model.
        QCOMPARE(i.keJson(), jBooking(R"({"date": "2025-03-05", "time": "09:30", "complaint": "Rem", "note": "",
            "vehicle": {"plate": "B 1", "kind": "motor", "brand": "Honda", "model": ""},
            "customer": {"name": "Siti", "phone": "0812"}})"));
        i.tahun = 2020;
        i.tipeId = 3;
        const Json o = i.keJson();
        // Year and tier_id are added only once they are set.
        QCOMPARE(o["vehicle"]["year"], Json(2020));
        QCOMPARE(o["customer"]["tier_id"], Json(3));
    }
};

QTEST_MAIN(TstBooking)
#include "tst_booking.moc"
