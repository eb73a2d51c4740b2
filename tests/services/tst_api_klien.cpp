/*
 * Runs Qt Test cases that drive ApiKlien against an in-process fake HTTP server, an in-memory
 * secure store and a clock pinned to a fixed instant. Before each test, init builds a fresh
 * server, store, token store and client, and cleanup tears them down again in a set order. A test
 * seeds a token pair straight into the raw store, routes or scripts the server's answers, and
 * awaits the client's coroutines through uji::tunggu, or through uji::galatApi when it expects a
 * failure. It then checks the server's request log, the session-end callbacks gathered in sesi,
 * and what the store still holds. The cases cover headers, bodies, shared token refreshes, the
 * mapping of failed answers to ApiException, deadlines, redirects, reply nesting depth, writes
 * with an unknown outcome, uploads, login and logout.
 */
#include "services/api_klien.h"
#include "services/koneksi.h"
#include "services/penyimpanan_token_aman.h"
#include "utils/jam.h"

#include "auth.h"
#include "fake_server.h"
#include "penyimpanan_memori.h"
#include "sampel.h"
#include "uji.h"
#include "uji_json.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using fake::Balasan;

namespace {

// The fixed instant that init installs as the clock source. Every expiry and clock shift in the
// tests is an offset from it, so no result depends on the wall clock.
const QDateTime kini = QDateTime::fromMSecsSinceEpoch(1'760'000'000'000LL);

// One entry per call of the client's session-end callback. Tests compare the list's size to count
// how many times the session ended.
struct Sesi {
    AlasanSesiBerakhir alasan;
    QString pesan;
};

// Awaits several requests started together.
QCoro::Task<QList<Json>> semua(std::vector<QCoro::Task<Json>> tasks)
{
    // Results come back in the order of the vector, not in the order of completion. If one task
    // throws, the exception leaves this coroutine at that co_await.
    QList<Json> hasil;
    for (auto& t : tasks)
        hasil.append(co_await std::move(t));
    co_return hasil;
}

} // namespace

// QtTest runs every private slot as a test, calling init before each one and cleanup after it, so
// no state survives from one test to the next.
class TstApiKlien : public QObject {
    Q_OBJECT

    std::unique_ptr<fake::Sampel> sampel;  // outlives the server's routes
    // Created and set listening in init. buatKlien reads its baseUrl, so it must exist before any
    // client is built.
    std::unique_ptr<fake::FakeServer> server;
    // Shared with the token store so that tests can read and write the raw entries (isi), count
    // deletions (jumlahHapus) and make the store unreachable (terputus).
    std::shared_ptr<uji::PenyimpananMemori> memori;
    // The client only gets a raw pointer to this, so it must outlive every client. cleanup resets
    // klien first for that reason.
    std::unique_ptr<PenyimpananTokenAman> token;
    std::unique_ptr<ApiKlien> klien;
    // Filled by the callback that buatKlien installs. It is cleared only in init, so it also
    // collects calls from a client rebuilt in the middle of a test.
    QList<Sesi> sesi;

    // Replaces the current client. Tests that exercise deadlines pass 150 or 300 ms instead of the
    // 10 s default. The version, app key, device name and platform set here reappear in the header
    // and login body assertions.
    void buatKlien(std::chrono::milliseconds batas = std::chrono::seconds(10))
    {
        ApiKlien::Opsi o;
        o.baseUrl = server->baseUrl();
        o.versiAplikasi = QStringLiteral("2.0.10");
        o.appKey = QStringLiteral("ovra-windows");
        o.namaPerangkat = QStringLiteral("KASIR-01");
        o.platform = QStringLiteral("windows");
        o.batasBalasan = batas;
        klien = std::make_unique<ApiKlien>(o, token.get());
        // Every session end the client reports is recorded in sesi. The lambda captures this, so
        // the client must not outlive the fixture.
        klien->aturPanggilanSesiBerakhir([this](AlasanSesiBerakhir a, const QString& m) { sesi.append({a, m}); });
    }

    // Writes the pair into the raw store as the JSON the token store reads, bypassing the client.
    // This lets a test choose any expiry, and a server route can call it to replace the pair while
    // a request is in flight.
    void simpanPasangan(const QString& akses, const QString& refresh, const QDateTime& kedaluwarsa)
    {
        memori->isi.insert(QStringLiteral("zv_token"),
            QString::fromUtf8(json::keBytes(TokenPasangan{akses, kedaluwarsa, refresh}.keJson())));
    }
    // Reads back through the token store, so it sees what the client itself wrote. It is empty
    // when no pair is stored.
    std::optional<TokenPasangan> pasanganTersimpan() { return uji::tunggu(token->baca()); }

    // The sample service's own modules, plus "/uji/siapa" answering the
    // user name of the token's owner.
    void layananContoh(fake::OpsiSampel opsi = {})
    {
        // The routes installed below refer to this object, which is why cleanup destroys the
        // server before it.
        sampel = std::make_unique<fake::Sampel>(opsi);
        fake::pasangSampel(*server, *sampel);
        // Routed through fake::Auth, so the sample service's own token checks apply. Bad or
        // expired tokens get the service's own 401 codes before the handler runs.
        fake::Auth::rute(*server, *sampel, "GET", "/uji/siapa",
            [](const fake::Permintaan&, fake::PenggunaSampel& u) { return Balasan::data(json::keStd(u.username)); });
    }

