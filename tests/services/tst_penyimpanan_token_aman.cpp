/*
 * Tests how a token pair is read from a login reply, and how it and the device id are written to
 * and read back from secure storage. That storage is an in-memory store shared with the test. Each
 * test builds a fresh store and a PenyimpananTokenAman on it, so the test can inspect the stored
 * strings and count deletes directly. A malformed stored value reads as empty and is deleted once.
 * A store failure is passed on as PenyimpananAmanGagal and leaves the value in place. The random
 * source is replaced in one test and reset after every test.
 */
#include "services/penyimpanan_token_aman.h"
#include "utils/acak.h"

#include "penyimpanan_memori.h"
#include "uji.h"
#include "uji_json.h"

#include <QRegularExpression>
#include <QTest>

namespace {
const QString kunciToken = QStringLiteral("zv_token");
const QString kunciPerangkat = QStringLiteral("zv_device_uid");
// The 123 ms part lets the tests check that the receipt time's milliseconds carry into the expiry.
const QDateTime diterima = QDateTime::fromMSecsSinceEpoch(1'760'000'000'123LL);
} // namespace

class TstPenyimpananTokenAman : public QObject {
    Q_OBJECT

    std::shared_ptr<uji::PenyimpananMemori> memori;
    // Built on the shared store in init, so each test sees only its own stored values.
    std::unique_ptr<PenyimpananTokenAman> token;

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init()
    {
        memori = std::make_shared<uji::PenyimpananMemori>();
        token = std::make_unique<PenyimpananTokenAman>(memori);
    }
    void cleanup() { acak::aturSumber({}); }

    void dariJson_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<qint64>("selisihDetik");  // expiry - receipt; 0: the read fails

