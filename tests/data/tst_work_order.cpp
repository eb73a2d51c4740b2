/*
 * Tests reading work orders and related replies from JSON, and building the request bodies for a
 * new work order and for an estimate. init pins jam's clock to one fixed local time and cleanup
 * clears it, so defaults compared with jam::sekarang() are that fixed moment. The reading tests
 * cover defaults for missing fields, trimming, number truncation, stage labels and hold reasons,
 * warranty details, and the inputs where dariJson throws GalatBaca. The building tests fill a
 * FormWo, mostly from formLengkap, check wo_baru::galatForm for missing fields, and compare the
 * bodies from wo_baru::susunPermintaan and estimasi_api::susunBadanEstimasi with the expected
 * JSON, key order included.
 */
#include "data/baca_json.h"
#include "data/wo_baru.h"
#include "data/work_order.h"
#include "services/estimasi_api.h"
#include "utils/jam.h"

#include "uji_json.h"

#include <QTest>

namespace {
Json jWorkOrder(const char* teks)
{
    return Json::parse(teks);
}

// The body members, in order.
QStringList kunci(const Json& o)
{
    // The expected key lists are not alphabetical, so these checks rely on the Json type keeping
    // members in insertion order.
    QStringList out;
    for (const auto& [k, v] : o.items())
        out << QString::fromStdString(k);
    return out;
}

// A form with every required field filled. Text is padded and in mixed case to exercise trimming
// and upper-casing, and km has a thousands dot (58.240 is sent as 58240). Services are chosen by
// id text, and parts are given as (id, qty) pairs.
FormWo formLengkap()
{
    FormWo f;
    f.plat = QStringLiteral(" b 1234 xy ");
    f.kendaraan = QStringLiteral("  Toyota   Avanza 1.3 G ");
    f.tahun = QStringLiteral("2019");
    f.km = QStringLiteral("58.240");
    f.nama = QStringLiteral(" Budi ");
    f.hp = QStringLiteral(" 0812 ");
    f.keluhan = QStringLiteral(" Rem BUNYI kalau direm ");
    f.mobil = true;
    f.jasaDipilih = {QStringLiteral("103"), QStringLiteral("101")};
    f.partDipilih = {{9, 3}, {4, 1}};
    return f;
}
} // namespace

