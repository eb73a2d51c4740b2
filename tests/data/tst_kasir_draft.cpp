/*
 * Checks the held-cart JSON both ways. susunCartDraft turns note lines, a note discount, a vehicle
 * flag and a customer into a cart object, and DraftKasir reads such a cart back through its
 * accessors. sidikBarisDraft reduces a cart's item objects to one text, which the later rows
 * compare between carts. The sample note from notaContoh feeds the writer checks, and whole carts
 * are compared as dumped text, so key order and the difference between 10 and 10.0 both matter.
 */
#include "data/kasir.h"
#include "data/kasir_draft.h"
#include "data/baca_json.h"

#include <QTest>

#include <optional>

namespace {

// Comparing dumped text makes a check fail on a change of JSON type, such as an integer written as
// a float, not only of value.
QString teks(const Json& j) { return QString::fromStdString(j.dump()); }

// An item with only id, name and price set; stock, kind and tiers stay at their defaults.
ItemKatalog partKasirDraft(qint64 id, QString nama, qint64 harga)
{
    ItemKatalog k;
    k.id = id;
    k.nama = std::move(nama);
    k.harga = harga;
    return k;
}

// Customer 9 with a 5% tier discount, which the cart writes as customerTierDiscount 5.
Pelanggan budi()
{
    Pelanggan p;
    p.id = 9;
    p.nama = QStringLiteral("Budi Santoso");
    p.persenDiskon = 5;
    return p;
}

// A 10% discount on services with reason 3, which the cart stores under manualDisc.
DiskonNota diskonManual()
{
    DiskonNota d;
    d.mode = ModeDiskon::persen;
    d.nilai = 10;
    d.cakupan = CakupanDiskon::jasa;
    d.alasanId = 3;
    d.alasanLabel = QStringLiteral("Pelanggan tetap");
    return d;
}

// Oli (wholesale from 4), a service at 1.5 FRT, a manual part, and a package line.
QList<BarisNota> notaContoh()
{
    // Priced 54000 against a list price of 60000 with a 10% tier from quantity 4; at quantity 4
    // the cart writes price 60000 with an automatic 10% discount (wsAuto), and stock 3 under
    // dipesan 5 is written as 0.
    ItemKatalog oli = partKasirDraft(12, QStringLiteral("Oli Mesin 1L"), 54000);
    oli.stok = 3;
    oli.dipesan = 5;
    oli.hargaDaftar = 60000;
    oli.adaInfoTingkat = true;
    oli.tingkat = {{4, 10}};
    ItemKatalog servis = partKasirDraft(5, QStringLiteral("Servis CVT"), 85000);
    servis.jasa = true;
    // Id 0 on a manual line is written as "m-" plus the line's position, here "m-2", and its modal
    // becomes mCost.
    ItemKatalog busi = partKasirDraft(0, QStringLiteral("Busi bekas pakai"), 15000);
    busi.grup = QStringLiteral("Manual");
    ItemKatalog filter = partKasirDraft(31, QStringLiteral("Filter udara"), 40000);
    filter.stok = 7;

    QList<BarisNota> baris;
    baris.append(BarisNota(oli, 4));
    baris.append(BarisNota(servis, 1.5));
    baris.last().tipeDiskon = QStringLiteral("nominal");
    // A nominal line discount keeps its fraction, 2500.5, in the cart.
    baris.last().nilaiDiskon = 2500.5;
    baris.append(BarisNota(busi, 2, {.manual = true, .modal = 9000}));
    // The fixed discount 4000 is written as a nominal discount and the package id and name are
    // kept, while terkunci and komisiTipe do not appear in the expected item.
    baris.append(BarisNota(filter, 1,
        {.diskonTetap = 4000, .komisiTipe = QStringLiteral("nominal"), .paketId = 3,
            .paketNama = QStringLiteral("Paket Servis Besar"), .terkunci = true}));
    return baris;
}

// A held cart's items: a part, a service at 1.5, a manual line.
const char* const barisDasar = R"([{"type": "part", "id": 4, "qty": 1, "manual": false},
                                   {"type": "jasa", "id": 101, "qty": 1.5, "manual": false},
                                   {"type": "part", "id": "m-2", "name": "Busi  bekas", "price": 15000, "qty": 2,
                                    "manual": true}])";

