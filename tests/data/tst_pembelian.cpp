#include "data/baca_json.h"
#include "data/pembelian.h"

#include <QTest>

class TstPembelian : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void detailPo()
    {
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
        QVERIFY(!d.teleponPemasok);
        QCOMPARE(d.kodePermintaan, QStringLiteral(" PR-01 "));
        QCOMPARE(*d.dibuat, QDateTime(QDate(2025, 3, 1), QTime(14, 30)));
        QCOMPARE(*d.etaTanggal(), QDateTime(QDate(2025, 3, 5), QTime(0, 0)));
        QCOMPARE(d.diskonPersen, 2.5);
        QCOMPARE(d.pajakPersen, 0.0);
        QCOMPARE(d.ongkir, 25000);
        QVERIFY(!d.terminHari);
        QVERIFY(!d.bisaBayar);
        QVERIFY(d.bisaTerima);
        QCOMPARE(d.baris.size(), 2);
        QCOMPARE(d.baris[0].hargaBeli, 50000);
        QCOMPARE(d.subtotal(), 125001);
        QVERIFY(d.pembayaran[0].kembali);
        QCOMPARE(d.penerimaan[0].status, QStringLiteral("void"));
        QVERIFY(!d.penerimaan[0].waktu);
    }

    void tanpaPemasokDanPr()
    {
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
        QCOMPARE(pembelian::isoTanggal(QDate(999, 1, 5)), QStringLiteral("0999-01-05"));
        // The date as held: a UTC time late on the 4th stays the 4th.
        QCOMPARE(pembelian::isoTanggal(QDateTime(QDate(2025, 1, 4), QTime(23, 0), Qt::UTC)),
                 QStringLiteral("2025-01-04"));
        QCOMPARE(pembelian::jamTeks(std::nullopt), QString());
        QCOMPARE(pembelian::jamTeks(QDateTime(QDate(2025, 1, 4), QTime(9, 5))), QStringLiteral("09:05"));
        const QDateTime acuan(QDate(2026, 6, 1), QTime(8, 0));
        QCOMPARE(pembelian::tglRingkas(std::nullopt, acuan), QStringLiteral("—"));
        QCOMPARE(pembelian::tglRingkas(QDateTime(QDate(2026, 3, 5), QTime()), acuan),
                 QStringLiteral("5 Mar"));
        QCOMPARE(pembelian::tglRingkas(QDateTime(QDate(2005, 12, 31), QTime()), acuan),
                 QStringLiteral("31 Des 5"));
        QVERIFY(!pembelian::_iN(Json()));
        QCOMPARE(pembelian::_iN(Json("kata")), 0);
        QCOMPARE(pembelian::_iN(Json(-7.5)), -8);
    }
};

QTEST_GUILESS_MAIN(TstPembelian)
#include "tst_pembelian.moc"
