// Customer deposits: reading the list's records (and refusing replies of the
// wrong shape), the body of a new deposit, the refund question, and the
// receipt form's rules (the QRIS charge, what is missing, what is sent).
#include "data/baca_json.h"
#include "data/form_dp.h"
#include "data/uang_muka.h"
#include "utils/format.h"

#include "uji_json.h"

#include <QTest>

namespace {

// Wraps Json::parse for the literal replies below.
Json uraiUangMuka(const char* teks)
{
    return Json::parse(teks);
}

// A QRIS account whose 0.7% charge applies from an amount of 100000. In potonganQris, an amount
// below that is charged nothing.
AkunBank akunQris()
{
    AkunBank a;
    a.id = 2;
    a.bank = QStringLiteral("Mandiri");
    a.noRekening = QStringLiteral("1370012345678");
    a.persenMdrQris = 0.7;
    a.minMdrQris = 100000;
    return a;
}

} // namespace

// Lets PermintaanDp be a QTest data column.
Q_DECLARE_METATYPE(PermintaanDp)

class TstUangMuka : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void status_data()
    {
        QTest::addColumn<QString>("baris");
        QTest::addColumn<int>("harap");
        // Only the exact lowercase status words are recognised. A missing, null, upper-case or
        // unknown status reads as dipegang. The enum is compared as int so it fits an int column.
        QTest::newRow("active") << R"({"id":1,"status":"active"})" << int(StatusDp::dipegang);
        QTest::newRow("applied") << R"({"id":1,"status":"applied"})" << int(StatusDp::terpakai);
        QTest::newRow("refunded") << R"({"id":1,"status":"refunded"})" << int(StatusDp::dikembalikan);
        QTest::newRow("tiada") << R"({"id":1})" << int(StatusDp::dipegang);
        QTest::newRow("null") << R"({"id":1,"status":null})" << int(StatusDp::dipegang);
        QTest::newRow("huruf besar") << R"({"id":1,"status":"REFUNDED"})" << int(StatusDp::dipegang);
        QTest::newRow("tak dikenal") << R"({"id":1,"status":"void"})" << int(StatusDp::dipegang);
    }
    void status()
    {
        QFETCH(QString, baris);
        QFETCH(int, harap);
        QCOMPARE(int(DpRuvo::dariJson(Json::parse(baris.toStdString())).status), harap);
    }

    void bacaLengkapDanBawaan()
    {
        // Money rounds to the nearest unit, so 150000.5 gives 150001, while the id is cut down, so
        // 7.9 gives 7. An empty note and a null sale_code both leave their fields unset.
        const DpRuvo d =
            DpRuvo::dariJson(uraiUangMuka(R"({"id": 7.9, "amount": 150000.5, "mdr_fee": 1050, "code": "DP-1",
            "method": "qris", "wo_id": 3, "wo_code": "WO-3", "plate": "B 1 AB", "display_name": "Siti",
            "account": "BCA · 123", "note": "", "received_by": "Rina", "sale_code": null, "refund_reason": "batal",
            "received_at": "2025-03-01T02:00:00Z", "mdr_percent": 0.7, "mdr_reversed": true, "customer_id": null})"));
        QCOMPARE(d.id, 7);
        QCOMPARE(d.jumlah, 150001);
        QCOMPARE(d.potonganMdr, 1050);
        QCOMPARE(d.kode, QStringLiteral("DP-1"));
        QCOMPARE(d.metode, QStringLiteral("qris"));
        QCOMPARE(d.kodeWo, QStringLiteral("WO-3"));
        QCOMPARE(d.atasNama, QStringLiteral("Siti"));
        QVERIFY(!d.catatan);
        QVERIFY(!d.kodeNota);
        QCOMPARE(d.alasanKembali, QStringLiteral("batal"));
        // received_at with a Z suffix is read as UTC and shown in local time.
        QCOMPARE(*d.diterimaPada, QDateTime(QDate(2025, 3, 1), QTime(2, 0), Qt::UTC).toLocalTime());
        QCOMPARE(*d.persenMdr, 0.7);
        QVERIFY(d.mdrDibalik);

        // A sparse record shows the defaults: method cash, zero amounts and no percent. An
        // unreadable time is left unset, and mdr_reversed given as 1 is not taken as true.
        const DpRuvo b = DpRuvo::dariJson(uraiUangMuka(R"({"id": 8, "received_at": "kemarin", "mdr_reversed": 1})"));
        QCOMPARE(b.kode, QStringLiteral("null"));
        QCOMPARE(b.metode, QStringLiteral("cash"));
        QCOMPARE(b.jumlah, 0);
        QCOMPARE(b.potonganMdr, 0);
        QVERIFY(!b.persenMdr);
        QVERIFY(!b.diterimaPada);
        QVERIFY(!b.mdrDibalik);
        // An unset time renders as a dash. With a second argument three months later, the text
        // gives day, month and time but no year.
        QCOMPARE(uang_muka::teksDiterima(b.diterimaPada), QStringLiteral("—"));
        QCOMPARE(uang_muka::teksDiterima(QDateTime(QDate(2025, 3, 5), QTime(9, 5)),
                                         QDateTime(QDate(2025, 6, 1), QTime())),
                 QStringLiteral("5 Mar 09:05"));
    }

    // Permissions need a JSON true: 1 or the text "true" grants nothing, and neither does a
    // missing, null or empty can. create drives bisaTerima, and refund drives bisaKembalikan.
    void izin_data()
    {
        QTest::addColumn<QString>("halaman");
        QTest::addColumn<bool>("terima");
        QTest::addColumn<bool>("kembalikan");
        QTest::newRow("tanpa can") << "{}" << false << false;
        QTest::newRow("can null") << R"({"can":null})" << false << false;
        QTest::newRow("can kosong") << R"({"can":{}})" << false << false;
        QTest::newRow("create 1") << R"({"can":{"create":1}})" << false << false;
        QTest::newRow("create teks") << R"({"can":{"create":"true","refund":"true"}})" << false << false;
        QTest::newRow("create saja") << R"({"can":{"create":true}})" << true << false;
        QTest::newRow("keduanya") << R"({"can":{"create":true,"refund":true}})" << true << true;
    }
    void izin()
    {
        QFETCH(QString, halaman);
        QFETCH(bool, terima);
        QFETCH(bool, kembalikan);
        const HalamanDp h = HalamanDp::dariJson(Json::parse(halaman.toStdString()));
        QCOMPARE(h.bisaTerima, terima);
        QCOMPARE(h.bisaKembalikan, kembalikan);
    }

    void halaman()
    {
        // Counts and money round to the nearest unit: total 41.5 gives 42, received_total
        // 1000000.4 gives 1000000, and a null refunded_total reads 0.
        const HalamanDp h = HalamanDp::dariJson(uraiUangMuka(R"({"rows": [{"id": 2}, {"id": 1}], "total": 41.5,
            "kpi": {"active_count": 3, "active_total": 700000, "received_total": 1000000.4, "refunded_total": null}})"));
        QCOMPARE(h.baris.size(), 2);
        QCOMPARE(h.baris[0].id, 2);
        QCOMPARE(h.total, 42);
        QCOMPARE(h.ringkasan.jumlahDipegang, 3);
        QCOMPARE(h.ringkasan.totalDipegang, 700000);
        QCOMPARE(h.ringkasan.totalDiterima, 1000000);
        QCOMPARE(h.ringkasan.totalDikembalikan, 0);
        // Null rows and a null kpi are read as empty, not refused, unlike the wrong shapes below.
        const HalamanDp kosong = HalamanDp::dariJson(uraiUangMuka(R"({"rows": null, "kpi": null})"));
        QVERIFY(kosong.baris.isEmpty());
        QCOMPARE(kosong.ringkasan.totalDipegang, 0);
    }

    // Unlike the transfer readers, these refuse numbers written as text, a missing id and a
    // numeric status. One bad row or field fails the whole page with GalatBaca.
    void bentukSalah_data()
    {
        QTest::addColumn<QString>("data");
        QTest::newRow("data daftar") << "[]";
        QTest::newRow("rows objek") << R"({"rows":{}})";
        QTest::newRow("baris bukan objek") << R"({"rows":[{"id":1},3]})";
        QTest::newRow("kpi daftar") << R"({"kpi":[]})";
        QTest::newRow("can teks") << R"({"can":"semua"})";
        QTest::newRow("tanpa id") << R"({"rows":[{"amount":1}]})";
        QTest::newRow("id teks") << R"({"rows":[{"id":"1"}]})";
        QTest::newRow("amount teks angka") << R"({"rows":[{"id":1,"amount":"150000"}]})";
        QTest::newRow("mdr_fee teks") << R"({"rows":[{"id":1,"mdr_fee":"700"}]})";
        QTest::newRow("mdr_percent teks") << R"({"rows":[{"id":1,"mdr_percent":"0.7"}]})";
        QTest::newRow("total teks") << R"({"total":"12"})";
        QTest::newRow("kpi teks") << R"({"kpi":{"active_total":"1"}})";
        QTest::newRow("status angka") << R"({"rows":[{"id":1,"status":1}]})";
        QTest::newRow("wo_id teks") << R"({"rows":[{"id":1,"wo_id":"3"}]})";
        QTest::newRow("customer_id boolean") << R"({"rows":[{"id":1,"customer_id":true}]})";
    }
    void bentukSalah()
    {
        QFETCH(QString, data);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanDp::dariJson(Json::parse(data.toStdString())));
    }

    void badanTerima_data()
    {
        QTest::addColumn<PermintaanDp>("p");
        QTest::addColumn<QString>("harap");
        // The aggregate's fields run in this order: payer name, note, amount, percent, method,
        // customer id, bank account id and work order id. The name and note are trimmed before
        // sending.
        QTest::newRow("lengkap, urutan tetap")
            << PermintaanDp{QStringLiteral(" Pak Harun "),
                            QStringLiteral(" titip "),
                            200000,
                            1.5,
                            QStringLiteral("qris"),
                            5,
                            2,
                            7}
            << R"({"amount":200000,"method":"qris","bank_account_id":2,"wo_id":7,"customer_id":5,"payer_name":"Pak Harun","note":"titip","mdr_percent":1.5})";
        // Blank names and notes and unset ids are left out of the body, not sent as empty or null.
        QTest::newRow("kosong dan spasi dibuang")
            << PermintaanDp{QStringLiteral("  "),   QStringLiteral("  "), 50000,        std::nullopt,
                            QStringLiteral("cash"), std::nullopt,         std::nullopt, std::nullopt}
            << R"({"amount":50000,"method":"cash"})";
        // The percent is dropped when the method is not qris, so this transfer sends no
        // mdr_percent although 0.7 was given.
        QTest::newRow("transfer tanpa persen")
            << PermintaanDp{std::nullopt, QString(), 75000, 0.7, QStringLiteral("transfer"), 3, 1,
                            std::nullopt}
            << R"({"amount":75000,"method":"transfer","bank_account_id":1,"customer_id":3})";
    }
    void badanTerima()
    {
        QFETCH(PermintaanDp, p);
        QFETCH(QString, harap);
        QCOMPARE(p.keJson(), Json::parse(harap.toStdString()));
    }

    void pertanyaanKembali_data()
    {
        QTest::addColumn<QString>("baris");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("pesan");
        // A missing display_name is addressed as pelanggan. A cash refund leaves the cash drawer;
        // other methods refund from the source account.
        QTest::newRow("tunai") << R"({"id":1,"code":"DP-1","amount":150000,"display_name":"Siti"})"
                               << "Tunai"
                               << "Rp 150.000 akan dikembalikan ke Siti dan keluar dari kas tunai.";
        // An unknown method such as card is labelled and worded as cash.
        QTest::newRow("metode lain dianggap tunai")
            << R"({"id":1,"code":"DP-1","amount":5000,"method":"card"})"
            << "Tunai"
            << "Rp 5.000 akan dikembalikan ke pelanggan dan keluar dari kas tunai.";
        QTest::newRow("transfer") << R"({"id":1,"code":"DP-1","amount":5000,"method":"transfer"})"
                                  << "Transfer"
                                  << "Rp 5.000 akan dikembalikan ke pelanggan dan keluar dari akun asal.";
        // A QRIS refund with a fee adds a second line saying the Rp 700 fee is reversed too; a
        // zero fee adds nothing.
        QTest::newRow("qris dengan potongan")
            << R"({"id":1,"code":"DP-1","amount":100000,"method":"qris","mdr_fee":700,"display_name":"Andi"})"
            << "QRIS"
            << "Rp 100.000 akan dikembalikan ke Andi dan keluar dari akun asal.\n"
               "Potongan QRIS Rp 700 ikut dibalik otomatis (bank mengembalikannya).";
        QTest::newRow("qris tanpa potongan")
            << R"({"id":1,"code":"DP-1","amount":50000,"method":"qris","mdr_fee":0})"
            << "QRIS"
            << "Rp 50.000 akan dikembalikan ke pelanggan dan keluar dari akun asal.";
    }
    void pertanyaanKembali()
    {
        QFETCH(QString, baris);
        QFETCH(QString, label);
        QFETCH(QString, pesan);
        const DpRuvo d = DpRuvo::dariJson(Json::parse(baris.toStdString()));
        QCOMPARE(uang_muka::labelMetode(d.metode), label);
        // The title uses the deposit's code.
        QCOMPARE(uang_muka::judulKembalikan(d), QStringLiteral("Kembalikan uang muka DP-1?"));
        QCOMPARE(uang_muka::pesanKembalikan(d), pesan);
    }

    void garisPotonganDetail()
    {
        DpRuvo d;
        // No fee line appears until potonganMdr is non-zero. The percent then shows as 0% when
        // none was read, with a decimal comma such as 0,7%, and the wording changes once
        // mdrDibalik is set.
        QVERIFY(!uang_muka::teksPotonganQris(d));
        d.potonganMdr = 700;
        QCOMPARE(*uang_muka::teksPotonganQris(d),
                 QStringLiteral("Potongan QRIS 0% · Rp 700 (tercatat sebagai biaya)"));
        d.persenMdr = 0.7;
        d.mdrDibalik = true;
        QCOMPARE(*uang_muka::teksPotonganQris(d),
                 QStringLiteral("Potongan QRIS 0,7% · Rp 700 (dibalik saat dikembalikan)"));
    }

    // The QRIS charge from the account's threshold and a typed percent.
    void potonganQris_data()
    {
        QTest::addColumn<qint64>("jumlah");
        QTest::addColumn<QString>("ketik"); // null: nothing typed
        QTest::addColumn<QString>("isian");
        QTest::addColumn<QString>("garis");
        QTest::addColumn<QString>("kurang");
        QTest::addColumn<QString>("kirim"); // the "mdr_percent" sent, or empty
        // 50000 is below the account's 100000 threshold, so the field shows 0 and nothing is
        // charged.
        QTest::newRow("di bawah batas") << qint64(50000) << QString() << "0"
                                        << "Tanpa potongan."
                                        << ""
                                        << "";
        // From the threshold, the account's 0.7% applies: 200000 × 0.7% = 1400, leaving 198600 in
        // the account. Nothing was typed, so no percent is sent.
        QTest::newRow("dari batas")
            << qint64(200000) << QString() << "0,7"
            << "Potongan Rp 1.400 (dicatat sebagai biaya) · yang benar-benar masuk rekening Rp 198.600. "
               "Nominal uang muka tetap Rp 200.000."
            << ""
            << "";
        // A typed 1,5 uses a decimal comma: 200000 × 1.5% = 3000, and 1.5 is sent.
        QTest::newRow("diketik 1,5")
            << qint64(200000) << "1,5"
            << "1,5"
            << "Potongan Rp 3.000 (dicatat sebagai biaya) · yang benar-benar masuk rekening Rp 197.000. "
               "Nominal uang muka tetap Rp 200.000."
            << ""
            << "1.5";
        // Typed empty: nothing is sent and the service books the account's
        // own charge, which the form shows.
        QTest::newRow("dikosongkan")
            << qint64(200000) << ""
            << ""
            << "Potongan Rp 1.400 (dicatat sebagai biaya) · yang benar-benar masuk rekening Rp 198.600. "
               "Nominal uang muka tetap Rp 200.000."
            << ""
            << "";
        // 12 is outside 0–10%, so the form reports it, yet the body still carries 12.0. The same
        // goes for -1, which also shows no charge.
        QTest::newRow("12") << qint64(200000) << "12"
                            << "12"
                            << ""
                            << "Potongan 0–10%"
                            << "12.0";
        QTest::newRow("-1") << qint64(200000) << "-1"
                            << "-1"
                            << "Tanpa potongan."
                            << "Potongan 0–10%"
                            << "-1.0";
        // Text that is not a number is reported, and nothing is sent.
        QTest::newRow("huruf") << qint64(200000) << "abc"
                               << "abc"
                               << "Tanpa potongan."
                               << "Potongan 0–10%"
                               << "";
        // Both ends of the range, 10 and 0, are accepted and sent; 0 shows no charge.
        QTest::newRow("10 lolos") << qint64(200000) << "10"
                                  << "10"
                                  << ""
                                  << ""
                                  << "10.0";
        QTest::newRow("0 lolos") << qint64(200000) << "0"
                                 << "0"
                                 << "Tanpa potongan."
                                 << ""
                                 << "0.0";
    }
    void potonganQris()
    {
        QFETCH(qint64, jumlah);
        QFETCH(QString, ketik);
        QFETCH(QString, isian);
        QFETCH(QString, garis);
        QFETCH(QString, kurang);
        QFETCH(QString, kirim);
        FormDp f;
        f.untuk = QStringLiteral("penitip");
        f.namaPenitip = QStringLiteral("Pak Harun");
        // The percent is typed last because choosing a method or an account drops any typed
        // percent.
        f.aturMetode(QStringLiteral("qris"));
        f.aturRekening(akunQris());
        // The amount goes in as formatted text, so it passes through the same parsing as typing.
        f.ketikJumlah(format::angka(jumlah));
        if (!ketik.isNull())
            f.ketikPersen(ketik);
        QCOMPARE(f.teksIsianPersen(), isian);
        // An empty expected line is not checked; those rows only pin the error and the body.
        if (!garis.isEmpty())
            QCOMPARE(f.teksPotongan(), garis);
        QCOMPARE(f.kurang().join(u','), kurang);
        const Json b = f.permintaan().keJson();
        // mdr_percent is present exactly when a percent was typed and read as a number, even one
        // out of range.
        QCOMPARE(b.contains("mdr_percent"), !kirim.isEmpty());
        if (!kirim.isEmpty())
            QCOMPARE(b["mdr_percent"].get<double>(), kirim.toDouble());
    }

    void kurangDanKiriman()
    {
        FormDp f;
        // A fresh form asks for a work order and an amount, yet its body is just amount 0 and
        // cash.
        QCOMPARE(f.kurang(), (QStringList{"Work order", "Jumlah"}));
        QCOMPARE(f.permintaan().keJson(), (Json{{"amount", 0}, {"method", "cash"}}));

        WoRuvo wo;
        wo.id = 7;
        f.wo = wo;
        // Dots are thousands separators, so "1.500.000" reads as 1500000.
        f.ketikJumlah(QStringLiteral("1.500.000"));
        QCOMPARE(f.jumlah, 1500000);
        QVERIFY(f.kurang().isEmpty());
        // Another kind keeps the work order but neither shows nor sends it.
        f.untuk = QStringLiteral("penitip");
        QCOMPARE(f.kurang(), QStringList{"Nama penitip"});
        // A name made only of spaces still counts as missing.
        f.namaPenitip = QStringLiteral("  ");
        QCOMPARE(f.kurang(), QStringList{"Nama penitip"});
        f.namaPenitip = QStringLiteral("Bu Wulan");
        QCOMPARE(f.permintaan().keJson(),
                 (Json{{"amount", 1500000}, {"method", "cash"}, {"payer_name", "Bu Wulan"}}));
        // Back on the work-order kind, only wo_id is sent, and the penitip name is not.
        f.untuk = QStringLiteral("wo");
        QCOMPARE(f.permintaan().keJson(), (Json{{"amount", 1500000}, {"method", "cash"}, {"wo_id", 7}}));
        f.untuk = QStringLiteral("pelanggan");
        QCOMPARE(f.kurang(), QStringList{"Pelanggan"});

        // Text with no digits reads as an amount of 0.
        f.ketikJumlah(QStringLiteral("Rp"));
        QCOMPARE(f.jumlah, 0);
        f.ketikJumlah(QStringLiteral("200000"));

        // A new method or account drops a typed percent; cash drops the account.
        f.aturMetode(QStringLiteral("transfer"));
        // A non-cash method needs an account, listed after the missing customer.
        QCOMPARE(f.kurang(), (QStringList{"Pelanggan", "Rekening"}));
        f.aturRekening(akunQris());
        f.aturMetode(QStringLiteral("qris"));
        // Moving from transfer to qris keeps the chosen account.
        QVERIFY(f.rekening);
        f.ketikPersen(QStringLiteral("2"));
        // Choosing the account again drops the typed 2%, so the charge returns to the account's
        // 0.7% of 200000, which is 1400.
        f.aturRekening(akunQris());
        QVERIFY(!f.persenDiubah);
        QCOMPARE(f.potongan(), 1400);
        f.ketikPersen(QStringLiteral("2"));
        // Changing the method also drops the typed percent and clears its text.
        f.aturMetode(QStringLiteral("transfer"));
        QVERIFY(!f.persenDiubah);
        QVERIFY(f.persenTeks.isEmpty());
        // Cash has no account, so choosing it clears the account.
        f.aturMetode(QStringLiteral("cash"));
        QVERIFY(!f.rekening);
    }
};

QTEST_GUILESS_MAIN(TstUangMuka)
#include "tst_uang_muka.moc"
