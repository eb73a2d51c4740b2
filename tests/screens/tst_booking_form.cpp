// The booking form's content rules: what a save lacks, the time slots, the
// long date and the new booking's request.
#include "screens/booking/booking_page_state.h"
#include "data/form_booking.h"

#include "uji_json.h"

#include <QTest>

namespace {

const QDate hariIni(2025, 3, 5); // a Wednesday

// Builds the smallest booking FormBk::dari needs: only the id, the code, the date (at midnight)
// and the time are set. The time 10:15 is not one of slotJam's entries.
BookingRuvo booking(QDate tanggal)
{
    BookingRuvo b;
    b.id = 4;
    b.kode = QStringLiteral("BK-4");
    b.tanggal = booking_page::tengahMalam(tanggal);
    b.jam = QStringLiteral("10:15");
    return b;
}

} // namespace

class TstBookingForm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row names a case that kurang() sets up and the exact, ordered list of labels that
    // FormBk::kurang must report for it. An empty list means the form may be saved.
    void kurang_data()
    {
        QTest::addColumn<QString>("kasus");
        QTest::addColumn<QStringList>("harap");
        QTest::newRow("baru kosong") << "baru" << QStringList{"No. Polisi", "Nama pelanggan", "No. HP"};
        QTest::newRow("baru, spasi saja") << "spasi" << QStringList{"No. Polisi", "Nama pelanggan", "No. HP"};
        QTest::newRow("kendaraan terdaftar") << "terdaftar" << QStringList{};
        QTest::newRow("baru, kemarin") << "kemarin" << QStringList{"Tanggal (tidak boleh sebelum hari ini)"};
        QTest::newRow("ubah jadwal, hari lampau sendiri") << "lampau" << QStringList{};
        QTest::newRow("ubah jadwal ke hari lampau lain")
            << "lampauLain" << QStringList{"Tanggal (tidak boleh sebelum hari ini)"};
    }
    void kurang()
    {
        QFETCH(QString, kasus);
        QFETCH(QStringList, harap);
        // Each case starts from a fresh new-booking form dated hariIni. The branches below change
        // only what that case needs.
        FormBk f = FormBk::baru(hariIni, false);
        if (kasus == QLatin1String("spasi"))
            f.plat = f.nama = f.hp = QStringLiteral("  ");
        if (kasus == QLatin1String("terdaftar"))
            f.kendaraan = KendaraanDitemukan{};
        if (kasus == QLatin1String("kemarin")) {
            // The vehicle is set so that the date rule is the only one left to fail.
            f.kendaraan = KendaraanDitemukan{};
            f.tanggal = booking_page::tengahMalam(hariIni.addDays(-1));
        }
        if (kasus == QLatin1String("lampau"))
            f = FormBk::dari(booking(hariIni.addDays(-3)));
        if (kasus == QLatin1String("lampauLain")) {
            f = FormBk::dari(booking(hariIni.addDays(-3)));
            // Moving the same booking to a different past day, 3 March, is refused like any past
            // date.
            f.tanggal = booking_page::tengahMalam(hariIni.addDays(-2));
        }
        QCOMPARE(f.kurang(hariIni), harap);
    }

    void slotDanTanggal()
    {
        const QStringList& slot = booking_page::slotJam();
        // 08:00 to 17:30 inclusive in half-hour steps gives (17.5 − 8) / 0.5 + 1 = 20 entries.
        QCOMPARE(slot.size(), 20);
        QCOMPARE(slot.first(), QStringLiteral("08:00"));
        QCOMPARE(slot.last(), QStringLiteral("17:30"));
        // A time that is not a slot is inserted in order: 10:15 lands right after 10:00, making 21
        // entries.
        const QStringList dengan = booking_page::slotUntuk(QStringLiteral("10:15"));
        QCOMPARE(dengan.size(), 21);
        QCOMPARE(dengan.indexOf(QStringLiteral("10:15")), dengan.indexOf(QStringLiteral("10:00")) + 1);
        // A time that is already a slot leaves the list exactly as slotJam returns it.
        QCOMPARE(booking_page::slotUntuk(QStringLiteral("10:00")), slot);
        // The long date is a short Indonesian weekday, the day without a leading zero, a short
        // month and a two-digit year. 3 March 2025 is a Monday ("Sen") and 9 March a Sunday
        // ("Min").
        QCOMPARE(booking_page::tanggalPanjang(booking_page::tengahMalam(QDate(2025, 3, 3))),
                 QStringLiteral("Sen, 3 Mar 25"));
        QCOMPARE(booking_page::tanggalPanjang(booking_page::tengahMalam(QDate(2025, 3, 9))),
                 QStringLiteral("Min, 9 Mar 25"));
    }

    void isian()
    {
        FormBk f = FormBk::baru(hariIni, true);
        f.plat = QStringLiteral("B 1 A");
        // "20.20" is not a whole number, so the request carries no year at all rather than a
        // truncated 20.
        f.tahun = QStringLiteral("20.20");
        QCOMPARE(f.isian().tahun, std::nullopt);
        QCOMPARE(f.isian().jenis, QStringLiteral("mobil"));
        f.tahun = QStringLiteral("2019");
        QCOMPARE(f.isian().tahun, std::optional<qint64>(2019));
        // platRapat uppercases the plate and drops every space and tab: " b 12\txy " becomes
        // "B12XY".
        QCOMPARE(platRapat(QStringLiteral(" b 12\txy ")), QStringLiteral("B12XY"));
    }

    // Each row maps a range code to day offsets from hariIni, with -1 meaning no bound. "7" runs
    // from offset 0 to 6, that is 5 to 11 March. An unknown code such as "x" is left open like
    // "semua".
    void rentang_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<int>("awal");
        QTest::addColumn<int>("akhir");
        QTest::newRow("hari") << "hari" << 0 << 0;
        QTest::newRow("besok") << "besok" << 1 << 1;
        QTest::newRow("7") << "7" << 0 << 6;
        QTest::newRow("semua") << "semua" << -1 << -1;
        QTest::newRow("lain") << "x" << -1 << -1;
    }
    void rentang()
    {
        QFETCH(QString, kode);
        QFETCH(int, awal);
        QFETCH(int, akhir);
        // rentang takes today as an argument instead of reading the clock, so hariIni fixes every
        // expected bound.
        const auto [dari, sampai] = BookingPageState::rentang(kode, hariIni);
        QCOMPARE(dari,
                 awal < 0 ? std::nullopt : std::optional(booking_page::tengahMalam(hariIni.addDays(awal))));
        QCOMPARE(sampai,
                 akhir < 0 ? std::nullopt : std::optional(booking_page::tengahMalam(hariIni.addDays(akhir))));
    }
};

QTEST_MAIN(TstBookingForm)
#include "tst_booking_form.moc"
