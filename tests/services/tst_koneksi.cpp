// The connection state: any HTTP answer counts as connected, a request that
// runs out of time or loses its connection as lost; the ping sends only
// Accept; the periodic check pings only when the state is lost or nothing
// has answered for a whole period.
#include "services/koneksi.h"
#include "services/layanan.h"
#include "utils/jam.h"

#include "layanan_sampel.h"
#include "uji.h"

#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

class TstKoneksi : public QObject {
    Q_OBJECT

    uji::LayananSampel sesi;
    QDateTime _kini = QDateTime(QDate(2025, 3, 3), QTime(9, 0));

    int ping() const { return sesi.hitung("GET", "/app-version"); }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init()
    {
        jam::aturSumber([this] { return _kini; });
        sesi.mulai();
        koneksi::catatHubungan(true);
    }
    void cleanup()
    {
        koneksi::hentikanPemantauanKoneksi();
        sesi.selesai();
        jam::aturSumber({});
    }

    void jawabanPing_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("putus");
        QTest::addColumn<bool>("terjawab");
        QTest::newRow("200") << 200 << false << true;
        QTest::newRow("500") << 500 << false << true;
        QTest::newRow("404") << 404 << false << true;
        QTest::newRow("putus") << 0 << true << false;
    }
    void jawabanPing()
    {
        QFETCH(int, status);
        QFETCH(bool, putus);
        QFETCH(bool, terjawab);
        if (putus)
            sesi.putuskan("GET", "/app-version");
        else
            sesi.server->skrip("GET", "/app-version", fake::Balasan::mentah(status, "x"));
        _kini = _kini.addSecs(5);
        QCOMPARE(uji::tunggu(koneksi::pingServer()), terjawab);
        QCOMPARE(koneksi::koneksiTerputus().nilai(), !terjawab);
        QCOMPARE(koneksi::terakhirBerhasil() == _kini, terjawab);
        if (!putus) {
            // Only Accept: no key, no version, no token.
            const fake::Permintaan p = sesi.server->log().constLast();
            QCOMPARE(p.nilaiHeader("Accept"), QByteArray("application/json"));
            QVERIFY(!p.adaHeader("X-App-Key"));
            QVERIFY(!p.adaHeader("X-App-Version"));
            QVERIFY(!p.adaHeader("Authorization"));
        }
    }

    // A request of the service client that runs out of time turns the state
    // to lost; the next answer of any request, even an error, turns it back.
    void batasWaktuLaluJawaban()
    {
        ApiKlien::Opsi o = uji::opsiKlien(sesi.baseUrl());
        o.batasBalasan = 300ms;
        uji::tunggu(layanan::siapkanLayanan(o, sesi.kunci));
        fake::Balasan lambat = fake::Balasan::data(Json::object());
        lambat.tundaMs = 800;
        sesi.server->skrip("GET", "/announcements", lambat);
        QCOMPARE(uji::galatApi(layanan::klien()->ambilPublik(QStringLiteral("/announcements"))).status, 0);
        QVERIFY(koneksi::koneksiTerputus().nilai());
        sesi.server->skrip("GET", "/announcements",
                           fake::Balasan::galat(500, QStringLiteral("x"), QStringLiteral("Rusak")));
        QCOMPARE(uji::galatApi(layanan::klien()->ambilPublik(QStringLiteral("/announcements"))).status, 500);
        QVERIFY(!koneksi::koneksiTerputus().nilai());
    }

    void pemantauan()
    {
        koneksi::mulaiPemantauanKoneksi(40ms);
        QVERIFY(koneksi::pewaktuPemantauan());
        // A ping at the start.
        QTRY_COMPARE(ping(), 1);
        // The service answered just now: ticks send nothing.
        QTest::qWait(200);
        QCOMPARE(ping(), 1);
        // A whole period without an answer: the next tick pings.
        _kini = _kini.addMSecs(40);
        QTRY_COMPARE(ping(), 2);
        QTest::qWait(200);
        QCOMPARE(ping(), 2);
        // Lost: every tick pings until an answer comes.
        koneksi::catatHubungan(false);
        QTRY_VERIFY(ping() >= 3);
        QTRY_VERIFY(!koneksi::koneksiTerputus().nilai());
        koneksi::hentikanPemantauanKoneksi();
        QVERIFY(!koneksi::pewaktuPemantauan());
        koneksi::catatHubungan(false);
        // A ping sent just before the stop may still be on its way.
        QVERIFY(uji::tungguMenganggur());
        const int n = ping();
        QTest::qWait(200);
        QCOMPARE(ping(), n);
    }
};

QTEST_GUILESS_MAIN(TstKoneksi)
#include "tst_koneksi.moc"
