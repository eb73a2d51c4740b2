// What the purchase-order form picks from: the supplier and purchasable-part
// records as the service may send them, their search paths, and the two
// searches against the sample service (the low-stock list and its pages).
#include "data/baca_json.h"
#include "data/form_po.h"
#include "data/pembelian.h"
#include "services/pembelian_api.h"

#include "layanan_sampel.h"
#include "uji.h"

#include <QTest>

// Only sampel starts the sample service. The other tests call parsers and path builders directly.
class TstPemasokBarangPo : public QObject, uji::LayananSampel {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void cleanup() { selesai(); }

    void pemasok()
    {
        // The id sent as the text "7" reads as 7. A null phone becomes an empty string, and the
        // numeric payment_terms 30 becomes the text "30".
        const PemasokRuvo p = PemasokRuvo::dariJson(
            Json::parse(R"({"id": "7", "name": "Toko A", "phone": null, "payment_terms": 30})"));
        QCOMPARE(p, (PemasokRuvo{7, QStringLiteral("Toko A"), QString(), QStringLiteral("30")}));
        // A reply that is not an object throws GalatBaca.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, PemasokRuvo::dariJson(Json::array()));
    }

    void barang()
    {
        const BarangBeli b = BarangBeli::dariJson(Json::parse(R"({"id": 4, "sku": "KMP", "name": "Kampas",
            "unit": "set", "stock": 2, "min_stock": 5, "cost_price": 12500.5, "last_price": 12000,
            "last_supplier": "Toko A", "unit_id": 3})"));
        QCOMPARE(b.stok, 2);
        // The cost price 12500.5 rounds to 12501.
        QCOMPARE(b.hargaBeli, 12501);
        // hargaBaru prefers last_price 12000 over the cost price.
        QCOMPARE(b.hargaBaru(), 12000);
        QCOMPARE(b.pemasokTerakhir, QStringLiteral("Toko A"));
        QCOMPARE(b.satuanId, 3);
        // Stock 2 is at or below the minimum of 5, so the part is low.
        QVERIFY(b.menipis());
        // "stok" stands in for an absent or null "stock"; without last
        // price or supplier the cost price is what a new line takes.
        const BarangBeli c = BarangBeli::dariJson(
            Json::parse(R"({"stock": null, "stok": 20, "min_stock": 5, "cost_price": 9000,
                                                 "last_price": null, "last_supplier": ""})"));
        QCOMPARE(c.stok, 20);
        // A null last price, an empty supplier and a missing unit_id all read as absent.
        QVERIFY(!c.hargaTerakhir && !c.pemasokTerakhir && !c.satuanId);
        QCOMPARE(c.hargaBaru(), 9000);
        // Stock 20 is above the minimum of 5, so the part is not low.
        QVERIFY(!c.menipis());
    }