    // Echoes the bearer token of each request to "/x".
    void ruteGema()
    {
        // A request without a token echoes an empty string. headerBerurutan relies on this to show
        // that a public request carries none.
        server->rute("GET", "/x", [](const fake::Permintaan& p) { return Balasan::data(Json{{"token", json::keStd(p.bearer())}}); });
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    // The clock is pinned before the client exists, so any time the client reads comes from kini.
    void init()
    {
        jam::aturSumber([] { return kini; });
        server = std::make_unique<fake::FakeServer>();
        // Must succeed before buatKlien, which takes the listening server's baseUrl.
        QVERIFY(server->dengar());
        memori = std::make_shared<uji::PenyimpananMemori>();
        token = std::make_unique<PenyimpananTokenAman>(memori);
        sesi.clear();
        buatKlien();
    }

    // Teardown runs in dependency order. The client goes before the token store it points to, the
    // server before the sample whose routes it holds, and the clock source is reset to the default
    // last.
    void cleanup()
    {
        // Let deletions started without waiting finish before the client goes.
        QTest::qWait(20);
        klien.reset();
        token.reset();
        server.reset();
        sampel.reset();
        jam::aturSumber({});
    }

    // Checks the values and the order of the client's own headers, plus the difference between an
    // authenticated and a public request.
    void headerBerurutan()
    {
        simpanPasangan(QStringLiteral("A1"), QStringLiteral("R1"), kini.addSecs(600));
        ruteGema();
        // The stored pair has 600 s left, so the client sends A1 at once without a refresh.
        QCOMPARE(uji::tunggu(klien->ambil(QStringLiteral("/x"))), (Json{{"token", "A1"}}));
        // The reply is serialized to compact text so the comparison shows the echoed token is
        // exactly the empty string.
        QCOMPARE(json::keStd(QString::fromUtf8(json::keBytes(uji::tunggu(klien->ambilPublik(QStringLiteral("/x")))))),
            std::string(R"({"token":""})"));

        const auto log = server->log();
        QCOMPARE(log.size(), 2);
        QList<QByteArray> milikKita;
        // Keeps only the five headers the client sets, in the order they arrived, so the
        // comparison below also fixes their order.
        for (const auto& [k, v] : log[0].header)
            if (QList<QByteArray>{"Accept", "Content-Type", "X-App-Version", "X-App-Key", "Authorization"}.contains(k))
                milikKita << k + ": " + v;
        QCOMPARE(milikKita, (QList<QByteArray>{"Accept: application/json", "Content-Type: application/json",
                                "X-App-Version: 2.0.10", "X-App-Key: ovra-windows", "Authorization: Bearer A1"}));
        // A GET without a body sends an empty body.
        QVERIFY(log[0].badan.isEmpty());
        // A public request still carries X-App-Key but no Authorization.
        QVERIFY(!log[1].adaHeader("Authorization"));
        QCOMPARE(log[1].nilaiHeader("X-App-Key"), QByteArray("ovra-windows"));
    }

    // Shows that the path and query are passed through byte for byte ("+" stays "+", "%2F" is not
    // decoded) and that the JSON body keeps insertion order and raw UTF-8.
    void badanJsonDanJalurApaAdanya()
    {
        simpanPasangan(QStringLiteral("A1"), QStringLiteral("R1"), kini.addSecs(600));
        server->rute("PUT", "/catalog/{id}", [](const fake::Permintaan& p) { return Balasan::data(p.json()); });
        const Json badan{{"z", 1}, {"a", "é"}};
        QCOMPARE(uji::tunggu(klien->ambil(QStringLiteral("/catalog/7?q=ban+dalam&x=%2F"), QStringLiteral("PUT"), badan)), badan);
        const auto p = server->log().constFirst();
        QCOMPARE(p.method, QByteArray("PUT"));
        QCOMPARE(p.jalurLengkap(), QByteArray("/catalog/7?q=ban+dalam&x=%2F"));
        // "z" stays before "a" and "é" is not escaped, so the client serializes the Json in its
        // stored order.
        QCOMPARE(p.badan, QByteArray(R"({"z":1,"a":"é"})"));
    }

    // With no stored pair, the request fails locally with 401 token_invalid. Nothing reaches the
    // server, no session end is reported and nothing is deleted.
    void tanpaPasanganTidakAdaPermintaan()
    {
        const ApiException e = uji::galatApi(klien->ambil(QStringLiteral("/x")));
        QCOMPARE(e.status, 401);
        QCOMPARE(e.code, QStringLiteral("token_invalid"));
        QCOMPARE(e.message, QStringLiteral("Belum masuk."));
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("ApiException(401, token_invalid): Belum masuk."));
        // Gives any stray request time to arrive before the empty log is checked.
        QTest::qWait(20);
        QVERIFY(server->log().isEmpty());
        QVERIFY(sesi.isEmpty());
        QCOMPARE(memori->jumlahHapus, 0);
    }

    // The stored expiry already counts as expired, so each of the three requests needs a refresh
    // before its GET. The 100 ms delay keeps the refresh in flight while all three wait, and they
    // share the one call.
    void tigaPermintaanSatuRefresh()
    {
        // Expiry equal to now counts as expired.
        simpanPasangan(QStringLiteral("LAMA"), QStringLiteral("R1"), kini);
        ruteGema();
        server->skrip("POST", "/auth/refresh",
            [] {
                auto b = Balasan::data(Json{{"access_token", "BARU"}, {"expires_in", 3600}, {"refresh_token", "R2"}});
                b.tundaMs = 100;
                return b;
            }());
        std::vector<QCoro::Task<Json>> tasks;
        for (int i = 0; i < 3; ++i)
            tasks.push_back(klien->ambil(QStringLiteral("/x")));
        // Awaiting all three lets every request reach the refresh point before any of them
        // finishes.
        const QList<Json> hasil = uji::tunggu(semua(std::move(tasks)));
        for (const Json& j : hasil)
            QCOMPARE(j, (Json{{"token", "BARU"}}));
        QCOMPARE(server->hitung("POST", "/auth/refresh"), 1);
        QCOMPARE(server->hitung("GET", "/x"), 3);
        // The refresh is the first request sent. Its body carries only the refresh token and it
        // has no Authorization header.
        QCOMPARE(server->log().constFirst().json(), (Json{{"refresh_token", "R1"}}));
        QVERIFY(!server->log().constFirst().adaHeader("Authorization"));
        for (const auto& p : server->log())
            if (p.jalur == "/x")
                QCOMPARE(p.bearer(), QStringLiteral("BARU"));
        const auto baru = pasanganTersimpan();
        QVERIFY(baru);
        QCOMPARE(baru->akses, QStringLiteral("BARU"));
        // expires_in 3600 is stored as kini + 3580, which subtracts a 20 s margin: 3600 − 20 =
        // 3580.
        QCOMPARE(baru->kedaluwarsa, kini.addSecs(3580));

        // A later request reads the new pair and refreshes nothing.
        QCOMPARE(uji::tunggu(klien->ambil(QStringLiteral("/x"))), (Json{{"token", "BARU"}}));
        QCOMPARE(server->hitung("POST", "/auth/refresh"), 1);
    }

    // The stored pair is still valid locally. The service's one scripted token_expired triggers a
    // single refresh and a resend. The log holds three entries: the GET refused with 401, the
    // refresh, and the GET with A2.
    void tokenExpiredSekaliLaluKirimUlang()
    {
        simpanPasangan(QStringLiteral("A1"), QStringLiteral("R1"), kini.addSecs(600));
        ruteGema();
        server->skrip("GET", "/x", Balasan::galat(401, QStringLiteral("token_expired"), QStringLiteral("Kedaluwarsa")));
        server->skrip("POST", "/auth/refresh", Balasan::data(Json{{"access_token", "A2"}, {"expires_in", 60}, {"refresh_token", "R2"}}));
        QCOMPARE(uji::tunggu(klien->ambil(QStringLiteral("/x"))), (Json{{"token", "A2"}}));
        QCOMPARE(server->log().size(), 3);
        QVERIFY(sesi.isEmpty());
    }

    // The scripted 401 answers both the first GET and the resend. The client refreshes only once,
    // gives up after the second refusal, reports the end of the session with the service's
    // message, and removes the stored pair.
    void tokenExpiredDuaKaliMengakhiriSesi()
    {
        simpanPasangan(QStringLiteral("A1"), QStringLiteral("R1"), kini.addSecs(600));
        server->skrip("GET", "/x", Balasan::galat(401, QStringLiteral("token_expired"), QStringLiteral("Sesi habis.")), 2);
        server->skrip("POST", "/auth/refresh", Balasan::data(Json{{"access_token", "A2"}, {"expires_in", 60}, {"refresh_token", "R2"}}));
        const ApiException e = uji::galatApi(klien->ambil(QStringLiteral("/x")));
        QCOMPARE(e.status, 401);
        QCOMPARE(e.code, QStringLiteral("token_expired"));
        const auto log = server->log();
        QCOMPARE(log.size(), 3);
        QCOMPARE(log[0].bearer(), QStringLiteral("A1"));
        QCOMPARE(log[1].jalur, QByteArray("/auth/refresh"));
        QCOMPARE(log[2].bearer(), QStringLiteral("A2"));
        QCOMPARE(sesi.size(), 1);
        QCOMPARE(sesi[0].alasan, AlasanSesiBerakhir::sesiBerakhir);
        QCOMPARE(sesi[0].pesan, QStringLiteral("Sesi habis."));
        // QTRY_VERIFY polls because the stored pair is removed after the failure has already
        // reached the caller.
        QTRY_VERIFY(!memori->isi.contains(QStringLiteral("zv_token")));
    }