        // The expiry is set 20 seconds before the reply's lifetime runs out: 3600 s gives 3580 s
        // after receipt.
        QTest::newRow("3600") << QByteArray(R"({"access_token":"a","expires_in":3600,"refresh_token":"r"})") << qint64(3580);
        // 10 - 20 gives -10, so a very short lifetime is already expired when read.
        QTest::newRow("10 is already past") << QByteArray(R"({"access_token":"a","expires_in":10,"refresh_token":"r"})") << qint64(-10);
        // 60.9 is cut to 60 before the 20 seconds come off, giving 40.
        QTest::newRow("fraction dropped") << QByteArray(R"({"access_token":"a","expires_in":60.9,"refresh_token":"r"})") << qint64(40);
        // A missing access token, a text lifetime, a numeric refresh token or a non-object each
        // throw TokenTidakValid.
        QTest::newRow("no access") << QByteArray(R"({"expires_in":60,"refresh_token":"r"})") << qint64(0);
        QTest::newRow("expires_in text") << QByteArray(R"({"access_token":"a","expires_in":"60","refresh_token":"r"})") << qint64(0);
        QTest::newRow("refresh number") << QByteArray(R"({"access_token":"a","expires_in":60,"refresh_token":5})") << qint64(0);
        QTest::newRow("not an object") << QByteArray(R"(["a"])") << qint64(0);
    }
    void dariJson()
    {
        QFETCH(QByteArray, data);
        QFETCH(qint64, selisihDetik);
        const Json j = *json::urai(data);
        if (selisihDetik == 0) {
            QVERIFY_THROWS_EXCEPTION(TokenTidakValid, TokenPasangan::dariJson(j, diterima));
            return;
        }
        const TokenPasangan p = TokenPasangan::dariJson(j, diterima);
        QCOMPARE(p.akses, QStringLiteral("a"));
        QCOMPARE(p.refresh, QStringLiteral("r"));
        QCOMPARE(diterima.secsTo(p.kedaluwarsa), selisihDetik);
        QCOMPARE(p.kedaluwarsa.toMSecsSinceEpoch() % 1000, 123);
    }

    void simpanDenganUrutanAer()
    {
        // Integer division gives 1760000003580 ms, which is the value stored as "e", the epoch in
        // milliseconds.
        const TokenPasangan p{QStringLiteral("akses"), QDateTime::fromMSecsSinceEpoch(1'760'000'003'580'123LL / 1000), QStringLiteral("ref")};
        uji::tunggu(token->simpan(p));
        // The stored form is compared as an exact string, so the keys must come out in the order
        // a, e, r with no spaces.
        QCOMPARE(memori->isi.value(kunciToken), QStringLiteral(R"({"a":"akses","e":1760000003580,"r":"ref"})"));
        const auto baca = uji::tunggu(token->baca());
        QVERIFY(baca);
        // Reading back gives an equal pair, so nothing is lost in the round trip.
        QCOMPARE(*baca, p);
    }

    void nilaiRusakDibacaKosongDanDihapus_data()
    {
        QTest::addColumn<QString>("nilai");
        QTest::newRow("empty object") << QStringLiteral("{}");
        QTest::newRow("not json") << QStringLiteral("token-lama");
        QTest::newRow("list") << QStringLiteral(R"(["a",1,"r"])");
        // Even a whole number written as a real is refused for "e"; only an integer is read.
        QTest::newRow("real e") << QStringLiteral(R"({"a":"x","e":1760000000000.0,"r":"y"})");
        QTest::newRow("e text") << QStringLiteral(R"({"a":"x","e":"1760000000000","r":"y"})");
        // A value far beyond the range of the other rows still reads as empty rather than as a
        // wrong date.
        QTest::newRow("e out of range") << QStringLiteral(R"({"a":"x","e":9000000000000000000,"r":"y"})");
        QTest::newRow("a missing") << QStringLiteral(R"({"e":1760000000000,"r":"y"})");
        QTest::newRow("r null") << QStringLiteral(R"({"a":"x","e":1760000000000,"r":null})");
    }
    void nilaiRusakDibacaKosongDanDihapus()
    {
        QFETCH(QString, nilai);
        memori->isi.insert(kunciToken, nilai);
        // Every malformed value reads as no token and is removed with exactly one delete.
        QVERIFY(!uji::tunggu(token->baca()));
        QVERIFY(!memori->isi.contains(kunciToken));
        QCOMPARE(memori->jumlahHapus, 1);
    }

    void kosongTanpaHapus()
    {
        QVERIFY(!uji::tunggu(token->baca()));
        // With nothing stored, reading gives no token and issues no delete.
        QCOMPARE(memori->jumlahHapus, 0);
    }

    void galatPenyimpananDiteruskan()
    {
        memori->isi.insert(kunciToken, QStringLiteral("{}"));
        memori->terputus = true;
        // Unlike a malformed value, a failing store throws from both reads, and the stored token
        // survives.
        QVERIFY_THROWS_EXCEPTION(PenyimpananAmanGagal, uji::tunggu(token->baca()));
        QVERIFY_THROWS_EXCEPTION(PenyimpananAmanGagal, uji::tunggu(token->idPerangkat()));
        QVERIFY(memori->isi.contains(kunciToken));
    }

    void idPerangkatDibuatSekali()
    {
        // This source returns i * 17 at each index, so 16 bytes run 0x00, 0x11 … 0xff and print as
        // the 32 hex digits checked below.
        acak::aturSumber([](int n) {
            QByteArray b(n, Qt::Uninitialized);
            for (int i = 0; i < n; ++i)
                b[i] = static_cast<char>(i * 17);
            return b;
        });
        const QString id = uji::tunggu(token->idPerangkat());
        QCOMPARE(id, QStringLiteral("00112233445566778899aabbccddeeff"));
        QCOMPARE(memori->isi.value(kunciPerangkat), id);
        acak::aturSumber({});
        // With the source reset, a second instance on the same store still gets the stored id, so
        // the id is made once and then kept.
        QCOMPARE(uji::tunggu(PenyimpananTokenAman(memori).idPerangkat()), id);
    }

    void idPerangkatKosongDiganti()
    {
        // An empty stored id counts as none and is replaced by a fresh one.
        memori->isi.insert(kunciPerangkat, QString());
        const QString id = uji::tunggu(token->idPerangkat());
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch());
        QCOMPARE(memori->isi.value(kunciPerangkat), id);
        // Two fresh ids differ under the default random source.
        QVERIFY(api_klien::buatIdPerangkat() != api_klien::buatIdPerangkat());
    }
};

QTEST_GUILESS_MAIN(TstPenyimpananTokenAman)
#include "tst_penyimpanan_token_aman.moc"