    void halaman_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<int>("baris");
        QTest::addColumn<qint64>("total");
        // A total of 5.7 reads as 5. A missing or null total reads as 0, and null rows read as an
        // empty list.
        QTest::newRow("lengkap") << R"({"rows": [{"id": 1}, {"id": 2}], "total": 41})" << 2 << qint64(41);
        QTest::newRow("total pecahan") << R"({"rows": [], "total": 5.7})" << 0 << qint64(5);
        QTest::newRow("tanpa total") << R"({"rows": [{"id": 1}]})" << 1 << qint64(0);
        QTest::newRow("total null") << R"({"rows": null, "total": null})" << 0 << qint64(0);
    }
    void halaman()
    {
        QFETCH(QString, json);
        const HalamanBarangBeli h = HalamanBarangBeli::dariJson(Json::parse(json.toStdString()));
        QTEST(int(h.baris.size()), "baris");
        QTEST(h.total, "total");
    }

    void halamanSalah()
    {
        // Rows given as an object, or a row that is not an object, throw GalatBaca.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanBarangBeli::dariJson(Json::parse(R"({"rows": {}})")));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanBarangBeli::dariJson(Json::parse(R"({"rows": [3]})")));
    }

    void jalur_data()
    {
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harap");
        // A blank query still leaves the bare '?'.
        QTest::newRow("pemasok kosong")
            << pembelian_api::jalurCariPemasok(QStringLiteral("  ")) << "/purchase-orders/suppliers?";
        // The query is trimmed, spaces become '+' and '&' becomes %26.
        QTest::newRow("pemasok") << pembelian_api::jalurCariPemasok(QStringLiteral(" toko a&b "))
                                 << "/purchase-orders/suppliers?q=toko+a%26b";
        QTest::newRow("barang") << pembelian_api::jalurBarangPo(QString(), false, 1)
                                << "/purchase-orders/parts?page=1";
        // low=1 is added only when asked for, and page is always sent.
        QTest::newRow("barang rendah") << pembelian_api::jalurBarangPo(QStringLiteral(" oli "), true, 3)
                                       << "/purchase-orders/parts?q=oli&low=1&page=3";
    }
    void jalur()
    {
        QFETCH(QString, jalur);
        QFETCH(QString, harap);
        QCOMPARE(jalur, harap);
    }

    void angkaPersen_data()
    {
        QTest::addColumn<double>("nilai");
        QTest::addColumn<QString>("teks");
        // Percentages use a decimal comma with no trailing zeros, and 12.125 keeps all three
        // decimals.
        QTest::newRow("bulat") << 10.0 << "10";
        QTest::newRow("pecahan") << 2.5 << "2,5";
        QTest::newRow("nol") << 0.0 << "0";
        QTest::newRow("terpendek") << 12.125 << "12,125";
    }
    void angkaPersen()
    {
        QFETCH(double, nilai);
        QTEST(form_po::angkaPersen(nilai), "teks");
    }

    // The sample's suppliers by name or phone, and its parts: every low
    // part is at or below its minimum, and the pages add up to the total.
    void sampel()
    {
        // This test needs the running service, so it starts it itself.
        mulaiMasuk(1);
        const QList<PemasokRuvo> semua = uji::tunggu(pembelian_api::cariPemasok(QString()));
        QVERIFY(semua.size() >= 4);
        // " oli " is trimmed, and exactly one sample supplier matches it.
        const QList<PemasokRuvo> oli = uji::tunggu(pembelian_api::cariPemasok(QStringLiteral(" oli ")));
        QCOMPARE(oli.size(), 1);
        QCOMPARE(oli[0].termin, QStringLiteral("COD"));

        const HalamanBarangBeli rendah = uji::tunggu(pembelian_api::cariBarangPo({.rendah = true}));
        QVERIFY(rendah.total >= 3);
        for (const BarangBeli& b : rendah.baris)
            QVERIFY2(b.menipis(), qPrintable(b.nama));
        qint64 jumlah = 0;
        // Pages are fetched until the rows read reach the total. Each round the condition asks for
        // the unfiltered first page again to read that total. An empty page fails the test instead
        // of looping forever.
        for (int hal = 1; jumlah < uji::tunggu(pembelian_api::cariBarangPo({})).total; ++hal) {
            const HalamanBarangBeli h = uji::tunggu(pembelian_api::cariBarangPo({.halaman = hal}));
            QVERIFY(!h.baris.isEmpty());
            jumlah += h.baris.size();
        }
        const HalamanBarangBeli cari =
            uji::tunggu(pembelian_api::cariBarangPo({.kata = QStringLiteral("kampas")}));
        QVERIFY(!cari.baris.isEmpty());
        for (const BarangBeli& b : cari.baris)
            QVERIFY(b.nama.contains(QStringLiteral("Kampas"), Qt::CaseInsensitive));
        // The last request sent is the keyword search, with page 1 filled in by default.
        QCOMPARE(jalurTerkirim().last(), QStringLiteral("GET /purchase-orders/parts?q=kampas&page=1"));
    }
};

QTEST_GUILESS_MAIN(TstPemasokBarangPo)
#include "tst_pemasok_barang_po.moc"
