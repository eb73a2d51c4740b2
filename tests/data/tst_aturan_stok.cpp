/*
 * Checks the stock page's two judgements on a part. One is the stock level with the fill of its
 * bar; the other is the margin percentage with its low-margin flag. Each case fills in only the
 * PartRuvo fields that judgement reads.
 */
#include "data/aturan_stok.h"

#include <QTest>

using stok_page::TingkatStok;

// Registers TingkatStok with the meta-type system so it can serve as a data column and be compared
// by QTEST.
Q_DECLARE_METATYPE(TingkatStok)

class TstAturanStok : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stok_data()
    {
        QTest::addColumn<qint64>("tersedia");
        QTest::addColumn<qint64>("min");
        QTest::addColumn<TingkatStok>("tingkat");
        QTest::addColumn<double>("isi");
        // Stock of zero or below is habis with an empty bar. Equal to the minimum is kritis at
        // 5/15 of the bar. The bar fills at three times the minimum: 6 of 15 gives 40%, and 40 is
        // capped at 100. With no minimum, any stock counts as aman with a full bar.
        QTest::newRow("habis: batang kosong") << qint64(0) << qint64(5) << TingkatStok::habis << 0.0;
        QTest::newRow("minus") << qint64(-2) << qint64(5) << TingkatStok::habis << 0.0;
        QTest::newRow("sama dengan minimum: kritis")
            << qint64(5) << qint64(5) << TingkatStok::kritis << 100.0 / 3;
        QTest::newRow("di atas minimum") << qint64(6) << qint64(5) << TingkatStok::aman << 40.0;
        QTest::newRow("penuh di tiga kali minimum") << qint64(40) << qint64(5) << TingkatStok::aman << 100.0;
        QTest::newRow("tanpa minimum") << qint64(1) << qint64(0) << TingkatStok::aman << 100.0;
    }
    void stok()
    {
        QFETCH(qint64, tersedia);
        QFETCH(qint64, min);
        PartRuvo p;
        p.tersedia = tersedia;
        p.stokMin = min;
        QTEST(stok_page::tingkatStok(p), "tingkat");
        QFETCH(double, isi);
        // Adds 1 to both sides because qFuzzyCompare cannot compare values near zero.
        QVERIFY(qFuzzyCompare(stok_page::isiBatang(p) + 1, isi + 1));
    }

    void margin_data()
    {
        QTest::addColumn<qint64>("jual");
        QTest::addColumn<qint64>("modal");
        QTest::addColumn<qint64>("margin");
        QTest::addColumn<bool>("merah");
        // Margin is (sale minus cost) over sale, in percent, rounded. 1,500 over 10,000 is 15% and
        // flagged; 20% is not flagged. 1 over 200 is 0.5%, which rounds away from zero to 1.
        // -2,550 over 10,000 is -25.5%, which becomes -26. With no sale price the margin is 0 and
        // flagged.
        QTest::newRow("15% merah") << qint64(10000) << qint64(8500) << qint64(15) << true;
        QTest::newRow("20% abu") << qint64(10000) << qint64(8000) << qint64(20) << false;
        QTest::newRow("tanpa harga jual") << qint64(0) << qint64(8000) << qint64(0) << true;
        QTest::newRow("setengah dibulatkan menjauh nol") << qint64(200) << qint64(199) << qint64(1) << true;
        QTest::newRow("rugi") << qint64(10000) << qint64(12550) << qint64(-26) << true;
    }
    void margin()
    {
        QFETCH(qint64, jual);
        QFETCH(qint64, modal);
        PartRuvo p;
        p.hargaJual = jual;
        p.hargaModal = modal;
        QTEST(stok_page::margin(p), "margin");
        QTEST(stok_page::marginRendah(p), "merah");
    }
};

QTEST_GUILESS_MAIN(TstAturanStok)
#include "tst_aturan_stok.moc"
