/*
 * Tests the stock, service and package requests against the sample service. The pure builders for
 * query paths and request bodies are checked in table-driven slots by comparing their output with
 * literal strings. The other slots call the real request functions, wait on each result with
 * uji::tunggu, and check the reply against the sample's own records through data() and against
 * what was sent through terakhir(). QtTest runs init's mulaiMasuk(1) before each test function and
 * cleanup's selesai() after it. Every request therefore runs inside that pair.
 */
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/stok_api.h"

#include "layanan_sampel.h"
#include "sampel_kasir.h"
#include "sampel_stok.h"
#include "uji.h"
#include "uji_json.h"

#include <QTest>

using fake::Balasan;
using namespace stok_api;

// The mixin supplies the server, its request log, the sample store and the start and finish calls
// used by every slot below.
class TstStokApi : public QObject, uji::LayananSampel {
    Q_OBJECT

    fake::DataStok& data() { return sampel->bagian<fake::DataStok>(); }
    // QList::last() requires a non-empty log, so this may only be called after at least one
    // request has gone out.
    const fake::Permintaan terakhir() { return server->log().last(); }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { mulaiMasuk(1); }
    void cleanup() { selesai(); }

    // Path rules shown by these rows. Search text is trimmed and dropped when blank. Spaces become
    // '+' and '&' becomes %26. Stock paths always carry sort=kritis. The page defaults to 1.
    // Filters appear only when set, and always before the paging pair.
    void jalur_data()
    {
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harapan");
        QTest::newRow("bawaan") << jalurStok(QString(), 25) << "/stock?sort=kritis&page=1&page_size=25";
        QTest::newRow("kata, kategori, kritis")
            << jalurStok(QStringLiteral("  kampas rem "), 25, {.halaman = 1, .kategoriId = 3, .kritis = true})
            << "/stock?q=kampas+rem&category_id=3&critical=1&sort=kritis&page=1&page_size=25";
        // Whitespace-only text counts as no text, so no q key appears. halaman 4 turns into
        // page=4.
        QTest::newRow("kata spasi saja")
            << jalurStok(QStringLiteral("   "), 6, {.halaman = 4}) << "/stock?sort=kritis&page=4&page_size=6";
        QTest::newRow("ampersand") << jalurStok(QStringLiteral("oli & filter"), 20)
                                   << "/stock?q=oli+%26+filter&sort=kritis&page=1&page_size=20";
        // The output shows the argument order for jalurJasa: text, page size (15), page (2),
        // category (21). The category is written before the paging pair.
        QTest::newRow("jasa") << jalurJasa(QStringLiteral(" servis "), 15, 2, 21)
                              << "/master/services?q=servis&category_id=21&page=2&page_size=15";
        QTest::newRow("jasa bawaan") << jalurJasa(QString(), 25) << "/master/services?page=1&page_size=25";
        // jalurPaket takes the page first: (3, "oli", 50) gives page=3 and page_size=50.
        QTest::newRow("paket") << jalurPaket(3, QStringLiteral("oli"), 50)
                               << "/manage/service-packages?q=oli&page=3&page_size=50";
    }
    void jalur()
    {
        QFETCH(QString, jalur);
        QFETCH(QString, harapan);
        QCOMPARE(jalur, harapan);
    }

