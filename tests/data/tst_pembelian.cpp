/*
 * Checks how a purchase order detail is read from JSON and the helpers it relies on: date and time
 * parsing in pembelian, the format helpers for dates and times, and totalDariKomponen. The detail
 * test feeds one full reply and checks each converted member. bentukSalah and totalDariKomponen
 * check that members of the wrong type throw GalatBaca instead of reading as defaults. Parsed
 * times are expected in local time whatever zone the text names.
 */
#include "data/baca_json.h"
#include "data/pembelian.h"
#include "utils/format.h"

#include <QTest>

class TstPembelian : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void detailPo()
    {
        // Members are read with different tolerance: the supplier id and the shipping cost are
        // accepted as numeric text, can_pay given as the text true counts as false, and
        // discount_percent given as text fails.
        const DetailPo d = DetailPo::dariJson(Json::parse(R"({
            "id": 3, "code": "PO-2503-0001", "status": "pending", "supplier": {"id": "9", "name": "CV Sumber", "phone": ""},
            "note": "Kirim pagi", "branch": "Pusat", "by": "Budi", "payment_method": "Transfer",
            "eta_date": "2025-03-05 23:59:00", "source_pr": {"code": " PR-01 "}, "created_at": "2025-03-01 14:30:00",
            "discount_percent": 2.5, "tax_percent": null, "shipping_cost": "25000", "terms_days": null,
            "can_pay": "true", "can_receive": true,
            "items": [{"part_id": 1, "qty": 2, "cost_price": 50000, "line_total": 100000, "name": "Oli", "sku": "OL", "unit": "btl"},
                      {"qty": 1, "line_total": 25000.5}],
            "payments": [{"id": 1, "amount": -5000, "is_refund": true}],
            "receipts": [{"code": "GR-1", "status": "void", "received_at": "x"}]})"));
        QCOMPARE(d.namaPemasok, QStringLiteral("CV Sumber"));
        QCOMPARE(d.idPemasok, 9);
        // An empty phone reads as no phone, and the PR code keeps its spaces.
        QVERIFY(!d.teleponPemasok);
        QCOMPARE(d.kodePermintaan, QStringLiteral(" PR-01 "));
        QCOMPARE(*d.dibuat, QDateTime(QDate(2025, 3, 1), QTime(14, 30)));
        // etaTanggal keeps only the date, so 23:59 on 5 March becomes midnight of that day.
        QCOMPARE(*d.etaTanggal(), QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
        QCOMPARE(d.diskonPersen, 2.5);
        QCOMPARE(d.pajakPersen, 0.0);
        QCOMPARE(d.ongkir, 25000);
        QVERIFY(!d.terminHari);
        QVERIFY(!d.bisaBayar);
        QVERIFY(d.bisaTerima);
        QCOMPARE(d.baris.size(), 2);
        QCOMPARE(d.baris[0].hargaBeli, 50000);
        // Line totals are summed, 100000 + 25000.5 = 125000.5, and rounded to 125001; the second
        // item has no part id yet still forms a row.
        QCOMPARE(d.subtotal(), 125001);
        // A refund payment is flagged kembali, and a receipt with an unreadable received_at keeps
        // its status but has no time.
        QVERIFY(d.pembayaran[0].kembali);
        QCOMPARE(d.penerimaan[0].status, QStringLiteral("void"));
        QVERIFY(!d.penerimaan[0].waktu);
    }

    void tanpaPemasokDanPr()
    {
        // An object with only a code reads without error: supplier, PR, creation time and items
        // all come out empty.
        const DetailPo d = DetailPo::dariJson(Json::parse(R"({"code": "PO-1"})"));
        QCOMPARE(d.namaPemasok, QString());
        QVERIFY(!d.idPemasok);
        QVERIFY(!d.teleponPemasok);
        QVERIFY(!d.kodePermintaan);
        QVERIFY(!d.dibuat);
        QVERIFY(d.baris.isEmpty());
    }

    void bentukSalah_data()
    {
        QTest::addColumn<QString>("json");
        // Each case puts one member in the wrong JSON type, and any one of them fails the whole
        // read.
        QTest::newRow("persen teks") << R"({"discount_percent": "10"})";
        QTest::newRow("pemasok teks") << R"({"supplier": "CV"})";
        QTest::newRow("pr daftar") << R"({"source_pr": []})";
        QTest::newRow("baris bukan objek") << R"({"items": [3]})";
    }
    void bentukSalah()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, DetailPo::dariJson(Json::parse(json.toStdString())));
    }

    void bantuTanggalDanAngka()
    {
        // Years below 1000 are zero-padded to four digits.
        QCOMPARE(format::isoTanggal(QDate(999, 1, 5)), QStringLiteral("0999-01-05"));
        // The date as held: a UTC time late on the 4th stays the 4th.
        QCOMPARE(format::isoTanggal(QDateTime(QDate(2025, 1, 4), QTime(23, 0), Qt::UTC)),
                 QStringLiteral("2025-01-04"));
        QCOMPARE(format::jamTeks(std::nullopt), QString());
        // Hours and minutes are zero-padded.
        QCOMPARE(format::jamTeks(QDateTime(QDate(2025, 1, 4), QTime(9, 5))), QStringLiteral("09:05"));
        const QDateTime acuan(QDate(2026, 6, 1), QTime(8, 0));
        QCOMPARE(format::tglRingkas(std::nullopt, acuan), QStringLiteral("—"));
        // Against a reference date in 2026, a date in the same year shows only the day and short
        // month, and a date from another year gets a year suffix.
        QCOMPARE(format::tglRingkas(QDateTime(QDate(2026, 3, 5), QTime()), acuan), QStringLiteral("5 Mar"));
        QCOMPARE(format::tglRingkas(QDateTime(QDate(2005, 12, 31), QTime()), acuan),
                 QStringLiteral("31 Des 5"));
        // utuhOpsionalDari gives nothing for null and 0 for a non-number, and it rounds half away
        // from zero, so -7.5 becomes -8.
        QVERIFY(!pembelian::utuhOpsionalDari(Json()));
        QCOMPARE(pembelian::utuhOpsionalDari(Json("kata")), 0);
        QCOMPARE(pembelian::utuhOpsionalDari(Json(-7.5)), -8);
    }

    void waktuDari_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<QDateTime>("harap"); // invalid: none
        const QDateTime utc(QDate(2025, 3, 5), QTime(14, 30), Qt::UTC);
        // Text without a zone is local time. Text with Z or an offset is converted to local, so
        // every valid result has Qt::LocalTime.
        QTest::newRow("spasi lokal") << "2025-03-05 14:30:00" << QDateTime(QDate(2025, 3, 5), QTime(14, 30));
        QTest::newRow("zulu") << "2025-03-05T14:30:00Z" << utc.toLocalTime();
        QTest::newRow("bentuk dasar") << "20250305T143000Z" << utc.toLocalTime();
        QTest::newRow("dasar tanpa detik") << "20250305T1430" << QDateTime(QDate(2025, 3, 5), QTime(14, 30));
        // 21:30 at +0700 and 12:30 at -02 are both 14:30 UTC.
        QTest::newRow("offset tanpa titik dua") << "2025-03-05T21:30:00+0700" << utc.toLocalTime();
        QTest::newRow("offset jam saja") << "2025-03-05T12:30-02" << utc.toLocalTime();
        QTest::newRow("spasi sebelum zona") << "2025-03-05 14:30:00 Z" << utc.toLocalTime();
        // A comma fraction is cut to milliseconds: ,1259 gives 125 ms.
        QTest::newRow("pecahan koma") << "2025-03-05T14:30:00,1259" << QDateTime(QDate(2025, 3, 5), QTime(14, 30, 0, 125));
        QTest::newRow("tahun enam angka") << "012025-03-05" << QDateTime(QDate(12025, 3, 5), QTime(0, 0));
        QTest::newRow("tanggal dasar") << "20250305" << QDateTime(QDate(2025, 3, 5), QTime(0, 0));
        // Out-of-range fields, an hour without minutes, a three-digit year and any non-date text
        // give no value.
        QTest::newRow("bulan 13") << "2025-13-05" << QDateTime();
        QTest::newRow("30 februari") << "2025-02-30 10:00" << QDateTime();
        QTest::newRow("jam 25") << "2025-03-05T25:00" << QDateTime();
        QTest::newRow("jam tanpa menit") << "2025-03-05T14" << QDateTime();
        QTest::newRow("tahun tiga angka") << "999-03-05" << QDateTime();
        QTest::newRow("kosong") << "" << QDateTime();
        QTest::newRow("kata") << "kemarin" << QDateTime();
    }
    void waktuDari()
    {
        QFETCH(QString, teks);
        QFETCH(QDateTime, harap);
        const auto w = pembelian::waktuDari(Json(teks.toStdString()));
        QCOMPARE(w.has_value(), harap.isValid());
        if (w) {
            QCOMPARE(*w, harap);
            QCOMPARE(w->timeSpec(), Qt::LocalTime);
        }
        // A JSON null gives no time either.
        QVERIFY(!pembelian::waktuDari(Json()));
        // 5 March at 23:59 is read as that local day's midnight.
        QCOMPARE(*pembelian::tanggalSaja(Json("2025-03-05 23:59")), QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
    }

    void totalDariKomponen_data()
    {
        QTest::addColumn<QString>("baris");
        QTest::addColumn<qint64>("total");
        // 1000000 less 10% is 900000, plus 11% tax is 999000, plus 25000 shipping is 1024000.
        QTest::newRow("lengkap") << R"({"discount_percent": 10, "tax_percent": 11, "shipping_cost": 25000})"
                                 << qint64(1024000);
        // Without a discount_percent key the goods value comes back alone, with tax and shipping
        // ignored. A null discount still adds 110000 tax and 25000 shipping, and the shipping may
        // be given as text.
        QTest::newRow("tanpa diskon: nilai barang saja")
            << R"({"tax_percent": 11, "shipping_cost": 25000})" << qint64(1000000);
        QTest::newRow("diskon null tetap menambah pajak dan ongkir")
            << R"({"discount_percent": null, "tax_percent": 11, "shipping_cost": "25000"})" << qint64(1135000);
        // 0.00005% of 1000000 is 0.5, rounded to a discount of 1, giving 999999.
        QTest::newRow("pembulatan setengah menjauh nol")
            << R"({"discount_percent": 0.00005, "tax_percent": 0})" << qint64(999999);
    }
    void totalDariKomponen()
    {
        QFETCH(QString, baris);
        QTEST(pembelian::totalDariKomponen(1000000, Json::parse(baris.toStdString())), "total");
        // A percent of the wrong type throws rather than reading as zero.
        QVERIFY_THROWS_EXCEPTION(GalatBaca,
                                 pembelian::totalDariKomponen(1000, Json::parse(R"({"discount_percent": "10"})")));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, pembelian::totalDariKomponen(
                                                1000, Json::parse(R"({"discount_percent": 1, "tax_percent": []})")));
    }
};

// Runs without a GUI; the moc include is needed for the Q_OBJECT class in this file.
QTEST_GUILESS_MAIN(TstPembelian)
#include "tst_pembelian.moc"
#include "utils/format.h"
