// The version check: what it sends, which replies change the known answer,
// what the connection monitor learns; reading the answer; and which links
// the opener lets through.
#include "services/koneksi.h"
#include "services/pembaruan.h"
#include "services/pembuka_tautan.h"

#include "layanan_sampel.h"
#include "uji.h"

#include <QTest>
#include <QTimer>

namespace {

// Builds the answer the check is expected to keep: the given version as terbaru, tersedia set to
// true, and every other field left at its default.
InfoPembaruan info(const QString& versi)
{
    InfoPembaruan i;
    i.terbaru = versi;
    i.tersedia = true;
    return i;
}

// The answer set before each test; a check that must not change the known answer is compared
// against this value.
const InfoPembaruan contoh = info(QStringLiteral("2.0.9"));

// Opens nothing; counts the links it is given.
struct PembukaCatat : PembukaTautan {
    // Rises by one for each call to buka, so a test can tell whether a link was passed on at all.
    int dibuka = 0;
    bool buka(const QUrl&) override
    {
        ++dibuka;
        return true;
    }
    void salin(const QString&) override {}
};

} // namespace

class TstPembaruan : public QObject {
    Q_OBJECT

    uji::LayananSampel sesi;

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    // Each test starts from the same state: a fresh fake session, contoh as the known answer, and
    // the connection marked as up.
    void init()
    {
        sesi.mulai();
        pembaruan::infoPembaruan().atur(contoh);
        koneksi::catatHubungan(true);
    }
    void cleanup() { sesi.selesai(); }

