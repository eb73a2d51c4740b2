// The report requests: the paths and queries they send, and each report
// read from the sample service.
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/laporan_api.h"

#include "layanan_sampel.h"
#include "uji.h"

#include <QTest>

using fake::Balasan;

// The test object is also the sample service fixture, so server, mulaiMasuk and selesai come
// straight from uji::LayananSampel; terakhir reads the full path, query included, of the newest
// request in the server log.
class TstLaporanApi : public QObject, uji::LayananSampel {
    Q_OBJECT

    QByteArray terakhir() const { return server->log().last().jalurLengkap(); }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    // Each test starts a fresh sample session through mulaiMasuk and cleanup ends it, so the
    // server log that terakhir reads only holds requests of the current test.
    void init() { mulaiMasuk(1); }
    void cleanup() { selesai(); }

    void jalur_data()
    {
        // The March range covers the 1st to the 10th: the item and income paths send both dates as
        // yyyy-MM-dd, while the mechanic path sends only bulan(), which gives 2026-03.
        const RentangLap maret{QStringLiteral("month"), QDate(2026, 3, 1), QDate(2026, 3, 10)};
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harapan");
        QTest::newRow("ringkasan") << laporan_api::jalurRingkasan({QStringLiteral("lastmonth"), {}, {}})
                                   << "/reports/summary?range=lastmonth";
        // The range code is form-encoded: the space becomes + and & becomes %26, so a code can
        // never add a query parameter of its own.
        QTest::newRow("kode berspasi") << laporan_api::jalurRingkasan({QStringLiteral("a b&c"), {}, {}})
                                       << "/reports/summary?range=a+b%26c";
        QTest::newRow("per item") << laporan_api::jalurItemJual(maret)
                                  << "/reports/item-sales?date_from=2026-03-01&date_to=2026-03-10";
        QTest::newRow("laba rugi") << laporan_api::jalurLabaRugi(maret)
                                   << "/reports/income-statement?date_from=2026-03-01&date_to=2026-03-10";
        QTest::newRow("mekanik") << laporan_api::jalurKinerjaMekanik(maret.bulan())
                                 << "/reports/mechanic-performance?month=2026-03";
    }
    void jalur()
    {
        QFETCH(QString, jalur);
        QFETCH(QString, harapan);
        QCOMPARE(jalur, harapan);
    }

    // The sample reports: a week's summary has a day per day of the period,
    // the totals agree across the reports of the same range.
    void laporanContoh()
    {
        const RentangLap minggu = RentangLap::untuk(QStringLiteral("week"));
        const RingkasanLap r = uji::tunggu(laporan_api::muatRingkasanLap(minggu));
        QCOMPARE(terakhir(), QByteArray("/reports/summary?range=week"));
        // A week range yields seven daily rows starting on its first day; the omzet of those rows,
        // summed, must equal the revenue of the income statement for the same range.
        QCOMPARE(r.harian.size(), 7);
        QCOMPARE(r.harian.first().tanggal, minggu.dari);
        QVERIFY(r.kpi.size() >= 3 && r.kasMasuk && r.beban);
        qint64 omzet = 0;
        for (const HariOmzet& h : r.harian)
            omzet += h.omzet;

        const LabaRugiLap l = uji::tunggu(laporan_api::muatLabaRugi(minggu));
        QCOMPARE(l.pendapatan, omzet);
        // Net profit is gross profit minus total expense, checked on the sample numbers.
        QCOMPARE(l.labaKotor - l.totalBeban, l.labaBersih);

        const RincianItemLap i = uji::tunggu(laporan_api::muatItemJual(minggu));
        // jumlahItem must equal the item list size, with two per-type totals and no truncation for
        // a week of sample data.
        QCOMPARE(i.jumlahItem, i.item.size());
        QCOMPARE(i.totalJenis.size(), 2);
        QVERIFY(!i.terpotong);

        const KinerjaMekanikLap k = uji::tunggu(laporan_api::muatKinerjaMekanik(minggu.bulan()));
        QVERIFY(k.bisaKomisi && k.komisi);
        QVERIFY(k.mekanik.size() >= 3);
    }

    void gagal()
    {
        // A summary with only kpis and an item-sales reply that is a bare array both fail the
        // reader with GalatBaca rather than giving an empty report; a 403 comes back as
        // ApiException carrying the status and the service's own message.
        server->skrip("GET", "/reports/summary", Balasan::data(Json{{"kpis", Json::array()}}));
        QVERIFY_THROWS_EXCEPTION(GalatBaca,
                                 uji::tunggu(laporan_api::muatRingkasanLap(RentangLap::untuk({}))));
        server->skrip("GET", "/reports/item-sales", Balasan::data(Json::array()));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(laporan_api::muatItemJual(RentangLap::untuk({}))));
        server->skrip("GET", "/reports/income-statement",
                      Balasan::galat(403, QStringLiteral("forbidden"), QStringLiteral("Tidak ada izin.")));
        const ApiException e = uji::galatApi(laporan_api::muatLabaRugi(RentangLap::untuk({})));
        QCOMPARE(e.status, 403);
        QCOMPARE(e.message, QStringLiteral("Tidak ada izin."));
    }
};

QTEST_GUILESS_MAIN(TstLaporanApi)
#include "tst_laporan_api.moc"
