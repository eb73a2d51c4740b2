// The lenient readers shared by the money, purchasing, report and transfer
// records, and the service-time reader.
#include "data/kas_bank.h"

#include <QTest>

class TstKasBank : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bacaan_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("i");
        QTest::addColumn<QString>("s");
        QTest::addColumn<bool>("adaSN");
        QTest::newRow("null") << "null" << qint64(0) << "" << false;
        QTest::newRow("real ke atas") << "12.5" << qint64(13) << "12.5" << true;
        QTest::newRow("real negatif") << "-12.5" << qint64(-13) << "-12.5" << true;
        QTest::newRow("real bulat") << "7.0" << qint64(7) << "7.0" << true;
        QTest::newRow("teks berspasi") << R"(" 42 ")" << qint64(42) << " 42 " << true;
        QTest::newRow("teks bertanda") << R"("+5")" << qint64(5) << "+5" << true;
        QTest::newRow("teks heksa") << R"("0x1A")" << qint64(26) << "0x1A" << true;
        QTest::newRow("teks pecahan") << R"("12.5")" << qint64(0) << "12.5" << true;
        QTest::newRow("teks ribuan") << R"("1.000.000")" << qint64(0) << "1.000.000" << true;
        QTest::newRow("teks kosong") << R"("")" << qint64(0) << "" << false;
        QTest::newRow("satu spasi") << R"(" ")" << qint64(0) << " " << true;
        QTest::newRow("di luar 64 bit")
            << R"("99999999999999999999")" << qint64(0) << "99999999999999999999" << true;
        QTest::newRow("boolean") << "false" << qint64(0) << "false" << true;
        QTest::newRow("nol") << "0" << qint64(0) << "0" << true;
    }
    void bacaan()
    {
        QFETCH(QString, json);
        QFETCH(qint64, i);
        QFETCH(QString, s);
        QFETCH(bool, adaSN);
        const Json v = Json::parse(json.toStdString());
        QCOMPARE(kas_bank::_i(v), i);
        QCOMPARE(kas_bank::_s(v), s);
        QCOMPARE(kas_bank::_sN(v).has_value(), adaSN);
        if (adaSN)
            QCOMPARE(*kas_bank::_sN(v), s);
    }

    void anggotaTiadaSamaDenganNull()
    {
        const Json j = Json::parse(R"({"a": 3})");
        QVERIFY(kas_bank::anggota(j, "b").is_null());
        QVERIFY(kas_bank::anggota(Json::array(), "a").is_null());
        QCOMPARE(kas_bank::_i(kas_bank::anggota(j, "a")), 3);
    }

    void waktu_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QDateTime>("harap"); // invalid: none
        const QDateTime utc(QDate(2025, 3, 1), QTime(2, 0), Qt::UTC);
        QTest::newRow("zulu ke lokal") << "2025-03-01T02:00:00Z" << utc.toLocalTime();
        QTest::newRow("offset") << "2025-03-01T09:00:00+07:00" << utc.toLocalTime();
        QTest::newRow("spasi tanpa zona")
            << "2025-03-01 09:00:00" << QDateTime(QDate(2025, 3, 1), QTime(9, 0));
        QTest::newRow("pecahan detik")
            << "2025-03-01T09:00:00.250" << QDateTime(QDate(2025, 3, 1), QTime(9, 0, 0, 250));
        QTest::newRow("tanggal saja") << "2025-03-01" << QDateTime(QDate(2025, 3, 1), QTime(0, 0));
        QTest::newRow("kosong") << "" << QDateTime();
        QTest::newRow("kata") << "kemarin" << QDateTime();
    }
    void waktu()
    {
        QFETCH(QString, teks);
        QFETCH(QDateTime, harap);
        const auto w = kas_bank::waktuLokal(Json(teks.toStdString()));
        QCOMPARE(w.has_value(), harap.isValid());
        if (w) {
            QCOMPARE(*w, harap);
            QCOMPARE(w->timeSpec(), Qt::LocalTime);
        }
    }
};

QTEST_GUILESS_MAIN(TstKasBank)
#include "tst_kas_bank.moc"