    // Body rules shown by these rows. Every text is trimmed. A blank sku is left out, but barcode
    // is always sent, as "". An unset category is sent as null, while unit_id appears only when
    // set. initial_stock appears only for a part without an id.
    void badan_data()
    {
        QTest::addColumn<QByteArray>("badan");
        QTest::addColumn<QByteArray>("harapan");
        const auto b = [](const Json& j) { return json::keBytes(j); };
        // Every text field is padded and sku is blank. This shows trimming and the dropped sku in
        // the first row.
        DataPart baru{.nama = QStringLiteral(" Kampas "),
                      .merek = QStringLiteral(" AHM "),
                      .sku = QStringLiteral("  "),
                      .rak = QStringLiteral(" B-1 "),
                      .satuanId = 4,
                      .hargaModal = 8000,
                      .hargaJual = 10000,
                      .stokMin = 2};
        QTest::newRow("part baru tanpa stok awal")
            << b(badanPart(baru))
            << QByteArray(R"({"name":"Kampas","brand":"AHM","category_id":null,"unit_id":4,"barcode":"",)"
                          R"("cost_price":8000,"sell_price":10000,"min_stock":2,"shelf_location":"B-1"})");
        // Changing baru after the first row is harmless, because that row already holds the
        // serialised bytes.
        baru.stokAwal = 5;
        baru.sku = QStringLiteral(" KMP-1 ");
        baru.kategoriId = 2;
        QTest::newRow("part baru dengan stok awal")
            << b(badanPart(baru))
            << QByteArray(
                   R"({"name":"Kampas","brand":"AHM","category_id":2,"unit_id":4,"sku":"KMP-1","barcode":"",)"
                   R"("cost_price":8000,"sell_price":10000,"min_stock":2,"shelf_location":"B-1","initial_stock":5})");
        // The copy keeps stokAwal = 5. Giving it id 9 makes it an edit, so initial_stock
        // disappears from the body. Resetting satuanId drops unit_id as well.
        DataPart ubah = baru;
        ubah.id = 9;
        ubah.satuanId.reset();
        QTest::newRow("part diubah: tanpa stok awal")
            << b(badanPart(ubah))
            << QByteArray(R"({"name":"Kampas","brand":"AHM","category_id":2,"sku":"KMP-1","barcode":"",)"
                          R"("cost_price":8000,"sell_price":10000,"min_stock":2,"shelf_location":"B-1"})");
        // commission_value is written as 5000.0, a floating value, while both prices stay
        // integers. An unset category is again null.
        QTest::newRow("jasa") << b(badanJasa({.nama = QStringLiteral(" Servis "),
                                              .hargaMobil = 1,
                                              .hargaMotor = 2,
                                              .komisiTipe = QStringLiteral("nominal"),
                                              .komisiNilai = 5000}))
                              << QByteArray(
                                     R"({"name":"Servis","category_id":null,"price_car":1,"price_moto":2,)"
                                     R"("commission_type":"nominal","commission_value":5000.0})");
        // A blank note becomes "" here instead of being dropped. The unset motorcycle price is
        // sent as 0. The item {true, 105, 1, nullopt, 9} maps to item_type "jasa", qty 1.0, a null
        // car override and a motorcycle override of 9.
        QTest::newRow("paket")
            << b(badanPaket({.nama = QStringLiteral("P"),
                             .catatan = QStringLiteral("  "),
                             .hargaMobil = 3,
                             .isi = {BarisIsiPaket{true, 105, 1, std::nullopt, 9}}}))
            << QByteArray(
                   R"({"name":"P","price_car":3,"price_moto":0,"note":"","items":[{"item_type":"jasa",)"
                   R"("service_id":105,"qty":1.0,"price_car_override":null,"price_moto_override":9}]})");
        // A blank note removes the note key entirely. The next row shows a filled note trimmed.
        QTest::newRow("penyesuaian catatan spasi")
            << b(badanSesuaikan(4, -2, QStringLiteral("   "))) << QByteArray(R"({"part_id":4,"delta":-2})");
        QTest::newRow("penyesuaian catatan") << b(badanSesuaikan(4, 3, QStringLiteral(" opname ")))
                                             << QByteArray(R"({"part_id":4,"delta":3,"note":"opname"})");
    }
    // The bodies are compared byte for byte, so key order and number formatting both count.
    void badan()
    {
        QFETCH(QByteArray, badan);
        QFETCH(QByteArray, harapan);
        QCOMPARE(badan, harapan);
    }

