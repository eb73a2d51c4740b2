/*
 * Checks how stock catalogue rows are read from JSON: parts, services, packages, a part's detail
 * with its stock movements, and a paged list with KPI numbers. Wrongly typed fields throw
 * GalatBaca, while missing ones take defaults such as "—" for a category. Part ids and stock are
 * cut to whole numbers, while service tariffs are rounded. Also checks merging a package list row
 * with its detail reply, the kind word put before a name, and the JSON written for one package
 * line.
 */
#include "data/stok.h"

#include "uji_json.h"

#include <QTest>

namespace {
Json jStok(const char* teks)
{
    return Json::parse(teks);
}
} // namespace

class TstStok : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void part()
    {
        const PartRuvo p =
            PartRuvo::dariJson(jStok(R"({"id": 7.9, "sku": "KMP-1", "name": "Kampas", "brand": "AHM",
            "category_id": 2, "category": "Rem", "unit_id": null, "shelf": null, "shelf_location": "A-3",
            "stock": 5.7, "min_stock": 2, "cost_price": 8000, "sell_price": 10000, "consignment": "1"})"));
        // The fractional id and stock are cut down, 7.9 to 7 and 5.7 to 5, and a null unit id
        // reads as absent.
        QCOMPARE(p.id, 7);
        QCOMPARE(p.kategoriId, 2);
        QVERIFY(!p.satuanId);
        // A null shelf falls back to shelf_location; a given shelf wins even when shelf_location
        // is a number.
        QCOMPARE(p.rak, QStringLiteral("A-3"));
        QCOMPARE(p.stok, 5);
        QCOMPARE(p.tersedia, 5); // "available" absent: the stock on hand
        // The text "1" leaves consignment off, while true sets it.
        QVERIFY(!p.konsinyasi);
        // With no is_active the part is active; a numeric 0 still leaves it active, while false
        // clears it.
        QVERIFY(p.aktif);

        const PartRuvo kosong = PartRuvo::dariJson(jStok(R"({"id": 1, "shelf": "B-1", "shelf_location": 4,
            "available": 0, "stock": 3, "consignment": true, "is_active": false})"));
        QCOMPARE(kosong.rak, QStringLiteral("B-1")); // "shelf_location" not read
        QCOMPARE(kosong.tersedia, 0);
        // No category reads as "—"; with neither available nor stock given, available is 0.
        QCOMPARE(kosong.kategori, QStringLiteral("—"));
        QVERIFY(kosong.konsinyasi);
        QVERIFY(!kosong.aktif);
        QCOMPARE(PartRuvo::dariJson(jStok(R"({"id": 1})")).tersedia, 0);
        QVERIFY(PartRuvo::dariJson(jStok(R"({"id": 1, "is_active": 0})")).aktif);
    }

    void bentukSalah_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("part tanpa id") << R"({"part": {"name": "Oli"}})";
        QTest::newRow("nama angka") << R"({"part": {"id": 1, "name": 5}})";
        QTest::newRow("stok teks") << R"({"part": {"id": 1, "stock": "3"}})";
        QTest::newRow("jasa tarif teks") << R"({"jasa": {"id": 1, "price_car": "1000"}})";
        QTest::newRow("paket items teks") << R"({"paket": {"id": 1, "items": "tiga"}})";
        QTest::newRow("isi bukan objek") << R"({"paket": {"id": 1, "items": [3]}})";
        QTest::newRow("tanpa rows") << R"({"halaman": {"total": 3}})";
        QTest::newRow("kpi daftar") << R"({"halaman": {"rows": [], "kpi": []}})";
        QTest::newRow("gerak bukan daftar") << R"({"detail": {"id": 1, "movements": {}}})";
    }
    void bentukSalah()
    {
        QFETCH(QString, json);
        const Json kasus = Json::parse(json.toStdString());
        // Each case object has one key naming the reader to try, and its value is the JSON handed
        // to that reader; any other key goes to the page reader.
        const std::string jenis = kasus.begin().key();
        const Json isi = kasus.begin().value();
        // The lambda is called inside the macro, so the throw happens where it is checked.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, [&] {
            if (jenis == "part")
                PartRuvo::dariJson(isi);
            else if (jenis == "jasa")
                JasaRuvo::dariJson(isi);
            else if (jenis == "paket")
                PaketRuvo::dariJson(isi);
            else if (jenis == "detail")
                DetailPartRuvo::dariJson(isi);
            else
                HalamanStokRuvo<PartRuvo>::dariJson(isi);
        }());
    }

    void labelKomisi_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("label");
        // A whole percentage shows without decimals and a missing type counts as percent; a
        // nominal commission shows "Rp" with no thousands separator, rounded to whole rupiah; no
        // commission at all gives "0%".
        QTest::newRow("persen bulat") << R"({"commission_type": "persen", "commission_value": 10.0})"
                                      << "10%";
        QTest::newRow("persen pecahan") << R"({"commission_value": 2.5})"
                                        << "2.5%";
        QTest::newRow("nominal tanpa titik") << R"({"commission_type": "nominal", "commission_value": 15000})"
                                             << "Rp 15000";
        QTest::newRow("nominal dibulatkan") << R"({"commission_type": "nominal", "commission_value": 2500.5})"
                                            << "Rp 2501";
        QTest::newRow("tanpa komisi") << R"({})"
                                      << "0%";
    }
    void labelKomisi()
    {
        QFETCH(QString, json);
        Json o = Json::parse(json.toStdString());
        o["id"] = 1;
        QTEST(JasaRuvo::dariJson(o).labelKomisi(), "label");
    }

    void jasa()
    {
        const JasaRuvo s =
            JasaRuvo::dariJson(jStok(R"({"id": 3, "code": "JS-1", "price_car": 12500.5, "price_moto": -0.5})"));
        // Tariffs round half away from zero, 12 500.5 to 12 501 and −0.5 to −1; the commission
        // type defaults to "persen".
        QCOMPARE(s.hargaMobil, 12501);
        QCOMPARE(s.hargaMotor, -1);
        QCOMPARE(s.komisiTipe, QStringLiteral("persen"));
        QCOMPARE(s.kategori, QStringLiteral("—"));
        QVERIFY(s.aktif);
    }

    void paket()
    {
        const PaketRuvo baris = PaketRuvo::dariJson(jStok(R"({"id": 201, "code": "PKT", "name": "Hemat",
            "price_car": 410000, "price_moto": 0, "overridden": true, "items": 4, "blocked": 1, "active": false})"));
        // In the list row "items" is a count, so the contents stay empty; "overridden" marks a
        // branch tariff, and without can_edit the package cannot be edited.
        QCOMPARE(baris.jumlahItem, 4);
        QVERIFY(baris.isi.isEmpty());
        QVERIFY(baris.tarifCabang);
        QVERIFY(!baris.aktif);
        QVERIFY(!baris.bisaUbah);
        QVERIFY(!baris.hargaUtamaMobil);

        const Json rinci = jStok(R"({"id": 201, "code": "PKT", "name": "Hemat Baru", "note": "isi tiga",
            "price_car": 420000, "price_moto": 0, "active": true, "blocked": 0, "can_edit": true,
            "items": [{"type": "jasa", "name": "Ganti Oli", "code": "JS", "qty": 0.5, "ref_id": 105, "ov_car": 30000.4},
                      {"type": "part", "name": "Oli", "ref_id": 3, "price_car": 385000},
                      {"type": "lain", "name": "Filter", "code": null}]})");
        // Name, note, edit flag and contents come from the detail reply, and the item count
        // follows its 3 entries.
        const PaketRuvo p = stok::gabungRincianPaket(baris, rinci);
        QCOMPARE(p.nama, QStringLiteral("Hemat Baru"));
        QCOMPARE(p.catatan, QStringLiteral("isi tiga"));
        QVERIFY(p.bisaUbah);
        QCOMPARE(p.jumlahItem, 3);
        QCOMPARE(p.isi.size(), 3);
        // The branch's tariffs, flags and blocking from the row; the reply's tariffs are the head office's.
        QCOMPARE(p.hargaMobil, 410000);
        QCOMPARE(p.hargaUtamaMobil, 420000);
        QCOMPARE(p.hargaUtamaMotor, 0);
        QVERIFY(p.tarifCabang);
        QVERIFY(!p.aktif);
        // Blocking stays at the row's 1 although the reply says 0.
        QCOMPARE(p.terblokir, 1);

        QVERIFY(p.isi[0].jasa);
        QCOMPARE(p.isi[0].qty, 0.5);
        // ov_car 30 000.4 rounds to 30 000, and a missing ov_moto is absent.
        QCOMPARE(p.isi[0].ovMobil, 30000);
        QVERIFY(!p.isi[0].ovMotor);
        QVERIFY(!p.isi[1].jasa);
        QCOMPARE(p.isi[1].qty, 1.0); // no "qty": one
        QCOMPARE(p.isi[1].hargaMobil, 385000);
        // The type "lain" reads as not a service, and a null code as absent.
        QVERIFY(!p.isi[2].jasa);
        QVERIFY(!p.isi[2].kode);
    }

    void gerak_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QDateTime>("waktu"); // invalid: none
        // A space-separated time is local, a "Z" time is UTC shown in local time, and an
        // unreadable or missing time gives none.
        QTest::newRow("spasi lokal") << R"({"created_at": "2024-05-01 08:30:00"})"
                                     << QDateTime(QDate(2024, 5, 1), QTime(8, 30));
        QTest::newRow("zulu") << R"({"created_at": "2024-05-01T01:30:00Z"})"
                              << QDateTime(QDate(2024, 5, 1), QTime(1, 30), Qt::UTC).toLocalTime();
        QTest::newRow("bukan tanggal") << R"({"created_at": "kemarin"})" << QDateTime();
        QTest::newRow("tanpa waktu") << R"({})" << QDateTime();
    }
    void gerak()
    {
        QFETCH(QString, json);
        QFETCH(QDateTime, waktu);
        Json o = Json::parse(json.toStdString());
        // The movement object is wrapped in a one-entry list, and reserved becomes tertahan.
        const DetailPartRuvo d =
            DetailPartRuvo::dariJson(Json{{"id", 1}, {"reserved", 2}, {"movements", {o}}});
        QCOMPARE(d.tertahan, 2);
        const GerakStokRuvo& g = d.gerak.first();
        // A missing type reads as "penyesuaian" and a missing note as "-".
        QCOMPARE(g.tipe, QStringLiteral("penyesuaian"));
        QCOMPARE(g.catatan, QStringLiteral("-"));
        QCOMPARE(g.waktu.has_value(), waktu.isValid());
        if (g.waktu)
            QCOMPARE(*g.waktu, waktu);
    }

    void halaman()
    {
        const Json balasan =
            jStok(R"({"rows": [{"id": 1}, {"id": 2}], "total": 120, "kpi": {"critical": 4.9, "value": "x"}})");
        // The second argument says whether to read the KPI object; without it kpi stays an empty
        // object.
        const auto h = HalamanStokRuvo<PartRuvo>::dariJson(balasan, true);
        QCOMPARE(h.baris.size(), 2);
        QCOMPARE(h.total, 120);
        // 4.9 is cut to 4, and a KPI given as text or missing reads as 0; a missing total also
        // reads as 0.
        QCOMPARE(h.angkaKpi("critical"), 4);
        QCOMPARE(h.angkaKpi("value"), 0);
        QCOMPARE(h.angkaKpi("empty"), 0);
        QCOMPARE(HalamanStokRuvo<PartRuvo>::dariJson(balasan, false).kpi, Json::object());
        QCOMPARE(HalamanStokRuvo<JasaRuvo>::dariJson(jStok(R"({"rows": []})"), false).total, 0);
    }

    // The kind word goes before a name only when the name does not start
    // with it already (a word of its own, any case).
    void sebut_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("sebut");
        QTest::addColumn<QString>("baru");
        // sebut puts the lower-case kind before the name; sebutBaru writes the kind capitalised
        // with "baru" after it.
        QTest::newRow("tanpa kata jenis") << "paket"
                                          << "Servis Ringan"
                                          << "paket Servis Ringan"
                                          << "Paket baru Servis Ringan";
        // A name already starting with the kind word is trimmed and used as it is, with " baru"
        // appended for sebutBaru.
        QTest::newRow("diawali kata jenis") << "paket"
                                            << " Paket Servis Hemat Motor"
                                            << "Paket Servis Hemat Motor"
                                            << "Paket Servis Hemat Motor baru";
        QTest::newRow("huruf kecil") << "jasa"
                                     << "jasa cuci"
                                     << "jasa cuci"
                                     << "jasa cuci baru";
        // "Paketan" is not the word "paket" on its own, so the kind word is still added.
        QTest::newRow("kata lain") << "paket"
                                   << "Paketan Hemat"
                                   << "paket Paketan Hemat"
                                   << "Paket baru Paketan Hemat";
        QTest::newRow("barang") << "barang"
                                << "Busi Iridium"
                                << "barang Busi Iridium"
                                << "Barang baru Busi Iridium";
    }
    void sebut()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, nama);
        QFETCH(QString, sebut);
        QFETCH(QString, baru);
        QCOMPARE(stok::sebut(jenis, nama), sebut);
        QCOMPARE(stok::sebutBaru(jenis, nama), baru);
    }

    void isiPaketKeJson()
    {
        // Missing overrides are written as null rather than left out, and the id key follows the
        // kind: service_id or part_id.
        QCOMPARE((BarisIsiPaket{true, 105, 1.5, 30000, std::nullopt}.keJson()),
                 jStok(R"({"item_type": "jasa", "service_id": 105, "qty": 1.5, "price_car_override": 30000,
                       "price_moto_override": null})"));
        const Json part = BarisIsiPaket{false, 3, 2, std::nullopt, std::nullopt}.keJson();
        QCOMPARE(part, jStok(R"({"item_type": "part", "part_id": 3, "qty": 2.0, "price_car_override": null,
                             "price_moto_override": null})"));
        // A whole quantity is still written as a float, 2.0, and item_type comes first.
        QVERIFY(part["qty"].is_number_float());
        QCOMPARE(part.begin().key(), std::string("item_type"));
    }
};

QTEST_GUILESS_MAIN(TstStok)
#include "tst_stok.moc"