// Parses a JSON array text and fingerprints its elements as a list.
QString sidik(const QString& items)
{
    const Json j = Json::parse(items.toStdString());
    return kasir::sidikBarisDraft(QList<Json>(j.begin(), j.end()));
}

} // namespace

class TstKasirDraft : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected cart is parsed and dumped the same way, so the writer must produce the same
    // keys in the same order; passing true writes vehicleKind "mobil".
    void susunCart()
    {
        const Json cart = kasir::susunCartDraft(notaContoh(), diskonManual(), true, budi());
        const Json harap = Json::parse(R"({
            "items": [
                {"type": "part", "id": 12, "name": "Oli Mesin 1L", "price": 60000, "qty": 4, "manual": false,
                 "stock": 0, "wsAuto": true, "discType": "persen", "discValue": 10.0},
                {"type": "jasa", "id": 5, "name": "Servis CVT", "price": 85000, "qty": 1.5, "manual": false,
                 "discType": "nominal", "discValue": 2500.5},
                {"type": "part", "id": "m-2", "name": "Busi bekas pakai", "price": 15000, "qty": 2, "manual": true,
                 "mCost": 9000},
                {"type": "part", "id": 31, "name": "Filter udara", "price": 40000, "qty": 1, "manual": false,
                 "stock": 7, "packageId": 3, "packageName": "Paket Servis Besar", "discType": "nominal",
                 "discValue": 4000}
            ],
            "vehicleKind": "mobil",
            "customerId": 9, "customerLabel": "Budi Santoso", "customerTierDiscount": 5,
            "manualDisc": {"mode": "persen", "value": 10, "scope": "jasa", "reasonId": 3,
                           "reasonLabel": "Pelanggan tetap"}
        })");
        QCOMPARE(QString::fromStdString(cart.dump()), QString::fromStdString(harap.dump()));
    }

    void komisiManualDanDibuang()
    {
        // This manual service at position 0 is written with id "m-0" and its commission fields,
        // and with no mCost.
        ItemKatalog jasa = partKasirDraft(0, QStringLiteral("Las knalpot"), 50000);
        jasa.jasa = true;
        ItemKatalog oli = partKasirDraft(12, QStringLiteral("Oli"), 54000);
        oli.hargaDaftar = 60000;
        oli.adaInfoTingkat = true;
        oli.tipeDd = QStringLiteral("persen");
        oli.nilaiDd = 5;
        QList<BarisNota> baris{BarisNota(jasa, 1, {.komisi = 10, .komisiTipe = QStringLiteral("persen"), .manual = true}),
            BarisNota(oli, 1)};
        // Clearing the line discount and marking the automatic one as removed makes the writer
        // emit wsRemoved in place of wsAuto and discType.
        baris[1].tipeDiskon.reset();
        baris[1].nilaiDiskon = 0;
        baris[1].otomatisDibuang = true;
        baris[1].sinkronDd();
        const Json cart = kasir::susunCartDraft(baris, std::nullopt, false, std::nullopt);
        const Json& a = cart["items"][0];
        QCOMPARE(teks(a["id"]), teks(Json("m-0")));
        QCOMPARE(teks(a["mComm"]), teks(Json(10)));
        QCOMPARE(teks(a["mCommType"]), teks(Json("persen")));
        QVERIFY(!a.contains("mCost"));
        const Json& b = cart["items"][1];
        QCOMPARE(teks(b["wsRemoved"]), teks(Json(true)));
        QVERIFY(!b.contains("wsAuto"));
        QVERIFY(!b.contains("discType"));
        // false gives vehicleKind "motor", and without a customer or a discount their keys are
        // left out.
        QCOMPARE(teks(cart["vehicleKind"]), teks(Json("motor")));
        QVERIFY(!cart.contains("customerId"));
        QVERIFY(!cart.contains("manualDisc"));
    }

    // A discount with a voucher code or a zero value is not stored at all. A rupiah discount with
    // no reason is written with mode "nominal", scope "all" and null reason fields.
    void voucherTidakDisimpan()
    {
        DiskonNota v = diskonManual();
        v.kodeVoucher = QStringLiteral("HEMAT10");
        QVERIFY(!kasir::susunCartDraft(notaContoh(), v, false, budi()).contains("manualDisc"));
        DiskonNota nol = diskonManual();
        nol.nilai = 0;
        QVERIFY(!kasir::susunCartDraft(notaContoh(), nol, false, budi()).contains("manualDisc"));
        DiskonNota tanpaAlasan;
        tanpaAlasan.mode = ModeDiskon::rupiah;
        tanpaAlasan.nilai = 10;
        const Json m = kasir::susunCartDraft({}, tanpaAlasan, false, std::nullopt)["manualDisc"];
        QCOMPARE(QString::fromStdString(m.dump()),
            QStringLiteral(R"({"mode":"nominal","value":10,"scope":"all","reasonId":null,"reasonLabel":null})"));
    }

    // What the cart writer stores, the held note gives back.
    void pulangPergi()
    {
        // Holding the sample cart and reading it back gives the same customer, vehicle flag, four
        // items with the manual id intact, and a discount equal to the one written.
        DraftKasir d;
        d.cart = kasir::susunCartDraft(notaContoh(), diskonManual(), true, budi());
        QCOMPARE(d.pelangganLabel(), std::optional<QString>(QStringLiteral("Budi Santoso")));
        QCOMPARE(d.pelangganId(), std::optional<qint64>(9));
        QVERIFY(d.mobil());
        QVERIFY(!d.dariWo());
        QCOMPARE(d.items().size(), 4);
        QCOMPARE(teks(d.items().at(2)["id"]), teks(Json("m-2")));
        const auto diskon = d.diskon();
        QVERIFY(diskon);
        DiskonNota harap = diskonManual();
        QCOMPARE(*diskon, harap);

        // Rupiah and all-scope discounts come back too.
        DiskonNota r;
        r.mode = ModeDiskon::rupiah;
        r.nilai = 25000;
        // A rupiah discount of the default scope, written from no lines, also reads back equal.
        d.cart = kasir::susunCartDraft({}, r, false, std::nullopt);
        QCOMPARE(*d.diskon(), r);
    }

    // Reader rules: a customerId string of digits is accepted, 12.8 truncates to 12, and a
    // non-numeric string or null gives none. A woInfo object marks the cart as from a WO while
    // null does not; a missing items key reads as empty, but items that are not an array or hold a
    // non-object throw GalatBaca.
    void bacaCart()
    {
        const auto cart = [](const char* teks) {
            DraftKasir d;
            d.cart = Json::parse(teks);
            return d;
        };
        QCOMPARE(cart(R"({"customerId": "12"})").pelangganId(), std::optional<qint64>(12));
        QCOMPARE(cart(R"({"customerId": 12.8})").pelangganId(), std::optional<qint64>(12));
        QCOMPARE(cart(R"({"customerId": "dua"})").pelangganId(), std::optional<qint64>());
        QCOMPARE(cart(R"({"customerId": null})").pelangganId(), std::optional<qint64>());
        QVERIFY(cart(R"({"woInfo": {"id": 4}})").dariWo());
        QVERIFY(!cart(R"({"woInfo": null})").dariWo());
        QVERIFY(!cart(R"({"vehicleKind": "motor"})").mobil());
        QVERIFY(cart("{}").items().isEmpty());
        QVERIFY(!cart("{}").pelangganLabel());
        // A voucher code makes the stored manual discount be ignored.
        QVERIFY(!cart(R"({"manualDisc": {"mode":"persen","value":10}, "voucherCode": "X"})").diskon());
        QVERIFY(cart(R"({"manualDisc": {"mode":"persen","value":10}, "voucherCode": null})").diskon());
        // 0.4 gives no discount, nor does a manualDisc that is not an object.
        QVERIFY(!cart(R"({"manualDisc": {"mode":"persen","value":0.4}})").diskon());
        QVERIFY(!cart(R"({"manualDisc": "10%"})").diskon());
        // A missing mode reads as rupiah and modePart as persen; the value 5000.5 rounds up to
        // 5001 while reasonId 2.9 truncates to 2.
        const auto d = cart(R"({"manualDisc": {"value": 5000.5, "scope": "part", "reasonId": 2.9}})").diskon();
        QCOMPARE(d->mode, ModeDiskon::rupiah);
        QCOMPARE(d->nilai, qint64(5001));
        QCOMPARE(d->cakupan, CakupanDiskon::part);
        QCOMPARE(d->alasanId, std::optional<qint64>(2));
        QCOMPARE(d->modePart, ModeDiskon::persen);
        QVERIFY(!d->kodeVoucher);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, cart(R"({"items": [1]})").items());
        QVERIFY_THROWS_EXCEPTION(GalatBaca, cart(R"({"items": {}})").items());
    }

    // The lines of a held cart as one text: the same lines in another
    // order, a manual line typed in other letters, are the same; another
    // quantity, item, price or package is not.
    void sidikBaris_data()
    {
        QTest::addColumn<QString>("lain");
        QTest::addColumn<bool>("sama");
        QTest::newRow("the same") << QString::fromUtf8(barisDasar) << true;
        // The manual line's id m-0 against m-2, its name's case, double and trailing spaces, and a
        // part line with no qty or manual key all match the base lines, so a missing qty counts as
        // 1.
        QTest::newRow("another order, the name in other letters")
            << R"([{"type": "part", "id": "m-0", "name": "busi bekas ", "price": 15000, "qty": 2, "manual": true},
                  {"type": "jasa", "id": 101, "qty": 1.5}, {"type": "part", "id": 4}])"
            << true;
        QTest::newRow("another quantity")
            << R"([{"type": "part", "id": 4, "qty": 2}, {"type": "jasa", "id": 101, "qty": 1.5},
                  {"type": "part", "id": "m-2", "name": "Busi bekas", "price": 15000, "qty": 2, "manual": true}])"
            << false;
        // The same id with another type differs, so the kind is part of each line's text.
        QTest::newRow("a service of the part's id")
            << R"([{"type": "jasa", "id": 4, "qty": 1}, {"type": "jasa", "id": 101, "qty": 1.5},
                  {"type": "part", "id": "m-2", "name": "Busi bekas", "price": 15000, "qty": 2, "manual": true}])"
            << false;
        QTest::newRow("a manual line at another price")
            << R"([{"type": "part", "id": 4, "qty": 1}, {"type": "jasa", "id": 101, "qty": 1.5},
                  {"type": "part", "id": "m-2", "name": "Busi bekas", "price": 16000, "qty": 2, "manual": true}])"
            << false;
        // A packageId on an otherwise equal line makes it differ.
        QTest::newRow("in a package")
            << R"([{"type": "part", "id": 4, "qty": 1, "packageId": 3}, {"type": "jasa", "id": 101, "qty": 1.5},
                  {"type": "part", "id": "m-2", "name": "Busi bekas", "price": 15000, "qty": 2, "manual": true}])"
            << false;
        QTest::newRow("a line less")
            << R"([{"type": "part", "id": 4, "qty": 1}, {"type": "jasa", "id": 101, "qty": 1.5}])" << false;
    }
    void sidikBaris()
    {
        QFETCH(QString, lain);
        QFETCH(bool, sama);
        QCOMPARE(sidik(lain) == sidik(QString::fromUtf8(barisDasar)), sama);
    }

    // The cart the cashier writes gives its lines' text in any order.
    void sidikBarisCart()
    {
        // Reversing the written items leaves the fingerprint unchanged, and this cart's
        // fingerprint is not empty.
        const Json cart = kasir::susunCartDraft(notaContoh(), std::nullopt, false, std::nullopt);
        QList<Json> tulis(cart["items"].begin(), cart["items"].end());
        QList<Json> balik(tulis.crbegin(), tulis.crend());
        QCOMPARE(kasir::sidikBarisDraft(balik), kasir::sidikBarisDraft(tulis));
        QVERIFY(!kasir::sidikBarisDraft(tulis).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstKasirDraft)
#include "tst_kasir_draft.moc"
