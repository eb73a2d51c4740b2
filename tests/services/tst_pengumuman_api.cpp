// Announcements: reading one, the list kept through failed or odd replies,
// closing one for its version (kept in the preferences), and the poll's
// start and stop.
#include "data/baca_json.h"
#include "services/pengumuman_api.h"
#include "services/preferensi.h"

#include "layanan_sampel.h"
#include "uji.h"

#include <QTest>
#include <QTimer>

namespace {

// Builds one announcement object; the spaces around the body let the tests check that reading
// trims it to "Malam ini".
Json satu(int id, int versi, const char* level = "info", const char* judul = "Pemeliharaan")
{
    return Json{
        {"id", id}, {"title", judul}, {"body", "  Malam ini  "}, {"level", level}, {"version", versi}};
}

// Collects the ids of the announcements now shown, in their order, so a whole list can be compared
// in one QCOMPARE.
QList<qint64> idTampil()
{
    QList<qint64> id;
    for (const Pengumuman& p : pengumuman_api::pengumumanTampil())
        id << p.id;
    return id;
}

} // namespace

class TstPengumumanApi : public QObject {
    Q_OBJECT

    uji::LayananSampel sesi;

    // Scripts the reply to GET /announcements, which both muatPengumuman and the poll read.
    void kirim(const Json& data) { sesi.server->skrip("GET", "/announcements", fake::Balasan::data(data)); }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    // Each test starts with no stored closed keys, an empty in-memory closed set and an empty
    // list, so a key closed in one test cannot hide an announcement in the next.
    void init()
    {
        sesi.mulai();
        Preferensi::instance().hapus(QStringLiteral("pengumuman_ditutup"));
        pengumuman_api::pengumumanDitutup().atur({});
        pengumuman_api::daftarPengumuman().atur({});
    }
    void cleanup()
    {
        // The poll is stopped first, while the session it loads through is still running.
        pengumuman_api::hentikanPemantauanPengumuman();
        sesi.selesai();
    }

    void baca_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("tingkat");
        QTest::addColumn<QString>("isi");
        QTest::addColumn<qint64>("versi");
        // A known lowercase level is kept, a missing body leaves no isi, and the version is read
        // as given.
        QTest::newRow("penting") << QByteArray(R"({"id":3,"title":"A","level":"penting","version":2})")
                                 << int(TingkatPengumuman::penting) << QString() << qint64(2);
        // Levels match only in lowercase, so "PENTING" falls back to info; the missing version
        // reads as 0 and the key becomes "3_0".
        QTest::newRow("huruf besar jadi info") << QByteArray(R"({"id":3,"level":"PENTING","body":" b "})")
                                               << int(TingkatPengumuman::info) << "b" << qint64(0);
        // The id 3.7 is still read as 3, and a body of spaces only leaves isi empty rather than
        // holding an empty string.
        QTest::newRow("peringatan") << QByteArray(R"({"id":3.7,"level":"peringatan","body":"   "})")
                                    << int(TingkatPengumuman::peringatan) << QString() << qint64(0);
    }
    void baca()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, tingkat);
        QFETCH(QString, isi);
        QFETCH(qint64, versi);
        const Pengumuman p = Pengumuman::dariJson(*json::urai(json));
        QCOMPARE(p.id, 3);
        QCOMPARE(int(p.tingkat), tingkat);
        QCOMPARE(p.isi.value_or(QString()), isi);
        QCOMPARE(p.isi.has_value(), !isi.isEmpty());
        QCOMPARE(p.versi, versi);
        // The key joins id and version with an underscore: id 3 and version 2 give "3_2". Closing
        // is remembered by this key.
        QCOMPARE(p.kunci(), QStringLiteral("3_") + QString::number(versi));
        // An object without an id throws GalatBaca instead of giving a default announcement.
        QVERIFY_THROWS_EXCEPTION(GalatBaca, Pengumuman::dariJson(*json::urai(R"({"title":"tanpa id"})")));
    }

    // Non-objects are skipped; a reply whose data is no list, or a failure,
    // keeps what was shown.
    void daftarBertahan()
    {
        // The number and the string in the list are skipped, while both objects are kept.
        kirim(Json::array({satu(1, 1), 7, "teks", satu(2, 1, "penting")}));
        uji::tunggu(pengumuman_api::muatPengumuman());
        QCOMPARE(idTampil(), (QList<qint64>{1, 2}));
        QCOMPARE(pengumuman_api::daftarPengumuman().nilai().at(0).isi,
                 std::optional<QString>(QStringLiteral("Malam ini")));
        // A single object where a list is expected leaves the previous list in place.
        kirim(satu(9, 1));
        uji::tunggu(pengumuman_api::muatPengumuman());
        QCOMPARE(idTampil(), (QList<qint64>{1, 2}));
        sesi.server->skrip("GET", "/announcements",
                           fake::Balasan::galat(503, QStringLiteral("x"), QStringLiteral("y")));
        uji::tunggu(pengumuman_api::muatPengumuman());
        QCOMPARE(idTampil(), (QList<qint64>{1, 2}));
        // An empty list, unlike a failure or a non-list, is taken as the new list and clears what
        // was shown.
        kirim(Json::array());
        uji::tunggu(pengumuman_api::muatPengumuman());
        QVERIFY(idTampil().isEmpty());
    }

    // Closed at version 1, the announcement comes back at version 2; the
    // closed keys outlive the run.
    void tutupPerVersi()
    {
        kirim(Json::array({satu(5, 1), satu(6, 1)}));
        uji::tunggu(pengumuman_api::muatPengumuman());
        // Closing hides the announcement at once and writes its key "5_1" to the preferences.
        pengumuman_api::tutupPengumuman(pengumuman_api::daftarPengumuman().nilai().at(0));
        QCOMPARE(idTampil(), QList<qint64>{6});
        QCOMPARE(Preferensi::instance().daftarTeks(QStringLiteral("pengumuman_ditutup")), QStringList{"5_1"});

        // A new run: the keys come back from the preferences when the poll starts.
        pengumuman_api::pengumumanDitutup().atur({});
        kirim(Json::array({satu(5, 1), satu(6, 1)}));
        // Starting the poll reloads the closed keys from the preferences and loads without waiting
        // for the first interval; the timer repeats every 300000 ms, five minutes.
        pengumuman_api::mulaiPemantauanPengumuman();
        QVERIFY(pengumuman_api::pewaktuPemantauan());
        QCOMPARE(pengumuman_api::pewaktuPemantauan()->interval(), 300'000);
        // QTRY_COMPARE waits because the poll's first load finishes asynchronously.
        QTRY_COMPARE(idTampil(), QList<qint64>{6});

        // At version 2 the key is "5_2", which was never closed, so announcement 5 shows again.
        kirim(Json::array({satu(5, 2), satu(6, 1)}));
        uji::tunggu(pengumuman_api::muatPengumuman());
        QCOMPARE(idTampil(), (QList<qint64>{5, 6}));

        // Stopping (logout) empties the list.
        pengumuman_api::hentikanPemantauanPengumuman();
        // Stopping both drops the timer and empties the shown list.
        QVERIFY(!pengumuman_api::pewaktuPemantauan());
        QVERIFY(pengumuman_api::pengumumanTampil().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstPengumumanApi)
#include "tst_pengumuman_api.moc"
