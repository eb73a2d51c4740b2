/*
 * Tests the cashier API helpers against fixed inputs: builders of query paths, readers that turn
 * server JSON into catalog, payment, voucher and draft values (throwing GalatBaca on malformed
 * shapes), request-id generation, and the builder of the payment request body with its per-line
 * serializers. Data-driven slots pair a `_data` table with a slot that fetches and compares each
 * row. Expected JSON is compared as compact text, so both key order and number formatting are
 * pinned. One test swaps the random source through acak::aturSumber and must restore it before
 * generating further ids.
 */
#include "services/kasir_api.h"
#include "utils/acak.h"
#include "data/baca_json.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Compact dump with no indentation, so expected strings must match key order and spacing exactly.
QString teksKasirApiSusun(const Json& j) { return QString::fromStdString(j.dump()); }
Json j(const char* s) { return Json::parse(s); }

// The generated name "Item <id>" shows up verbatim in the manual-line output checked in barisNota.
ItemKatalog item(qint64 id, bool jasa, qint64 harga)
{
    ItemKatalog k;
    k.id = id;
    k.jasa = jasa;
    k.harga = harga;
    k.nama = QStringLiteral("Item %1").arg(id);
    return k;
}

// Id 2 is the value expected as bank_account_id in the payment bodies.
AkunBank bca()
{
    AkunBank a;
    a.id = 2;
    a.bank = QStringLiteral("BCA");
    return a;
}

// Id 4 is the value expected as edc_machine_id in card payments.
MesinEdc edcBri()
{
    MesinEdc m;
    m.id = 4;
    return m;
}

// A note of one service line and one part line, total 150,000.
kasir_api::MasukanBayar masukan(MetodeBayar metode)
{
    // Line amounts are 100000 × 1 + 25000 × 2 = 150000, matching total. The 24-character hex
    // request id reappears as client_request_id in badanLengkap.
    kasir_api::MasukanBayar m;
    m.baris = {BarisNota(item(5, true, 100000), 1), BarisNota(item(12, false, 25000), 2)};
    m.total = 150000;
    m.metode = metode;
    m.idPermintaan = QStringLiteral("00112233445566778899aabb");
    return m;
}

} // namespace