    void bacaJawaban_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<InfoPembaruan>("hasil");
        // Every field is read, and the notes are trimmed at both ends: "  Perbaikan\n " becomes
        // "Perbaikan".
        QTest::newRow("lengkap") << json::keBytes(Json{{"latest", "2.1.0"},
                                                       {"must_update", true},
                                                       {"update_available", true},
                                                       {"notes", "  Perbaikan\n "},
                                                       {"download_url", "https://x.id/a.exe"}})
                                 << InfoPembaruan{QStringLiteral("2.1.0"), true, true,
                                                  QStringLiteral("Perbaikan"),
                                                  QStringLiteral("https://x.id/a.exe")};
        // Only a JSON true sets the two flags. The string "true" and the number 1 both leave them
        // false.
        QTest::newRow("bukan true persis")
            << json::keBytes(Json{{"latest", "2.1.0"}, {"must_update", "true"}, {"update_available", 1}})
            << InfoPembaruan{QStringLiteral("2.1.0"), false, false, {}, {}};
        // Notes of blanks only, and a null latest, give the same answer as an empty object.
        QTest::newRow("catatan kosong")
            << json::keBytes(Json{{"notes", "   "}, {"latest", nullptr}}) << InfoPembaruan{};
        QTest::newRow("kosong") << QByteArray("{}") << InfoPembaruan{};
    }
    void bacaJawaban()
    {
        QFETCH(QByteArray, json);
        QFETCH(InfoPembaruan, hasil);
        QCOMPARE(InfoPembaruan::dariJson(*json::urai(json)), hasil);
    }

    void cek_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("badan");
        QTest::addColumn<bool>("berubah");
        const QByteArray data =
            json::keBytes(Json{{"data", {{"latest", "2.1.0"}, {"update_available", true}}}});
        // Only a 200 reply whose "data" is an object changes the answer. An empty 204, a 500,
        // array data and a non-JSON body all keep contoh.
        QTest::newRow("200") << 200 << data << true;
        QTest::newRow("204") << 204 << QByteArray() << false;
        QTest::newRow("500") << 500 << data << false;
        QTest::newRow("data bukan objek") << 200 << json::keBytes(Json{{"data", Json::array({1})}}) << false;
        QTest::newRow("bukan json") << 200 << QByteArray("<html>") << false;
    }
    void cek()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, badan);
        QFETCH(bool, berubah);
        sesi.server->skrip("GET", "/app-version", fake::Balasan::mentah(status, badan, "application/json"));
        // The connection is marked as down first, so the check below proves that a reply, even a
        // 500 or an HTML body, marks it as up again.
        koneksi::catatHubungan(false);
        uji::tunggu(pembaruan::cekPembaruan());
        const InfoPembaruan baru = info(QStringLiteral("2.1.0"));
        // The reply carries only latest and update_available, so the new answer equals
        // info("2.1.0"), with the other fields at their defaults.
        QCOMPARE(pembaruan::infoPembaruan().nilai(), std::optional(berubah ? baru : contoh));
        // Any reply tells the monitor that the service answers.
        QVERIFY(!koneksi::koneksiTerputus().nilai());
        // The last logged request has to ask for JSON, send the app version and key headers, and
        // carry no Authorization header.
        const fake::Permintaan p = sesi.server->log().constLast();
        QCOMPARE(p.nilaiHeader("Accept"), QByteArray("application/json"));
        QCOMPARE(p.nilaiHeader("X-App-Version"), QByteArray("2.0.10"));
        QCOMPARE(p.nilaiHeader("X-App-Key"), QByteArray("ovra-windows"));
        QVERIFY(!p.adaHeader("Authorization"));
    }

    void cekTanpaJawaban()
    {
        // The route gives no answer at all. The known answer stays contoh, and the monitor is left
        // marked as disconnected.
        sesi.putuskan("GET", "/app-version");
        uji::tunggu(pembaruan::cekPembaruan());
        QCOMPARE(pembaruan::infoPembaruan().nilai(), std::optional(contoh));
        QVERIFY(koneksi::koneksiTerputus().nilai());
    }

    void alamatAman_data()
    {
        QTest::addColumn<QString>("alamat");
        QTest::addColumn<bool>("aman");
        // The scheme must be https, in any case, and blanks at the ends are allowed. A link
        // without a host, one with a backslash, a file link, a bare program name or an empty
        // string is refused.
        QTest::newRow("https") << "https://unduh.ovrapos.co.id/a.exe" << true;
        QTest::newRow("spasi di tepi") << "  https://unduh.ovrapos.co.id/a.exe " << true;
        QTest::newRow("huruf besar") << "HTTPS://unduh.ovrapos.co.id/a.exe" << true;
        QTest::newRow("http") << "http://unduh.ovrapos.co.id/a.exe" << false;
        QTest::newRow("tanpa host") << "https:///a.exe" << false;
        QTest::newRow("garis miring terbalik") << "https://unduh.ovrapos.co.id\\a.exe" << false;
        QTest::newRow("file") << "file:///C:/Windows/system32/calc.exe" << false;
        QTest::newRow("perintah") << "calc.exe" << false;
        QTest::newRow("kosong") << "" << false;
    }
    void alamatAman()
    {
        QFETCH(QString, alamat);
        QFETCH(bool, aman);
        QCOMPARE(pembuka_tautan::tautanAman(alamat), aman);
        // A refused link never reaches the opener.
        PembukaCatat pembuka;
        // bukaAman gives the same verdict as tautanAman, and it calls buka once only when the link
        // is allowed.
        QCOMPARE(pembuka_tautan::bukaAman(pembuka, alamat), aman);
        QCOMPARE(pembuka.dibuka, aman ? 1 : 0);
    }

    // At once, then every three hours; a restart keeps one timer.
    void berkala()
    {
        // The default period is 10,800,000 ms, which is 3 × 3,600,000. The first check is sent at
        // once, before the timer's first tick.
        pembaruan::mulaiPemeriksaanPembaruan();
        QTRY_COMPARE(sesi.hitung("GET", "/app-version"), 1);
        // A QPointer becomes null when its timer is deleted, which lets the test see that a
        // restart removes the old timer.
        QPointer<QTimer> t = pembaruan::pewaktuPemeriksaan();
        QVERIFY(t);
        QCOMPARE(t->interval(), 10'800'000);
        // A restart with 30 ms deletes the old timer. The new one fires often enough to bring the
        // count to four or more within QTRY's wait.
        pembaruan::mulaiPemeriksaanPembaruan(std::chrono::milliseconds(30));
        QTRY_VERIFY(!t);
        QTRY_VERIFY(sesi.hitung("GET", "/app-version") >= 4);
        // Back to the long period for the rest of the run.
        const int n = sesi.hitung("GET", "/app-version");
        // A restart sends a check at once, so the count rises above n. It then leaves a timer with
        // the three-hour period again.
        pembaruan::mulaiPemeriksaanPembaruan();
        QTRY_VERIFY(sesi.hitung("GET", "/app-version") > n);
        QCOMPARE(pembaruan::pewaktuPemeriksaan()->interval(), 10'800'000);
    }
};

QTEST_GUILESS_MAIN(TstPembaruan)
#include "tst_pembaruan.moc"
