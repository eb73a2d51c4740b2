// The purchase-order list's records, the form's total rule a draft shows,
// and what the list and detail say about an order: arrival and due labels
// against today, status labels, and the order's log.
#include "data/baca_json.h"
#include "data/form_po.h"
#include "data/label_po.h"
#include "data/pembelian.h"

#include <QTest>

namespace {

Json jPo(const char* teks)
{
    return Json::parse(teks);
}

// 15 June 2025, 10:00 local.
const QDateTime kiniPo(QDate(2025, 6, 15), QTime(10, 0));

} // namespace

class TstPo : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The second row has grand_total, so that value is used and its total_value and tax are
    // ignored. The first row has grand_total null, so its total is computed from the other fields.
    void halamanPo()
    {
        const HalamanPo h = HalamanPo::dariJson(jPo(R"({"rows": [
            {"id": 4, "code": "PO-1", "status": "pending", "supplier": "CV Sumber", "by": "Budi",
             "created_at": "2025-06-14 09:00:00", "eta_date": "2025-06-15", "payment_status": "belum",
             "item_count": 2, "grand_total": null, "total_value": 1000000, "discount_percent": 10,
             "tax_percent": 11, "shipping_cost": 25000, "outstanding": "5000", "due_date": null},
            {"id": 5, "grand_total": 7.5, "total_value": 99, "tax_percent": 11}],
            "total": 41.9, "kpi": {"total": 9, "pending": 2, "unpaid_total": 5000,
            "by_status": {"pending": 2, "partial": "3", "draft": 1}}})"));
        // The top-level total of 41.9 comes back as 41.
        QCOMPARE(h.total, 41);
        QCOMPARE(h.baris.size(), 2);
        const PoRuvo& a = h.baris[0];
        QCOMPARE(a.pemasok, QStringLiteral("CV Sumber"));
        // 1 000 000 − 10 % = 900 000; + 11 % tax (99 000) = 999 000; + 25 000 shipping = 1 024
        // 000.
        QCOMPARE(a.totalAkhir, 1024000);
        QCOMPARE(a.sisa, 5000);
        // An ETA given as a date only becomes midnight of that day.
        QCOMPARE(*a.etaTanggal(), QDateTime(QDate(2025, 6, 15), QTime(0, 0)));
        QVERIFY(!a.jatuhTempoTanggal());
        // A grand_total of 7.5 becomes 8.
        QCOMPARE(h.baris[1].totalAkhir, 8);
        // The status count given as the text "3" is read as 3, and a status missing from by_status
        // counts as 0.
        QCOMPARE(h.kpi.jumlahStatus(QStringLiteral("partial")), 3);
        QCOMPARE(h.kpi.jumlahStatus(QStringLiteral("received")), 0);
        // perStatus keeps the order of the by_status keys.
        QCOMPARE(h.kpi.perStatus.first().first, QStringLiteral("pending"));
        QCOMPARE(h.kpi.hutang, 5000);
    }

    void kpiKosong()
    {
        // Without a kpi object, the page's KPI total is 0.
        QCOMPARE(HalamanPo::dariJson(jPo(R"({"rows": []})")).kpi.total, 0);
        // by_status given as an array is skipped, leaving perStatus empty, while kpi itself given
        // as an array makes the page throw.
        const KpiPo k = KpiPo::dariJson(jPo(R"({"total": 3, "by_status": [1, 2]})"));
        QCOMPARE(k.total, 3);
        QVERIFY(k.perStatus.isEmpty());
    }

    // Each row must throw GalatBaca. A total given as text fails here, whereas outstanding given
    // as text is accepted.
    void bentukSalah_data()
    {
        QTest::addColumn<QString>("balasan");
        QTest::newRow("tanpa rows") << R"({"total": 1})";
        QTest::newRow("rows bukan daftar") << R"({"rows": {}})";
        QTest::newRow("kpi bukan objek") << R"({"rows": [], "kpi": [1]})";
        QTest::newRow("total teks") << R"({"rows": [], "total": "3"})";
        QTest::newRow("baris bukan objek") << R"({"rows": [1]})";
        QTest::newRow("diskon teks") << R"({"rows": [{"grand_total": null, "discount_percent": "10"}]})";
    }
    void bentukSalah()
    {
        QFETCH(QString, balasan);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, HalamanPo::dariJson(Json::parse(balasan.toStdString())));
    }

    void akunDana()
    {
        // A null balance leaves saldo unset.
        const AkunDana a =
            AkunDana::dariJson(jPo(R"({"id": 2, "type": "cash", "name": "Kas", "balance": null})"));
        QVERIFY(a.tunai());
        QVERIFY(!a.saldo);
        QVERIFY(!AkunDana::dariJson(jPo(R"({"type": "bank", "balance": 10})")).tunai());
    }

    // The two lines (3 × 150 000 and 2 × 25 000) give a subtotal of 500 000. The discount is
    // limited to the range 0–100 before use. 0.0001 % of 500 000 is 0.5, which rounds to 1,
    // leaving 499 999.
    void hitungForm_data()
    {
        QTest::addColumn<double>("diskon");
        QTest::addColumn<double>("pajak");
        QTest::addColumn<qint64>("ongkir");
        QTest::addColumn<qint64>("total");
        // Lines 3 × 150 000 and 2 × 25 000: subtotal 500 000.
        QTest::newRow("tanpa apa-apa") << 0.0 << 0.0 << qint64(0) << qint64(500000);
        // 500 000 − 10 % = 450 000; + 11 % of that (49 500) = 499 500; + 25 000 = 524 500.
        QTest::newRow("diskon, ppn, ongkir") << 10.0 << 11.0 << qint64(25000) << qint64(524500);
        QTest::newRow("diskon di atas 100 dihitung 100") << 150.0 << 11.0 << qint64(0) << qint64(0);
        QTest::newRow("diskon negatif dihitung 0") << -5.0 << 0.0 << qint64(0) << qint64(500000);
        QTest::newRow("pembulatan setengah menjauh nol") << 0.0001 << 0.0 << qint64(0) << qint64(499999);
    }
    void hitungForm()
    {
        QFETCH(double, diskon);
        QFETCH(double, pajak);
        QFETCH(qint64, ongkir);
        QTEST(form_po::hitung({{3, 150000}, {2, 25000}}, diskon, pajak, ongkir).total, "total");
    }

    void totalDrafMengikutiBaris()
    {
        // The lines' own totals and "grand_total" are not what a draft shows.
        DetailPo d = DetailPo::dariJson(jPo(R"({"status": "draft", "discount_percent": 2.5, "tax_percent": 11,
            "shipping_cost": 40000, "grand_total": 1,
            "items": [{"qty": 3, "cost_price": 310000, "line_total": 5}, {"qty": 4, "cost_price": 265000}]})"));
        // 930 000 + 1 060 000 = 1 990 000; −49 750 = 1 940 250; +213 427.5 → 213 428; +40 000.
        QCOMPARE(form_po::totalDraf(d), qint64(2193678));
    }

    // A received or cancelled order always shows "—" muted. An open order that is late or due
    // today is flagged. A future date, or any date on a draft, is shown plainly as day and month.
    void tiba_data()
    {
        QTest::addColumn<QString>("status");
        QTest::addColumn<int>("hari"); // arrival relative to today; 99: none
        QTest::addColumn<QString>("teks");
        QTest::addColumn<Nada>("nada");
        QTest::newRow("dipesan tiba hari ini") << "pending" << 0 << "hari ini" << Nada::peringatan;
        QTest::newRow("selesai hari ini") << "received" << 0 << "—" << Nada::redup;
        QTest::newRow("batal") << "cancelled" << -3 << "—" << Nada::redup;
        QTest::newRow("sebagian telat 2 hari") << "partial" << -2 << "telat 2h" << Nada::galat;
        QTest::newRow("dipesan nanti") << "pending" << 3 << "18 Jun" << Nada::redup;
        QTest::newRow("draft lewat tetap tanggal") << "draft" << -4 << "11 Jun" << Nada::redup;
        QTest::newRow("tanpa tanggal") << "pending" << 99 << "—" << Nada::redup;
    }
    void tiba()
    {
        QFETCH(QString, status);
        QFETCH(int, hari);
        PoRuvo r;
        r.status = status;
        // The ETA is stored as ISO date text. Row value 99 leaves it empty.
        if (hari != 99)
            r.eta = kiniPo.date().addDays(hari).toString(Qt::ISODate);
        const label_po::Label l = label_po::tiba(r, kiniPo);
        QTEST(l.teks, "teks");
        QTEST(l.nada, "nada");
    }

    // Past due shows the days in red. Dates up to seven days ahead get a warning tone, later ones
    // are secondary, and a date in another year adds the two-digit year. Today + 200 days is 1 Jan
    // 2026.
    void jt_data()
    {
        QTest::addColumn<int>("hari");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<Nada>("nada");
        QTest::newRow("lewat 3") << -3 << "JT lewat 3 hr" << Nada::galat;
        QTest::newRow("hari ini") << 0 << "JT hari ini" << Nada::peringatan;
        QTest::newRow("tepat 7 hari lagi") << 7 << "JT 22 Jun" << Nada::peringatan;
        QTest::newRow("8 hari lagi") << 8 << "JT 23 Jun" << Nada::sekunder;
        QTest::newRow("tahun depan") << 200 << "JT 1 Jan 26" << Nada::sekunder;
    }
    void jt()
    {
        QFETCH(int, hari);
        const auto l = label_po::jt(QDateTime(kiniPo.date().addDays(hari), QTime(0, 0)), kiniPo);
        QVERIFY(l);
        QTEST(l->teks, "teks");
        QTEST(l->nada, "nada");
        // With no due date, no label is produced.
        QVERIFY(!label_po::jt(std::nullopt, kiniPo));
    }

    // Days are counted by calendar date, not 24-hour spans, and a past date gives a positive
    // count.
    void selisihHariTanggalLokal()
    {
        // Late in the evening of the 14th is still one day ago.
        QCOMPARE(label_po::selisihHari(QDateTime(QDate(2025, 6, 14), QTime(23, 59)), kiniPo), 1);
        // 23:59 today is later than now but still counts as 0 days.
        QCOMPARE(label_po::selisihHari(QDateTime(QDate(2025, 6, 15), QTime(23, 59)), kiniPo), 0);
    }

    void statusLabel()
    {
        QCOMPARE(label_po::labelStatus(QStringLiteral("partial")), QStringLiteral("Sebagian"));
        QCOMPARE(label_po::labelStatus(QStringLiteral("aneh")), QStringLiteral("—"));
        // An unknown status gets the "—" label and the same tone as a draft.
        QCOMPARE(label_po::nadaStatus(QStringLiteral("aneh")),
                 label_po::nadaStatus(QStringLiteral("draft")));
    }

    void log()
    {
        // The payment's paid_at "kemarin" cannot be read as a time, and GR-3 has no time either.
        const DetailPo d = DetailPo::dariJson(jPo(R"({"status": "cancelled", "by": "Budi",
            "created_at": "2025-06-01 09:00:00",
            "receipts": [{"code": "GR-2", "status": "void", "received_at": "2025-06-03 10:00:00"},
                         {"code": "GR-1", "status": "draft", "received_at": "2025-06-02 10:00:00"},
                         {"code": "GR-3", "status": "posted", "received_at": null}],
            "payments": [{"amount": -50000, "is_refund": true, "account": "Kas", "paid_at": "2025-06-04", "by": "Sari"},
                         {"amount": 150000, "account": "", "paid_at": "2025-06-01 08:00:00", "by": "Sari"},
                         {"amount": 1000, "paid_at": "kemarin"}]})"));
        const QList<label_po::Log> l = label_po::log(d);
        QStringList teks;
        for (const auto& e : l)
            teks << e.teks;
        // Dated entries come in time order, and the undated ones follow. The refund's negative
        // amount is shown as its size with the account name, while an empty account name is left
        // out.
        QCOMPARE(teks,
                 (QStringList{"Pembayaran Rp 150.000", "PO dibuat", "Draf penerimaan GR-1 (belum diposting)",
                              "Penerimaan dibatalkan GR-2", "Uang kembali Kas Rp 50.000", "Penerimaan GR-3",
                              "Pembayaran Rp 1.000", "PO dibatalkan"}));
        // The void receipt and the cancellation are the red entries.
        QVERIFY(l[3].merah && l.last().merah && !l[1].merah);
        QCOMPARE(l[1].oleh, QStringLiteral("Budi"));
        // The cancellation entry has no time, so its time text is "—".
        QCOMPARE(label_po::teksWaktu(l.last()), QStringLiteral("—"));
        // This payment's paid_at includes 08:00, yet it is marked tanpaJam and its time text shows
        // no clock time.
        QVERIFY(l[0].tanpaJam);
        // The PO-created entry keeps its clock time, taken from created_at.
        QVERIFY(label_po::teksWaktu(l[1]).endsWith(QStringLiteral(" 09:00")));
        QVERIFY(!label_po::teksWaktu(l[0]).contains(u':'));
    }
};

QTEST_GUILESS_MAIN(TstPo)
#include "tst_po.moc"