    // An expiry one second in the past forces the refresh before any GET. A token_reused refusal
    // ends the session with the service's message, removes the pair, and no GET is sent.
    void refreshDitolakTokenReused()
    {
        simpanPasangan(QStringLiteral("A1"), QStringLiteral("R1"), kini.addSecs(-1));
        server->skrip("POST", "/auth/refresh", Balasan::galat(401, QStringLiteral("token_reused"), QStringLiteral("Dipakai ulang.")));
        const ApiException e = uji::galatApi(klien->ambil(QStringLiteral("/x")));
        QCOMPARE(e.code, QStringLiteral("token_reused"));
        QCOMPARE(server->hitung("GET", "/x"), 0);
        QCOMPARE(sesi.size(), 1);
        QCOMPARE(sesi[0].alasan, AlasanSesiBerakhir::sesiBerakhir);
        QCOMPARE(sesi[0].pesan, QStringLiteral("Dipakai ulang."));
        QTRY_VERIFY(!memori->isi.contains(QStringLiteral("zv_token")));
    }

    void refreshOlehPermintaanLainTidakDiulang()
    {
        // The pair the request holds was already replaced in the store: the
        // stored one is used and no refresh goes out with a spent token.
        simpanPasangan(QStringLiteral("A1"), QStringLiteral("R1"), kini.addSecs(600));
        // When the route first sees A1, it stores A2/R2 as if another request had refreshed
        // meanwhile. The client then rereads the store after the 401 and resends with A2 instead
        // of spending R1.
        server->rute("GET", "/x", [this](const fake::Permintaan& p) {
            if (p.bearer() == QLatin1String("A1")) {
                simpanPasangan(QStringLiteral("A2"), QStringLiteral("R2"), kini.addSecs(600));
                return Balasan::galat(401, QStringLiteral("token_expired"), QStringLiteral("x"));
            }
            return Balasan::data(Json{{"token", json::keStd(p.bearer())}});
        });
        QCOMPARE(uji::tunggu(klien->ambil(QStringLiteral("/x"))), (Json{{"token", "A2"}}));
        QCOMPARE(server->hitung("POST", "/auth/refresh"), 0);
    }

    // Each of the three requests is refused with A1 (3 GETs). The slow refresh is shared by all of
    // them, and each then resends with A2 (3 more), giving 6 GETs and 1 refresh.
    void tigaPenolakanTokenExpiredSatuRefresh()
    {
        simpanPasangan(QStringLiteral("A1"), QStringLiteral("R1"), kini.addSecs(600));
        server->rute("GET", "/x", [](const fake::Permintaan& p) {
            if (p.bearer() == QLatin1String("A1"))
                return Balasan::galat(401, QStringLiteral("token_expired"), QStringLiteral("x"));
            return Balasan::data(Json{{"token", json::keStd(p.bearer())}});
        });
        auto lambat = Balasan::data(Json{{"access_token", "A2"}, {"expires_in", 600}, {"refresh_token", "R2"}});
        lambat.tundaMs = 100;
        server->skrip("POST", "/auth/refresh", lambat);
        std::vector<QCoro::Task<Json>> tasks;
        for (int i = 0; i < 3; ++i)
            tasks.push_back(klien->ambil(QStringLiteral("/x")));
        for (const Json& j : uji::tunggu(semua(std::move(tasks))))
            QCOMPARE(j, (Json{{"token", "A2"}}));
        QCOMPARE(server->hitung("POST", "/auth/refresh"), 1);
        QCOMPARE(server->hitung("GET", "/x"), 6);
        QVERIFY(sesi.isEmpty());
    }

    // Each row is a failed or unreadable answer to one authenticated GET. The columns give the
    // resulting ApiException, the session-end reason, and whether the stored pair survives.
    void balasanGagal_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("badan");
        QTest::addColumn<QByteArray>("tipe");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<int>("alasan");  // -1: the session is left alone
        QTest::addColumn<bool>("pasanganTetap");

