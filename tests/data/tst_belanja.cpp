// The direct-purchase records as the service sends them: the list with its
// counters, one purchase with its lines and proofs, the line as it is sent,
// units, and the labels of the codes.
#include "data/baca_json.h"
#include "data/belanja.h"

#include <QTest>

namespace {

Json j(const char* teks)
{
    return Json::parse(teks);
}

} // namespace

class TstBelanja : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void halaman()
    {
        // Text counts such as "3" are read as numbers. The row total 28500.5 rounds to 28501,
        // while the page total 26.9 is cut to 26. A null store name becomes empty, and the
        // space-separated time is parsed. The second row has only an id and gets no time.
        const HalamanBelanja h = HalamanBelanja::dariJson(j(R"({"rows": [
            {"id": 7, "item_count": "3", "total": 28500.5, "code": "BL-1", "status": "posted",
             "purpose": "wo", "store_name": null, "by": "Budi", "purchased_at": "2025-03-10 09:05:00"},
            {"id": 8}], "total": 26.9, "kpi": {"total": 26, "draft": 4, "posted": "22", "value": 1500000}})"));
        QCOMPARE(h.total, 26);
        QCOMPARE(h.baris.size(), 2);
        const BelanjaRuvo& a = h.baris[0];
        QCOMPARE(a.jumlahItem, 3);
        QCOMPARE(a.total, 28501);
        QCOMPARE(a.toko, QString());
        QCOMPARE(a.keperluan, QStringLiteral("wo"));
        QCOMPARE(a.waktu->time(), QTime(9, 5));
        QVERIFY(!h.baris[1].waktu);
        // The KPI block also accepts a counter sent as text ("22").
        QCOMPARE(h.kpi, (KpiBelanja{26, 4, 22, 1500000}));
        // Without counters, or with null ones: zeros.
        QCOMPARE(HalamanBelanja::dariJson(j(R"({"rows": [], "total": null})")).kpi, KpiBelanja{});
        QCOMPARE(HalamanBelanja::dariJson(j(R"({"rows": [], "kpi": null})")).total, 0);
    }

    void halamanSalahBentuk_data()
    {
        QTest::addColumn<QString>("balasan");
        // Each reply has a wrong shape and must throw GalatBaca rather than give an empty page.
        // The page total sent as text is refused, even though KPI counters accept text.
        QTest::newRow("tanpa rows") << R"({"total": 1})";
        QTest::newRow("rows bukan daftar") << R"({"rows": {}})";
        QTest::newRow("baris bukan objek") << R"({"rows": [1]})";
        QTest::newRow("total teks") << R"({"rows": [], "total": "3"})";
        QTest::newRow("kpi daftar") << R"({"rows": [], "kpi": []})";
        QTest::newRow("bukan objek") << R"([])";
    }
    void halamanSalahBentuk()
    {
        QFETCH(QString, balasan);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanBelanja::dariJson(Json::parse(balasan.toStdString())));
    }

    void detail()
    {
        // The null note, the null account id, the empty account name, and a negative rounding are
        // each read as sent. The first line's unit and manual flag are also read. The second
        // line's manual value "true" is text, and the third's is the number 1.
        const DetailBelanja d = DetailBelanja::dariJson(j(R"({"id": 5, "code": "BL-5", "status": "draft",
            "purpose": "stok", "store_name": "Toko Sinar", "receipt_no": "SN-1", "fund_source": "pribadi",
            "note": null, "purchased_by": "", "account_id": null, "account": "", "disbursement_status": "approved",
            "purchased_at": "2025-03-10T08:20:00", "shipping_cost": 3000, "rounding_amount": -300,
            "subtotal": 25000, "total": 27700,
            "items": [{"part_id": 3, "unit_id": 1, "name": "Busi", "unit": "pcs", "qty": 2, "cost_price": 10000,
                       "manual": true},
                      {"part_id": null, "name": "Lakban", "unit": "pcs", "qty": 1, "cost_price": 5000, "manual": "true"},
                      {"name": "Kabel", "qty": 1, "cost_price": 1, "manual": 1}],
            "attachments": [{"id": 9, "name": "nota.jpg"}, {"id": "10", "name": 12}]})"));
        QCOMPARE(d.pembulatan, -300);
        // A null account id gives no id.
        QVERIFY(!d.akunId);
        QVERIFY(!d.akun); // an empty name counts as none
        QCOMPARE(d.statusPencairan, QStringLiteral("approved"));
        QCOMPARE(d.catatan, QString());
        QCOMPARE(d.baris.size(), 3);
        QCOMPARE(d.baris[0],
                 (BarisBelanja{3, 1, QStringLiteral("Busi"), QStringLiteral("pcs"), 2, 10000, true}));
        QVERIFY(!d.baris[1].partId);
        // Only the JSON value true marks a line manual.
        QVERIFY(!d.baris[1].manual);
        QVERIFY(!d.baris[2].manual);
        // A line without unit_id has no unit.
        QVERIFY(!d.baris[2].satuanId);
        QCOMPARE(d.lampiran,
                 (QList<LampiranBelanja>{{9, QStringLiteral("nota.jpg")}, {10, QStringLiteral("12")}}));
        // A draft with lines reads as both draft and editable.
        QVERIFY(d.draf() && d.bisaUbah());

        const DetailBelanja kosong =
            DetailBelanja::dariJson(j(R"({"id": 6, "status": "draft", "purpose": "wo"})"));
        QVERIFY(kosong.baris.isEmpty() && kosong.lampiran.isEmpty());
        // A draft with purpose wo and no lines is still a draft but not editable, so bisaUbah
        // depends on more than the status.
        QVERIFY(kosong.draf() && !kosong.bisaUbah());
        // An item that is not an object, or attachments that are not a list, make the whole detail
        // fail.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, DetailBelanja::dariJson(j(R"({"items": [3]})")));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, DetailBelanja::dariJson(j(R"({"attachments": {}})")));
    }

    void satuan()
    {
        // daftarRekaman reads each element of the array as a SatuanRuvo. The id 2.7 is cut to 2, a
        // numeric name becomes "10", and a null name becomes empty.
        const QList<SatuanRuvo> s = baca::daftarRekaman<SatuanRuvo>(
            j(R"([{"id": 1, "name": "pcs"}, {"id": 2.7, "name": 10}, {"id": 3, "name": null}])"));
        QCOMPARE(s,
                 (QList<SatuanRuvo>{{1, QStringLiteral("pcs")}, {2, QStringLiteral("10")}, {3, QString()}}));
        // A unit with a text id or with no id throws, unlike attachment ids.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, SatuanRuvo::dariJson(j(R"({"id": "1", "name": "pcs"})")));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, SatuanRuvo::dariJson(j(R"({"name": "pcs"})")));
    }

    void barisKirim_data()
    {
        QTest::addColumn<std::optional<qint64>>("part");
        QTest::addColumn<std::optional<qint64>>("satuan");
        QTest::addColumn<QString>("json");
        // The comparison is on the exact dumped text, so key order and the absence of spaces are
        // part of what is tested.
        QTest::newRow("katalog") << std::optional<qint64>(4) << std::optional<qint64>(1)
                                 << R"({"part_id":4,"unit_id":1,"qty":2,"cost_price":10000})";
        QTest::newRow("non-katalog")
            << std::optional<qint64>() << std::optional<qint64>(2)
            << "{\"manual_name\":\"Lakban \\\"hitam\\\"\",\"unit_id\":2,\"qty\":2,\"cost_price\":10000}";
        // Without a unit, unit_id is left out rather than sent as null.
        QTest::newRow("tanpa satuan") << std::optional<qint64>(4) << std::optional<qint64>()
                                      << R"({"part_id":4,"qty":2,"cost_price":10000})";
    }
    void barisKirim()
    {
        QFETCH(std::optional<qint64>, part);
        QFETCH(std::optional<qint64>, satuan);
        const BarisKirimBelanja b{
            part, satuan, part ? std::nullopt : std::optional(QStringLiteral("Lakban \"hitam\"")), 2, 10000};
        QTEST(QString::fromStdString(b.json().dump()), "json");
    }

    void label()
    {
        QCOMPARE(belanja::labelStatus(QStringLiteral("posted")), QStringLiteral("Diposting"));
        QCOMPARE(belanja::labelKeperluan(QStringLiteral("wo")), QStringLiteral("Work Order"));
        QCOMPARE(belanja::labelSumber(QStringLiteral("pribadi")), QStringLiteral("Uang pribadi"));
        QCOMPARE(belanja::labelPencairan(QStringLiteral("approved")),
                 QStringLiteral("Disetujui, menunggu transfer"));
        // A code outside the table is shown as itself.
        QCOMPARE(belanja::labelKeperluan(QStringLiteral("hadiah")), QStringLiteral("hadiah"));
        // The purpose list starts with "stok" and the fund source list ends with "pribadi", so
        // their order is fixed.
        QCOMPARE(belanja::keperluan().first().first, QStringLiteral("stok"));
        QCOMPARE(belanja::sumber().last().first, QStringLiteral("pribadi"));
    }
};

QTEST_GUILESS_MAIN(TstBelanja)
#include "tst_belanja.moc"
