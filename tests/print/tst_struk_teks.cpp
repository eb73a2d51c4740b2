// Word wrap, amounts in words, dates and method labels of the printed texts.
#include "print/struk_teks.h"

#include <QTest>

// Covers the text helpers directly, without any settings or environment setup.
class TstStrukTeks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void terbilang_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("harap");
        QTest::newRow("0") << qint64(0) << "";
        QTest::newRow("10") << qint64(10) << "sepuluh";
        QTest::newRow("11") << qint64(11) << "sebelas";
        QTest::newRow("115") << qint64(115) << "seratus lima belas";
        QTest::newRow("1.000") << qint64(1000) << "seribu";
        QTest::newRow("1.100") << qint64(1100) << "seribu seratus";
        QTest::newRow("1.000.000") << qint64(1000000) << "satu juta";
        QTest::newRow("2.000.001") << qint64(2000001) << "dua juta satu";
        QTest::newRow("3.250.000.000") << qint64(3250000000) << "tiga miliar dua ratus lima puluh juta";
    }
    void terbilang()
    {
        QFETCH(qint64, n);
        QFETCH(QString, harap);
        QCOMPARE(struk::terbilang(n), harap);
    }

    // Wraps the words with a prefix and "rupiah" and capitalises the first letter. Zero, empty
    // from terbilang, becomes "Nol".
    void formatTerbilang()
    {
        QCOMPARE(struk::formatTerbilang(150000), QStringLiteral("Terbilang: Seratus lima puluh ribu rupiah"));
        QCOMPARE(struk::formatTerbilang(0), QStringLiteral("Terbilang: Nol rupiah"));
    }

    // Empty input still yields one empty line. A 40-letter word is cut hard at 32, and outer
    // spaces are trimmed before wrapping.
    void bungkusTeks()
    {
        QCOMPARE(struk::bungkusTeks(QString(), 32), QStringList{QString()});
        QCOMPARE(struk::bungkusTeks(QString(40, QLatin1Char('a')), 32),
                 QStringList({QString(32, QLatin1Char('a')), QString(8, QLatin1Char('a'))}));
        QCOMPARE(struk::bungkusTeks(QStringLiteral("  satu dua tiga  "), 8), QStringList({"satu dua", "tiga"}));
    }

    // Months are abbreviated and hours and minutes are zero-padded to two digits.
    void tanggalWaktuDanMetode()
    {
        QCOMPARE(struk::tanggalWaktuWeb(QDateTime(QDate(2025, 5, 5), QTime(9, 7))), QStringLiteral("5 Mei 2025 09:07"));
        QCOMPARE(struk::tanggalWaktuWeb(QDateTime(QDate(2025, 8, 17), QTime(23, 59))), QStringLiteral("17 Agu 2025 23:59"));
        QCOMPARE(struk::labelMetode(MetodeBayar::kartu), QStringLiteral("Kartu Debit/Kredit"));
        QCOMPARE(struk::labelMetode(MetodeBayar::tempo), QStringLiteral("Tempo/Piutang"));
    }
};

QTEST_GUILESS_MAIN(TstStrukTeks)
#include "tst_struk_teks.moc"
