/*
 * Tests wholesale tiers and the automatic discount on cashier lines. tingkatDariJson reads a tier
 * list, persenGrosir picks the best percent among the tiers the quantity reaches, and
 * diskonOtomatis combines that with the item's default discount. BarisNota applies the result when
 * it is built and again on each sinkronDd() call after qty changes. A discount set by hand that
 * differs from the automatic one is kept. otomatisDibuang keeps the automatic discount off until
 * it is cleared.
 */
#include "data/grosir.h"
#include "data/kasir.h"
#include "jenis_uji.h"

#include <QTest>

#include <optional>

// Registers the optional result so that it can be used as a QTest data column.
Q_DECLARE_METATYPE(std::optional<DiskonOtomatis>)

namespace {

// Out of order on purpose: the best tier reached (15 %) is neither the last
// one reached in list order (5 %) nor the one with the highest threshold (10 %).
const QList<TingkatGrosir> tigaTingkat{{10, 10}, {5, 15}, {3, 5}};

// A catalog part with automatic-discount data.
ItemKatalog itemDd(std::optional<QString> tipe, double nilai, QList<TingkatGrosir> tingkat = {})
{
    ItemKatalog k;
    k.id = 7;
    k.nama = QStringLiteral("Kampas rem depan");
    k.harga = 90000;
    k.hargaDaftar = 100000;
    k.adaInfoTingkat = true;
    k.tipeDd = std::move(tipe);
    k.nilaiDd = nilai;
    k.tingkat = std::move(tingkat);
    return k;
}

} // namespace

