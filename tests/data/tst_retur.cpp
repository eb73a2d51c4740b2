// The return rules on a past note: the returnable rest after earlier
// returns, the discount shares of each scope, the worked value of a
// returned part, replacements with VAT, the settlement against the open
// receivable and the account choices.
#include "data/retur.h"

#include <QTest>

namespace {

// Sets only the fields the return rules read; every other field keeps its default.
ItemRiwayat itemRetur(bool jasa, double qty, qint64 harga, qint64 diskon = 0)
{
    ItemRiwayat i;
    i.jasa = jasa;
    i.qty = qty;
    i.harga = harga;
    i.diskon = diskon;
    return i;
}

} // namespace

class TstRetur : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Earlier returns lower the rest; a void note or one returned in full
    // cannot be returned.
    void sisaDanBisa()
    {
        NotaRiwayat n;
        n.item = {itemRetur(true, 1.5, 60000), itemRetur(false, 3, 20000)};
        QCOMPARE(retur::sisaRetur(n, 0), 1.5);
        QVERIFY(retur::bisaRetur(n));
        ReturRiwayat r;
        r.item = {{0, 0.7}, {1, 1}, {0, 0.8}};
        n.retur = {r};
        QCOMPARE(retur::sisaRetur(n, 0), 0.0);
        QCOMPARE(retur::sisaRetur(n, 1), 2.0);
        QCOMPARE(retur::sisaRetur(n, 5), 0.0);
        QVERIFY(retur::bisaRetur(n));
        ReturRiwayat habis;
        habis.item = {{1, 2}};
        n.retur.append(habis);
        QVERIFY(!retur::bisaRetur(n));
        // Clearing the returns first makes the void flag alone the cause of the last refusal.
        n.retur.clear();
        n.batal = true;
        QVERIFY(!retur::bisaRetur(n));
    }

    void rasio_data()
    {
        // Each row gives a scope's discount share of the service and part subtotals; under "all",
        // 5 000 + 10 000 over 100 000 is 0.15 on both kinds.
        QTest::addColumn<QString>("cakupan");
        QTest::addColumn<double>("jasa");
        QTest::addColumn<double>("part");
        // Subtotals 40 000 services and 60 000 parts, tier 5 000, note 10 000
        // (split: 4 000 services, 6 000 parts).
        QTest::newRow("all") << "all" << 0.15 << 0.15;
        // The tier's 5 000 / 100 000 = 0.05 falls on both kinds, while the note discount goes to
        // one kind only: 10 000 / 40 000 = 0.25 on services here, 10 000 / 60 000 on parts in the
        // next row, and under "split" its given parts, 4 000 / 40 000 and 6 000 / 60 000.
        QTest::newRow("jasa") << "jasa" << 0.05 + 0.25 << 0.05;
        QTest::newRow("part") << "part" << 0.05 << 0.05 + 10000.0 / 60000;
        QTest::newRow("split") << "split" << 0.05 + 0.1 << 0.05 + 0.1;
    }
    void rasio()
    {
        QFETCH(QString, cakupan);
        NotaRiwayat n;
        n.subtotalJasa = 40000;
        n.subtotalPart = 60000;
        n.diskonOtomatis = 5000;
        n.diskonManual = 10000;
        n.diskonJasa = 4000;
        n.diskonPart = 6000;
        n.cakupanDiskon = cakupan;
        QTEST(retur::rasioDiskonJenis(n, true), "jasa");
        QTEST(retur::rasioDiskonJenis(n, false), "part");
        // Without subtotals nothing is shared out.
        n.subtotalJasa = n.subtotalPart = 0;
        QCOMPARE(retur::rasioDiskonJenis(n, true), 0.0);
        QCOMPARE(retur::rasioDiskonJenis(n, false), 0.0);
    }

    // The worked value: 2 × 50 000 less 10 000, a 9 000 note discount over
    // 90 000 of parts, 11 % VAT; one back is worth 44 955.
    void nilaiItem()
    {
        NotaRiwayat n;
        n.item = {itemRetur(false, 2, 50000, 10000)};
        n.subtotalPart = 90000;
        n.diskonManual = 9000;
        n.persenPpn = 11;
        // The net 90 000 / 2 = 45 000 a unit; the 9 000 / 90 000 note discount cuts it to 40 500;
        // adding 11 % VAT, 40 500 × 1.11 = 44 955.
        QCOMPARE(retur::nilaiReturItem(n, 0, 1), qint64(44955));
        QCOMPARE(retur::nilaiReturItem(n, 0, 2), qint64(89910));
        QCOMPARE(retur::nilaiReturItem(n, 0, 0), qint64(0));
        // A replacement is price × quantity plus VAT: 45 000 × 1.11 = 49 950, and 33 333 × 3 = 99
        // 999 without VAT.
        QCOMPARE(retur::nilaiPenggantiItem(45000, 1, 11), qint64(49950));
        QCOMPARE(retur::nilaiPenggantiItem(33333, 3, 0), qint64(99999));
        // A service line counts in 0.1 FRT: 0.5 of 60 000.
        n.item = {itemRetur(true, 1.5, 60000)};
        // Clearing the discount and VAT inputs leaves the service value at price × quantity.
        n.persenPpn = 0;
        n.subtotalPart = 0;
        n.diskonManual = 0;
        QCOMPARE(retur::nilaiReturItem(n, 0, 0.5), qint64(30000));
    }

    void penyelesaian_data()
    {
        QTest::addColumn<qint64>("diretur");
        QTest::addColumn<qint64>("pengganti");
        QTest::addColumn<qint64>("piutang");
        QTest::addColumn<qint64>("kredit");
        QTest::addColumn<qint64>("kas");
        QTest::newRow("piutang menyerap semua")
            << qint64(60000) << qint64(0) << qint64(100000) << qint64(60000) << qint64(0);
        // Only the open 20 000 can be credited; the other 40 000 is refunded in cash.
        QTest::newRow("sebagian refund")
            << qint64(60000) << qint64(0) << qint64(20000) << qint64(20000) << qint64(40000);
        // Replacing 30 000 with 45 000 nets −15 000, which the customer pays and which shows as
        // negative cash; an open receivable does not change that.
        QTest::newRow("bayar tambahan")
            << qint64(30000) << qint64(45000) << qint64(0) << qint64(0) << qint64(-15000);
        QTest::newRow("tambahan dengan piutang")
            << qint64(30000) << qint64(45000) << qint64(50000) << qint64(0) << qint64(-15000);
        QTest::newRow("impas") << qint64(45000) << qint64(45000) << qint64(10000) << qint64(0) << qint64(0);
    }
    void penyelesaian()
    {
        QFETCH(qint64, diretur);
        QFETCH(qint64, pengganti);
        QFETCH(qint64, piutang);
        const retur::Penyelesaian p = retur::selesaikan(diretur, pengganti, piutang);
        QCOMPARE(p.net, diretur - pengganti);
        QTEST(p.kreditPiutang, "kredit");
        QTEST(p.kas, "kas");
    }

    void akun()
    {
        QList<AkunBank> bank(2);
        bank[0].id = 7;
        bank[0].bank = QStringLiteral("BCA");
        bank[0].noRekening = QStringLiteral("123");
        bank[1].id = 8;
        bank[1].bank = QStringLiteral("Mandiri");
        // The cash id comes first with its fixed label, then each bank as "bank number", or the
        // bank name alone when no account number is set.
        const auto semua = retur::pilihanAkun(1, bank);
        QCOMPARE(semua.size(), 3);
        QCOMPARE(semua.at(0), (std::pair<qint64, QString>{1, QStringLiteral("Tunai (kas laci)")}));
        QCOMPARE(semua.at(1).second, QStringLiteral("BCA 123"));
        QCOMPARE(semua.at(2).second, QStringLiteral("Mandiri"));
        // No cash id and no banks give an empty list.
        QCOMPARE(retur::pilihanAkun(std::nullopt, {}).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TstRetur)
#include "tst_retur.moc"
