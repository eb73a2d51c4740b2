// The booking requests against the sample service: the list with its
// counters, the slot check, creating, rescheduling and status changes.
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/booking_api.h"
#include "services/wo_api.h"
#include "utils/jam.h"

#include "layanan_sampel.h"
#include "sampel_booking.h"
#include "sampel_wo.h"
#include "uji.h"
#include "uji_json.h"

#include <QTest>

using fake::Balasan;

namespace {

// Runs the booking_api calls against the sample service and checks both the request sent, taken
// from server->log(), and the change it makes to the sample bookings reached through data(). hari
// gives midnight of today plus geser days, from jam::sekarang, so the date ranges follow the day
// the tests run. The tests depend on the sample layout: scheduled bookings over the next seven
// days, and two bookings at 10:00 today, one of them entry 5. The path rows use a fixed date, so
// their expected strings never change.
QDateTime hari(int geser)
{
    return QDateTime(jam::sekarang().date().addDays(geser), QTime(0, 0));
}

} // namespace

class TstBookingApi : public QObject, uji::LayananSampel {
    Q_OBJECT

    fake::DataBooking& data() { return sampel->bagian<fake::DataBooking>(); }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { mulaiMasuk(1); }
    void cleanup() { selesai(); }

    void jalur_data()
    {
        const QDateTime d(QDate(2025, 3, 5), QTime(0, 0));
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harap");
        // The parameters come in a fixed order: status, then the dates (d plus 6 days is
        // 2025-03-11), then paging, with the blank search left out.
        QTest::newRow("minggu ini")
            << booking_api::jalurHalaman(QStringLiteral("  "), StatusBooking::terjadwal, d, d.addDays(6), 1,
                                         25)
            << "/bookings?status=scheduled&date_from=2025-03-05&date_to=2025-03-11&page=1&page_size=25";
        // The search is trimmed and encoded, and it comes before the paging.
        QTest::newRow("semua, cari") << booking_api::jalurHalaman(QStringLiteral(" b 12 "), std::nullopt,
                                                                  std::nullopt, std::nullopt, 2, 15)
                                     << "/bookings?q=b+12&page=2&page_size=15";
        QTest::newRow("slot") << booking_api::jalurSlot(d, QStringLiteral("10:00"), std::nullopt)
                              << "/bookings/slot?date=2025-03-05&time=10:00";
        // exclude_id is only appended when an id is given.
        QTest::newRow("slot kecuali") << booking_api::jalurSlot(d, QStringLiteral("10:15"), 7)
                                      << "/bookings/slot?date=2025-03-05&time=10:15&exclude_id=7";
        // A time that is no slot cannot add parameters.
        QTest::newRow("slot aneh") << booking_api::jalurSlot(d, QStringLiteral("1&x=2"), std::nullopt)
                                   << "/bookings/slot?date=2025-03-05&time=1%26x%3D2";
    }
    void jalur()
    {
        QFETCH(QString, jalur);
        QFETCH(QString, harap);
        QCOMPARE(jalur, harap);
    }

    // The sample week: the seven days ahead hold scheduled bookings, and the
    // counters cover every status of that range.
    void muatHalaman()
    {
        const HalamanBooking h = uji::tunggu(
            booking_api::muatHalamanBooking(QString(), StatusBooking::terjadwal, hari(0), hari(6), 1, 25));
        QVERIFY(h.baris.size() >= 5);
        for (const BookingRuvo& b : h.baris) {
            QCOMPARE(b.status, StatusBooking::terjadwal);
            QVERIFY(b.tanggal >= hari(0) && b.tanggal <= hari(6));
        }
        // Page size 25 holds every match, so the total equals the number of rows.
        QCOMPARE(h.total, qint64(h.baris.size()));
        QVERIFY(h.kpi.selesai > 0 && h.kpi.batal() > 0);
        const HalamanBooking semua = uji::tunggu(
            booking_api::muatHalamanBooking(QString(), std::nullopt, std::nullopt, std::nullopt, 1, 50));
        QVERIFY(semua.kpi.tidakHadir > 0);
        // With no filter, the total equals every booking in the sample.
        QCOMPARE(semua.total, qint64(data().booking.size()));

        // A reply with a total but no rows fails as a read error.
        server->skrip("GET", "/bookings", Balasan::data(Json{{"total", 1}}));
        QVERIFY_THROWS_EXCEPTION(GalatBaca,
                                 uji::tunggu(booking_api::muatHalamanBooking(
                                     QString(), std::nullopt, std::nullopt, std::nullopt, 1, 25)));
    }