        const int tanpa = -1;
        // A body that is not JSON, a JSON list and invalid UTF-8 all become respons_tidak_valid,
        // with a generic message that quotes the HTTP status.
        QTest::newRow("500 html") << 500 << QByteArray("<html><body>Bad gateway</body></html>") << QByteArray("text/html")
                                  << "respons_tidak_valid" << "Terjadi kesalahan (500)." << tanpa << true;
        QTest::newRow("200 list") << 200 << QByteArray("[1,2]") << QByteArray("application/json")
                                  << "respons_tidak_valid" << "Terjadi kesalahan (200)." << tanpa << true;
        QTest::newRow("200 bad utf8") << 200 << QByteArray("{\"data\":\"\xff\"}") << QByteArray("application/json")
                                      << "respons_tidak_valid" << "Terjadi kesalahan (200)." << tanpa << true;
        QTest::newRow("409 low_balance") << 409 << QByteArray(R"({"code":"low_balance","message":"Saldo kurang."})")
                                         << QByteArray("application/json") << "low_balance" << "Saldo kurang." << tanpa << true;
        // A missing code falls back to "galat", and a missing message falls back to the generic
        // "Terjadi kesalahan (status)." text.
        QTest::newRow("400 without code") << 400 << QByteArray(R"({"message":"Data salah."})") << QByteArray("application/json")
                                          << "galat" << "Data salah." << tanpa << true;
        QTest::newRow("422 without message") << 422 << QByteArray(R"({"code":"validation_error"})") << QByteArray("application/json")
                                             << "validation_error" << "Terjadi kesalahan (422)." << tanpa << true;
        // 426 reports perluPembaruan but keeps the stored pair, while the blocked, inactive and
        // revoked rows also remove it.
        QTest::newRow("426") << 426 << QByteArray(R"({"code":"upgrade_required","message":"Perbarui."})") << QByteArray("application/json")
                             << "upgrade_required" << "Perbarui." << int(AlasanSesiBerakhir::perluPembaruan) << true;
        QTest::newRow("403 tenant_blocked") << 403 << QByteArray(R"({"code":"tenant_blocked","message":"Diblokir."})")
                                            << QByteArray("application/json") << "tenant_blocked" << "Diblokir."
                                            << int(AlasanSesiBerakhir::akunDitolak) << false;
        // A 401 whose code is not a token code is neither refreshed nor resent. The single log
        // entry checked in balasanGagal shows this.
        QTest::newRow("401 account_inactive") << 401 << QByteArray(R"({"code":"account_inactive","message":"Nonaktif."})")
                                              << QByteArray("application/json") << "account_inactive" << "Nonaktif."
                                              << int(AlasanSesiBerakhir::akunDitolak) << false;
        QTest::newRow("403 device_revoked") << 403 << QByteArray(R"({"code":"device_revoked","message":"Perangkat dicabut."})")
                                            << QByteArray("application/json") << "device_revoked" << "Perangkat dicabut."
                                            << int(AlasanSesiBerakhir::sesiBerakhir) << false;
        // A 403 with any other code leaves the session alone.
        QTest::newRow("403 other code") << 403 << QByteArray(R"({"code":"forbidden","message":"Tidak boleh."})")
                                        << QByteArray("application/json") << "forbidden" << "Tidak boleh." << tanpa << true;
    }

    void balasanGagal()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, badan);
        QFETCH(QByteArray, tipe);
        QFETCH(QString, code);
        QFETCH(QString, pesan);
        QFETCH(int, alasan);
        QFETCH(bool, pasanganTetap);

        // Sets a known connection state first, so the check below shows that an answer counts as
        // reaching the server even when it is an error.
        koneksi::catatHubungan(false);
        simpanPasangan(QStringLiteral("A1"), QStringLiteral("R1"), kini.addSecs(600));
        server->skrip("GET", "/x", Balasan::mentah(status, badan, tipe));
        const ApiException e = uji::galatApi(klien->ambil(QStringLiteral("/x")));
        QCOMPARE(e.status, status);
        QCOMPARE(e.code, code);
        QCOMPARE(e.message, pesan);
        QCOMPARE(koneksi::koneksiTerputus()(), false);
        // Exactly one request went out, so none of these answers causes a refresh or a resend.
        QCOMPARE(server->log().size(), 1);
        if (alasan < 0) {
            QVERIFY(sesi.isEmpty());
        } else {
            QCOMPARE(sesi.size(), 1);
            QCOMPARE(int(sesi[0].alasan), alasan);
            QCOMPARE(sesi[0].pesan, pesan);
        }
        // Removal of the pair is asynchronous, so the test waits before checking the store.
        QTest::qWait(20);
        QCOMPARE(memori->isi.contains(QStringLiteral("zv_token")), pasanganTetap);
    }

    // The client returns the envelope's "data" member. An answer without it yields a null Json,
    // and a list under "data" comes back as the list.
    void dataTidakAdaAtauBukanObjek()
    {
        server->skrip("GET", "/a", Balasan::json(200, Json{{"ok", true}}));
        QCOMPARE(uji::tunggu(klien->ambilPublik(QStringLiteral("/a"))), Json());
        server->skrip("GET", "/b", Balasan::data(Json::array({1, 2})));
        QCOMPARE(uji::tunggu(klien->ambilPublik(QStringLiteral("/b"))), Json::array({1, 2}));
    }

    // With a 150 ms deadline and the answer delayed by 3000 ms, the call fails well before the
    // answer would arrive. It fails as a network error with status 0 and marks the connection as
    // lost.
    void tanpaHeaderTepatWaktu()
    {
        buatKlien(std::chrono::milliseconds(150));
        koneksi::catatHubungan(true);
        auto lambat = Balasan::data(Json{{"ok", true}});
        lambat.tundaMs = 3000;
        server->skrip("GET", "/app-version", lambat);
        QElapsedTimer waktu;
        waktu.start();
        const ApiException e = uji::galatApi(klien->ambilPublik(QStringLiteral("/app-version")));
        QVERIFY(waktu.elapsed() < 2500);
        QCOMPARE(e.status, 0);
        QCOMPARE(e.code, QStringLiteral("jaringan"));
        QVERIFY2(e.message.startsWith(QStringLiteral("Tidak bisa terhubung ke server: ")), qPrintable(e.message));
        QCOMPARE(koneksi::koneksiTerputus()(), true);

        // A later success at kini + 5 s clears the lost-connection flag and records the time of
        // the last success from the jam clock, not from the wall clock.
        server->skrip("GET", "/app-version", Balasan::data(Json{{"ok", true}}));
        jam::aturSumber([] { return kini.addSecs(5); });
        uji::tunggu(klien->ambilPublik(QStringLiteral("/app-version")));
        QCOMPARE(koneksi::koneksiTerputus()(), false);
        QCOMPARE(koneksi::terakhirBerhasil(), kini.addSecs(5));
    }

    void badanLambatSetelahHeaderTetapDibaca()
    {
        // The limit covers the start of the reply only: a body that trickles
        // in long after the headers is still read completely.
        buatKlien(std::chrono::milliseconds(300));
        // A bare TCP server gives byte-level control. It sends the headers with the full
        // Content-Length and the first 5 body bytes at once, then the rest after 900 ms, which is
        // three times the 300 ms deadline.
        QTcpServer mentah;
        QVERIFY(mentah.listen(QHostAddress::LocalHost));
        connect(&mentah, &QTcpServer::newConnection, this, [&mentah] {
            QTcpSocket* s = mentah.nextPendingConnection();
            const QByteArray badan = R"({"data":{"ok":true}})";
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(badan.size())
                + "\r\n\r\n" + badan.left(5));
            QTimer::singleShot(900, s, [s, badan] { s->write(badan.mid(5)); });
        });
        // A copy of the fixture client's options that only points at the bare server. The separate
        // client shares the same token store.
        ApiKlien::Opsi o = klien->opsi();
        o.baseUrl = QStringLiteral("http://127.0.0.1:%1/api/mobile/v1").arg(mentah.serverPort());
        ApiKlien k(o, token.get());
        QCOMPARE(uji::tunggu(k.ambilPublik(QStringLiteral("/app-version"))), (Json{{"ok", true}}));
    }

    void koneksiPutusAtauDitolak()
    {
        // Qt resends an idempotent request once when the connection drops
        // before any answer; every attempt is dropped here.
        server->skrip("GET", "/a", Balasan::terputus(), 3);
        ApiException e = uji::galatApi(klien->ambilPublik(QStringLiteral("/a")));
        QCOMPARE(e.status, 0);
        QCOMPARE(e.code, QStringLiteral("jaringan"));
        QCOMPARE(koneksi::koneksiTerputus()(), true);

        // The dead server's port is reused so that the next connection attempt is refused instead
        // of answered.
        const auto mati = server->port();
        server.reset();
        ApiKlien::Opsi o = klien->opsi();
        o.baseUrl = QStringLiteral("http://127.0.0.1:%1/api/mobile/v1").arg(mati);
        ApiKlien k(o, token.get());
        e = uji::galatApi(k.ambilPublik(QStringLiteral("/a")));
        QCOMPARE(e.code, QStringLiteral("jaringan"));
        QVERIFY(e.message.startsWith(QStringLiteral("Tidak bisa terhubung ke server: ")));
        // Recreates the server object after this test released it.
        server = std::make_unique<fake::FakeServer>();
    }

    // A 3xx answer fails like any other answer outside 2xx, and the origin
    // it names never sees the request, its token or its password.
    void pengalihanTidakDiikuti_data()
    {
        QTest::addColumn<int>("jenis");
        QTest::newRow("GET with token") << 0;
        QTest::newRow("POST with token") << 1;
        QTest::newRow("login") << 2;
        QTest::newRow("public GET") << 3;
    }
    // Each row logs in first, clears the log, then makes the fake server answer every path ("*")
    // with a redirect to the other server, which has its own routes for both methods.
    void pengalihanTidakDiikuti()
    {
        QFETCH(int, jenis);
        layananContoh();
        fake::FakeServer lain;
        QVERIFY(lain.dengar());
        lain.rute("GET", "/uji/siapa", [](const fake::Permintaan&) { return Balasan::data("lain"); });
        lain.rute("POST", "/uji/siapa", [](const fake::Permintaan&) { return Balasan::data("lain"); });
        uji::tunggu(klien->masuk(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        server->bersihkanLog();
        server->gangguan("*", fake::Gangguan::alihkan(lain.baseUrl()));

        // A placeholder value that every branch of the switch overwrites.
        ApiException e(0, {}, {});
        switch (jenis) {
        case 0: e = uji::galatApi(klien->ambil(QStringLiteral("/uji/siapa"))); break;
        case 1: e = uji::galatApi(klien->ambil(QStringLiteral("/uji/siapa"), QStringLiteral("POST"), Json::object())); break;
        case 2: e = uji::galatApi(klien->masuk(QStringLiteral("kasir"), QStringLiteral("kasir123"))); break;
        default: e = uji::galatApi(klien->ambilPublik(QStringLiteral("/uji/siapa"))); break;
        }
        QCOMPARE(e.status, 302);
        QCOMPARE(e.code, QStringLiteral("dialihkan"));
        // The only logged request is the redirected one. No second attempt is made against the
        // first server either.
        QCOMPARE(server->log().size(), 1);
        // Had the client followed it, the other origin would have seen the
        // request before the answer reached the caller.
        QVERIFY(lain.log().isEmpty());
        QVERIFY(sesi.isEmpty());
        // A redirect is not a session failure, so the pair stays stored and no session end is
        // reported.
        QVERIFY(pasanganTersimpan());
    }

    // Replies nested up to the limit are read; deeper ones are an unreadable
    // reply, never a crash.
    void kedalamanBalasan_data()
    {
        QTest::addColumn<QByteArray>("badan");
        QTest::addColumn<int>("dalamData");  // -1: unreadable
        // bersarang(n) builds an envelope with n levels in total. For example, bersarang(3) gives
        // {"data":[[]]}: the envelope is level 1 and "data" holds 2 levels of lists.
        const auto bersarang = [](int dalam) {
            // The envelope object is one level; the rest are lists inside "data".
            return "{\"data\":" + QByteArray(dalam - 1, '[') + QByteArray(dalam - 1, ']') + '}';
        };
        // The reply is exactly kedalamanMaks levels deep, so "data" itself is one level less.
        QTest::newRow("at the limit") << bersarang(json::kedalamanMaks) << json::kedalamanMaks - 1;
        QTest::newRow("one deeper") << bersarang(json::kedalamanMaks + 1) << -1;
        // 99,999 opening and 99,999 closing brackets, about 200 KB, well past the limit.
        QTest::newRow("100000 deep, 200 KB") << bersarang(100000) << -1;
        // kedalamanMaks nested {"a": objects inside the envelope make one level more than allowed.
        // The closing braces include the envelope's own.
        QTest::newRow("objects one deeper")
            << QByteArray("{\"data\":" + QByteArray("{\"a\":").repeated(json::kedalamanMaks) + "1" + QByteArray(json::kedalamanMaks + 1, '}'))
            << -1;
        // Brackets inside texts are no nesting, escaped quotes included.
        QTest::newRow("brackets in a text")
            << QByteArray("{\"data\":[\"\\\"" + QByteArray(2000, '[') + "\\\\\",[]]}") << 2;
        // The text never closes, so the reply is unreadable whatever the braces inside it.
        QTest::newRow("unclosed deep text") << QByteArray("{\"data\":\"" + QByteArray(2000, '{') + "}") << -1;
    }
    // For readable rows, counts how deep "data" nests and compares it with the row's expected
    // depth. For unreadable rows, expects 200 respons_tidak_valid without any session end.
    void kedalamanBalasan()
    {
        QFETCH(QByteArray, badan);
        QFETCH(int, dalamData);
        layananContoh();
        fake::Auth::rute(*server, *sampel, "GET", "/uji/dalam",
            [badan](const fake::Permintaan&, fake::PenggunaSampel&) { return Balasan::mentah(200, badan, "application/json"); });
        uji::tunggu(klien->masuk(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        if (dalamData < 0) {
            const ApiException e = uji::galatApi(klien->ambil(QStringLiteral("/uji/dalam")));
            QCOMPARE(e.status, 200);
            QCOMPARE(e.code, QStringLiteral("respons_tidak_valid"));
            QCOMPARE(e.message, QStringLiteral("Terjadi kesalahan (200)."));
            QVERIFY(sesi.isEmpty());
            return;
        }
        const Json data = uji::tunggu(klien->ambil(QStringLiteral("/uji/dalam")));
        int dalam = 0;
        // Walks down through the last element of each list, counting one per list, and stops at an
        // empty list or a non-list. For "brackets in a text" the walk sees the outer list (1) and
        // then the empty list at its end (2).
        for (const Json* j = &data; j->is_array(); j = j->empty() ? nullptr : &j->back()) {
            ++dalam;
            if (j->empty())
                break;
        }
        QCOMPARE(dalam, dalamData);
    }

    void refreshGagalTidakDiulangOlehJawabanTerlambat()
    {
        // 20 requests under one pair: 5 learn at once that it expired, the
        // shared refresh fails and ends the session; the other 15 learn it
        // only afterwards. One refresh, one session end, 20 failures.
        fake::OpsiSampel opsi;
        // Both tokens live 60 s on the service. Advancing the service's clock by 100 s below
        // expires both, while the client's clock stays at kini.
        opsi.umurAksesDetik = 60;
        opsi.umurRefreshDetik = 60;
        layananContoh(opsi);
        fake::Auth::rute(*server, *sampel, "GET", "/uji/lambat",
            [](const fake::Permintaan&, fake::PenggunaSampel& u) { return Balasan::data(json::keStd(u.username)); });
        // Delays only /uji/lambat, by 400 ms, so those 15 answers arrive after the shared refresh
        // has already failed.
        server->gangguan("/uji/lambat", fake::Gangguan::tunda(400));
        uji::tunggu(klien->masuk(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        sampel->opsi.jamMajuDetik = 100;  // the service now finds both tokens expired; the client does not

        std::vector<QCoro::Task<Json>> tasks;
        for (int i = 0; i < 20; ++i)
            tasks.push_back(klien->ambil(i < 5 ? QStringLiteral("/uji/siapa") : QStringLiteral("/uji/lambat")));
        int gagal = 0;
        for (auto& t : tasks) {
            const ApiException e = uji::galatApi(std::move(t));
            QCOMPARE(e.status, 401);
            QCOMPARE(e.code, QStringLiteral("token_expired"));
            ++gagal;
        }
        QCOMPARE(gagal, 20);
        QCOMPARE(server->hitung("GET", "/uji/siapa"), 5);
        QCOMPARE(server->hitung("GET", "/uji/lambat"), 15);
        // The late token_expired answers refer to a pair that has already ended. They neither
        // start another refresh nor report a second session end.
        QCOMPARE(server->hitung("POST", "/auth/refresh"), 1);
        QCOMPARE(sesi.size(), 1);
        QCOMPARE(sesi[0].alasan, AlasanSesiBerakhir::sesiBerakhir);
        QTRY_VERIFY(!memori->isi.contains(QStringLiteral("zv_token")));
    }

    void jawabanTerlambatSetelahKeluar()
    {
        // Late answers for a pair that a logout ended neither refresh nor end
        // the new login's session.
        layananContoh();
        auto kedaluwarsa = Balasan::galat(401, QStringLiteral("token_expired"), QStringLiteral("Kedaluwarsa."));
        kedaluwarsa.tundaMs = 400;
        server->skrip("GET", "/uji/lambat", kedaluwarsa);
        auto tidakValid = Balasan::galat(401, QStringLiteral("token_invalid"), QStringLiteral("Tidak valid."));
        tidakValid.tundaMs = 400;
        server->skrip("GET", "/uji/lambat2", tidakValid);
        uji::tunggu(klien->masuk(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        auto lambat = klien->ambil(QStringLiteral("/uji/lambat"));
        auto lambat2 = klien->ambil(QStringLiteral("/uji/lambat2"));
        // Polling until the login and both GETs are logged makes sure both requests reached the
        // server before the logout.
        QTRY_COMPARE(server->log().size(), 3);
        uji::tunggu(klien->keluar());
        uji::tunggu(klien->masuk(QStringLiteral("kasir2"), QStringLiteral("kasir123")));
        const TokenPasangan baru = *pasanganTersimpan();

        // Both late 401s (expired and invalid) fail with the local "not logged in" message rather
        // than the service's. They refer to a pair the logout replaced.
        for (auto* t : {&lambat, &lambat2}) {
            const ApiException e = uji::galatApi(std::move(*t));
            QCOMPARE(e.status, 401);
            QCOMPARE(e.message, QStringLiteral("Belum masuk."));
        }
        QCOMPARE(server->hitung("POST", "/auth/refresh"), 0);
        QVERIFY(sesi.isEmpty());
        QTest::qWait(20);
        // The new login's refresh token is unchanged, so no late answer started a refresh with it.
        QCOMPARE(pasanganTersimpan()->refresh, baru.refresh);
    }

    // A POST or PATCH without a client request id reaches the service at
    // most once: when the connection drops after the service read it, the
    // request fails instead of being sent again by the network stack.
    void tanpaIdPermintaanSekaliSaja_data()
    {
        // The method and body kind of a write without a request id. pakaiUlang sends a GET first
        // so that the write goes over a connection that has already carried a request.
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("badan");  // 0 none, 1 JSON, 2 upload
        QTest::addColumn<bool>("pakaiUlang");  // on a connection that already served a request
        QTest::newRow("POST") << "POST" << 1 << false;
        QTest::newRow("POST on a reused connection") << "POST" << 1 << true;
        QTest::newRow("POST without body") << "POST" << 0 << false;
        QTest::newRow("PATCH") << "PATCH" << 1 << true;
        QTest::newRow("PUT") << "PUT" << 1 << true;
        QTest::newRow("DELETE") << "DELETE" << 0 << true;
        QTest::newRow("upload") << "POST" << 2 << true;
    }
    void tanpaIdPermintaanSekaliSaja()
    {
        QFETCH(QString, method);
        QFETCH(int, badan);
        QFETCH(bool, pakaiUlang);
        layananContoh();
        fake::Auth::rute(*server, *sampel, method.toLatin1(), "/uji/catat",
            [](const fake::Permintaan& p, fake::PenggunaSampel&) { return Balasan::data(Json{{"badan", p.badan.toStdString()}}); });
        uji::tunggu(klien->masuk(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        if (pakaiUlang)
            uji::tunggu(klien->ambil(QStringLiteral("/uji/siapa")));
        // Empty for kind 0, which sends the request without a body.
        BadanPermintaan isi;
        if (badan == 1)
            isi = Json{{"opening_cash", 150000}};
        else if (badan == 2)
            isi = BerkasUnggah{QStringLiteral("file"), QByteArray("bukti"), QStringLiteral("a.png")};

        // The service records the request and then drops the connection without answering.
        server->gangguan("/uji/catat", fake::Gangguan::terputus());
        const ApiException e = uji::galatApi(klien->ambil(QStringLiteral("/uji/catat"), method, isi));
        QCOMPARE(e.status, 0);
        QCOMPARE(e.code, QStringLiteral("tak_pasti"));
        // takPasti marks an outcome the client cannot know. The message tells the user the data
        // may already be stored.
        QVERIFY(e.takPasti);
        QCOMPARE(e.message,
                 QStringLiteral("Koneksi terputus sebelum server menjawab. Data mungkin sudah tersimpan."));
        // The network stack resends before it reports the failure.
        QCOMPARE(server->hitung(method.toLatin1(), "/uji/catat"), 1);

        // Once the service answers, the same request goes through whole.
        server->bersihkanGangguan();
        const Json jawab = uji::tunggu(klien->ambil(QStringLiteral("/uji/catat"), method, isi));
        QCOMPARE(server->hitung(method.toLatin1(), "/uji/catat"), 2);
        // The route echoes the received body, so the reply and the log must agree byte for byte.
        const QByteArray diterima = server->log().last().badan;
        QCOMPARE(jawab.at("badan").get<std::string>(), diterima.toStdString());
        if (badan == 0)
            QVERIFY(diterima.isEmpty());
        else if (badan == 1)
            QCOMPARE(diterima, QByteArray(R"({"opening_cash":150000})"));
        else
            QVERIFY(diterima.contains("\r\n\r\nbukti\r\n--"));
    }

    // A write without a request id (POST, PUT, PATCH, DELETE) whose request
    // went out and whose answer was lost has an unknown outcome; one never
    // sent (refused) and a lost read are plain failures without an answer,
    // each told in its own words.
    void hasilTakPasti_data()
    {
        // cara selects how the answer is lost. The expected message prefix and the user text
        // depend on the method and on whether the request was sent at all.
        QTest::addColumn<QString>("method");
        QTest::addColumn<int>("cara"); // 0 dropped after the work, 1 past the deadline, 2 refused
        QTest::addColumn<bool>("takPasti");
        QTest::addColumn<QString>("awalPesan");
        QTest::addColumn<QString>("teksPengguna");
        const QString terputus = QStringLiteral("Koneksi terputus sebelum server menjawab. Coba lagi sebentar.");
        const QString lewat = QStringLiteral("Server tidak menjawab tepat waktu. Coba lagi sebentar.");
        QTest::newRow("POST dropped") << "POST" << 0 << true << "Koneksi terputus sebelum server menjawab."
                                      << "Koneksi terputus sebelum server menjawab. Data mungkin sudah tersimpan.";
        QTest::newRow("PUT dropped") << "PUT" << 0 << true << "Koneksi terputus sebelum server menjawab."
                                     << "Koneksi terputus sebelum server menjawab. Data mungkin sudah tersimpan.";
        QTest::newRow("DELETE dropped") << "DELETE" << 0 << true << "Koneksi terputus sebelum server menjawab."
                                        << "Koneksi terputus sebelum server menjawab. Data mungkin sudah tersimpan.";
        // The 300 ms deadline set in hasilTakPasti appears in the message as 0.3 seconds.
        QTest::newRow("POST past the deadline")
            << "POST" << 1 << true << "Server tidak menjawab dalam 0.3 detik."
            << "Server tidak menjawab dalam 0.3 detik. Data mungkin sudah tersimpan.";
        // A refused connection sent nothing, so teksUntukPengguna returns the fallback text passed
        // to it ("tanpa koneksi") instead of the message.
        QTest::newRow("POST refused") << "POST" << 2 << false << "Tidak bisa terhubung ke server: "
                                      << "tanpa koneksi";
        QTest::newRow("GET dropped") << "GET" << 0 << false << "Tidak bisa terhubung ke server: " << terputus;
        QTest::newRow("GET past the deadline") << "GET" << 1 << false << "Tidak bisa terhubung ke server: " << lewat;
    }
    void hasilTakPasti()
    {
        QFETCH(QString, method);
        QFETCH(int, cara);
        QFETCH(bool, takPasti);
        QFETCH(QString, awalPesan);
        QFETCH(QString, teksPengguna);
        buatKlien(std::chrono::milliseconds(300));
        layananContoh();
        fake::Auth::rute(*server, *sampel, method.toLatin1(), "/uji/catat",
                         [](const fake::Permintaan&, fake::PenggunaSampel&) {
                             return Balasan::data(Json{{"ok", true}});
                         });
        uji::tunggu(klien->masuk(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        // Only POST and PUT get a JSON body here. DELETE and GET are sent without one.
        const bool berbadan = method == QLatin1String("POST") || method == QLatin1String("PUT");
        std::unique_ptr<ApiKlien> mati;
        ApiKlien* k = klien.get();
        if (cara == 0) {
            server->gangguan("/uji/catat", fake::Gangguan::terputus());
        } else if (cara == 1) {
            server->gangguan("/uji/catat", fake::Gangguan::tunda(3000));
        } else {
            // Grabs a free local port and closes it again, so connecting to it is refused. A
            // separate client owned by mati points at that port.
            QTcpServer tutup;
            QVERIFY(tutup.listen(QHostAddress::LocalHost));
            ApiKlien::Opsi o = klien->opsi();
            o.baseUrl = QStringLiteral("http://127.0.0.1:%1/api/mobile/v1").arg(tutup.serverPort());
            tutup.close();
            mati = std::make_unique<ApiKlien>(o, token.get());
            k = mati.get();
        }
        // The expected code follows the takPasti flag: tak_pasti for an unknown outcome, jaringan
        // otherwise.
        const ApiException e = uji::galatApi(berbadan ? k->ambil(QStringLiteral("/uji/catat"), method, Json{{"qty", 5}})
                                                   : k->ambil(QStringLiteral("/uji/catat"), method));
        QCOMPARE(e.status, 0);
        QCOMPARE(e.takPasti, takPasti);
        QCOMPARE(e.code, takPasti ? QStringLiteral("tak_pasti") : QStringLiteral("jaringan"));
        QVERIFY2(e.message.startsWith(awalPesan), qPrintable(e.message));
        if (takPasti)
            QVERIFY(e.message.endsWith(QStringLiteral(" Data mungkin sudah tersimpan.")));
        QCOMPARE(e.teksUntukPengguna(QStringLiteral("tanpa koneksi")), teksPengguna);
        // A write reached the service once, or not at all when refused.
        if (method != QLatin1String("GET"))
            QTRY_COMPARE(server->hitung(method.toLatin1(), "/uji/catat"), cara == 2 ? 0 : 1);
    }

    // A read whose token refresh went out and lost its answer is a plain
    // failure without an answer: nothing the user wrote may be stored.
    void segarkanHilangBukanTulisan()
    {
        // After a real login, the stored pair is replaced by one that expired 5 s ago, so the read
        // first needs a refresh, and that refresh is dropped.
        layananContoh();
        uji::tunggu(klien->masuk(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        simpanPasangan(QStringLiteral("A1"), QStringLiteral("R1"), kini.addSecs(-5));
        server->gangguan("POST:/auth/refresh", fake::Gangguan::terputus());
        const ApiException e = uji::galatApi(klien->ambil(QStringLiteral("/uji/siapa")));
        QCOMPARE(e.status, 0);
        // The dropped refresh is a POST, yet the read still fails as a plain network error, not as
        // an unknown outcome.
        QVERIFY(!e.takPasti);
        QCOMPARE(e.code, QStringLiteral("jaringan"));
        QVERIFY2(!e.teksUntukPengguna(QStringLiteral("x")).contains(QStringLiteral("tersimpan")), qPrintable(e.message));
        QCOMPARE(server->hitung("POST", "/auth/refresh"), 1);
    }

    void bukaShiftKasSekaliSaja()
    {
        // The sample service's own cash-session opening, a POST without a
        // request id, dropped after it was recorded.
        layananContoh();
        uji::tunggu(klien->masuk(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        server->gangguan("/cash-sessions/open", fake::Gangguan::terputus());
        const ApiException e = uji::galatApi(
            klien->ambil(QStringLiteral("/cash-sessions/open"), QStringLiteral("POST"), Json{{"opening_cash", 100000}}));
        QCOMPARE(e.code, QStringLiteral("tak_pasti"));
        // The service saw the write once and the client did not send it again.
        QCOMPARE(server->hitung("POST", "/cash-sessions/open"), 1);
    }

    void unggahSatuBagianFile()
    {
        simpanPasangan(QStringLiteral("A1"), QStringLiteral("R1"), kini.addSecs(600));
        server->rute("POST", "/purchases/{id}/proof", [](const fake::Permintaan&) { return Balasan::data(Json{{"ok", true}}); });
        // The explicit length of 14 keeps the NUL byte and everything after it, which a
        // constructor reading up to the first NUL would cut off.
        const QByteArray isi("\x89PNG\r\n\x00\x01 data", 14);
        BerkasUnggah berkas;
        berkas.bytes = isi;
        berkas.namaBerkas = QStringLiteral("bukti \"1\".png");
        uji::tunggu(klien->ambil(QStringLiteral("/purchases/9/proof"), QStringLiteral("POST"), berkas));

        const auto p = server->log().constFirst();
        int jumlahContentType = 0;
        // Counts Content-Type headers case-insensitively, so a second one in a different case
        // would also be caught.
        for (const auto& h : p.header)
            jumlahContentType += h.first.compare("Content-Type", Qt::CaseInsensitive) == 0;
        QCOMPARE(jumlahContentType, 1);
        const QByteArray tipe = p.nilaiHeader("Content-Type");
        QVERIFY2(tipe.startsWith("multipart/form-data; boundary="), tipe.constData());
        // 9 is the length of "boundary=". A quoted boundary has its surrounding quotes stripped.
        QByteArray batas = tipe.mid(tipe.indexOf("boundary=") + 9);
        if (batas.startsWith('"'))
            batas = batas.mid(1, batas.size() - 2);
        // A body with one part contains the boundary twice: once opening the part and once in the
        // closing line.
        QCOMPARE(p.badan.count("--" + batas), 2);  // one part and the closing line
        // Quotes in the file name are sent as %22 inside the quoted filename parameter.
        QVERIFY(p.badan.contains(R"(Content-Disposition: form-data; name="file"; filename="bukti %221%22.png")"));
        QVERIFY(p.badan.contains(isi));
        QCOMPARE(p.bearer(), QStringLiteral("A1"));
        QCOMPARE(p.nilaiHeader("Accept"), QByteArray("application/json"));
    }

    void masukMenyimpanPasangan()
    {
        layananContoh();
        // The identity is sent trimmed, as the body check below shows.
        const HasilLogin h = uji::tunggu(klien->masuk(QStringLiteral("  kasir "), QStringLiteral("kasir123")));
        QCOMPARE(h.user.at("employee").at("username"), Json("kasir"));

        const auto p = server->log().constFirst();
        QVERIFY(!p.adaHeader("Authorization"));
        const Json badan = p.json();
        QCOMPARE(badan.at("identity"), Json("kasir"));
        QCOMPARE(badan.at("password"), Json("kasir123"));
        // The device uid in the login body must equal the one kept in the store under
        // zv_device_uid.
        const QString uid = json::keQ(badan.at("device").at("uid").get<std::string>());
        QCOMPARE(uid, memori->isi.value(QStringLiteral("zv_device_uid")));
        // Compared as serialized text, so the device object must hold exactly uid, name and
        // platform, in that order.
        QCOMPARE(json::keBytes(badan.at("device")),
            json::keBytes(Json{{"uid", json::keStd(uid)}, {"name", "KASIR-01"}, {"platform", "windows"}}));
        QList<std::string> kunci;
        for (const auto& [k, v] : badan.items())
            kunci << k;
        // The login body has exactly these three keys in this order.
        QCOMPARE(kunci, (QList<std::string>{"identity", "password", "device"}));

        const auto pasangan = pasanganTersimpan();
        QVERIFY(pasangan);
        // A 3600 s access token is stored with the same 20 s margin as a refresh: kini + 3580.
        QCOMPARE(pasangan->kedaluwarsa, kini.addSecs(3600 - 20));
        QVERIFY(uji::tunggu(klien->punyaSesi()));

        // The issued token opens authenticated routes; a logout revokes it.
        uji::tunggu(klien->keluar());
        QVERIFY(!uji::tunggu(klien->punyaSesi()));
        QCOMPARE(server->log().last().jalur, QByteArray("/auth/logout"));
        // The logout carries the access token issued at login, and it does not report a session
        // end.
        QCOMPARE(server->log().last().bearer(), pasangan->akses);
        QVERIFY(sesi.isEmpty());
    }

    // A refused login throws 401 but reports no session end, and the pair stored before it stays
    // byte for byte the same.
    void masukSalahSandiTidakMengubahSesi()
    {
        layananContoh();
        simpanPasangan(QStringLiteral("A1"), QStringLiteral("R1"), kini.addSecs(600));
        const QString sebelum = memori->isi.value(QStringLiteral("zv_token"));
        try {
            uji::tunggu(klien->masuk(QStringLiteral("kasir"), QStringLiteral("salah")));
            QFAIL("login did not fail");
        } catch (const ApiException& e) {
            QCOMPARE(e.status, 401);
        }
        QTest::qWait(20);
        QVERIFY(sesi.isEmpty());
        QCOMPARE(memori->isi.value(QStringLiteral("zv_token")), sebelum);
    }

    // A 426 on login reports perluPembaruan through the session-end callback even though no
    // session existed.
    void masukDitolakVersi()
    {
        server->skrip("POST", "/auth/login", Balasan::galat(426, QStringLiteral("upgrade_required"), QStringLiteral("Perbarui aplikasi.")));
        QVERIFY_THROWS_EXCEPTION(ApiException, uji::tunggu(klien->masuk(QStringLiteral("kasir"), QStringLiteral("kasir123"))));
        QCOMPARE(sesi.size(), 1);
        QCOMPARE(sesi[0].alasan, AlasanSesiBerakhir::perluPembaruan);
        QCOMPARE(sesi[0].pesan, QStringLiteral("Perbarui aplikasi."));
    }

    void masukKeyringTidakTerjangkau()
    {
        layananContoh();
        // Makes the in-memory store behave as an unreachable keyring.
        memori->terputus = true;
        try {
            uji::tunggu(klien->masuk(QStringLiteral("kasir"), QStringLiteral("kasir123")));
            QFAIL("login did not fail");
        } catch (const PenyimpananAmanGagal& e) {
            QVERIFY(QString::fromUtf8(e.what()).startsWith(PenyimpananAmanGagal::pesanUmum()));
        }
        // The store stays empty, with neither a token pair nor a device uid written.
        QVERIFY(memori->isi.isEmpty());
    }

    // When the logout request is dropped, the local pair is still removed and no session end is
    // reported. A second logout without any pair sends nothing.
    void keluarTanpaServerTetapMenghapus()
    {
        simpanPasangan(QStringLiteral("A1"), QStringLiteral("R1"), kini.addSecs(600));
        server->skrip("POST", "/auth/logout", Balasan::terputus());
        uji::tunggu(klien->keluar());
        QVERIFY(!memori->isi.contains(QStringLiteral("zv_token")));
        QVERIFY(sesi.isEmpty());
        // Without any pair nothing is sent and nothing fails.
        server->bersihkanLog();
        uji::tunggu(klien->keluar());
        QVERIFY(server->log().isEmpty());
    }

    void layananContohMemutarToken()
    {
        // Against the sample service's own token rules: an expired access
        // token is refreshed with a rotating refresh token, and replaying a
        // spent refresh token revokes the login.
        fake::OpsiSampel opsi;
        // The service's access tokens live 60 s, so the client treats them as expired after 40 s
        // (60 − 20), which is why the clock moves to kini + 45.
        opsi.umurAksesDetik = 60;
        layananContoh(opsi);

        uji::tunggu(klien->masuk(QStringLiteral("081200000001"), QStringLiteral("pemilik123")));
        const TokenPasangan awal = *pasanganTersimpan();
        QCOMPARE(uji::tunggu(klien->ambil(QStringLiteral("/uji/siapa"))), Json("pemilik"));

        jam::aturSumber([] { return kini.addSecs(45); });  // past the client's expiry, before the service's
        QCOMPARE(uji::tunggu(klien->ambil(QStringLiteral("/uji/siapa"))), Json("pemilik"));
        QCOMPARE(server->hitung("POST", "/auth/refresh"), 1);
        const TokenPasangan kedua = *pasanganTersimpan();
        // Each refresh issues a new refresh token.
        QVERIFY(kedua.refresh != awal.refresh);

        jam::aturSumber([] { return kini.addSecs(200); });  // the service now refuses the access token too
        // Stored with a far expiry, so the client sends the access token as valid. The refresh at
        // kini + 200 is triggered only by the service's token_expired.
        simpanPasangan(kedua.akses, kedua.refresh, kini.addSecs(10'000));
        QCOMPARE(uji::tunggu(klien->ambil(QStringLiteral("/uji/siapa"))), Json("pemilik"));
        QCOMPARE(server->hitung("POST", "/auth/refresh"), 2);
        QVERIFY(sesi.isEmpty());

        // A copy of a spent refresh token: the service answers token_reused.
        simpanPasangan(awal.akses, awal.refresh, kini);
        const ApiException e = uji::galatApi(klien->ambil(QStringLiteral("/uji/siapa")));
        QCOMPARE(e.code, QStringLiteral("token_reused"));
        QCOMPARE(sesi.size(), 1);
        QCOMPARE(sesi[0].alasan, AlasanSesiBerakhir::sesiBerakhir);
    }

    void layananContohMenolakToken()
    {
        fake::OpsiSampel opsi;
        // With a 600 s refresh life, moving the clock to kini + 4000 expires both the access token
        // and the refresh token.
        opsi.umurRefreshDetik = 600;
        layananContoh(opsi);

        // An unknown token.
        simpanPasangan(QStringLiteral("palsu"), QStringLiteral("palsu"), kini.addSecs(600));
        // An unknown token is refused as token_invalid, and that ends the session (the first of
        // the three counted below).
        QCOMPARE(uji::galatApi(klien->ambil(QStringLiteral("/uji/siapa"))).code, QStringLiteral("token_invalid"));

        // A refresh token past its life.
        uji::tunggu(klien->masuk(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        jam::aturSumber([] { return kini.addSecs(4000); });
        // Both tokens have expired on the service, so the refresh fails with token_expired and the
        // session ends a second time.
        QCOMPARE(uji::galatApi(klien->ambil(QStringLiteral("/uji/siapa"))).code, QStringLiteral("token_expired"));

        // A logged-out token.
        jam::aturSumber([] { return kini; });
        uji::tunggu(klien->masuk(QStringLiteral("kasir"), QStringLiteral("kasir123")));
        const TokenPasangan p = *pasanganTersimpan();
        uji::tunggu(klien->keluar());
        // A client that did not take part in the logout still holds it.
        buatKlien();
        simpanPasangan(p.akses, p.refresh, p.kedaluwarsa);
        QCOMPARE(uji::galatApi(klien->ambil(QStringLiteral("/uji/siapa"))).code, QStringLiteral("token_invalid"));
        // Three session ends in total, one per case. sesi also collects the rebuilt client's calls
        // because buatKlien installs the same callback.
        QCOMPARE(sesi.size(), 3);
        QTRY_VERIFY(!memori->isi.contains(QStringLiteral("zv_token")));
    }
};

// Runs the suite with a non-GUI application object, so the event loop drives the sockets and
// coroutines without a display.
QTEST_GUILESS_MAIN(TstApiKlien)
#include "tst_api_klien.moc"
