// Past sale notes: reading a note and a page, its payment rows and labels,
// and the receipt record of a reprint.
#include "data/baca_json.h"
#include "data/riwayat.h"
#include "utils/jam.h"

#include <QTest>

namespace {

// Adds id 1 when the JSON lacks one, because a note without an id fails to read.
NotaRiwayat nota(const char* json)
{
    Json j = Json::parse(json);
    if (!j.contains("id"))
        j["id"] = 1;
    return NotaRiwayat::dariJson(j);
}

} // namespace

class TstRiwayat : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test and restores the default clock, so the fixed time set for the
    // empty-note test does not carry over.
    void cleanup() { jam::aturSumber({}); }

    void notaLengkap()
    {
        const NotaRiwayat n =
            nota(R"({"id": 41.7, "code": "INV/2603/0041", "created_at": "2026-03-10T02:05:00Z",
            "status": "void", "cashier": "Rina", "customer": " Siti ", "customer_phone": " 0857 ",
            "wo_code": "WO-1", "plate_number": " B 1 XY ", "vehicle": "  ", "odometer": 15234.9,
            "customer_tier": "Member", "items": [{"id": 7, "name": "Servis", "type": "jasa", "qty": 1.5,
            "price": 60000, "discount": 9000, "discount_type": "persen", "discount_value": 10}, {"id": 8}],
            "subtotal_jasa": 81000, "tax_percent": 11, "tax": 8910.9, "total": 1234.9,
            "receivable_outstanding": 0, "void": {"reason": "Salah input", "by": "Budi", "at": "2026-03-10T03:00:00Z"},
            "returns": [{"code": "RT-1", "items": [{"item_index": 1, "qty": 0.5}]}],
            "receivable_payments": [{"amount": 5000, "account": null}], "service_notes": ["Ganti oli lagi", 2000]})");
        // The fractional id 41.7 is cut to 41; the odometer, tax and total below are cut the same
        // way.
        QCOMPARE(n.id, 41);
        QCOMPARE(n.waktu, QDateTime(QDate(2026, 3, 10), QTime(2, 5), Qt::UTC).toLocalTime());
        QVERIFY(n.batal);
        // The customer name keeps its spaces, while phone and plate are trimmed and a vehicle of
        // blanks becomes absent.
        QCOMPARE(n.pelanggan, QStringLiteral(" Siti "));
        QCOMPARE(*n.telepon, QStringLiteral("0857"));
        QCOMPARE(*n.plat, QStringLiteral("B 1 XY"));
        QVERIFY(!n.kendaraan);
        QCOMPARE(*n.odometer, 15234);
        QCOMPARE(n.item.size(), 2);
        QCOMPARE(n.item.at(0).qty, 1.5);
        // Built from the percent type and value plus the amount, with a dot as thousands separator
        // and a U+2212 minus; a line with no discount gets no label.
        QCOMPARE(*n.item.at(0).labelDiskon(), QStringLiteral("Diskon 10% \u2212Rp 9.000"));
        QCOMPARE(n.item.at(1).qty, 1.0);
        QVERIFY(!n.item.at(1).labelDiskon());
        QCOMPARE(n.ppn, 8910);
        QCOMPARE(n.total, 1234);
        QCOMPARE(n.cakupanDiskon, QStringLiteral("all"));
        QCOMPARE(*n.alasanBatal, QStringLiteral("Salah input"));
        QVERIFY(n.waktuBatal);
        // A return without "by" gets "-", and a receivable payment with a null account has none.
        QCOMPARE(n.retur.at(0).oleh, QStringLiteral("-"));
        QCOMPARE(n.retur.at(0).item.at(0).indeks, 1);
        QCOMPARE(n.retur.at(0).item.at(0).qty, 0.5);
        QVERIFY(!n.cicilan.at(0).akun);
        QCOMPARE(n.catatanServis, (QStringList{QStringLiteral("Ganti oli lagi"), QStringLiteral("2000")}));
        QCOMPARE(n.labelStatus(), QStringLiteral("BATAL"));
        // The WO code marks the note as coming from a work order; the empty note in the next test
        // has none.
        QVERIFY(n.dariWo());
    }

    void kosongDanBawaan()
    {
        const QDateTime sekarang(QDate(2026, 3, 10), QTime(9, 0));
        // Fixes "now", so the unreadable "kemarin" time falls back to it instead of failing.
        jam::aturSumber([sekarang] { return sekarang; });
        // A blank name turns into the walk-in label, and the phone "TMP0042" reads as no phone.
        const NotaRiwayat n =
            nota(R"({"customer": "   ", "customer_phone": "TMP0042", "created_at": "kemarin"})");
        QCOMPARE(n.pelanggan, QStringLiteral("Umum (walk-in)"));
        QVERIFY(!n.telepon);
        QCOMPARE(n.kasir, QStringLiteral("-"));
        QCOMPARE(n.waktu, sekarang);
        QVERIFY(!n.batal);
        QVERIFY(!n.alasanBatal);
        QVERIFY(!n.dariWo());
        QVERIFY(n.pembayaran.isEmpty());
        // With no payments at all the status is LUNAS and the method text is empty.
        QCOMPARE(n.labelStatus(), QStringLiteral("LUNAS"));
        QCOMPARE(n.teksMetode(), QString());
    }

    void bacaanGagal_data()
    {
        QTest::addColumn<QString>("json");
        // Each row has a field of the wrong JSON type or no id, and these throw GalatBaca, unlike
        // a time string of the right type that cannot be parsed, which falls back.
        QTest::newRow("total teks") << R"({"id": 1, "total": "1234"})";
        QTest::newRow("tanpa id") << R"({"code": "INV"})";
        QTest::newRow("id teks") << R"({"id": "1"})";
        QTest::newRow("baris tanpa id") << R"({"id": 1, "items": [{"name": "Oli"}]})";
        QTest::newRow("kasir angka") << R"({"id": 1, "cashier": 7})";
        QTest::newRow("void bukan objek") << R"({"id": 1, "void": "ya"})";
        QTest::newRow("bayar bukan objek") << R"({"id": 1, "payments": ["cash"]})";
    }
    void bacaanGagal()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, NotaRiwayat::dariJson(Json::parse(json.toStdString())));
    }

    void halaman()
    {
        const HalamanRiwayat h = HalamanRiwayat::dariJson(Json::parse(R"({"rows": [{"id": 1}], "total": 60,
            "summary": {"total": 60, "paid": 55, "void": 5, "revenue": 12500000.8}})"));
        QCOMPARE(h.baris.size(), 1);
        QCOMPARE(h.total, 60);
        QCOMPARE(h.ringkasan.lunas, 55);
        // Revenue 12 500 000.8 is cut to whole rupiah; a null summary reads as all zero, but a
        // reply with no rows throws.
        QCOMPARE(h.ringkasan.omzet, 12500000);
        QCOMPARE(HalamanRiwayat::dariJson(Json::parse(R"({"rows": [], "summary": null})")).ringkasan.total,
                 0);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanRiwayat::dariJson(Json::parse(R"({"total": 0})")));
    }

    // Payment rows, the labels of the list and the note's status.
    void pembayaran_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QStringList>("metode");
        QTest::addColumn<qint64>("dibayar");
        QTest::addColumn<QStringList>("ringkas");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QString>("status");
        // A tempo row alone counts as unpaid: dibayar is 0 and the status PIUTANG while 90 000 is
        // outstanding.
        QTest::newRow("satu tempo")
            << R"({"payments": [{"method": "tempo", "amount": 90000}], "receivable_outstanding": 90000})"
            << QStringList{"tempo"} << qint64(0) << QStringList{"Tempo"} << "Tempo"
            << "PIUTANG";
        // Beside other methods, tempo drops out of the short list and leads the text as "Tempo ·
        // DP …"; only the 40 000 in cash counts as paid, and 0.9 outstanding still reads LUNAS.
        QTest::newRow("tempo dan dp tunai")
            << R"({"payments": [{"method": "tempo", "amount": 50000}, {"method": "cash", "amount": 40000}], "receivable_outstanding": 0.9})"
            << QStringList{"tempo", "cash"} << qint64(40000) << QStringList{"Tunai"}
            << "Tempo \u00b7 DP Tunai"
            << "LUNAS";
        QTest::newRow("tunai dan qris")
            << R"({"payments": [{"method": "cash", "amount": 40000}, {"method": "qris", "amount": 50000}]})"
            << QStringList{"cash", "qris"} << qint64(90000) << QStringList{"Tunai", "QRIS"} << "Tunai + QRIS"
            << "LUNAS";
        // An empty list falls back to the single "payment" object, read as cash.
        QTest::newRow("payment tunggal")
            << R"({"payments": [], "payment": {"amount": 5000}})" << QStringList{"cash"} << qint64(5000)
            << QStringList{"Tunai"} << "Tunai"
            << "LUNAS";
        // The deposit becomes its own "deposit" row after the payments, shown as "Uang muka" but
        // not counted in dibayar.
        QTest::newRow("tunai dan uang muka")
            << R"({"payments": [{"method": "cash", "amount": 100000}], "deposit_amount": 50000})"
            << QStringList{"cash", "deposit"} << qint64(100000) << QStringList{"Tunai", "Uang muka"}
            << "Tunai + Uang muka"
            << "LUNAS";
        QTest::newRow("hanya uang muka") << R"({"deposit_amount": 50000})" << QStringList{"deposit"}
                                         << qint64(0) << QStringList{"Uang muka"} << "Uang muka"
                                         << "LUNAS";
        // Tempo is listed second yet still leads the text, and the DP part is joined with "+"
        // without spaces; each amount is 1, so dibayar is 2 with tempo left out.
        QTest::newRow("tempo, dp kartu dan transfer")
            << R"({"payments": [{"method": "card", "amount": 1}, {"method": "tempo", "amount": 1}, {"method": "transfer", "amount": 1}], "receivable_outstanding": 1})"
            << QStringList{"card", "tempo", "transfer"} << qint64(2)
            << QStringList{"Debit/Kredit", "Transfer"} << "Tempo \u00b7 DP Debit/Kredit+Transfer"
            << "PIUTANG";
    }
    void pembayaran()
    {
        QFETCH(QString, json);
        const NotaRiwayat n = nota(json.toUtf8().constData());
        QStringList metode;
        for (const BayarRiwayat& b : n.pembayaran)
            metode.append(b.metode);
        QTEST(metode, "metode");
        QTEST(n.dibayar(), "dibayar");
        QTEST(n.metodeRingkas(), "ringkas");
        QTEST(n.teksMetode(), "teks");
        QTEST(n.labelStatus(), "status");
    }

    void detailBayar_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("detail");
        // The detail shows the bank name with its account number when there is one, nothing
        // without a bank, and nothing for cash even when a bank is sent.
        QTest::newRow("qris") << R"({"method": "qris", "bank": {"bank": "BCA", "account_no": "123"}})"
                              << "BCA 123";
        QTest::newRow("transfer tanpa rekening") << R"({"method": "transfer", "bank": {"bank": "BRI"}})"
                                                 << "BRI";
        QTest::newRow("transfer tanpa bank") << R"({"method": "transfer", "bank": null})"
                                             << "";
        // A card shows its EDC label, two bullets and the last four digits; without an EDC only
        // the bullets and digits remain.
        QTest::newRow("kartu") << R"({"method": "card", "edc": {"label": "EDC BCA"}, "card_last4": "4321"})"
                               << "EDC BCA \u2022\u20224321";
        QTest::newRow("kartu tanpa edc") << R"({"method": "card", "card_last4": "4321"})"
                                         << "\u2022\u20224321";
        QTest::newRow("tunai") << R"({"method": "cash", "bank": {"bank": "BCA"}})"
                               << "";
    }
    void detailBayar()
    {
        QFETCH(QString, json);
        QTEST(BayarRiwayat::dariJson(Json::parse(json.toStdString())).detail, "detail");
    }

    void struk()
    {
        TokoKasir toko;
        toko.nama = QStringLiteral("Bengkel Maju");
        toko.npwp = QStringLiteral("01.2");
        // The "j" delimiter is needed because "(walk-in)" ends with a bracket and a quote, which
        // would close a plain raw string.
        const NotaRiwayat n = nota(R"j({"code": "INV-9", "cashier": "Rina", "customer": "Umum (walk-in)",
            "vehicle": "Honda Vario", "plate_number": "B 1 XY", "odometer": 1200, "voucher_code": "",
            "items": [{"id": 3, "name": "Servis", "type": "jasa", "qty": 2.5, "price": 60000, "discount": 10000}],
            "payments": [{"method": "tempo", "amount": 90000, "tempo_due_date": "2026-04-09"},
                         {"method": "cash", "amount": 50000, "tendered": 100000, "change": 50000},
                         {"method": "qris", "amount": 10000, "bank": {"bank": "BCA", "account_no": "1"}}],
            "deposit_amount": 20000, "total": 170000})j");
        const DataStruk d = n.keStruk(toko);
        QCOMPARE(d.namaToko, QStringLiteral("Bengkel Maju"));
        QCOMPARE(d.npwp, QStringLiteral("01.2"));
        QCOMPARE(d.noNota, QStringLiteral("INV-9"));
        // The walk-in name gives no customer line, an empty voucher code gives no voucher line,
        // and the unit joins vehicle and plate with a middle dot.
        QVERIFY(!d.pelanggan);
        QCOMPARE(*d.unit, QStringLiteral("Honda Vario \u00b7 B 1 XY"));
        QCOMPARE(*d.km, 1200);
        QVERIFY(!d.kodeVoucher);
        // 2.5 × 60 000 less the 10 000 discount gives 140 000.
        QCOMPARE(d.baris.at(0).jumlah, 140000);
        // The tempo row makes this a tempo receipt, with its due date written as "9 Apr 2026".
        QCOMPARE(d.metode, MetodeBayar::tempo);
        QCOMPARE(d.detailMetode, QStringLiteral("Jatuh tempo 9 Apr 2026"));
        // dibayar matches the 100 000 tendered on the cash row rather than the 60 000 of cash and
        // QRIS amounts, and kembali is that row's change.
        QCOMPARE(d.dibayar, 100000);
        QCOMPARE(d.kembali, 50000);
        QCOMPARE(d.uangMuka, 20000);
        QVERIFY(!d.lunasUangMuka);
        // The three payment rows become mixed rows, each label with its detail in brackets; the
        // deposit is not among them and, with other payments made, does not settle the note.
        QCOMPARE(d.bayarCampuran.size(), 3);
        QCOMPARE(d.bayarCampuran.at(0).label, QStringLiteral("Tempo/Piutang (Jatuh tempo 9 Apr 2026)"));
        QCOMPARE(d.bayarCampuran.at(1).label, QStringLiteral("Tunai"));
        QCOMPARE(d.bayarCampuran.at(2).label, QStringLiteral("QRIS (BCA 1)"));
        QCOMPARE(d.bayarCampuran.at(2).jumlah, 10000);

        // One counted row besides the deposit: no mixed rows.
        const DataStruk dp =
            nota(R"({"customer": " Siti ", "payments": [{"method": "cash", "amount": 100000}],
            "deposit_amount": 50000})")
                .keStruk(std::nullopt);
        // With no shop the shop name is empty; this customer name keeps its spaces.
        QCOMPARE(dp.namaToko, QString());
        QCOMPARE(*dp.pelanggan, QStringLiteral(" Siti "));
        QVERIFY(dp.bayarCampuran.isEmpty());
        QCOMPARE(dp.dibayar, 100000);
        QCOMPARE(dp.metode, MetodeBayar::tunai);

        const DataStruk lunasDp = nota(R"({"deposit_amount": 50000})").keStruk(std::nullopt);
        // A deposit alone settles the note: lunasUangMuka is set, the method is cash, nothing
        // counts as paid and there is no detail.
        QVERIFY(lunasDp.lunasUangMuka);
        QCOMPARE(lunasDp.metode, MetodeBayar::tunai);
        QCOMPARE(lunasDp.dibayar, 0);
        QCOMPARE(lunasDp.detailMetode, QString());
    }
};

QTEST_GUILESS_MAIN(TstRiwayat)
#include "tst_riwayat.moc"
