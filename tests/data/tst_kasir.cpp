/*
 * Tests the cashier data layer: readers that turn JSON into catalog items, work orders, customers,
 * package details, held notes, shop settings, deposits, bank accounts, EDC machines and sale
 * results, plus the default fee percent and the parsing of typed fee text. Most tests parse a JSON
 * literal, pass it to a type's dariJson and compare fields. They cover how fractional numbers are
 * rounded or truncated, defaults for missing or null keys, clamping of out-of-range numbers, and
 * GalatBaca being thrown for values of the wrong kind. ringkasanDraft swaps the clock through
 * jam::aturSumber and must restore it at its end, because that clock source is shared state.
 */
#include "data/kasir.h"
#include "data/baca_json.h"
#include "utils/jam.h"

#include <QTest>

#include <functional>
#include <limits>

namespace {
// Shortens parsing of the raw JSON literals used throughout these tests.
Json jKasir(const char* teks) { return Json::parse(teks); }
} // namespace

class TstKasir : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itemKatalogLengkap()
    {
        // Fractional inputs are expected to be handled differently per field. Id 12.9 is truncated
        // to 12 and stock 8.7 to 8, while price 54999.5 rounds to 55000. The numeric code 12345
        // becomes text. Available stock is stock minus reserved, 8 − 2 = 6. The default discount
        // value stays a double, 5000.5.
        const ItemKatalog k = ItemKatalog::dariJson(jKasir(R"({
            "id": 12.9, "type": "part", "code": 12345, "name": "Oli Mesin 1L", "group": "Oli",
            "price": 54999.5, "stock": 8.7, "reserved": 2, "consignment": true,
            "list_price": 60000, "default_discount": {"type": "nominal", "value": 5000.5},
            "wholesale_tiers": [{"min_qty": 6, "discount_percent": 10}]
        })"));
        QCOMPARE(k.id, qint64(12));
        QVERIFY(!k.jasa);
        QCOMPARE(k.kode, QStringLiteral("12345"));
        QCOMPARE(k.nama, QStringLiteral("Oli Mesin 1L"));
        QCOMPARE(k.harga, qint64(55000));
        QCOMPARE(k.stok, std::optional<qint64>(8));
        QCOMPARE(k.tersedia(), std::optional<qint64>(6));
        QVERIFY(k.konsinyasi);
        QVERIFY(!k.paket);
        QCOMPARE(k.hargaDaftar, std::optional<qint64>(60000));
        QVERIFY(k.adaInfoTingkat);
        QCOMPARE(k.tipeDd, std::optional<QString>(QStringLiteral("nominal")));
        QCOMPARE(k.nilaiDd, 5000.5);
        QCOMPARE(k.tingkat.size(), 1);
    }

    void itemKatalogBawaan()
    {
        // "consignment": 1 is a number, not a bool, so it reads as false. A null stock leaves both
        // the stock and the available amount empty. Missing text fields default to empty and the
        // price to 0.
        const ItemKatalog k = ItemKatalog::dariJson(jKasir(R"({"id": 3, "type": "jasa", "consignment": 1, "stock": null})"));
        QVERIFY(k.jasa);
        QVERIFY(k.kode.isEmpty() && k.nama.isEmpty() && k.grup.isEmpty());
        QCOMPARE(k.harga, qint64(0));
        QVERIFY(!k.stok && !k.tersedia());
        QVERIFY(!k.konsinyasi);
        QVERIFY(!k.hargaDaftar && !k.adaInfoTingkat && !k.tipeDd);
        QVERIFY(k.tingkat.isEmpty());

        // "default_discount": null with a numeric list price still carries tier data.
        const ItemKatalog n = ItemKatalog::dariJson(jKasir(R"({"id": 4, "list_price": 1000, "default_discount": null})"));
        QVERIFY(n.adaInfoTingkat);
        QVERIFY(!n.tipeDd);
        // A key without a list price does not.
        QVERIFY(!ItemKatalog::dariJson(jKasir(R"({"id": 4, "default_discount": {"type":"persen","value":5}})")).adaInfoTingkat);
    }

    // The available amount is clamped to the range 0 to 2^30. Here 3 − 5 gives 0, and stock 2^40
    // gives 2^30.
    void tersediaTakPernahNegatif()
    {
        ItemKatalog k;
        k.stok = 3;
        k.dipesan = 5;
        QCOMPARE(k.tersedia(), std::optional<qint64>(0));
        k.stok = qint64(1) << 40;
        k.dipesan = 0;
        QCOMPARE(k.tersedia(), std::optional<qint64>(qint64(1) << 30));
        // Near the 64-bit ends the difference must not wrap around.
        constexpr qint64 maks = std::numeric_limits<qint64>::max();
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        // Subtracting 4096 from min + 2048 would underflow a qint64, and the result is expected to
        // be 0 rather than a wrapped positive number.
        k.stok = min + 2048;
        k.dipesan = 4096;
        QCOMPARE(k.tersedia(), std::optional<qint64>(0));
        // maks minus −1 would overflow, and the result is expected to hit the 2^30 cap instead.
        k.stok = maks;
        k.dipesan = -1;
        QCOMPARE(k.tersedia(), std::optional<qint64>(qint64(1) << 30));
        // JSON values outside qint64 range, −1e300 for stock and 2^64 − 1 for reserved, must still
        // give 0 rather than garbage.
        k = ItemKatalog::dariJson(jKasir(R"({"id": 1, "stock": -1e300, "reserved": 18446744073709551615})"));
        QCOMPARE(k.tersedia(), std::optional<qint64>(0));
    }

    // Every record reader refuses a missing id and values of the wrong kind.
    void pembacaGagal_data()
    {
        // pembaca indexes the baca array in the test slot, so its numbering must match the order
        // of that array.
        QTest::addColumn<int>("pembaca");
        QTest::addColumn<QString>("teks");
        // 0 item, 1 work order, 2 customer, 3 package, 4 component, 5 held note,
        // 6 shop, 7 deposit, 8 account, 9 machine, 10 sale outcome
        QTest::newRow("item without id") << 0 << R"({"name":"x"})";
        QTest::newRow("item id as text") << 0 << R"({"id":"5"})";
        QTest::newRow("item price as text") << 0 << R"({"id":5,"price":"1000"})";
        QTest::newRow("item stock as bool") << 0 << R"({"id":5,"stock":true})";
        QTest::newRow("item default discount as list") << 0 << R"({"id":5,"default_discount":[]})";
        QTest::newRow("item default value as text") << 0 << R"({"id":5,"default_discount":{"value":"5"}})";
        QTest::newRow("item not an object") << 0 << R"([1,2])";
        QTest::newRow("item is null") << 0 << "null";
        QTest::newRow("wo without id") << 1 << R"({"code":"WO-1"})";
        QTest::newRow("wo mechanic as text") << 1 << R"({"id":1,"mechanic":"Budi"})";
        QTest::newRow("wo items as object") << 1 << R"({"id":1,"items":{}})";
        QTest::newRow("wo item not an object") << 1 << R"({"id":1,"items":[3]})";
        QTest::newRow("wo item price as text") << 1 << R"({"id":1,"items":[{"price":"x"}]})";
        QTest::newRow("wo item qty as text") << 1 << R"({"id":1,"items":[{"qty":"2"}]})";
        QTest::newRow("customer without id") << 2 << R"({"name":"Andi"})";
        QTest::newRow("customer discount as text") << 2 << R"({"id":1,"discount_percent":"5"})";
        QTest::newRow("package without package") << 3 << R"({"items":[]})";
        QTest::newRow("package as text") << 3 << R"({"package":"x"})";
        QTest::newRow("package items as object") << 3 << R"({"package":{"id":1},"items":{}})";
        QTest::newRow("component without id") << 4 << R"({"type":"jasa"})";
        QTest::newRow("component qty as text") << 4 << R"({"id":1,"qty":"1"})";
        QTest::newRow("held note without id") << 5 << R"({"label":"a"})";
        QTest::newRow("held note total as text") << 5 << R"({"id":1,"total":"9"})";
        // The shop reader needs no id, so its rows test only wrong kinds: methods must be an
        // object, tax a number, and the whole value an object.
        QTest::newRow("shop methods as list") << 6 << R"({"methods":[]})";
        QTest::newRow("shop tax as text") << 6 << R"({"tax_percent":"11"})";
        QTest::newRow("shop not an object") << 6 << R"("toko")";
        QTest::newRow("deposit without id") << 7 << R"({"amount":5})";
        QTest::newRow("account without id") << 8 << R"({"bank":"BCA"})";
        QTest::newRow("machine fee as text") << 9 << R"({"id":1,"mdr_debit":"1"})";
        QTest::newRow("sale id as text") << 10 << R"({"id":"1"})";
        QTest::newRow("sale notes as text") << 10 << R"({"service_notes":"x"})";
    }
    void pembacaGagal()
    {
        QFETCH(int, pembaca);
        QFETCH(QString, teks);
        const Json v = Json::parse(teks.toStdString());
        // The lambdas capture v by reference and are called at once, so v outlives every call.
        const std::function<void()> baca[] = {
            [&] { ItemKatalog::dariJson(v); }, [&] { WoAntrean::dariJson(v); }, [&] { Pelanggan::dariJson(v); },
            [&] { DetailPaket::dariJson(v); }, [&] { KomponenPaket::dariJson(v); },
            [&] { RingkasanDraft::dariJson(v); }, [&] { TokoKasir::dariJson(v); }, [&] { UangMuka::dariJson(v); },
            [&] { AkunBank::dariJson(v); }, [&] { MesinEdc::dariJson(v); }, [&] { HasilBayar::dariJson(v); },
        };
        // Passes only when GalatBaca itself is thrown. No exception, or another type, fails the
        // row.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, baca[pembaca]());
    }

    // Any JSON value in any member either reads or fails with GalatBaca.
    void takPernahCrash()
    {
        // The values cover null, both bools, integers, fractions, doubles far beyond the qint64
        // range, the largest unsigned 64-bit value, strings, and empty and non-empty containers.
        const Json nilai[] = {nullptr, true, false, 0, -1, 1.5, 1e300, -1e300, 18446744073709551615ull,
            "", "teks", Json::array(), Json::object(), Json::parse(R"([{"a":1}])")};
        const char* kunci[] = {"id", "type", "name", "price", "stock", "reserved", "list_price", "default_discount",
            "wholesale_tiers", "items", "mechanic", "customer_phone", "package", "updated_at", "methods",
            "workshop_category", "service_notes", "qty", "discount", "phone", "tier"};
        // Each key gets each value both at the top level and inside a one-element items array,
        // with id 1 set first so the id check passes unless the key is "id" itself. When the key
        // is "items", the later assignment replaces the top-level value.
        for (const char* k : kunci) {
            for (const Json& n : nilai) {
                Json o = Json::object();
                o["id"] = 1;
                o[k] = n;
                o["items"] = Json::array({Json::object({{k, n}})});
                for (const auto& baca : std::initializer_list<std::function<void()>>{
                         [&] { ItemKatalog::dariJson(o); }, [&] { WoAntrean::dariJson(o); },
                         [&] { Pelanggan::dariJson(o); }, [&] { DetailPaket::dariJson(o); },
                         [&] { RingkasanDraft::dariJson(o); }, [&] { TokoKasir::dariJson(o); },
                         [&] { HasilBayar::dariJson(o); }}) {
                    // Only GalatBaca is caught. Any other exception escapes and fails the test,
                    // and a crash aborts the run.
                    try {
                        baca();
                    } catch (const GalatBaca&) {
                    }
                }
            }
        }
    }

    void angkaBesarDitahan()
    {
        // Id 1e300 clamps to max − 1023, which is 2^63 − 1024, the largest double below 2^63.
        // Price −1e300 is expected only to stay negative. Stock 2^64 − 1 clamps to the qint64
        // maximum.
        const ItemKatalog k = ItemKatalog::dariJson(jKasir(R"({"id": 1e300, "price": -1e300, "stock": 18446744073709551615})"));
        QCOMPARE(k.id, std::numeric_limits<qint64>::max() - 1023);
        QVERIFY(k.harga < 0);
        QCOMPARE(*k.stok, std::numeric_limits<qint64>::max());
    }

    void pembulatanDanPemotongan()
    {
        // rounded: halves away from zero; whole: fraction dropped.
        const Pelanggan p = Pelanggan::dariJson(jKasir(R"({"id": -2.7, "discount_percent": 2.5, "tier": null})"));
        QCOMPARE(p.id, qint64(-2));
        QCOMPARE(p.persenDiskon, qint64(3));
        QCOMPARE(p.tipe, QStringLiteral("Umum"));
        QCOMPARE(Pelanggan::dariJson(jKasir(R"({"id": 1, "discount_percent": -2.5})")).persenDiskon, qint64(-3));
    }

    void woAntrean()
    {
        // Stage "ready" makes the order payable. " TMP0042 " is a placeholder and reads as empty.
        // A mechanic object without a name gives an empty mechanic. "motor" means not a car.
        const WoAntrean w = WoAntrean::dariJson(jKasir(R"({
            "id": 41, "code": "WO-2412-0041", "stage": "ready", "plate": "B 1234 KJT",
            "vehicle": "Honda Vario 125", "customer": "Rudi Hartono", "customer_id": 9,
            "customer_tier": "Member", "customer_discount_percent": 5, "customer_phone": " TMP0042 ",
            "odometer": 15234, "mechanic": {"id": 2}, "vehicle_kind": "motor",
            "items": [
                {"catalog_id": 5, "type": "jasa", "name": "Servis CVT", "price": 85000, "qty": 1.5, "discount": 2500.5},
                {"type": "part", "name": "Paket oli", "price": 60000, "package_id": 3}
            ]
        })"));
        QCOMPARE(w.id, qint64(41));
        QVERIFY(w.siapBayar());
        QCOMPARE(w.telepon, QString());
        QCOMPARE(w.mekanik, QString());
        QVERIFY(!w.mobil);
        QCOMPARE(w.baris.size(), 2);
        // catalog_id becomes the item id. Qty 1.5 stays fractional and the discount 2500.5 rounds
        // to 2501. Gross is 85000 × 1.5 = 127500, and the discount equals the fixed 2501.
        const BarisNota& a = w.baris.at(0);
        QCOMPARE(a.item.id, qint64(5));
        QVERIFY(a.item.jasa);
        QCOMPARE(a.qty, 1.5);
        QCOMPARE(a.diskonTetap, std::optional<qint64>(2501));
        QVERIFY(a.terkunci);
        QCOMPARE(a.kotor(), qint64(127500));
        QCOMPARE(a.diskon(), qint64(2501));
        // Without catalog_id the id is 0 and qty defaults to 1. The expected group is "Paket
        // servis" and the fixed discount 0, and no package id is expected even though package_id
        // is 3.
        const BarisNota& b = w.baris.at(1);
        QCOMPARE(b.item.id, qint64(0));
        QCOMPARE(b.item.grup, QStringLiteral("Paket servis"));
        QCOMPARE(b.qty, 1.0);
        QCOMPARE(b.diskonTetap, std::optional<qint64>(0));
        QVERIFY(!b.paketId);

        // Stage "qc" is not payable. A null mechanic and null items are accepted, giving an empty
        // name and no lines. A real phone is only trimmed. A nested name is read from the mechanic
        // object.
        const WoAntrean m = WoAntrean::dariJson(jKasir(R"({"id": 1, "stage": "qc", "mechanic": null,
            "customer_phone": "0812-1111-2222 ", "vehicle_kind": "mobil", "items": null})"));
        QVERIFY(!m.siapBayar());
        QCOMPARE(m.telepon, QStringLiteral("0812-1111-2222"));
        QVERIFY(m.mobil);
        QVERIFY(m.baris.isEmpty());
        QCOMPARE(WoAntrean::dariJson(jKasir(R"({"id":1,"mechanic":{"name":"Budi"}})")).mekanik, QStringLiteral("Budi"));
    }

    void teleponPelanggan_data()
    {
        // After trimming, only uppercase "TMP" followed by digits is hidden. Lowercase, bare "TMP"
        // or letters after the digits are shown as typed.
        QTest::addColumn<QString>("masuk");
        QTest::addColumn<QString>("tampil");
        QTest::newRow("placeholder") << "TMP0042" << "";
        QTest::newRow("placeholder with blanks") << "  TMP0042 " << "";
        QTest::newRow("lower case is a number") << "tmp0042" << "tmp0042";
        QTest::newRow("TMP alone") << "TMP" << "TMP";
        QTest::newRow("TMP with letters") << "TMP12a" << "TMP12a";
        QTest::newRow("real number") << " 081234567890 " << "081234567890";
    }
    void teleponPelanggan()
    {
        QFETCH(QString, masuk);
        QFETCH(QString, tampil);
        // The phone is set as a JSON string so blanks reach the reader untouched.
        Json o = jKasir(R"({"id": 1})");
        o["phone"] = masuk.toStdString();
        QCOMPARE(Pelanggan::dariJson(o).telepon, tampil);
    }

    void detailPaket()
    {
        // Package id and name come from the nested "package" object. The component price 55000.5
        // rounds to 55001, reserved becomes dipesan, and the first component has no stock because
        // none is given.
        const DetailPaket d = DetailPaket::dariJson(jKasir(R"({
            "package": {"id": 3, "name": "Paket Servis Besar", "price": 350000},
            "items": [
                {"type": "jasa", "id": 5, "name": "Servis besar", "qty": 1, "unit": 150000, "discount": 10000, "portion": 0.5},
                {"type": "part", "id": 12, "name": "Oli", "qty": 2, "unit": 55000.5, "stock": 4, "reserved": 1}
            ],
            "normal_total": 400000, "tarif_di_atas_normal": true
        })"));
        QCOMPARE(d.id, qint64(3));
        QCOMPARE(d.nama, QStringLiteral("Paket Servis Besar"));
        QVERIFY(d.diAtasNormal);
        QCOMPARE(d.komponen.size(), 2);
        QVERIFY(d.komponen.at(0).jasa);
        QCOMPARE(d.komponen.at(0).diskon, qint64(10000));
        QCOMPARE(d.komponen.at(1).harga, qint64(55001));
        QCOMPARE(d.komponen.at(1).qty, 2.0);
        QCOMPARE(d.komponen.at(1).stok, std::optional<qint64>(4));
        QCOMPARE(d.komponen.at(1).dipesan, qint64(1));
        QVERIFY(!d.komponen.at(0).stok);
    }

    void ringkasanDraft()
    {
        // The clock is pinned so an unreadable updated_at has a known fallback. A blank label
        // falls back to the customer label, and total 125000.5 rounds to 125001.
        jam::aturSumber([] { return QDateTime::fromMSecsSinceEpoch(1765000000000, Qt::UTC); });
        const RingkasanDraft r = RingkasanDraft::dariJson(jKasir(R"({
            "id": 8, "label": "  ", "customer_label": "Bu Sari", "wo_code": null, "item_count": 3,
            "total": 125000.5, "updated_at": "2026-12-14T03:00:00Z", "employee_name": "Dewi"
        })"));
        QCOMPARE(r.judul(), QStringLiteral("Bu Sari"));
        QCOMPARE(r.total, qint64(125001));
        QCOMPARE(r.diubah, QDateTime::fromString(QStringLiteral("2026-12-14T03:00:00Z"), Qt::ISODate));
        QCOMPARE(r.diubah.timeSpec(), Qt::LocalTime);
        // 03:00Z reads as hour 10 only when the process time zone is UTC+7, as the comment notes,
        // so this check depends on the environment.
        QCOMPARE(r.diubah.time().hour(), 10);  // Asia/Jakarta
        QCOMPARE(r.namaPegawai, std::optional<QString>(QStringLiteral("Dewi")));

        // Without label or customer label, the WO code is used with a "WO " prefix. The unreadable
        // "kemarin" falls back to the pinned clock. A numeric updated_at does not throw, and with
        // no names at all the title is "Nota tanpa nama".
        const RingkasanDraft w = RingkasanDraft::dariJson(jKasir(R"({"id": 9, "wo_code": "WO-7", "updated_at": "kemarin"})"));
        QCOMPARE(w.judul(), QStringLiteral("WO WO-7"));
        QCOMPARE(w.diubah.toMSecsSinceEpoch(), qint64(1765000000000));
        QCOMPARE(RingkasanDraft::dariJson(jKasir(R"({"id": 9, "updated_at": 5})")).judul(), QStringLiteral("Nota tanpa nama"));
        QCOMPARE(RingkasanDraft::dariJson(jKasir(R"({"id": 9, "label": "Motor Pak Budi"})")).judul(),
            QStringLiteral("Motor Pak Budi"));
        // Clears the pinned source so later tests use the real clock.
        jam::aturSumber({});
    }

    void tokoKasir()
    {
        // With branch_name present but empty, the expected name is empty. A null branch_address
        // falls back to address. Only a literal false disables a method, so null and 0 leave card
        // and tempo enabled, and the missing cash key stays enabled.
        const TokoKasir t = TokoKasir::dariJson(jKasir(R"({
            "name": "Bengkel Maju", "branch_name": "", "address": "Jl. Utama", "branch_address": null,
            "phone": "021-555", "npwp": "01.234", "receipt_footer": "Terima kasih", "tax_percent": 11,
            "methods": {"qris": false, "card": null, "tempo": 0}, "cash_account_id": 4,
            "workshop_category": null
        })"));
        QCOMPARE(t.nama, QString());
        QCOMPARE(t.alamat, QStringLiteral("Jl. Utama"));
        QCOMPARE(t.telepon, QStringLiteral("021-555"));
        QCOMPARE(t.persenPpn, 11.0);
        QVERIFY(t.metodeAktif(MetodeBayar::tunai));
        QVERIFY(!t.metodeAktif(MetodeBayar::qris));
        QVERIFY(t.metodeAktif(MetodeBayar::kartu));
        QVERIFY(t.metodeAktif(MetodeBayar::tempo));
        QCOMPARE(t.akunKasId, std::optional<qint64>(4));
        // A null category counts as a car workshop, while a missing one or "motor" does not.
        QVERIFY(t.bengkelMobil);  // a null category is not "motor"

        const TokoKasir kosong = TokoKasir::dariJson(jKasir(R"({"name": "Bengkel Maju"})"));
        QCOMPARE(kosong.nama, QStringLiteral("Bengkel Maju"));
        for (auto m : {MetodeBayar::tunai, MetodeBayar::qris, MetodeBayar::kartu, MetodeBayar::transfer, MetodeBayar::tempo})
            QVERIFY(kosong.metodeAktif(m));
        QVERIFY(!kosong.bengkelMobil);
        QVERIFY(!TokoKasir::dariJson(jKasir(R"({"workshop_category": "motor"})")).bengkelMobil);
        QVERIFY(TokoKasir::dariJson(jKasir(R"({"workshop_category": "mobil"})")).bengkelMobil);
        // A default-constructed shop also has transfer enabled.
        QVERIFY(TokoKasir().metodeAktif(MetodeBayar::transfer));
    }

    void refBayarDanUangMuka()
    {
        // The label joins bank and account number with " · ", or is the bank alone when no number
        // is given. A machine without a label reads as "EDC". The deposit 150000.5 rounds to
        // 150001.
        const AkunBank a = AkunBank::dariJson(jKasir(R"({"id": 2, "bank": "BCA", "account_no": "1234567890",
            "account_name": "PT Maju", "qris_mdr_percent": 0.7, "qris_mdr_min_amount": 100000})"));
        QCOMPARE(a.label(), QStringLiteral("BCA · 1234567890"));
        QCOMPARE(AkunBank::dariJson(jKasir(R"({"id": 3, "bank": "Kas"})")).label(), QStringLiteral("Kas"));
        const MesinEdc m = MesinEdc::dariJson(jKasir(R"({"id": 1, "mdr_debit": 1, "mdr_credit_other": 2.5})"));
        QCOMPARE(m.label, QStringLiteral("EDC"));
        QCOMPARE(m.mdrKreditLain, 2.5);
        const UangMuka u = UangMuka::dariJson(jKasir(R"({"id": 5, "amount": 150000.5, "code": "DP-1", "display_name": "Andi"})"));
        QCOMPARE(u.jumlah, qint64(150001));
    }

    void hasilBayar()
    {
        // Unlike the other readers, total 125000.7 and change 4999.9 are truncated, to 125000 and
        // 4999. The code defaults to "NOTA", and a numeric service note becomes text.
        const HasilBayar h = HasilBayar::dariJson(jKasir(R"({"id": 77.9, "total": 125000.7, "change": 4999.9,
            "service_notes": ["Ganti oli 2000 km lagi", 5]})"));
        QCOMPARE(h.id, qint64(77));
        QCOMPARE(h.kode, QStringLiteral("NOTA"));
        QCOMPARE(h.total, qint64(125000));
        QCOMPARE(h.kembalian, qint64(4999));
        QCOMPARE(h.catatanServis, (QStringList{QStringLiteral("Ganti oli 2000 km lagi"), QStringLiteral("5")}));
        // This reader accepts a record without an id.
        QCOMPARE(HasilBayar::dariJson(jKasir(R"({"code": "INV-001"})")).kode, QStringLiteral("INV-001"));
    }

    void persenBawaanBayar()
    {
        // C++20 designated initializers must follow declaration order, so bank and bankLain come
        // before edc, and edc before kredit.
        AkunBank bank;
        bank.persenMdrQris = 0.7;
        bank.minMdrQris = 100000;
        MesinEdc edc;
        edc.mdrDebit = 1;
        edc.mdrKredit = 2;
        edc.mdrDebitLain = 1.5;
        edc.mdrKreditLain = 3;
        using kasir::persenBawaanBayar;
        // QRIS uses the bank's percent only from the minimum amount up: 99999 gives 0 and 100000
        // gives 0.7. Without a bank, or for transfer, the result is 0.
        QCOMPARE(persenBawaanBayar(99999, MetodeBayar::qris, {.bank = bank}), 0.0);
        QCOMPARE(persenBawaanBayar(100000, MetodeBayar::qris, {.bank = bank}), 0.7);
        QCOMPARE(persenBawaanBayar(100000, MetodeBayar::qris), 0.0);
        QCOMPARE(persenBawaanBayar(100000, MetodeBayar::transfer, {.bank = bank}), 0.0);
        // For cards, bankLain and kredit choose one of four machine rates: 1, 1.5, 2 or 3. Without
        // a machine the result is 0, and cash is 0 even with both set.
        QCOMPARE(persenBawaanBayar(1, MetodeBayar::kartu, {.edc = edc}), 1.0);
        QCOMPARE(persenBawaanBayar(1, MetodeBayar::kartu, {.bankLain = true, .edc = edc}), 1.5);
        QCOMPARE(persenBawaanBayar(1, MetodeBayar::kartu, {.edc = edc, .kredit = true}), 2.0);
        QCOMPARE(persenBawaanBayar(1, MetodeBayar::kartu, {.bankLain = true, .edc = edc, .kredit = true}), 3.0);
        QCOMPARE(persenBawaanBayar(1, MetodeBayar::kartu), 0.0);
        QCOMPARE(persenBawaanBayar(1, MetodeBayar::tunai, {.bank = bank, .edc = edc}), 0.0);
    }

    void teksPersen_data()
    {
        // Uses a comma decimal, at most two decimals, and no trailing zeros, so 0.005 becomes
        // "0,01". Zero and negative values give an empty field.
        QTest::addColumn<double>("persen");
        QTest::addColumn<QString>("teks");
        QTest::newRow("1.5") << 1.5 << "1,5";
        QTest::newRow("2") << 2.0 << "2";
        QTest::newRow("0.75") << 0.75 << "0,75";
        QTest::newRow("10") << 10.0 << "10";
        QTest::newRow("0.005 rounds") << 0.005 << "0,01";
        QTest::newRow("0") << 0.0 << "";
        QTest::newRow("-1") << -1.0 << "";
    }
    void teksPersen()
    {
        QFETCH(double, persen);
        QFETCH(QString, teks);
        QCOMPARE(kasir::teksPersenIsian(persen), teks);
    }

    void potonganIsian_data()
    {
        // Blanks are trimmed and a comma decimal is parsed. Blank text means 0 and is not flagged.
        // The rows accept 0 to 10; 10,01, −0,5 and text that is not a number are flagged, yet the
        // parsed value, or 0, is still returned as applied.
        QTest::addColumn<QString>("teks");
        QTest::addColumn<bool>("salah");
        QTest::addColumn<double>("berlaku");
        QTest::newRow("10") << "10" << false << 10.0;
        QTest::newRow("0") << "0" << false << 0.0;
        QTest::newRow("blank") << "  " << false << 0.0;
        QTest::newRow("1,5 with blanks") << " 1,5 " << false << 1.5;
        QTest::newRow("10,01") << "10,01" << true << 10.01;
        QTest::newRow("-0,5") << "-0,5" << true << -0.5;
        QTest::newRow("no number") << "satu" << true << 0.0;
    }
    void potonganIsian()
    {
        QFETCH(QString, teks);
        QFETCH(bool, salah);
        QFETCH(double, berlaku);
        BarisBayar b;
        b.metode = MetodeBayar::kartu;
        b.teksPotongan = teks;
        QCOMPARE(b.potonganSalah(), salah);
        QCOMPARE(b.potonganBerlaku(), berlaku);
    }

    void potonganTanpaIsian()
    {
        // With no typed text, the applied cut is the machine's credit rate, 2.2, because kredit is
        // set, and nothing is flagged.
        BarisBayar b;
        b.metode = MetodeBayar::kartu;
        b.jumlah = 500000;
        MesinEdc edc;
        edc.mdrKredit = 2.2;
        b.edc = edc;
        b.kredit = true;
        QVERIFY(!b.potonganSalah());
        QCOMPARE(b.potonganBerlaku(), 2.2);
    }

    void teksEnum()
    {
        // The global function is named with :: because the slot teksEnum hides it inside this
        // class. The expected text is "Type.member", while kodeMetode gives codes such as "card"
        // and "cash".
        QCOMPARE(::teksEnum(CakupanDiskon::jasa), QStringLiteral("CakupanDiskon.jasa"));
        QCOMPARE(::teksEnum(CakupanDiskon::tarifBeda), QStringLiteral("CakupanDiskon.tarifBeda"));
        QCOMPARE(::teksEnum(MetodeBayar::transfer), QStringLiteral("MetodeBayar.transfer"));
        QCOMPARE(::teksEnum(ModeDiskon::rupiah), QStringLiteral("ModeDiskon.rupiah"));
        QCOMPARE(kasir::kodeMetode(MetodeBayar::kartu), QStringLiteral("card"));
        QCOMPARE(kasir::kodeMetode(MetodeBayar::tunai), QStringLiteral("cash"));
    }
};

// The generated .moc file must be included after the class because Q_OBJECT is used on a class
// defined in this .cpp file.
QTEST_GUILESS_MAIN(TstKasir)
#include "tst_kasir.moc"
