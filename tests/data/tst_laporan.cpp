// The report records: the period codes and their previous ranges, the two
// number readers, and the replies' readers with their fallbacks and the
// shapes that make a load fail.
#include "data/baca_json.h"
#include "data/laporan.h"

#include <QTest>

namespace {

// Parses a JSON literal for the reply readers.
Json urai(const char* teks)
{
    return Json::parse(teks);
}

// A valid period fragment spliced into later failing rows, so only the broken part each row names
// can cause the failure.
const char* periode = R"("period": {"from": "2025-03-01", "to": "2025-03-07"})";

} // namespace

class TstLaporan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The previous range keeps the same number of days and ends the day before the current start.
    // From March 3 a week is Feb 25 to Mar 3, seven days, so the one before is Feb 18 to 24; the
    // running month to March 10 is ten days, so its predecessor is Feb 19 to 28.
    void rentang_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QDate>("hariIni");
        QTest::addColumn<QString>("kodeJadi");
        QTest::addColumn<QDate>("dari");
        QTest::addColumn<QDate>("sampai");
        QTest::addColumn<QDate>("laluDari");
        QTest::addColumn<QDate>("laluSampai");
        const QDate mar3(2025, 3, 3);
        QTest::newRow("hari ini") << "today" << mar3 << "today" << mar3 << mar3 << QDate(2025, 3, 2)
                                  << QDate(2025, 3, 2);
        QTest::newRow("minggu") << "week" << mar3 << "week" << QDate(2025, 2, 25) << mar3
                                << QDate(2025, 2, 18) << QDate(2025, 2, 24);
        QTest::newRow("bulan berjalan") << "month" << QDate(2025, 3, 10) << "month" << QDate(2025, 3, 1)
                                        << QDate(2025, 3, 10) << QDate(2025, 2, 19) << QDate(2025, 2, 28);
        // Last month seen from March 15 is February's 28 days, so the range before it is the 28
        // days ending Jan 31, starting Jan 4.
        QTest::newRow("bulan lalu di Maret")
            << "lastmonth" << QDate(2025, 3, 15) << "lastmonth" << QDate(2025, 2, 1) << QDate(2025, 2, 28)
            << QDate(2025, 1, 4) << QDate(2025, 1, 31);
        // Across a year end, December's 31 days give a previous range from Oct 31 to Nov 30.
        QTest::newRow("bulan lalu lewat tahun")
            << "lastmonth" << QDate(2025, 1, 15) << "lastmonth" << QDate(2024, 12, 1) << QDate(2024, 12, 31)
            << QDate(2024, 10, 31) << QDate(2024, 11, 30);
        // An unknown code falls back to "today", and the returned code is rewritten to match.
        QTest::newRow("kode asing") << "year" << mar3 << "today" << mar3 << mar3 << QDate(2025, 3, 2)
                                    << QDate(2025, 3, 2);
    }
    void rentang()
    {
        QFETCH(QString, kode);
        QFETCH(QDate, hariIni);
        QFETCH(QString, kodeJadi);
        QFETCH(QDate, dari);
        QFETCH(QDate, sampai);
        QFETCH(QDate, laluDari);
        QFETCH(QDate, laluSampai);
        const RentangLap r = RentangLap::untuk(kode, hariIni);
        QCOMPARE(r, (RentangLap{kodeJadi, dari, sampai}));
        const RentangLap lalu = r.sebelumnya();
        QCOMPARE(lalu, (RentangLap{kodeJadi, laluDari, laluSampai}));
        QCOMPARE(lalu.hari(), r.hari());
        // bulan is the start date formatted as yyyy-MM.
        QCOMPARE(r.bulan(), dari.toString(QStringLiteral("yyyy-MM")));
    }

    // riilDari accepts numbers and numeric strings with a dot; a comma, a boolean, "inf" or null
    // read as 0. utuhOpsionalDari is empty only for null among these rows: it rounds the number
    // 12.5 to 13 but turns the string "12.5", a boolean or "inf" into 0.
    void pembaca_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<double>("d");
        QTest::addColumn<bool>("adaI");
        QTest::addColumn<qint64>("i");
        QTest::newRow("null") << "null" << 0.0 << false << qint64(0);
        QTest::newRow("angka") << "12.5" << 12.5 << true << qint64(13);
        QTest::newRow("teks titik") << R"("12.5")" << 12.5 << true << qint64(0);
        QTest::newRow("teks koma") << R"("7,5")" << 0.0 << true << qint64(0);
        QTest::newRow("teks bulat") << R"("12")" << 12.0 << true << qint64(12);
        QTest::newRow("boolean") << "true" << 0.0 << true << qint64(0);
        QTest::newRow("teks tak hingga") << R"("inf")" << 0.0 << true << qint64(0);
    }
    void pembaca()
    {
        QFETCH(QString, json);
        QFETCH(double, d);
        QFETCH(bool, adaI);
        QFETCH(qint64, i);
        const Json v = Json::parse(json.toStdString());
        QCOMPARE(laporan::riilDari(v), d);
        QCOMPARE(laporan::utuhOpsionalDari(v).has_value(), adaI);
        QCOMPARE(laporan::utuhOpsionalDari(v).value_or(0), i);
    }

    // The reader takes numeric strings ("1250000.4", "7", "900"), rounds revenue 100.5 to 101,
    // accepts a date with a time part, and reads null text fields as empty and null deltas as
    // absent.
    void ringkasan()
    {
        const RingkasanLap r =
            RingkasanLap::dariJson(urai(R"({"period": {"from": "2025-03-01", "to": "2025-03-02"},
            "kpis": [{"key": "omzet", "label": "Omzet", "sub": null, "value": "1250000.4", "delta_pct": null},
                     {"key": null, "value": 3, "delta_pct": 12.5}],
            "daily": [{"date": "2025-03-01", "revenue": 100.5}, {"date": "2025-03-02T00:00:00", "revenue": "7"}],
            "avg_daily": 55, "mix": [{"label": "Jasa", "value": 400, "pct": "12.5"}],
            "pays": [{"method": "qris", "value": 20, "count": 2, "pct": 5}],
            "top_items": [{"name": "Busi", "type": "part", "qty": 2.5, "value": 90}],
            "notes": [{"tone": "bad", "title": "T", "body": "B", "kicker": "K"}],
            "opex": "900", "cash": {}})"));
        QCOMPARE(r.kpi.size(), 2);
        QCOMPARE(r.kpi[0].nilai, 1250000.4);
        QCOMPARE(r.kpi[0].sub, QString());
        QVERIFY(!r.kpi[0].deltaPersen);
        QCOMPARE(r.kpi[1].kunci, QString());
        QCOMPARE(*r.kpi[1].deltaPersen, 12.5);
        QCOMPARE(r.harian.size(), 2);
        QCOMPARE(r.harian[0].tanggal, QDate(2025, 3, 1));
        QCOMPARE(r.harian[0].omzet, 101);
        QCOMPARE(r.harian[1].tanggal, QDate(2025, 3, 2));
        QCOMPARE(r.harian[1].omzet, 7);
        QCOMPARE(r.komposisi[0].persen, 12.5);
        QCOMPARE(r.bayar[0].jumlah, 2);
        QCOMPARE(r.topItem[0].qty, 2.5);
        QCOMPARE(r.catatan[0].nada, QStringLiteral("bad"));
        QCOMPARE(r.beban, std::optional<qint64>(900));
        // An empty "cash" object reads 0 and 0.
        QCOMPARE(r.kasMasuk, std::optional<qint64>(0));
        QCOMPARE(r.kasKeluar, std::optional<qint64>(0));

        // A null kpis list and missing opex or cash give empty lists and absent values rather than
        // a failure.
        const RingkasanLap tanpa = RingkasanLap::dariJson(urai(R"({"period": {"from": "2025-03-01",
            "to": "2025-03-01"}, "kpis": null})"));
        QVERIFY(tanpa.kpi.isEmpty() && tanpa.harian.isEmpty());
        QVERIFY(!tanpa.beban && !tanpa.kasMasuk && !tanpa.kasKeluar);
    }

    // Each row breaks one shape: a non-object root, a missing or null period, an unreadable or
    // missing date, a daily entry without a date, a list element that is not an object, or a list
    // that is not an array; each must throw GalatBaca.
    void ringkasanGagal_data()
    {
        QTest::addColumn<QString>("json");
        QTest::newRow("bukan objek") << "[]";
        QTest::newRow("tanpa period") << R"({"kpis": []})";
        QTest::newRow("period null") << R"({"period": null})";
        QTest::newRow("from rusak") << R"({"period": {"from": "kemarin", "to": "2025-03-07"}})";
        QTest::newRow("to tiada") << R"({"period": {"from": "2025-03-01"}})";
        QTest::newRow("hari tanpa tanggal")
            << QStringLiteral("{%1, \"daily\": [{\"revenue\": 5}]}").arg(periode);
        QTest::newRow("anggota bukan objek") << QStringLiteral("{%1, \"pays\": [3]}").arg(periode);
        QTest::newRow("daftar bukan daftar") << QStringLiteral("{%1, \"mix\": {}}").arg(periode);
    }
    void ringkasanGagal()
    {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(GalatBaca, RingkasanLap::dariJson(Json::parse(json.toStdString())));
    }

    void itemJual()
    {
        // An empty category reads as absent and the string qty "3" as 3.0. items_total is kept
        // apart from the two listed items, and the totals object becomes name and value pairs in
        // the order part then jasa.
        const RincianItemLap r = RincianItemLap::dariJson(urai(R"({"items": [
                {"name": "Busi", "type": "part", "category": "", "qty": "3", "revenue": 90000},
                {"name": "Servis", "type": "jasa", "category": "Berkala", "qty": 1.5, "revenue": 65000}],
            "items_total": 1523, "totals": {"part": {"items": 1, "revenue": 90000, "qty": 3},
                                            "jasa": {"items": 1, "revenue": 65000, "qty": 1.5}},
            "truncated": "true"})"));
        QCOMPARE(r.item.size(), 2);
        QVERIFY(!r.item[0].kategori);
        QCOMPARE(r.item[0].qty, 3.0);
        QCOMPARE(r.item[1].kategori, std::optional<QString>(QStringLiteral("Berkala")));
        QCOMPARE(r.jumlahItem, 1523);
        QCOMPARE(r.totalJenis.size(), 2);
        QCOMPARE(r.totalJenis[0].first, QStringLiteral("part"));
        QCOMPARE(r.totalJenis[1].second.qty, 1.5);
        // The string "true" does not set terpotong; the boolean in the next line does.
        QVERIFY(!r.terpotong);
        QVERIFY(RincianItemLap::dariJson(urai(R"({"truncated": true})")).terpotong);
        // A totals entry that is not an object throws.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, RincianItemLap::dariJson(urai(R"({"totals": {"part": 3}})")));
    }

    void kinerjaMekanik()
    {
        // can_commission 1 is not taken as true. A null prev_total leaves the previous commission
        // absent and the previous WO count 0, and woTanpaMekanik absent from the reply reads 0.
        const KinerjaMekanikLap k = KinerjaMekanikLap::dariJson(urai(R"({"month": "2025-03",
            "can_commission": 1, "total": {"jasa": 900000, "wo": 12, "commission": 90000},
            "prev_total": null, "mechanics": [
                {"id": 1, "name": "Joko", "wo": 3, "jasa": 450000, "commission_pct": 7.5, "work_hours": null,
                 "jasa_per_hour": "37500", "prev": {"wo": 2, "jasa": 300000}},
                {"name": "Slamet", "is_active": false, "commission": null}]})"));
        QVERIFY(!k.bisaKomisi);
        QCOMPARE(k.jasa, 900000);
        QCOMPARE(k.komisi, std::optional<qint64>(90000));
        QVERIFY(!k.komisiLalu);
        QCOMPARE(k.woLalu, 0);
        QCOMPARE(k.woTanpaMekanik, 0);
        QCOMPARE(k.mekanik.size(), 2);
        // A mechanic with no is_active counts as active; a null work_hours stays absent while the
        // string jasa_per_hour is read as a number, and the prev object supplies the previous
        // jasa.
        QVERIFY(k.mekanik[0].aktif);
        QCOMPARE(k.mekanik[0].persenKomisi, std::optional<double>(7.5));
        QVERIFY(!k.mekanik[0].jamKerja);
        QCOMPARE(k.mekanik[0].jasaPerJam, std::optional<qint64>(37500));
        QCOMPARE(k.mekanik[0].jasaLalu, 300000);
        // The second mechanic, with no prev and a null commission, gets 0 previous WOs and no
        // commission.
        QVERIFY(!k.mekanik[1].aktif);
        QVERIFY(!k.mekanik[1].komisi);
        QCOMPARE(k.mekanik[1].woLalu, 0);
    }

    void labaRugi()
    {
        // The string net margin "25.5" is read as 25.5, a null opex name becomes empty text and a
        // string total a number; an empty object reads without throwing and gives no opex rows.
        const LabaRugiLap l = LabaRugiLap::dariJson(urai(R"({"revenue": 10000000, "cogs": 6000000,
            "gross_profit": 4000000, "opex_total": 1500000, "net_profit": 2500000, "gross_margin_pct": 40,
            "net_margin_pct": "25.5", "opex": [{"name": "Gaji", "total": 1000000}, {"name": null, "total": "500000"}]})"));
        QCOMPARE(l.pendapatan, 10000000);
        QCOMPARE(l.marginKotor, 40.0);
        QCOMPARE(l.marginBersih, 25.5);
        QCOMPARE(l.beban,
                 (QList<QPair<QString, qint64>>{{QStringLiteral("Gaji"), 1000000}, {QString(), 500000}}));
        QVERIFY(LabaRugiLap::dariJson(Json::object()).beban.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstLaporan)
#include "tst_laporan.moc"