    // The lists of the sample service: paging, the critical filter, the
    // key figures of the whole stock, and the cashier's held parts.
    void daftarDariLayanan()
    {
        const auto semua = uji::tunggu(muatStok(QString(), 25));
        QCOMPARE(semua.total, data().part.size());
        QCOMPARE(semua.baris.size(), 25);
        // The default sort puts parts with nothing available at the top.
        QVERIFY(semua.baris.first().tersedia <= 0); // out of stock first
        // The critical filter's total must equal the "critical" figure from the unfiltered page.
        // This shows the figures describe the whole stock, not the current page.
        const auto kritis = uji::tunggu(muatStok(QString(), 50, {.kritis = true}));
        QCOMPARE(kritis.total, semua.angkaKpi("critical"));
        for (const PartRuvo& p : kritis.baris)
            QVERIFY(p.aktif && p.tersedia <= p.stokMin);
        QVERIFY(semua.angkaKpi("empty") > 0 && semua.angkaKpi("empty") < semua.angkaKpi("critical"));
        // "active" is two less than the part count, so the sample holds exactly two inactive
        // parts.
        QCOMPARE(semua.angkaKpi("active"), data().part.size() - 2);

        // The keyword and category 2 apply together, and every row must fall in category "Rem".
        const auto rem = uji::tunggu(muatStok(QStringLiteral("kampas rem"), 25, {.kategoriId = 2}));
        QVERIFY(rem.total >= 2);
        for (const PartRuvo& p : rem.baris)
            QCOMPARE(p.kategori, QStringLiteral("Rem"));

        // With pages of five, a third page holding two rows means the service total lies between
        // 11 and 15. The service list carries an empty figures object.
        const auto jasa = uji::tunggu(muatJasa(QString(), 5, 3));
        QCOMPARE(jasa.total, data().jasa.size());
        QCOMPARE(jasa.baris.size(), 2);
        QCOMPARE(jasa.kpi, Json::object());
        const auto paket = uji::tunggu(muatPaketKatalog(1, QString(), 25));
        QCOMPARE(paket.angkaKpi("active") + paket.angkaKpi("inactive"), paket.total);
        QCOMPARE(uji::tunggu(muatKategoriPart()).size(), data().kategoriPart.size());
        QCOMPARE(uji::tunggu(muatKategoriJasa()).first().nama, QStringLiteral("Servis Berkala"));
        // The service categories are fetched from the shared categories path, filtered by
        // type=jasa.
        QCOMPARE(terakhir().jalurLengkap(), QByteArray("/master/categories?type=jasa"));
        QCOMPARE(uji::tunggu(muatSatuan()).size(), data().satuan.size());
    }

    void rincian()
    {
        const auto d = uji::tunggu(muatDetailPart(1));
        QCOMPARE(d.part.sku, QStringLiteral("OLI-MPX2-08"));
        QVERIFY(!d.gerak.isEmpty());
        QVERIFY(d.gerak.first().waktu);

        const auto daftar = uji::tunggu(muatPaketKatalog(1, QStringLiteral("oli mobil"), 25));
        QCOMPARE(daftar.baris.size(), 1);
        // The package's detail is loaded from the list row, so its car price is the row's branch
        // tariff. The main price comes from the detail reply.
        const PaketRuvo p = uji::tunggu(muatRincianPaket(daftar.baris.first()));
        QCOMPARE(terakhir().jalur, QByteArray("/manage/service-packages/202"));
        QCOMPARE(p.hargaMobil, 410000); // the branch's tariff from the row
        QCOMPARE(p.hargaUtamaMobil, 420000);
        QCOMPARE(p.isi.size(), 3);
    }