class TstKasirApiSusun : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jalur_data()
    {
        using namespace kasir_api;
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harap");
        // With no filters the path still carries kind=motor, limit=50 and with_tiers=1, in that
        // order.
        QTest::newRow("catalog defaults") << jalurKatalog({}) << "/catalog?kind=motor&limit=50&with_tiers=1";
        // A query of only spaces is trimmed to nothing and the q parameter is dropped entirely.
        QTest::newRow("catalog blanks only") << jalurKatalog({.q = QStringLiteral("   ")})
                                             << "/catalog?kind=motor&limit=50&with_tiers=1";
        // Query is trimmed, the inner space becomes '+', and a literal '+' is percent-encoded as
        // %2B so it is not read back as a space.
        QTest::newRow("catalog two words and plus")
            << jalurKatalog({.q = QStringLiteral(" oli mesin+ ")}) << "/catalog?q=oli+mesin%2B&kind=motor&limit=50&with_tiers=1";
        // Parameters follow a fixed order regardless of which are set: q, sort, type, category_id,
        // kind, limit, with_tiers, customer_id.
        QTest::newRow("catalog popular services car")
            << jalurKatalog({.populer = true, .jenis = QStringLiteral("jasa"), .mobil = true})
            << "/catalog?sort=popular&type=jasa&kind=mobil&limit=50&with_tiers=1";
        QTest::newRow("catalog everything")
            << jalurKatalog({.q = QStringLiteral("kampas"), .populer = true, .jenis = QStringLiteral("part"),
                   .kategoriId = 7, .mobil = false, .pelangganId = 9})
            << "/catalog?q=kampas&sort=popular&type=part&category_id=7&kind=motor&limit=50&with_tiers=1&customer_id=9";
        // Non-ASCII text is percent-encoded from its UTF-8 bytes, and '&' becomes %26 so it cannot
        // split the query.
        QTest::newRow("catalog utf8") << jalurKatalog({.q = QString::fromUtf8("béarings & co")})
                                      << "/catalog?q=b%C3%A9arings+%26+co&kind=motor&limit=50&with_tiers=1";
        // The scanned code is trimmed; without a customer no customer_id is added.
        QTest::newRow("scan") << jalurPindai(QStringLiteral(" 8991234 "), false, std::nullopt)
                              << "/catalog/scan?code=8991234&kind=motor&with_tiers=1";
        QTest::newRow("scan car customer") << jalurPindai(QStringLiteral("A+B 1"), true, 9)
                                           << "/catalog/scan?code=A%2BB+1&kind=mobil&with_tiers=1&customer_id=9";
        // A blank search is dropped for packages too, leaving only kind.
        QTest::newRow("packages") << jalurPaket(false, QStringLiteral("  ")) << "/catalog/packages?kind=motor";
        QTest::newRow("packages search") << jalurPaket(true, QStringLiteral(" servis besar "))
                                         << "/catalog/packages?q=servis+besar&kind=mobil";
        QTest::newRow("package detail") << jalurDetailPaket(3, true) << "/catalog/packages/3?kind=mobil";
        // Item ids are joined with plain commas, not encoded.
        QTest::newRow("wholesale") << jalurInfoHarga({12, 31, 40}, std::nullopt)
                                   << "/catalog/wholesale?ids=12,31,40&with_tiers=1";
        QTest::newRow("wholesale customer") << jalurInfoHarga({12}, 9) << "/catalog/wholesale?ids=12&with_tiers=1&customer_id=9";
        // Unlike the catalog, the customer search keeps an empty q= parameter for a blank query.
        QTest::newRow("customers empty") << jalurCariPelanggan(QStringLiteral("  ")) << "/customers?q=";
        QTest::newRow("customers") << jalurCariPelanggan(QStringLiteral(" Budi S+ ")) << "/customers?q=Budi+S%2B";
        QTest::newRow("deposits none") << jalurUangMuka(std::nullopt, std::nullopt) << "/deposits/available";
        // Although the customer id is passed first, wo_id is written before customer_id.
        QTest::newRow("deposits both, work order first") << jalurUangMuka(9, 41) << "/deposits/available?wo_id=41&customer_id=9";
        QTest::newRow("deposits customer") << jalurUangMuka(9, std::nullopt) << "/deposits/available?customer_id=9";
        // The code is trimmed and upper-cased, and subtotal is the sum of the service and part
        // amounts: 100000 + 50000 = 150000.
        QTest::newRow("voucher") << jalurVoucher(QStringLiteral(" hemat10 "), 100000, 50000)
                                 << "/vouchers/validate?code=HEMAT10&subtotal=150000&subtotal_jasa=100000&subtotal_part=50000&split=1";
        QTest::newRow("voucher with blank") << jalurVoucher(QStringLiteral("akhir tahun"), 0, 0)
                                            << "/vouchers/validate?code=AKHIR+TAHUN&subtotal=0&subtotal_jasa=0&subtotal_part=0&split=1";
    }
    void jalur()
    {
        QFETCH(QString, jalur);
        QFETCH(QString, harap);
        // Paths are compared as whole strings, so any change in parameter order fails these rows.
        QCOMPARE(jalur, harap);
    }

    void bacaKategori()
    {
        // The third row has a fractional id and no name.
        const auto k = kasir_api::bacaKategori(j(R"([
            {"id": 4, "name": "Oli", "type": "part"}, {"id": 5, "name": "Servis", "type": "jasa"},
            {"id": 6.5, "type": "part"}])"));
        // Five entries from three rows: indices 0–2 are checked below as Semua, a jasa entry and a
        // paket entry, followed by ids 4 and 6; the row with id 5 is not among indices 3 and 4.
        QCOMPARE(k.size(), 5);
        QCOMPARE(k.at(0).nama, QStringLiteral("Semua"));
        QVERIFY(!k.at(0).jenis && !k.at(0).id);
        QCOMPARE(k.at(1).jenis, std::optional<QString>(QStringLiteral("jasa")));
        QCOMPARE(k.at(2).jenis, std::optional<QString>(QStringLiteral("paket")));
        QCOMPARE(k.at(3).id, std::optional<qint64>(4));
        QCOMPARE(k.at(3).nama, QStringLiteral("Oli"));
        // The id 6.5 is read as 6.
        QCOMPARE(k.at(4).id, std::optional<qint64>(6));
        QCOMPARE(k.at(4).nama, QString());
        // A row with no id throws rather than being skipped, and a top-level object instead of an
        // array throws too.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, kasir_api::bacaKategori(j(R"([{"type": "part"}])")));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, kasir_api::bacaKategori(j(R"({})")));
    }

    void bacaPaket()
    {
        // Only the first row survives: the row without a price and the row priced 0 are left out.
        const auto p = kasir_api::bacaPaket(j(R"([
            {"id": 1, "code": "PKT-1", "name": "Paket Ganti Oli", "price": 95000.5, "item_count": 3},
            {"id": 2, "name": "Tanpa harga"}, {"id": 3, "price": 0}])"));
        QCOMPARE(p.size(), 1);
        // 95000.5 is rounded to 95001, not truncated.
        QCOMPARE(p.at(0).harga, qint64(95001));
        QCOMPARE(p.at(0).jumlahItem, qint64(3));
        // Packages are marked both as a package and as a service, grouped under "Paket servis".
        QVERIFY(p.at(0).paket && p.at(0).jasa);
        QCOMPARE(p.at(0).grup, QStringLiteral("Paket servis"));
        QCOMPARE(p.at(0).kode, QStringLiteral("PKT-1"));
    }

    void bacaInfoHarga()
    {
        // Only keys that read as integers with object values are kept: "abc" and the non-object
        // value under "13" are dropped.
        const auto m = kasir_api::bacaInfoHarga(j(R"({"12": {"price": 50000}, "abc": {"price": 1}, "13": 5})"));
        QCOMPARE(m.size(), size_t(1));
        QCOMPARE(teksKasirApiSusun(m.at(12)), QStringLiteral(R"({"price":50000})"));
        // An array yields an empty map instead of throwing.
        QVERIFY(kasir_api::bacaInfoHarga(j("[]")).empty());
    }

    void bacaRefDanUangMuka()
    {
        // The non-object bank entry 5 is skipped, and a null edc list reads as empty.
        const auto r = kasir_api::bacaRefBayar(j(R"({"banks": [{"id": 1, "bank": "BCA"}, 5], "edc": null})"));
        QCOMPARE(r.bank.size(), 1);
        QVERIFY(r.edc.isEmpty());
        // A top-level array throws, unlike bacaInfoHarga which tolerates it.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, kasir_api::bacaRefBayar(j("[]")));
        const auto u = kasir_api::bacaUangMuka(j(R"({"rows": [{"id": 3, "amount": 150000}]})"));
        QCOMPARE(u.size(), 1);
        QCOMPARE(u.at(0).jumlah, qint64(150000));
        // A missing rows key gives an empty list rather than an error.
        QVERIFY(kasir_api::bacaUangMuka(j("{}")).isEmpty());
        // A missing label is allowed and reads as an empty string, but a missing id throws.
        const auto a = kasir_api::bacaAlasanDiskon(j(R"([{"id": 1, "label": "Pelanggan tetap"}, {"id": 2}])"));
        QCOMPARE(a.size(), 2);
        QCOMPARE(a.at(1).label, QString());
        QVERIFY_THROWS_EXCEPTION(GalatBaca, kasir_api::bacaAlasanDiskon(j(R"([{"label": "x"}])")));
    }

    void bacaVoucher()
    {
        // The typed code has spaces and lower case, but the code returned by the server is what is
        // stored.
        const DiskonNota d = kasir_api::bacaVoucher(j(R"({"code": "SERVIS10", "scope": "split", "value": 10.5,
            "mode": "persen", "part_mode": "rupiah", "part_value": 20000, "min_purchase": 100000,
            "part_min_purchase": 50000})"), QStringLiteral(" servis10 "));
        QCOMPARE(d.mode, ModeDiskon::persen);
        // The percent value 10.5 is rounded to 11.
        QCOMPARE(d.nilai, qint64(11));
        // Scope "split" maps to tarifBeda, which carries separate part mode, value and minimum
        // purchase.
        QCOMPARE(d.cakupan, CakupanDiskon::tarifBeda);
        QCOMPARE(d.kodeVoucher, std::optional<QString>(QStringLiteral("SERVIS10")));
        QCOMPARE(d.modePart, ModeDiskon::rupiah);
        QCOMPARE(d.nilaiPart, qint64(20000));
        QCOMPARE(d.minBelanja, qint64(100000));
        QCOMPARE(d.minBelanjaPart, qint64(50000));
        QVERIFY(!d.alasanId);

        // With only a value, defaults are rupiah mode, scope semua and percent part mode, and the
        // typed code is kept as given since the response has no code.
        const DiskonNota b = kasir_api::bacaVoucher(j(R"({"value": 25000})"), QStringLiteral("hemat"));
        QCOMPARE(b.mode, ModeDiskon::rupiah);
        QCOMPARE(b.cakupan, CakupanDiskon::semua);
        QCOMPARE(b.modePart, ModeDiskon::persen);
        QCOMPARE(b.kodeVoucher, std::optional<QString>(QStringLiteral("hemat")));
        // Scopes "jasa" and "part" map to the matching CakupanDiskon values.
        QCOMPARE(kasir_api::bacaVoucher(j(R"({"scope": "jasa"})"), QString()).cakupan, CakupanDiskon::jasa);
        QCOMPARE(kasir_api::bacaVoucher(j(R"({"scope": "part"})"), QString()).cakupan, CakupanDiskon::part);
    }

    void idPermintaan()
    {
        // Ids must be exactly 24 lowercase hex characters, i.e. 12 random bytes.
        const QRegularExpression hex(QStringLiteral("^[0-9a-f]{24}$"));
        const QString a = kasir_api::idPermintaanBaru();
        const QString b = kasir_api::idPermintaanBaru();
        QVERIFY(hex.match(a).hasMatch());
        QVERIFY(hex.match(b).hasMatch());
        QVERIFY(a != b);

        // Replaces the random source with one that returns n bytes of 0x0a, making the id
        // deterministic: twelve "0a" pairs.
        acak::aturSumber([](int n) { return QByteArray(n, '\x0a'); });
        QCOMPARE(kasir_api::idPermintaanBaru(), QStringLiteral("0a0a0a0a0a0a0a0a0a0a0a0a"));
        // Restores the default source; without this the later ids in this test would not differ.
        acak::aturSumber({});

        // Same note: the same id across attempts; a change: a new one.
        kasir_api::IdPermintaanNota id;
        // The holder starts empty and only gets an id on the first ambil.
        QVERIFY(!id.nilai());
        const QString pertama = id.ambil();
        // Repeated ambil calls return the same id, so retries of one note reuse it.
        QCOMPARE(id.ambil(), pertama);
        QCOMPARE(id.nilai(), std::optional<QString>(pertama));
        // After lepas the next ambil creates a fresh id.
        id.lepas();
        QVERIFY(!id.nilai());
        const QString kedua = id.ambil();
        QVERIFY(kedua != pertama);
        QVERIFY(hex.match(kedua).hasMatch());
    }

    void badanPerMetode_data()
    {
        QTest::addColumn<int>("metode");
        QTest::addColumn<QString>("payment");
        auto m = [](MetodeBayar x) { return static_cast<int>(x); };
        // Cash sends only the tendered amount (diterima).
        QTest::newRow("cash") << m(MetodeBayar::tunai) << R"({"method":"cash","tendered":200000})";
        QTest::newRow("qris with account and fee") << m(MetodeBayar::qris)
                                                  << R"({"method":"qris","bank_account_id":2,"mdr_percent":0.7})";
        // Only card uses edc_machine_id, last four digits and approval code; kredit maps to
        // "credit" and bankLain to "other".
        QTest::newRow("card") << m(MetodeBayar::kartu)
                              << R"({"method":"card","edc_machine_id":4,"card_last4":"1234","approval_code":"AP01","card_type":"credit","card_scope":"other","mdr_percent":0.7})";
        // Transfer sends the bank account but no mdr_percent even though persenPotongan is set.
        QTest::newRow("transfer") << m(MetodeBayar::transfer) << R"({"method":"transfer","bank_account_id":2})";
        QTest::newRow("credit terms") << m(MetodeBayar::tempo) << R"({"method":"tempo","tempo_days":14})";
    }
    void badanPerMetode()
    {
        QFETCH(int, metode);
        QFETCH(QString, payment);
        // Every method-specific field is filled for every row, so each row checks that only its
        // own fields are emitted.
        auto m = masukan(static_cast<MetodeBayar>(metode));
        m.diterima = 200000;
        m.bank = bca();
        m.edc = edcBri();
        m.digitKartu = QStringLiteral("1234");
        m.kodeApproval = QStringLiteral("AP01");
        m.kredit = true;
        m.bankLain = true;
        m.persenPotongan = 0.7;
        m.hariTempo = 14;
        const Json b = kasir_api::susunBadanBayar(m);
        QCOMPARE(teksKasirApiSusun(b["payment"]), payment);
        // A single payment goes under "payment" and never also as the "payments" array.
        QVERIFY(!b.contains("payments"));
    }

    void badanLengkap()
    {
        auto m = masukan(MetodeBayar::tunai);
        m.diterima = 150000;
        m.idDraf = 8;
        m.mobil = true;
        Pelanggan p;
        p.id = 9;
        m.pelanggan = p;
        DiskonNota d;
        d.mode = ModeDiskon::persen;
        d.nilai = 10;
        d.cakupan = CakupanDiskon::semua;
        d.alasanId = 3;
        m.diskon = d;
        m.idDp = {3, 4};
        m.jumlahDp = 50000;
        const Json b = kasir_api::susunBadanBayar(m);
        // Pins the full key order; mobil becomes vehicle_kind "mobil", scope semua becomes "all",
        // and expected_total is the note total.
        QCOMPARE(teksKasirApiSusun(b), QStringLiteral(
            R"({"client_request_id":"00112233445566778899aabb","draft_id":8,)"
            R"("lines":[{"type":"jasa","id":5,"qty":1},{"type":"part","id":12,"qty":2}],)"
            R"("vehicle_kind":"mobil","customer_id":9,)"
            R"("discount":{"mode":"persen","value":10,"scope":"all","reason_id":3},)"
            R"("expected_total":150000,"deposit":{"ids":[3,4],"amount":50000},)"
            R"("payment":{"method":"cash","tendered":150000}})"));
    }

    void badanWorkOrder()
    {
        auto m = masukan(MetodeBayar::transfer);
        m.woId = 41;
        // Clearing the request id removes client_request_id from the body.
        m.idPermintaan.reset();
        Pelanggan p;
        p.id = 9;
        m.pelanggan = p;
        DiskonNota v;
        v.kodeVoucher = QStringLiteral("HEMAT10");
        v.nilai = 10;
        m.diskon = v;
        m.idDp = {3};
        m.jumlahDp = 20000;
        const Json b = kasir_api::susunBadanBayar(m);
        // With a work order, lines, draft, vehicle kind and customer_id are all omitted even
        // though a customer is set; a voucher goes as voucher_code instead of a discount object,
        // and transfer without a bank sends only the method.
        QCOMPARE(teksKasirApiSusun(b), QStringLiteral(
            R"({"wo_id":41,"voucher_code":"HEMAT10","expected_total":150000,)"
            R"("deposit":{"ids":[3],"amount":20000},"payment":{"method":"transfer"}})"));
    }

    void diskonNotaDiBadan()
    {
        auto m = masukan(MetodeBayar::tunai);
        DiskonNota d;
        d.mode = ModeDiskon::rupiah;
        d.nilai = 5000;
        d.cakupan = CakupanDiskon::jasa;
        m.diskon = d;
        // Without a reason the discount carries no reason_id key.
        QCOMPARE(teksKasirApiSusun(kasir_api::susunBadanBayar(m)["discount"]), QStringLiteral(R"({"mode":"rupiah","value":5000,"scope":"jasa"})"));
        d.cakupan = CakupanDiskon::part;
        m.diskon = d;
        QCOMPARE(teksKasirApiSusun(kasir_api::susunBadanBayar(m)["discount"]["scope"]), QStringLiteral(R"("part")"));
        d.nilai = 0;
        m.diskon = d;
        // A discount with value 0 is left out of the body altogether.
        QVERIFY(!kasir_api::susunBadanBayar(m).contains("discount"));
    }

    void deposit_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("jumlahDp");
        QTest::addColumn<bool>("campuran");
        QTest::addColumn<QString>("deposit");
        QTest::addColumn<QString>("bayar");
        // A deposit that equals the total pays everything, with the method "deposit" and its ids.
        QTest::newRow("covers the total") << qint64(150000) << qint64(150000) << false
                                          << R"({"ids":[3,4],"amount":150000})"
                                          << R"("payment":{"method":"deposit","deposit_ids":[3,4]})";
        // When the deposit exceeds the total, mixed payment rows are ignored and the full deposit
        // amount is still reported.
        QTest::newRow("covers, mixed rows dropped") << qint64(150000) << qint64(160000) << true
                                                    << R"({"ids":[3,4],"amount":160000})"
                                                    << R"("payment":{"method":"deposit","deposit_ids":[3,4]})";
        // 200000 − 150000 leaves 50000, paid in cash with tendered taken from diterima.
        QTest::newRow("part of the total with cash") << qint64(200000) << qint64(150000) << false
                                                     << R"({"ids":[3,4],"amount":150000})"
                                                     << R"("payment":{"method":"cash","tendered":50000})";
        // With a partial deposit and mixed rows, the remainder goes as a "payments" array holding
        // each row's own amount.
        QTest::newRow("part of the total, mixed") << qint64(200000) << qint64(150000) << true
                                                  << R"({"ids":[3,4],"amount":150000})"
                                                  << R"("payments":[{"method":"cash","amount":20000,"tendered":20000},{"method":"qris","amount":30000,"bank_account_id":2}])";
        // Zero total and zero deposit send no deposit key at all.
        QTest::newRow("total 0 without deposit") << qint64(0) << qint64(0) << false << ""
                                                 << R"("payment":{"method":"cash","tendered":50000})";
    }
    void deposit()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, jumlahDp);
        QFETCH(bool, campuran);
        QFETCH(QString, deposit);
        QFETCH(QString, bayar);
        auto m = masukan(MetodeBayar::tunai);
        m.total = total;
        // The cash tendered amount in every row is 50000.
        m.diterima = 50000;
        // Ids 3 and 4 are set in every row; only jumlahDp and campuran vary.
        m.idDp = {3, 4};
        m.jumlahDp = jumlahDp;
        if (campuran) {
            BarisBayar tunai;
            tunai.jumlah = 20000;
            BarisBayar qris;
            qris.metode = MetodeBayar::qris;
            qris.jumlah = 30000;
            qris.bank = bca();
            m.campuran = QList<BarisBayar>{tunai, qris};
        }
        const Json b = kasir_api::susunBadanBayar(m);
        if (deposit.isEmpty())
            QVERIFY(!b.contains("deposit"));
        else
            QCOMPARE(teksKasirApiSusun(b["deposit"]), deposit);
        const QString t = teksKasirApiSusun(b);
        // The payment part must be the last key in the body.
        QVERIFY2(t.endsWith(bayar + QLatin1Char('}')), qPrintable(t));
        // Exactly one of "payment" and "payments" appears.
        QCOMPARE(b.contains("payment") + b.contains("payments"), 1);
    }

    void depositTanpaIdTidakDikirim()
    {
        auto m = masukan(MetodeBayar::tunai);
        m.jumlahDp = 50000;
        // A deposit amount without any deposit ids is not sent.
        QVERIFY(!kasir_api::susunBadanBayar(m).contains("deposit"));
    }

    void barisCampuran_data()
    {
        QTest::addColumn<int>("metode");
        QTest::addColumn<bool>("lengkap");
        QTest::addColumn<QString>("harap");
        auto m = [](MetodeBayar x) { return static_cast<int>(x); };
        // Cash without a tendered value sends tendered equal to the row amount.
        QTest::newRow("cash without tendered") << m(MetodeBayar::tunai) << false << R"({"method":"cash","amount":75000,"tendered":75000})";
        QTest::newRow("cash tendered") << m(MetodeBayar::tunai) << true << R"({"method":"cash","amount":75000,"tendered":100000})";
        // Qris without a bank or fee text sends only method and amount.
        QTest::newRow("qris without account or fee") << m(MetodeBayar::qris) << false << R"({"method":"qris","amount":75000})";
        // The fee text "0,5" uses a decimal comma and is sent as 0.5.
        QTest::newRow("qris typed fee") << m(MetodeBayar::qris) << true << R"({"method":"qris","amount":75000,"bank_account_id":2,"mdr_percent":0.5})";
        // A bare card row still sends empty last-four and approval strings, with defaults "debit"
        // and "own"; the EDC id and fee are omitted.
        QTest::newRow("card bare") << m(MetodeBayar::kartu) << false
                                   << R"({"method":"card","amount":75000,"card_last4":"","approval_code":"","card_type":"debit","card_scope":"own"})";
        QTest::newRow("card full") << m(MetodeBayar::kartu) << true
                                   << R"({"method":"card","amount":75000,"edc_machine_id":4,"card_last4":"9876","approval_code":"X1","card_type":"credit","card_scope":"other","mdr_percent":0.5})";
        // Transfer sends no mdr_percent even when fee text is set.
        QTest::newRow("transfer") << m(MetodeBayar::transfer) << true << R"({"method":"transfer","amount":75000,"bank_account_id":2})";
        // Tempo without days defaults to 30.
        QTest::newRow("tempo default days") << m(MetodeBayar::tempo) << false << R"({"method":"tempo","amount":75000,"tempo_days":30})";
    }
    void barisCampuran()
    {
        QFETCH(int, metode);
        QFETCH(bool, lengkap);
        QFETCH(QString, harap);
        BarisBayar b;
        b.metode = static_cast<MetodeBayar>(metode);
        b.jumlah = 75000;
        if (lengkap) {
            b.diterima = 100000;
            b.bank = bca();
            b.edc = edcBri();
            b.digitKartu = QStringLiteral("9876");
            b.kodeApproval = QStringLiteral("X1");
            b.kredit = true;
            b.bankLain = true;
            b.teksPotongan = QStringLiteral("0,5");
        }
        QCOMPARE(teksKasirApiSusun(kasir_api::jsonBarisBayar(b)), harap);
    }

    void potonganTakTerbacaDikirimNol()
    {
        BarisBayar b;
        b.metode = MetodeBayar::kartu;
        b.teksPotongan = QStringLiteral("abc");
        // Unparseable fee text is sent as 0.0 rather than omitted.
        QCOMPARE(teksKasirApiSusun(kasir_api::jsonBarisBayar(b)["mdr_percent"]), QStringLiteral("0.0"));
    }

    void barisNota()
    {
        // Quantities: 2.0 as 2, 1.5 as 1.5.
        BarisNota servis(item(5, true, 100000), 1.5);
        // The fractional quantity is kept as a real number.
        QCOMPARE(teksKasirApiSusun(kasir_api::jsonBaris(servis)), QStringLiteral(R"({"type":"jasa","id":5,"qty":1.5})"));

        // A percent discount goes as a real; a nominal one as the line's discount, at most its gross.
        BarisNota p(item(12, false, 15000), 1);
        p.tipeDiskon = QStringLiteral("persen");
        p.nilaiDiskon = 10;
        QCOMPARE(teksKasirApiSusun(kasir_api::jsonBaris(p)),
            QStringLiteral(R"({"type":"part","id":12,"qty":1,"discount_type":"persen","discount_value":10.0})"));
        p.tipeDiskon = QStringLiteral("nominal");
        p.nilaiDiskon = 20000;
        // A nominal discount of 20000 on a gross of 15000 × 1 is capped at 15000.
        QCOMPARE(teksKasirApiSusun(kasir_api::jsonBaris(p)["discount_value"]), QStringLiteral("15000"));

        // Eligible lines carry "dd".
        ItemKatalog oli = item(12, false, 54000);
        // The sale price 54000 sits below the list price 60000, and the item has a tier entry {2,
        // 10} with tier info flagged as present.
        oli.hargaDaftar = 60000;
        oli.adaInfoTingkat = true;
        oli.tingkat = {{2, 10}};
        QCOMPARE(teksKasirApiSusun(kasir_api::jsonBaris(BarisNota(oli, 2))),
            QStringLiteral(R"({"type":"part","id":12,"dd":1,"qty":2,"discount_type":"persen","discount_value":10.0})"));

        // Manual lines: name and price, cost or commission; no id.
        BarisNota m(item(0, false, 15000), 2, {.manual = true, .modal = 9000});
        // Manual lines omit id and send name and price; modal goes as "cost".
        QCOMPARE(teksKasirApiSusun(kasir_api::jsonBaris(m)),
            QStringLiteral(R"({"type":"part","manual":true,"name":"Item 0","price":15000,"cost":9000,"qty":2})"));
        BarisNota k(item(0, true, 50000), 1, {.komisi = 10, .komisiTipe = QStringLiteral("persen"), .manual = true});
        // Commission and its type are sent for manual service lines.
        QCOMPARE(teksKasirApiSusun(kasir_api::jsonBaris(k)),
            QStringLiteral(R"({"type":"jasa","manual":true,"name":"Item 0","price":50000,"commission":10,"commission_type":"persen","qty":1})"));

        // Package and work-order lines: only their fixed discount, which is not sent.
        BarisNota pk(item(31, false, 40000), 1, {.diskonTetap = 4000, .paketId = 3, .terkunci = true});
        // The fixed discount 4000 is not sent; only package_id is added.
        QCOMPARE(teksKasirApiSusun(kasir_api::jsonBaris(pk)), QStringLiteral(R"({"type":"part","id":31,"qty":1,"package_id":3})"));
    }

    void bacaDraft()
    {
        // The cart object is returned as-is, and other keys such as label are allowed.
        QCOMPARE(teksKasirApiSusun(kasir_api::bacaDraft(j(R"({"label": "x", "cart": {"items": []}})")).cart), QStringLiteral(R"({"items":[]})"));
        // A null cart reads as an empty object.
        QCOMPARE(teksKasirApiSusun(kasir_api::bacaDraft(j(R"({"cart": null})")).cart), QStringLiteral("{}"));
        // A non-string label, an array cart or a top-level array each throw.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, kasir_api::bacaDraft(j(R"({"label": 5})")));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, kasir_api::bacaDraft(j(R"({"cart": []})")));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, kasir_api::bacaDraft(j("[]")));
        // The id is written only when given; label is always null, followed by total and cart.
        QCOMPARE(teksKasirApiSusun(kasir_api::susunBadanDraft(j("{}"), 8, 125000)),
            QStringLiteral(R"({"id":8,"label":null,"total":125000,"cart":{}})"));
        QCOMPARE(teksKasirApiSusun(kasir_api::susunBadanDraft(j("{}"), std::nullopt, 0)),
            QStringLiteral(R"({"label":null,"total":0,"cart":{}})"));
    }
};

// Runs the tests with a non-GUI application object.
QTEST_GUILESS_MAIN(TstKasirApiSusun)
#include "tst_kasir_api_susun.moc"
