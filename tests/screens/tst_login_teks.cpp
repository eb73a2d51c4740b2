// Texts of the login screen, its clock panel and the cash-shift step.
#include "screens/login/login_teks.h"

#include <QTest>

// Checks the login screen's text helpers directly, with fixed inputs and no widgets shown.
class TstLoginTeks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void waktuTerakhir_data()
    {
        QTest::addColumn<QDateTime>("waktu");
        QTest::addColumn<QString>("teks");
        QTest::newRow("hari ini") << QDateTime(QDate(2026, 12, 14), QTime(8, 5)) << "Hari ini 08:05";
        QTest::newRow("tengah malam") << QDateTime(QDate(2026, 12, 14), QTime(0, 0)) << "Hari ini 00:00";
        QTest::newRow("kemarin") << QDateTime(QDate(2026, 12, 13), QTime(23, 59)) << "Kemarin 23:59";
        QTest::newRow("lusa lalu") << QDateTime(QDate(2026, 12, 12), QTime(9, 30)) << "12/12 09:30";
        QTest::newRow("tahun lalu") << QDateTime(QDate(2025, 3, 1), QTime(17, 2)) << "01/03 17:02";
    }
    void waktuTerakhir()
    {
        QFETCH(QDateTime, waktu);
        QFETCH(QString, teks);
        // "Now" is 00:30 on 14 Dec 2026. So 00:00 that day counts as today, 23:59 on the 13th as
        // yesterday, and the 12th and earlier fall back to dd/MM without the year.
        const QDateTime sekarang(QDate(2026, 12, 14), QTime(0, 30));
        QCOMPARE(login_screen::waktuTerakhir(waktu, sekarang), teks);
    }

    void petunjukDaftar()
    {
        // A count of 1 shows just "1". Larger counts show the range 1–n with an en dash.
        QCOMPARE(login_screen::petunjukDaftar(1), QStringLiteral("↑↓ atau 1 lalu Enter"));
        QCOMPARE(login_screen::petunjukDaftar(2), QStringLiteral("↑↓ atau 1–2 lalu Enter"));
        QCOMPARE(login_screen::petunjukDaftar(5), QStringLiteral("↑↓ atau 1–5 lalu Enter"));
    }

    void labelChip_data()
    {
        QTest::addColumn<qint64>("nominal");
        QTest::addColumn<QString>("label");
        QTest::newRow("300 rb") << qint64(300000) << "300 rb";
        QTest::newRow("750 rb") << qint64(750000) << "750 rb";
        // Amounts round down, never to nearest: 999999 gives "999 rb" and 2500000 gives "2 jt".
        QTest::newRow("999.999") << qint64(999999) << "999 rb";
        QTest::newRow("1 jt") << qint64(1000000) << "1 jt";
        QTest::newRow("2,5 jt") << qint64(2500000) << "2 jt";
    }
    void labelChip()
    {
        QFETCH(qint64, nominal);
        QFETCH(QString, label);
        QCOMPARE(login_screen::labelChip(nominal), label);
    }

    void selisih_data()
    {
        QTest::addColumn<qint64>("selisih");
        QTest::addColumn<QString>("teks");
        QTest::newRow("sesuai") << qint64(0) << "Sesuai";
        // A negative difference uses the minus sign U+2212 and dot thousands separators. Even −5
        // still reads "kurang".
        QTest::newRow("kurang") << qint64(-200000) << "−Rp 200.000 kurang";
        QTest::newRow("lebih") << qint64(250000) << "+Rp 250.000 lebih";
        QTest::newRow("sedikit") << qint64(-5) << "−Rp 5 kurang";
    }
    void selisih()
    {
        QFETCH(qint64, selisih);
        QFETCH(QString, teks);
        QCOMPARE(login_screen::teksSelisih(selisih), teks);
    }

    void ditutup()
    {
        QCOMPARE(login_screen::teksDitutup(std::nullopt), QStringLiteral("Ditutup"));
        // 14:05 UTC is 21:05 in Jakarta
        const QDateTime t = QDateTime::fromString(QStringLiteral("2026-12-13T14:05:00Z"), Qt::ISODate);
        // The closing time is shown as dd/MM/yy HH:mm.
        QCOMPARE(login_screen::teksDitutup(t), QStringLiteral("Ditutup 13/12/26 21:05"));
    }

    void pesanShift_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("pagi") << "Pagi" << "Shift Pagi dibuka · saldo awal Rp 500.000";
        // The name is used as given, with no trimming or capitalising. An empty name leaves two
        // spaces after "Shift".
        QTest::newRow("sudah berlabel") << "  shift malam" << "  shift malam dibuka · saldo awal Rp 500.000";
        QTest::newRow("tanpa jadwal") << "" << "Shift  dibuka · saldo awal Rp 500.000";
    }
    void pesanShift()
    {
        QFETCH(QString, nama);
        QFETCH(QString, pesan);
        QCOMPARE(login_screen::pesanShiftDibuka(nama, 500000), pesan);
    }

    void jamDanTanggal()
    {
        const QDateTime t(QDate(2026, 12, 14), QTime(8, 5, 59));
        // The seconds (59) are dropped rather than rounded up, and hour and minute are joined with
        // a dot.
        QCOMPARE(login_screen::jamPanel(t), QStringLiteral("08.05"));
        QCOMPARE(login_screen::tanggalPanel(t.date()), QStringLiteral("Senin, 14 Desember 2026"));
        // Indonesian day and month names, with the day written without a leading zero.
        QCOMPARE(login_screen::tanggalPanel(QDate(2027, 1, 3)), QStringLiteral("Minggu, 3 Januari 2027"));
        QCOMPARE(login_screen::tanggalPanel(QDate(2026, 8, 21)), QStringLiteral("Jumat, 21 Agustus 2026"));
    }
};

// Runs without a GUI application, since only strings are compared.
QTEST_GUILESS_MAIN(TstLoginTeks)
#include "tst_login_teks.moc"
