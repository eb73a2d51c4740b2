// The service history's pure rules: the work text of a row, the periods
// and the earlier service of a vehicle with the kilometres since.
#include "data/riwayat_servis.h"

#include <QTest>

namespace {

// Builds a history row from an id, an ISO entry time with offset and an optional odometer reading.
ServisRiwayat servis(qint64 id, const char* masuk, std::optional<qint64> km)
{
    ServisRiwayat s;
    s.id = id;
    s.masuk = QDateTime::fromString(QString::fromLatin1(masuk), Qt::ISODate);
    s.km = km;
    return s;
}

} // namespace

class TstRiwayatServis : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void teksPekerjaan_data()
    {
        QTest::addColumn<QStringList>("jasa");
        QTest::addColumn<int>("part");
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("teks");
        // With no service names the text is the item count; otherwise names are joined with ", ",
        // parts follow as " +N part", and the item count is not shown.
        QTest::newRow("tanpa rincian") << QStringList{} << 0 << 3 << "3 item";
        QTest::newRow("jasa dan part") << QStringList{"Servis ringan", "Spooring"} << 1 << 3 << "Servis ringan, Spooring +1 part";
        QTest::newRow("hanya part") << QStringList{} << 2 << 2 << "+2 part";
        QTest::newRow("hanya jasa") << QStringList{"Tune up"} << 0 << 1 << "Tune up";
    }
    void teksPekerjaan()
    {
        QFETCH(QStringList, jasa);
        QFETCH(int, part);
        QFETCH(int, item);
        ServisRiwayat s;
        s.namaJasa = jasa;
        s.jumlahPart = part;
        s.jumlahItem = item;
        QTEST(riwayat_servis::teksPekerjaan(s), "teks");
    }

    void rentang_data()
    {
        QTest::addColumn<QString>("periode");
        QTest::addColumn<QDate>("dari");
        // Ranges end on the given day and start n − 1 days back, so both ends count: 7 days from
        // 13 Dec start on 7 Dec, 90 days on 15 Sep; "Semua" gives no range.
        QTest::newRow("7 hari") << "7 hari" << QDate(2026, 12, 7);
        QTest::newRow("30 hari") << "30 hari" << QDate(2026, 11, 14);
        QTest::newRow("90 hari") << "90 hari" << QDate(2026, 9, 15);
        QTest::newRow("Semua") << "Semua" << QDate();
    }
    void rentang()
    {
        QFETCH(QString, periode);
        QFETCH(QDate, dari);
        // The reference day is passed in, so the result does not depend on today's date.
        const auto r = riwayat_servis::rentang(periode, QDate(2026, 12, 13));
        QCOMPARE(r.has_value(), dari.isValid());
        if (r) {
            QCOMPARE(r->first, dari);
            QCOMPARE(r->second, QDate(2026, 12, 13));
        }
    }

    void servisSebelumnya_data()
    {
        QTest::addColumn<std::optional<qint64>>("kmLalu");
        QTest::addColumn<std::optional<qint64>>("jarak");
        // The distance is the selection's 15 500 km less the earlier reading: 3 500, or 0 when
        // equal; a higher or missing earlier reading gives none.
        QTest::newRow("3.500 km") << std::optional<qint64>(12000) << std::optional<qint64>(3500);
        QTest::newRow("sama") << std::optional<qint64>(15500) << std::optional<qint64>(0);
        QTest::newRow("lebih tinggi") << std::optional<qint64>(16000) << std::optional<qint64>();
        QTest::newRow("tanpa km") << std::optional<qint64>() << std::optional<qint64>();
    }
    void servisSebelumnya()
    {
        QFETCH(std::optional<qint64>, kmLalu);
        const ServisRiwayat kini = servis(5, "2026-12-10T09:00:00+07:00", 15500);
        // Newest first: a later one, the selection itself, then the earlier ones.
        const QList<ServisRiwayat> baris{servis(7, "2026-12-12T09:00:00+07:00", 16100), kini,
            servis(3, "2026-12-01T09:00:00+07:00", kmLalu), servis(1, "2026-11-20T09:00:00+07:00", 9000)};
        // The match is the nearest row after the selection in the newest-first list, id 3, not the
        // later id 7 placed before it.
        const auto lalu = riwayat_servis::servisSebelumnya(baris, kini);
        QVERIFY(lalu);
        QCOMPARE(lalu->id, 3);
        QTEST(riwayat_servis::jarakKm(kini.km, *lalu), "jarak");
        // A row placed after the selection but dated later is not taken as an earlier service.
        QVERIFY(!riwayat_servis::servisSebelumnya({kini, baris[0]}, kini));
    }
};

QTEST_GUILESS_MAIN(TstRiwayatServis)
#include "tst_riwayat_servis.moc"