class TstWorkOrder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Pins the clock, so every time defaulted from jam::sekarang() is the same known value;
        // cleanup then resets it with an empty source.
        jam::aturSumber([] { return QDateTime(QDate(2024, 12, 14), QTime(9, 0), Qt::LocalTime); });
    }
    void cleanup() { jam::aturSumber({}); }

    // With only an id present, the text fields are empty and the stage is queue, labelled
    // "Menunggu". The check-in time defaults to now, there are no items, notes or symptoms, and
    // the total is 0.
    void woHanyaId()
    {
        const WoRuvo w = WoRuvo::dariJson(jWorkOrder(R"({"id": 1})"));
        QCOMPARE(w.id, qint64(1));
        QCOMPARE(w.kode, QString());
        QCOMPARE(w.tahapWo().label(), QStringLiteral("Menunggu"));
        QVERIFY(w.tahapWo() == TahapWoRuvo::queue);
        QVERIFY(w.plat.isEmpty() && w.kendaraan.isEmpty() && w.pelanggan.isEmpty() &&
                w.hpPelanggan.isEmpty());
        QVERIFY(w.keluhan.isEmpty() && w.warna.isEmpty());
        QCOMPARE(w.masuk, jam::sekarang());
        QVERIFY(w.item.isEmpty() && w.catatan.isEmpty() && w.gejala.isEmpty());
        QVERIFY(!w.garansi);
        QVERIFY(!w.alasanTunggu);
        QCOMPARE(w.total(), qint64(0));
    }

    // Expected results: id 7.9 truncates to 7 and odometer 12000.7 to 12000, and the phone and
    // complaint are trimmed. An empty warranty object still sets garansi, with its details empty.
    // A numeric symptom becomes text, and an empty discount_type reads as no type. An item with no
    // qty gets 1, and one with no type is a part. pekerjaan holds the one service, part holds the
    // other two, and progres counts done services. A note with no fields gets "-" as author and
    // now as its time.
    void woLengkap()
    {
        const WoRuvo w = WoRuvo::dariJson(jWorkOrder(R"({
            "id": 7.9, "code": "WO-1", "stage": "ready", "plate": "B 1", "vehicle": "Beat", "customer": "Ani",
            "customer_phone": "  0812 ", "odometer": 12000.7, "mechanic": {"id": 3, "name": "Joko"},
            "checked_in_at": "2024-12-14T01:30:00Z", "complaint": "  bunyi  ", "warranty": {},
            "vehicle_color": "Merah", "vehicle_kind": "motor", "symptoms": ["Rem", 5],
            "items": [
                {"id": 1, "type": "jasa", "name": "Servis", "qty": 1.5, "price": 10000, "discount": 1000, "done": true,
                 "catalog_id": 101, "discount_type": ""},
                {"id": 2, "type": "part", "name": "Oli", "qty": 3, "price": 3333, "package_id": 9,
                 "discount_type": "persen", "discount_value": 2.5},
                {"id": 3, "name": "Baut"}
            ],
            "notes": [{"text": "ok", "at": "2024-12-14 08:15:00+07:00", "manual": true}, {}]
        })"));
        QCOMPARE(w.id, qint64(7));
        QVERIFY(w.tahapWo() == TahapWoRuvo::ready);
        QCOMPARE(w.hpPelanggan, QStringLiteral("0812"));
        QCOMPARE(w.odometer, std::optional<qint64>(12000));
        QCOMPARE(w.mekanikNama, std::optional<QString>(QStringLiteral("Joko")));
        // 01:30 UTC is 08:30 in Jakarta.
        QCOMPARE(w.masuk.toString(QStringLiteral("HH:mm")), QStringLiteral("08:30"));
        QCOMPARE(w.keluhan, QStringLiteral("bunyi"));
        QVERIFY(w.garansi && !w.garansiSelesai && !w.garansiRef && !w.garansiAlasan && !w.garansiBiaya);
        QCOMPARE(w.gejala, (QStringList{QStringLiteral("Rem"), QStringLiteral("5")}));
        QCOMPARE(w.item.size(), 3);
        QVERIFY(!w.item[0].tipeDiskon);
        QCOMPARE(w.item[0].qty, 1.5);
        QCOMPARE(w.item[1].tipeDiskon, std::optional<QString>(QStringLiteral("persen")));
        QCOMPARE(w.item[2].qty, 1.0);
        QVERIFY(!w.item[2].jasa);
        // 15000 - 1000 + 9999 + 0
        QCOMPARE(w.total(), qint64(23999));
        QCOMPARE(w.pekerjaan().size(), 1);
        QCOMPARE(w.part().size(), 2);
        QCOMPARE(w.part()[1].id, qint64(3));
        QCOMPARE(w.progres(), QStringLiteral("1/1"));
        QCOMPARE(w.catatan[0].waktu.toString(QStringLiteral("HH:mm")), QStringLiteral("08:15"));
        QCOMPARE(w.catatan[1].oleh, QStringLiteral("-"));
        QCOMPARE(w.catatan[1].waktu, jam::sekarang());
    }

    // The stage text picks the label, and an unknown stage falls back to the queue label
    // "Menunggu". A hold with no reason gets "Menunggu part"; a hold_reason from the service is
    // used as given.
    void alasanTunggu_data()
    {
        QTest::addColumn<QString>("isi");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("alasan");
        QTest::newRow("hold tanpa alasan") << R"({"id":1,"stage":"hold"})"
                                           << "Tunggu Part"
                                           << "Menunggu part";
        QTest::newRow("work tanpa alasan") << R"({"id":1,"stage":"work"})"
                                           << "Dikerjakan"
                                           << "";
        QTest::newRow("alasan dari layanan") << R"({"id":1,"stage":"queue","hold_reason":"Indent"})"
                                             << "Menunggu"
                                             << "Indent";
        QTest::newRow("tahap asing") << R"({"id":1,"stage":"paused"})"
                                     << "Menunggu"
                                     << "";
        QTest::newRow("lunas") << R"({"id":1,"stage":"done"})"
                               << "Lunas"
                               << "";
        QTest::newRow("batal") << R"({"id":1,"stage":"cancelled"})"
                               << "Batal"
                               << "";
    }
    void alasanTunggu()
    {
        QFETCH(QString, isi);
        QFETCH(QString, label);
        QFETCH(QString, alasan);
        const WoRuvo w = WoRuvo::dariJson(Json::parse(isi.toStdString()));
        QCOMPARE(w.tahapWo().label(), label);
        QCOMPARE(w.alasanTunggu.value_or(QString()), alasan);
    }

    void garansiDanTelepon()
    {
        // This phone text reads back as empty. The warranty object fills the reference, the
        // finished flag and the expense amount.
        const WoRuvo w = WoRuvo::dariJson(jWorkOrder(R"({"id":1,"customer_phone":" TMP0042 ","warranty":
            {"reference":"WO-9","reason":"bunyi","finished":true,"expense_amount":75000}})"));
        QCOMPARE(w.hpPelanggan, QString());
        QVERIFY(w.garansi && w.garansiSelesai);
        QCOMPARE(w.garansiBiaya, std::optional<qint64>(75000));
        QCOMPARE(w.garansiRef, std::optional<QString>(QStringLiteral("WO-9")));
        // A warranty that is no object still marks the claim.
        QVERIFY(WoRuvo::dariJson(jWorkOrder(R"({"id":1,"warranty":true})")).garansi);
    }

    // Each row breaks one type rule: a missing id or an id as text, a mechanic or an item that is
    // not an object, items that are not a list, a numeric code, an odometer as text, or a time
    // that cannot be parsed. Each must throw GalatBaca.
    void bacaanGagal_data()
    {
        QTest::addColumn<QString>("isi");
        QTest::newRow("tanpa id") << R"({"code":"WO"})";
        QTest::newRow("id teks") << R"({"id":"5"})";
        QTest::newRow("mekanik bukan objek") << R"({"id":1,"mechanic":"Joko"})";
        QTest::newRow("item bukan objek") << R"({"id":1,"items":[1]})";
        QTest::newRow("items bukan daftar") << R"({"id":1,"items":{}})";
        QTest::newRow("kode angka") << R"({"id":1,"code":12})";
        QTest::newRow("odometer teks") << R"({"id":1,"odometer":"12"})";
        QTest::newRow("waktu rusak") << R"({"id":1,"checked_in_at":"kemarin"})";
        QTest::newRow("catatan waktu rusak") << R"({"id":1,"notes":[{"at":"14/12/2024"}]})";
    }
    void bacaanGagal()
    {
        QFETCH(QString, isi);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, WoRuvo::dariJson(Json::parse(isi.toStdString())));
    }

    // targetDariJson turns a time with an offset or Z into local dd/MM/yyyy HH:mm, and a date
    // alone into 00:00. Other text is kept but trimmed, including a compact date with no dashes.
    // Blank text and non-strings give nothing.
    void target_data()
    {
        QTest::addColumn<QString>("isi");
        QTest::addColumn<QString>("harap"); // "<none>" for none
        QTest::newRow("dengan zona") << R"("2025-03-04T09:05:00+07:00")"
                                     << "04/03/2025 09:05";
        QTest::newRow("utc") << R"("2025-03-04T02:05:00Z")"
                             << "04/03/2025 09:05";
        QTest::newRow("tanggal saja") << R"("2025-03-04")"
                                      << "04/03/2025 00:00";
        QTest::newRow("teks bebas") << R"("  ± 2 jam ")"
                                    << "± 2 jam";
        QTest::newRow("tanggal rapat") << R"("20250304")"
                                       << "20250304";
        QTest::newRow("kosong") << R"("   ")"
                                << "<none>";
        QTest::newRow("angka") << "12"
                               << "<none>";
    }
    void target()
    {
        QFETCH(QString, isi);
        QFETCH(QString, harap);
        QCOMPARE(
            work_order::targetDariJson(Json::parse(isi.toStdString())).value_or(QStringLiteral("<none>")),
            harap);
    }

    // A page with no total or counts gets total 0 and four stage counts at 0, but rows are
    // required: without them dariJson throws. For a vehicle, kind "mobil" sets mobil and a missing
    // odometer is 0. The owner's phone is kept untrimmed, and a missing owner leaves the name
    // empty.
    void halamanDanKendaraan()
    {
        const HalamanWoRuvo h = HalamanWoRuvo::dariJson(jWorkOrder(R"({"rows":[{"id":1}]})"));
        QCOMPARE(h.total, qint64(0));
        QCOMPARE(h.jumlah.keys(), (QStringList{"hold", "queue", "ready", "work"}));
        QCOMPARE(h.jumlah.value("work"), qint64(0));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanWoRuvo::dariJson(jWorkOrder(R"({"total":3})")));
        const KendaraanDitemukan k = KendaraanDitemukan::dariJson(jWorkOrder(R"({"id":4,"plate":"B 12","kind":"mobil",
            "owner":{"id":9,"name":"Ani","phone":" 0812 "}})"));
        QVERIFY(k.mobil);
        QCOMPARE(k.odometer, qint64(0));
        QCOMPARE(k.hpPemilik, QStringLiteral(" 0812 "));
        QCOMPARE(KendaraanDitemukan::dariJson(jWorkOrder(R"({"id":4})")).namaPemilik, QString());
    }

    // ---- A new work order ----

    void semuaKurang()
    {
        // An empty form lists every missing field in one "Lengkapi:" line. A warranty also needs a
        // reason, and a registered vehicle (kendaraanId set) no longer needs a customer name.
        const QStringList kurang = wo_baru::galatForm(FormWo{});
        QCOMPARE(wo_baru::teksLengkapi(kurang),
                 QStringLiteral("Lengkapi: No. Polisi, Nama, Keluhan, Pekerjaan / sparepart"));
        FormWo f = formLengkap();
        QVERIFY(wo_baru::galatForm(f).isEmpty());
        f.garansi = true;
        QCOMPARE(wo_baru::galatForm(f), QStringList{QStringLiteral("Alasan garansi")});
        f.garansi = false;
        f.nama.clear();
        f.kendaraanId = 5; // a registered vehicle needs no name
        QVERIFY(wo_baru::galatForm(f).isEmpty());
    }

    // The full body for an unregistered vehicle. Services come first in lines, then parts with
    // their quantities. The plate is trimmed and upper-cased. The vehicle text splits into brand
    // (its first word) and model (the rest, with spaces collapsed), and the year is sent as a
    // number. Color, fuel and the items left in the vehicle are joined into internal_note with " ·
    // ".
    void badanKendaraanBaru()
    {
        const PetaGejala gejala{{QStringLiteral("Mesin brebet"), 2}, {QStringLiteral("Rem bunyi"), 1}};
        FormWo f = formLengkap();
        f.warna = QStringLiteral(" Silver ");
        f.bbm = QStringLiteral("1/2");
        f.barangDiKendaraan = {QStringLiteral("STNK"), QStringLiteral("Dongkrak")};
        f.mekanikId = 7;
        const Json harap = jWorkOrder(R"({
            "lines": [{"type":"jasa","id":103,"qty":1},{"type":"jasa","id":101,"qty":1},
                      {"type":"part","id":9,"qty":3},{"type":"part","id":4,"qty":1}],
            "odometer": 58240,
            "symptom_ids": [1],
            "complaint": "Rem BUNYI kalau direm",
            "internal_note": "Warna Silver · BBM 1/2 · Di kendaraan: STNK, Dongkrak",
            "mechanic_id": 7,
            "vehicle": {"plate":"B 1234 XY","kind":"mobil","brand":"Toyota","model":"Avanza 1.3 G","year":2019},
            "customer": {"name":"Budi","phone":"0812"}
        })");
        QCOMPARE(wo_baru::susunPermintaan(f, gejala).json(), harap);
    }

    // A registered vehicle sends vehicle_id instead of the vehicle and customer objects. km "0"
    // sends no odometer. The warranty carries an empty reference and the trimmed reason, and eta
    // is passed on as typed.
    void badanKendaraanTerdaftar()
    {
        FormWo f = formLengkap();
        f.kendaraanId = 12;
        f.pelangganId = 3;
        f.km = QStringLiteral("0");
        f.garansi = true;
        f.garansiAlasan = QStringLiteral(" bunyi lagi ");
        f.eta = QStringLiteral("Besok");
        const Json b = wo_baru::susunPermintaan(f, {}).json();
        QCOMPARE(kunci(b), (QStringList{"lines", "complaint", "eta", "warranty", "vehicle_id"}));
        QCOMPARE(b["warranty"], jWorkOrder(R"({"reference":"","reason":"bunyi lagi"})"));
        QCOMPARE(b["vehicle_id"], Json(12));
    }

    // A single word becomes the brand only; blank text sends neither brand nor model. An empty
    // year is left out, and a customer with no phone sends only a name.
    void merekModel_data()
    {
        QTest::addColumn<QString>("isi");
        QTest::addColumn<QString>("vehicle");
        QTest::newRow("satu kata") << "Honda"
                                   << R"({"plate":"B 1","kind":"motor","brand":"Honda"})";
        QTest::newRow("kosong") << "   "
                                << R"({"plate":"B 1","kind":"motor"})";
    }
    void merekModel()
    {
        QFETCH(QString, isi);
        QFETCH(QString, vehicle);
        FormWo f;
        f.plat = QStringLiteral("B 1");
        f.kendaraan = isi;
        f.nama = QStringLiteral("Ani");
        f.tahun = QStringLiteral("");
        QCOMPARE(wo_baru::susunPermintaan(f, {}).json()["vehicle"], Json::parse(vehicle.toStdString()));
        QCOMPARE(wo_baru::susunPermintaan(f, {}).json()["customer"], jWorkOrder(R"({"name":"Ani"})"));
    }

    // The estimate body keeps only the keys listed, in that order, and adds valid_until and the
    // trimmed note. With no date and a blank note, both are left out and customer ends the body.
    void badanEstimasi()
    {
        FormWo f = formLengkap();
        f.mekanikId = 7;
        f.eta = QStringLiteral("Besok");
        f.warna = QStringLiteral("Merah");
        const PermintaanWoBaru p = wo_baru::susunPermintaan(f, {{QStringLiteral("rem bunyi"), 1}});
        const Json b = estimasi_api::susunBadanEstimasi(p, QStringLiteral("2024-12-21"),
                                                        QStringLiteral("  cek harga  "));
        QCOMPARE(
            kunci(b),
            (QStringList{"lines", "odometer", "complaint", "vehicle", "customer", "valid_until", "note"}));
        QCOMPARE(b["note"], Json("cek harga"));
        QCOMPARE(kunci(estimasi_api::susunBadanEstimasi(p, std::nullopt, QStringLiteral(" "))).last(),
                 QStringLiteral("customer"));
    }

    // An id of 5.0 reads as 5, and a missing code reads as empty; a missing id throws GalatBaca.
    void hasilBuat()
    {
        QCOMPARE(HasilBuat::dariJson(jWorkOrder(R"({"id":5.0})")).kode, QString());
        QCOMPARE(HasilBuat::dariJson(jWorkOrder(R"({"id":5,"code":"WO-5"})")).id, qint64(5));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HasilBuat::dariJson(jWorkOrder(R"({"code":"WO-5"})")));
    }
};

QTEST_GUILESS_MAIN(TstWorkOrder)
#include "tst_work_order.moc"