    void simpanDanAksi()
    {
        const qint64 id =
            uji::tunggu(simpanPart({.nama = QStringLiteral("Kampas Baru"), .hargaJual = 5, .stokAwal = 3}));
        QCOMPARE(terakhir().method, QByteArray("POST"));
        QCOMPARE(data().cariPart(int(id))->stok, 3);
        // The scripted reply answers id 99, yet the save returns 7. For an edit, the id comes from
        // the request, not from the reply.
        server->skrip("PUT", "/master/parts/7", Balasan::data(Json{{"id", 99}}));
        QCOMPARE(uji::tunggu(simpanPart({.id = 7, .nama = QStringLiteral("Aki")})), 7);
        QCOMPARE(uji::tunggu(simpanJasa({.id = 101, .nama = QStringLiteral("Servis")})), 101);
        QCOMPARE(terakhir().jalur, QByteArray("/master/services/101"));
        // false marks a part line. The package is created, found in the sample, then removed with
        // DELETE.
        const qint64 paket = uji::tunggu(
            simpanPaket({.nama = QStringLiteral("Baru"), .isi = {BarisIsiPaket{false, 1, 2, {}, {}}}}));
        QVERIFY(data().cariPaket(int(paket)));
        uji::tunggu(hapusPaket(paket));
        QCOMPARE(terakhir().method, QByteArray("DELETE"));
        QVERIFY(!data().cariPaket(int(paket)));

        // Stock kept by the cashier's records changes there.
        const qint64 awal = *sampel->bagian<fake::DataKasir>().cariItem(4)->stok;
        // The adjustment returns the new stock, and the cashier's record changes by the same
        // delta. A drop of 1000 is refused with 422.
        QCOMPARE(uji::tunggu(sesuaikanStok(4, -2, QStringLiteral(" rusak "))), awal - 2);
        QCOMPARE(*sampel->bagian<fake::DataKasir>().cariItem(4)->stok, awal - 2);
        QCOMPARE(uji::galatApi(sesuaikanStok(4, -1000, QString())).status, 422);

        // Each call toggles part 1. The first answers false (now inactive) and the second answers
        // true. The body sent is an empty object.
        QVERIFY(!uji::tunggu(ubahStatusPart(1)));
        QVERIFY(uji::tunggu(ubahStatusPart(1)));
        QCOMPARE(terakhir().json(), Json::object());
        QVERIFY(!uji::tunggu(ubahStatusPaket(201)));
    }

    // A text id "12" fails as a reply of the wrong shape. The service save accepts 12.0 and
    // returns it as 12.
    void saveBaruTanpaId()
    {
        server->skrip("POST", "/master/parts", Balasan::data(Json{{"id", "12"}}));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(simpanPart({.nama = QStringLiteral("X")})));
        server->skrip("POST", "/master/services", Balasan::data(Json{{"id", 12.0}}));
        QCOMPARE(uji::tunggu(simpanJasa({.nama = QStringLiteral("X")})), 12);
    }

    // aktifDariBalasan reads only is_active, accepting 1, true and 1.0 but not "1" or 0.
    // aktifPaketDariBalasan falls back to active only when is_active is missing or null. An
    // explicit false is still the answer.
    void status_data()
    {
        QTest::addColumn<QString>("balasan");
        QTest::addColumn<bool>("part"); // the part's (and service's) answer
        QTest::addColumn<bool>("paket");
        QTest::newRow("1") << R"({"is_active": 1})" << true << true;
        QTest::newRow("true") << R"({"is_active": true})" << true << true;
        QTest::newRow("1.0") << R"({"is_active": 1.0})" << true << true;
        QTest::newRow("teks 1") << R"({"is_active": "1"})" << false << false;
        QTest::newRow("0") << R"({"is_active": 0})" << false << false;
        QTest::newRow("active saja") << R"({"active": true})" << false << true;
        QTest::newRow("is_active null, active 1") << R"({"is_active": null, "active": 1})" << false << true;
        QTest::newRow("is_active menang") << R"({"is_active": false, "active": true})" << false << false;
    }
    void status()
    {
        QFETCH(QString, balasan);
        // Json::parse throws on malformed text; every row here is valid JSON.
        const Json data = Json::parse(balasan.toStdString());
        QTEST(aktifDariBalasan(data), "part");
        QTEST(aktifPaketDariBalasan(data), "paket");
    }

    // A reply that is no object: a package counts as active, a part or a
    // service fails as a reply of the wrong shape.
    void statusBukanObjek()
    {
        // Null data counts as active for a package but is an error for a service.
        server->skrip("POST", "/manage/service-packages/201/status", Balasan::data(nullptr));
        QVERIFY(uji::tunggu(ubahStatusPaket(201)));
        server->skrip("POST", "/master/services/101/status", Balasan::data(nullptr));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(ubahStatusJasa(101)));
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TstStokApi)
#include "tst_stok_api.moc"