class TstGrosir : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tingkatDariJson()
    {
        // Only entries whose min_qty and discount_percent are both numbers survive. 5.9 is
        // truncated to 5, not rounded. The string "10", a missing percent and any entry that is
        // not an object are dropped. A lone object or a null gives no tiers.
        const Json j = Json::parse(R"([
            {"min_qty": 3, "discount_percent": 5},
            {"min_qty": "10", "discount_percent": 10},
            {"min_qty": 5.9, "discount_percent": 7.5},
            {"min_qty": 6},
            "x", null, 4
        ])");
        QCOMPARE(grosir::tingkatDariJson(j), (QList<TingkatGrosir>{{3, 5}, {5, 7.5}}));
        QVERIFY(grosir::tingkatDariJson(Json::parse(R"({"min_qty":3,"discount_percent":5})")).isEmpty());
        QVERIFY(grosir::tingkatDariJson(Json()).isEmpty());
    }

    void persenGrosir_data()
    {
        QTest::addColumn<double>("qty");
        QTest::addColumn<double>("persen");
        // 12 reaches all three tiers (10, 5 and 3), and the best of them is 15. 2.9 is still below
        // 3, so it gives 0.
        QTest::newRow("12: best reached tier, not the highest threshold") << 12.0 << 15.0;
        QTest::newRow("10") << 10.0 << 15.0;
        QTest::newRow("5 exactly") << 5.0 << 15.0;
        QTest::newRow("4") << 4.0 << 5.0;
        QTest::newRow("3 exactly") << 3.0 << 5.0;
        QTest::newRow("2.9") << 2.9 << 0.0;
        QTest::newRow("2") << 2.0 << 0.0;
    }
    void persenGrosir()
    {
        QFETCH(double, qty);
        QFETCH(double, persen);
        QCOMPARE(grosir::persenGrosir(tigaTingkat, qty), persen);
    }

    void diskonOtomatis_data()
    {
        QTest::addColumn<std::optional<QString>>("tipe");
        QTest::addColumn<qint64>("hargaDaftar");
        QTest::addColumn<double>("nilai");
        QTest::addColumn<double>("qty");
        QTest::addColumn<bool>("berTingkat");
        QTest::addColumn<std::optional<DiskonOtomatis>>("hasil");
        using D = std::optional<DiskonOtomatis>;
        // The fields of DiskonOtomatis are: a percent flag, a value, and a flag for "from a tier".
        // At quantity 4 the 5% tier replaces the default of 50. A nominal default is per unit and
        // is capped at the list price, so min(2000, 1500) × 3 = 4500. 333.3 × 3 = 999.9, which
        // rounds to 1000. A missing kind counts as a percent, and a default of zero or below gives
        // no discount.
        const auto nominal = std::optional<QString>(QStringLiteral("nominal"));
        const auto persen = std::optional<QString>(QStringLiteral("persen"));
        QTest::newRow("tier at 12") << persen << qint64(100000) << 3.0 << 12.0 << true << D({true, 15, true});
        QTest::newRow("tier beats a larger default") << persen << qint64(100000) << 50.0 << 4.0 << true << D({true, 5, true});
        QTest::newRow("default below tiers") << persen << qint64(100000) << 3.0 << 2.0 << true << D({true, 3, false});
        QTest::newRow("nominal capped at list price") << nominal << qint64(1500) << 2000.0 << 3.0 << false << D({false, 4500, false});
        QTest::newRow("nominal rounded") << nominal << qint64(1500) << 333.3 << 3.0 << false << D({false, 1000, false});
        QTest::newRow("percent capped at 100") << persen << qint64(1500) << 120.0 << 1.0 << false << D({true, 100, false});
        QTest::newRow("no kind is a percent") << std::optional<QString>() << qint64(1500) << 10.0 << 1.0 << false << D({true, 10, false});
        QTest::newRow("zero default") << persen << qint64(1500) << 0.0 << 1.0 << false << D();
        QTest::newRow("negative default") << nominal << qint64(1500) << -5.0 << 1.0 << false << D();
    }
    void diskonOtomatis()
    {
        QFETCH(std::optional<QString>, tipe);
        QFETCH(qint64, hargaDaftar);
        QFETCH(double, nilai);
        QFETCH(double, qty);
        QFETCH(bool, berTingkat);
        QFETCH(std::optional<DiskonOtomatis>, hasil);
        const QList<TingkatGrosir> tingkat = berTingkat ? tigaTingkat : QList<TingkatGrosir>();
        QCOMPARE(grosir::diskonOtomatis(tipe, hargaDaftar, tingkat, nilai, qty), hasil);
    }

    // The line follows its quantity: default → tier → default.
    void barisMengikutiQty()
    {
        // At qty 9 the 10-piece tier is not reached, so the default 3% applies: 3% of 9 × 100000 =
        // 27000. At qty 10 it is 10% of 1000000, which is 100000.
        BarisNota b(itemDd(QStringLiteral("persen"), 3, {{10, 10}}), 9);
        QCOMPARE(b.tipeDiskon, std::optional<QString>(QStringLiteral("persen")));
        QCOMPARE(b.nilaiDiskon, 3.0);
        QVERIFY(b.otomatis);
        QVERIFY(!b.dariGrosir);
        QCOMPARE(b.hargaSatuan(), qint64(100000));
        QCOMPARE(b.labelDiskon(), std::optional<QString>(QString::fromUtf8("Diskon 3% −Rp 27.000 · Diskon katalog")));

        b.qty = 10;
        b.sinkronDd();
        QCOMPARE(b.nilaiDiskon, 10.0);
        QVERIFY(b.otomatis && b.dariGrosir);
        QCOMPARE(b.labelDiskon(), std::optional<QString>(QString::fromUtf8("Diskon 10% −Rp 100.000 · Grosir")));

        b.qty = 9;
        b.sinkronDd();
        QCOMPARE(b.nilaiDiskon, 3.0);
        QVERIFY(b.otomatis && !b.dariGrosir);
    }

    void diskonTanganSendiri()
    {
        // Hand-set values are marked by otomatis = false. Later sinkronDd() calls keep such a
        // discount unless it equals the automatic one.
        BarisNota b(itemDd(QStringLiteral("persen"), 10), 1);
        // The cashier's own 12 % stays through quantity changes.
        b.tipeDiskon = QStringLiteral("persen");
        b.nilaiDiskon = 12;
        b.otomatis = false;
        b.otomatisDibuang = false;
        b.sinkronDd();
        QVERIFY(!b.otomatis);
        b.qty = 4;
        b.sinkronDd();
        QCOMPARE(b.nilaiDiskon, 12.0);
        QVERIFY(!b.otomatis);
        // Their own 10 % equals the automatic one: it counts as automatic.
        b.nilaiDiskon = 10;
        b.sinkronDd();
        QVERIFY(b.otomatis);
        QVERIFY(!b.dariGrosir);
    }

    void diskonRupiahHampirSama()
    {
        // Automatic amount 5,000.4 per unit rounds to 5,000 for the line; a
        // hand-set 5,000 nominal counts as automatic and keeps its value.
        BarisNota b(itemDd(QStringLiteral("nominal"), 2500.2), 2);
        QCOMPARE(b.nilaiDiskon, 5000.0);
        b.tipeDiskon = QStringLiteral("nominal");
        b.nilaiDiskon = 4999.6;
        b.otomatis = false;
        b.sinkronDd();
        QVERIFY(b.otomatis);
        QCOMPARE(b.nilaiDiskon, 4999.6);
        // 4999.4 rounds to 4999, not to 5000, so it no longer matches the automatic amount and
        // stays a hand-set discount.
        b.nilaiDiskon = 4999.4;
        b.otomatis = false;
        b.sinkronDd();
        QVERIFY(!b.otomatis);
    }

    void hapusDanPulihkan()
    {
        // The 8% tier starts at 3 pieces, so restoring the discount at qty 5 gives a tier discount
        // rather than the 5% default.
        BarisNota b(itemDd(QStringLiteral("persen"), 5, {{3, 8}}), 1);
        // "Hapus diskon"
        b.tipeDiskon.reset();
        b.nilaiDiskon = 0;
        b.otomatisDibuang = true;
        b.sinkronDd();
        QVERIFY(!b.tipeDiskon && !b.otomatis);
        b.qty = 5;
        b.sinkronDd();
        QVERIFY(!b.tipeDiskon);
        QCOMPARE(b.diskon(), qint64(0));
        // "Pulihkan diskon otomatis"
        b.otomatisDibuang = false;
        b.sinkronDd();
        QCOMPARE(b.nilaiDiskon, 8.0);
        QVERIFY(b.otomatis && b.dariGrosir);
        // Removing the discount while it is automatic also clears it.
        b.otomatisDibuang = true;
        b.sinkronDd();
        QVERIFY(!b.tipeDiskon);
        QVERIFY(!b.otomatis);
    }

    void tanpaDiskonBawaanHanyaGrosir()
    {
        // "default_discount": null with a list price: tiers only.
        BarisNota b(itemDd(std::nullopt, 0, {{5, 10}}), 1);
        // The line is still eligible with no default kind, and it uses the list price even before
        // any tier applies.
        QVERIFY(b.layakOtomatis());
        QVERIFY(!b.tipeDiskon);
        QCOMPARE(b.hargaSatuan(), qint64(100000));
        b.qty = 5;
        b.sinkronDd();
        QCOMPARE(b.nilaiDiskon, 10.0);
        // Dropping below the tier clears the automatic discount.
        b.qty = 4;
        b.sinkronDd();
        QVERIFY(!b.tipeDiskon && !b.otomatis);
    }

    void barisTidakLayak_data()
    {
        QTest::addColumn<int>("jenis");
        QTest::newRow("package line") << 0;
        QTest::newRow("work-order line") << 1;
        QTest::newRow("manual line") << 2;
        QTest::newRow("no list price") << 3;
        QTest::newRow("package item") << 4;
    }
    // Each case makes the line ineligible in one way. It then gets no automatic discount, and its
    // unit price falls back to the item price of 90000.
    void barisTidakLayak()
    {
        QFETCH(int, jenis);
        ItemKatalog item = itemDd(QStringLiteral("persen"), 10, {{1, 20}});
        OpsiBarisNota opsi;
        if (jenis == 0) {
            opsi.paketId = 3;
            opsi.diskonTetap = 1000;
            opsi.terkunci = true;
        } else if (jenis == 1) {
            opsi.diskonTetap = 0;
            opsi.terkunci = true;
        } else if (jenis == 2) {
            opsi.manual = true;
        } else if (jenis == 3) {
            item.hargaDaftar.reset();
        } else {
            item.paket = true;
        }
        BarisNota b(item, 2, opsi);
        QVERIFY(!b.layakOtomatis());
        QVERIFY(!b.tipeDiskon);
        QVERIFY(!b.otomatis);
        QCOMPARE(b.hargaSatuan(), qint64(90000));
    }
};

// The tests run without a GUI application.
QTEST_GUILESS_MAIN(TstGrosir)
#include "tst_grosir.moc"
