// Per-branch values: reading the reply, the dialog's field texts and
// summaries, the checks of what was typed, and the body a save sends.
#include "data/baca_json.h"
#include "data/harga_cabang.h"
#include "data/isian_harga_cabang.h"

#include <QTest>

using harga_cabang::BarisTingkat;
using harga_cabang::IsianHargaCabang;

Q_DECLARE_METATYPE(QList<BarisTingkat>)

namespace {

// Parses raw JSON text for the cases below.
Json jHargaCabang(const char* s)
{
    return Json::parse(s);
}

// Builds a part form with the given wholesale rows and the full-mode flag.
IsianHargaCabang isianPart(QList<BarisTingkat> tingkat, bool penuh = false)
{
    IsianHargaCabang f;
    f.untukPart = true;
    f.grosirPenuh = penuh;
    f.tingkat = std::move(tingkat);
    return f;
}

} // namespace

class TstHargaCabang : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void baca()
    {
        // min_qty 3.9 becomes 3. Here a percent that is not a number becomes 0 and the tier is
        // kept. A customer tier's null name reads as an empty string, and the number 7 reads as
        // "7".
        const HargaCabang h =
            HargaCabang::dariJson(jHargaCabang(R"({"branch":{"name":"Cabang Depok"},"part":{"id":4,"sell_price":150000},
                  "override":{"sell_price":155000,"discount_value":2.5},
                  "wholesale_tiers":[{"min_qty":3.9,"discount_percent":5},{"min_qty":10,"discount_percent":"x"}],
                  "customer_tiers":[{"id":1,"name":null},{"id":2,"name":7}]})"),
                                  true);
        QCOMPARE(h.namaCabang, QStringLiteral("Cabang Depok"));
        QVERIFY(!h.grosirPenuh);
        QCOMPARE(h.tingkat, (QList<TingkatCabang>{{3, 5.0, 0}, {10, 0.0, 0}}));
        QCOMPARE(h.tipePelanggan.size(), 2);
        QCOMPARE(h.tipePelanggan[0].second, QString());
        QCOMPARE(h.tipePelanggan[1].second, QStringLiteral("7"));

        // The override's sell price 155000 replaces the part's 150000, and it is written without
        // grouping. Decimals are written with a comma. A cost absent from the override gives an
        // empty field. With no discount_type in the override, the kind is the percent one. Tier
        // percents are written without decimals, so 5 shows as "5".
        const IsianHargaCabang f = IsianHargaCabang::dari(h, true);
        QCOMPARE(f.isian.value(QStringLiteral("sell_price")), QStringLiteral("155000"));
        QCOMPARE(f.isian.value(QStringLiteral("discount_value")), QStringLiteral("2,5"));
        QCOMPARE(f.isian.value(QStringLiteral("cost_price")), QString());
        QCOMPARE(f.tipeDiskon, harga_cabang::persen);
        QCOMPARE(f.tingkat.first().persen, QStringLiteral("5"));

        // Full mode: every tier with its customer tier; no "branch" gives "-".
        const HargaCabang p = HargaCabang::dariJson(jHargaCabang(R"({"service":{"id":1},"override":null,
                  "wholesale_tiers_all":[{"min_qty":1,"discount_percent":5,"customer_tier_id":2},{"min_qty":5}]})"),
                                                    false);
        QVERIFY(p.grosirPenuh);
        QCOMPARE(p.namaCabang, QStringLiteral("-"));
        QCOMPARE(p.tingkat, (QList<TingkatCabang>{{1, 5.0, 2}, {5, 0.0, 0}}));
    }

    // Each reply is malformed in one way, and reading must throw GalatBaca rather than return
    // partial data.
    void bacaSalah_data()
    {
        QTest::addColumn<QByteArray>("balasan");
        QTest::newRow("tanpa master") << QByteArray(R"({"service":{"id":1}})");
        QTest::newRow("master tanpa id") << QByteArray(R"({"part":{"sell_price":1}})");
        QTest::newRow("override bukan objek") << QByteArray(R"({"part":{"id":1},"override":[1]})");
        QTest::newRow("tingkat tanpa min")
            << QByteArray(R"({"part":{"id":1},"wholesale_tiers":[{"discount_percent":5}]})");
        QTest::newRow("bukan objek") << QByteArray(R"([1])");
    }
    void bacaSalah()
    {
        QFETCH(QByteArray, balasan);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HargaCabang::dariJson(Json::parse(balasan.constData()), true));
    }

    void ringkasan()
    {
        // A money summary is "Rp" with dot grouping, and a missing or null key gives "—".
        // ringkasPasang accepts the string "2500" and formats it as money because the kind is
        // nominal. A value of 5 with no kind reads as "5%". A commission value of 0 gives "—".
        const Json u =
            jHargaCabang(R"({"sell_price":150000,"discount_type":"nominal","discount_value":"2500","min_stock":null,
                             "commission_value":0,"shelf_location":"A-3","price_car":2.5})");
        QCOMPARE(harga_cabang::ringkasUang(u, "sell_price"), QStringLiteral("Rp 150.000"));
        QCOMPARE(harga_cabang::ringkasUang(u, "cost_price"), QStringLiteral("—"));
        QCOMPARE(harga_cabang::ringkasTeks(u, "min_stock"), QStringLiteral("—"));
        QCOMPARE(harga_cabang::ringkasTeks(u, "shelf_location"), QStringLiteral("A-3"));
        QCOMPARE(harga_cabang::ringkasTeks(u, "price_car"), QStringLiteral("2,5"));
        QCOMPARE(harga_cabang::ringkasPasang(u, "discount_type", "discount_value"),
                 QStringLiteral("Rp 2.500"));
        QCOMPARE(harga_cabang::ringkasPasang(u, "commission_type", "commission_value"), QStringLiteral("—"));
        QCOMPARE(harga_cabang::ringkasPasang(jHargaCabang(R"({"discount_value":5})"), "discount_type", "discount_value"),
                 QStringLiteral("5%"));
    }

    // A larger minimum quantity needs a strictly larger percent, whatever order the rows are typed
    // in, so equal percents fail too. Rows for different customer tiers in full mode are not
    // compared with each other. A minimum of 1 is allowed only in full mode, and 1000 is out of
    // range. "2.5" gets the minimum-of-2 message. The same minimum appearing twice for one
    // customer tier is rejected.
    void salah_data()
    {
        QTest::addColumn<QList<BarisTingkat>>("tingkat");
        QTest::addColumn<bool>("penuh");
        QTest::addColumn<QString>("diskon");
        QTest::addColumn<QString>("tipe");
        QTest::addColumn<QString>("pesan");
        const QString persen = harga_cabang::persen;
        const QString makin =
            QStringLiteral("Diskon grosir harus makin besar untuk jumlah yang makin banyak.");
        QTest::newRow("urut terbalik")
            << QList<BarisTingkat>{{"10", "5", 0}, {"3", "10", 0}} << false << "" << persen << makin;
        QTest::newRow("urut benar") << QList<BarisTingkat>{{"10", "10", 0}, {"3", "5", 0}} << false << ""
                                    << persen << QString();
        QTest::newRow("persen sama") << QList<BarisTingkat>{{"3", "5", 0}, {"10", "5", 0}} << false << ""
                                     << persen << makin;
        QTest::newRow("tipe beda") << QList<BarisTingkat>{{"10", "5", 1}, {"3", "10", 2}} << true << ""
                                   << persen << QString();
        QTest::newRow("min 1 tanpa penuh") << QList<BarisTingkat>{{"1", "5", 0}} << false << "" << persen
                                           << QStringLiteral("Jumlah minimal grosir minimal 2.");
        QTest::newRow("min 1 penuh") << QList<BarisTingkat>{{"1", "5", 0}} << true << "" << persen
                                     << QString();
        QTest::newRow("min 1000 penuh") << QList<BarisTingkat>{{"1000", "5", 0}} << true << "" << persen
                                        << QStringLiteral("Jumlah minimal grosir 1 sampai 999.");
        QTest::newRow("min desimal") << QList<BarisTingkat>{{"2.5", "5", 0}} << false << "" << persen
                                     << QStringLiteral("Jumlah minimal grosir minimal 2.");
        QTest::newRow("persen 0") << QList<BarisTingkat>{{"3", "0", 0}} << false << "" << persen
                                  << QStringLiteral("Diskon grosir harus 0–100%.");
        QTest::newRow("min ganda") << QList<BarisTingkat>{{"5", "5", 0}, {"5", "8", 0}} << false << ""
                                   << persen
                                   << QStringLiteral(
                                          "Jumlah minimal 5 terisi lebih dari satu kali untuk tipe "
                                          "pelanggan yang sama.");
        QTest::newRow("diskon 150 rupiah")
            << QList<BarisTingkat>{} << false << "150" << harga_cabang::nominal << QString();
        QTest::newRow("diskon 150 persen") << QList<BarisTingkat>{} << false << "150" << persen
                                           << QStringLiteral("Diskon persen maksimal 100.");
        QTest::newRow("diskon tak terbaca") << QList<BarisTingkat>{} << false << "1.2.3" << persen
                                            << QStringLiteral("Isian angka tidak valid.");
    }
    // salah() returns the first message found, or no value. value_or maps no value to the empty
    // string that valid rows expect.
    void salah()
    {
        QFETCH(QList<BarisTingkat>, tingkat);
        QFETCH(bool, penuh);
        QFETCH(QString, diskon);
        QFETCH(QString, tipe);
        QFETCH(QString, pesan);
        IsianHargaCabang f = isianPart(tingkat, penuh);
        f.isian[QStringLiteral("discount_value")] = diskon;
        f.tipeDiskon = tipe;
        QCOMPARE(f.salah().value_or(QString()), pesan);
    }

    // A part's body: whole numbers stay whole, 2.5 pieces round to 3, empty
    // fields and an empty discount go out as null; keys the dialog does not
    // edit come back unchanged; the tiers sorted by customer tier and quantity.
    void badan()
    {
        // The untouched "note" key stays, and the stale sell_price of 1 is replaced. discount_type
        // goes out as null even though the kind is nominal, because the discount value is empty.
        // The shelf is trimmed to "B-2".
        IsianHargaCabang f = isianPart({{"10", "10", 0}, {"3", "5", 0}});
        f.isian[QStringLiteral("sell_price")] = QStringLiteral("150000");
        f.isian[QStringLiteral("min_stock")] = QStringLiteral("2.5");
        f.isian[QStringLiteral("shelf_location")] = QStringLiteral("  B-2 ");
        f.tipeDiskon = harga_cabang::nominal;
        const Json b = f.badan(jHargaCabang(R"({"note":"x","sell_price":1})"));
        QCOMPARE(b.dump(),
                 std::string(R"({"note":"x","sell_price":150000,"discount_type":null,"discount_value":null,)"
                             R"("cost_price":null,"min_stock":3,"shelf_location":"B-2"})"));
        // Tiers are sorted by quantity (3 before 10), with min_qty as an integer and the percent
        // as a double. With full set, each tier carries its customer_tier_id, and
        // "wholesale_full": true is added.
        QCOMPARE(harga_cabang::badanPart(Json::object(), f.tingkatTerurut(), false).dump(),
                 std::string(R"({"wholesale_tiers":[{"min_qty":3,"discount_percent":5.0},)"
                             R"({"min_qty":10,"discount_percent":10.0}]})"));
        QCOMPARE(
            harga_cabang::badanPart(Json::object(), {{1, 2.5, 2}}, true).dump(),
            std::string(R"({"wholesale_tiers":[{"min_qty":1,"discount_percent":2.5,"customer_tier_id":2}],)"
                        R"("wholesale_full":true})"));

        // "Kosongkan semua": every edited key null, no tiers.
        f.kosongkan();
        const Json k = harga_cabang::badanPart(f.badan(Json::object()), f.tingkatTerurut(), false);
        for (const char* kunci :
             {"sell_price", "cost_price", "min_stock", "shelf_location", "discount_value"})
            QVERIFY2(k.at(kunci).is_null(), kunci);
        QCOMPARE(k.at("wholesale_tiers").dump(), std::string("[]"));

        // A service: the commission kind only with a value.
        IsianHargaCabang s;
        s.untukPart = false;
        s.isian[QStringLiteral("commission_value")] = QStringLiteral("2,5");
        s.tipeKomisi = harga_cabang::persen;
        const Json sj = s.badan(Json::object());
        QCOMPARE(sj.at("commission_type").dump(), std::string("\"persen\""));
        QCOMPARE(sj.at("commission_value").dump(), std::string("2.5"));
        QVERIFY(sj.at("price_car").is_null());
        QVERIFY(!sj.contains("sell_price"));
    }

    // The dialog's line names the branch once, whatever its name carries.
    void sebutan_data()
    {
        // "Cabang " is added unless the trimmed name already begins with the whole word, in any
        // letter case. That is why "cabang depok" is kept as typed, while "Cabangan Baru" still
        // gets the prefix.
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("teks");
        QTest::newRow("nama saja") << "Depok" << "Cabang Depok";
        QTest::newRow("sudah bercabang") << "Cabang Depok" << "Cabang Depok";
        QTest::newRow("huruf kecil") << "cabang depok" << "cabang depok";
        QTest::newRow("kata lain") << "Cabangan Baru" << "Cabang Cabangan Baru";
        QTest::newRow("spasi") << "  Bogor " << "Cabang Bogor";
    }
    void sebutan()
    {
        QFETCH(QString, nama);
        QFETCH(QString, teks);
        QCOMPARE(sebutanCabang(nama), teks);
    }
};

// The tests create no application object.
QTEST_APPLESS_MAIN(TstHargaCabang)
#include "tst_harga_cabang.moc"