    void slot()
    {
        const QList<BentrokJam> dua =
            uji::tunggu(booking_api::cekJamSama(hari(0), QStringLiteral("10:00"), std::nullopt));
        QCOMPARE(dua.size(), 2);
        const int id = data().booking.at(5).id;
        // Leaving out entry 5, one of the two 10:00 bookings, leaves one clash.
        QCOMPARE(uji::tunggu(booking_api::cekJamSama(hari(0), QStringLiteral("10:00"), id)).size(), 1);
        QCOMPARE(server->log().last().jalurLengkap(),
                 QByteArray("/bookings/slot?date=") + hari(0).date().toString(Qt::ISODate).toLatin1() +
                     "&time=10:00&exclude_id=" + QByteArray::number(id));
        // An empty object is read as no clashes, not as a failure.
        server->skrip("GET", "/bookings/slot", Balasan::data(Json::object()));
        QVERIFY(
            uji::tunggu(booking_api::cekJamSama(hari(0), QStringLiteral("11:00"), std::nullopt)).isEmpty());
    }

    void buatDanUbah()
    {
        // The plate lookup's vehicles come from the work-order sample.
        const Json kendaraan = sampel->bagian<fake::DataWo>().kendaraan.at(0);
        IsianBooking i;
        i.tanggal = hari(1);
        i.jam = QStringLiteral("09:00");
        i.keluhan = QStringLiteral("Servis");
        // Only the vehicle id is sent, and the service fills in the plate from the work-order
        // sample's vehicles.
        i.kendaraanId = kendaraan["id"].get<qint64>();
        const QString kode = uji::tunggu(booking_api::buatBooking(i));
        QVERIFY(kode.startsWith(QStringLiteral("BK-")));
        QCOMPARE(server->log().last().json(), i.keJson());
        const fake::BookingSampel& baru = data().booking.last();
        QCOMPARE(baru.plat, QString::fromStdString(kendaraan["plate"].get<std::string>()));

        // The note and complaint are trimmed, and a nullopt time is sent as "", which clears the
        // stored time.
        uji::tunggu(booking_api::ubahJadwalBooking(baru.id, QStringLiteral(" x "), std::nullopt,
                                                   QStringLiteral(" Rem "), hari(2)));
        const fake::Permintaan put = server->log().last();
        QCOMPARE(put.method, QByteArray("PUT"));
        QCOMPARE(put.jalur, QByteArray("/bookings/") + QByteArray::number(baru.id));
        QCOMPARE(put.json(),
                 (Json{{"booking_date", hari(2).date().toString(Qt::ISODate).toStdString()},
                       {"booking_time", ""},
                       {"complaint_text", "Rem"},
                       {"note", "x"}}));
        QCOMPARE(data().booking.last().jam, QString());

        // A reply without the new booking's code is a failed save.
        server->skrip("POST", "/bookings", Balasan::data(Json{{"id", 99}}, 201));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(booking_api::buatBooking(i)));
        // The service's refusal reaches the caller with its message.
        i.tanggal = hari(-1);
        const ApiException e = uji::galatApi(booking_api::buatBooking(i));
        QCOMPARE(e.status, 422);
    }

    void ubahStatus()
    {
        const int id = data().booking.at(6).id;
        uji::tunggu(booking_api::ubahStatusBooking(id, StatusBooking::batal));
        // Cancelling goes to the /cancel path with an empty object as its body.
        QCOMPARE(server->log().last().jalur, QByteArray("/bookings/") + QByteArray::number(id) + "/cancel");
        QCOMPARE(server->log().last().json(), Json::object());
        QCOMPARE(data().booking.at(6).status, QStringLiteral("cancelled"));
        // A booking that is no longer scheduled is refused.
        QCOMPARE(uji::galatApi(booking_api::ubahStatusBooking(id, StatusBooking::selesai)).status, 409);
        server->bersihkanLog();
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 uji::tunggu(booking_api::ubahStatusBooking(id, StatusBooking::terjadwal)));
        QVERIFY(server->log().isEmpty());
    }
};

QTEST_MAIN(TstBookingApi)
#include "tst_booking_api.moc"
