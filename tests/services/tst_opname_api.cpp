// The opname requests against the sample service: the list's and the part
// search's paths, the save body with uncounted rows, create then replace,
// posting with the stock it adjusts, deleting a draft, and replies of the
// wrong shape.
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/opname_api.h"

#include "layanan_sampel.h"
#include "uji.h"
#include "uji_json.h"

#include <QTest>

using fake::Balasan;

// Qt Test calls init before and cleanup after every test function, so each test runs between its
// own mulaiMasuk(1) and selesai() calls.
class TstOpnameApi : public QObject, uji::LayananSampel {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { mulaiMasuk(1); }
    void cleanup() { selesai(); }

    // Each row pairs a path built by opname_api with the exact text expected. The status filter
    // maps true to status=draft and false to status=posted, and it is left out entirely for
    // std::nullopt. Search text is trimmed, spaces become '+' and '&' becomes %26.
    void jalur_data()
    {
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harap");
        QTest::newRow("semua") << opname_api::jalurDaftar(std::nullopt, 1, 25) << "/stock-opnames?page=1&page_size=25";
        QTest::newRow("draf") << opname_api::jalurDaftar(true, 1, 25)
                              << "/stock-opnames?status=draft&page=1&page_size=25";
        QTest::newRow("diposting") << opname_api::jalurDaftar(false, 3, 50)
                                   << "/stock-opnames?status=posted&page=3&page_size=50";
        QTest::newRow("cari") << opname_api::jalurCariPart(QStringLiteral(" oli mesin "), false)
                              << "/stock-opnames/pickable-parts?q=oli+mesin";
        QTest::newRow("cari a&b") << opname_api::jalurCariPart(QStringLiteral("a&b"), false)
                                  << "/stock-opnames/pickable-parts?q=a%26b";
        // An empty query with the second argument true still sends an empty q= and adds all=1.
        QTest::newRow("semua part") << opname_api::jalurCariPart(QString(), true)
                                    << "/stock-opnames/pickable-parts?q=&all=1";
    }
    void jalur()
    {
        QFETCH(QString, jalur);
        QTEST(jalur, "harap");
    }

    void badanSimpan()
    {
        // Both rows are default-constructed and only the second gets fisik. The first row is still
        // sent, with "physical_qty":null, so an uncounted part stays in the save body instead of
        // being dropped.
        QList<BarisOpname> b(2);
        b[0].partId = 4;
        b[1].partId = 9;
        b[1].fisik = 12;
        // The third argument selects count_mode: true gives "shelf" and false gives "total". The
        // note is trimmed, so "  rak A  " becomes "rak A".
        QCOMPARE(opname_api::badanSimpan(b, QStringLiteral("  rak A  "), true),
                 Json::parse(R"({"count_mode":"shelf","note":"rak A","items":[{"part_id":4,"physical_qty":null},
                                {"part_id":9,"physical_qty":12}]})"));
        // An empty row list and a blank note still produce all three keys, with "" and [].
        QCOMPARE(opname_api::badanSimpan({}, QStringLiteral("  "), false),
                 Json::parse(R"({"count_mode":"total","note":"","items":[]})"));
    }

    // A new session is created, replaced, read back, posted (the stock takes
    // the count), then neither posts nor deletes again.
    void simpanPostingHapus()
    {
        // The list is filtered to drafts, so the KPI draft count equals the total.
        const HalamanOpname awal = uji::tunggu(opname_api::muatDaftarOpname(true, 1, 25));
        QVERIFY(!awal.sesi.isEmpty());
        QCOMPARE(awal.kpi.draf, awal.total);
        const QList<PartPilihanOpname> part = uji::tunggu(opname_api::cariPartOpname(QStringLiteral("busi")));
        QVERIFY(!part.isEmpty());
        BarisOpname b = BarisOpname::dari(part[0], false);
        // Passing std::nullopt as the id creates a new session.
        const qint64 id = uji::tunggu(opname_api::simpanOpname({b}, QString(), std::nullopt, false));
        // The count is set two above the system stock, so posting should adjust the stock by +2.
        b.fisik = b.sistem + 2;
        // Passing the id replaces the session and returns the same id.
        QCOMPARE(uji::tunggu(opname_api::simpanOpname({b}, QStringLiteral("ulang"), id, false)), id);
        // The create and the replace must be the third and fourth requests sent, as POST and then
        // PUT to the session's own path.
        QCOMPARE(jalurTerkirim().mid(2, 2), (QStringList{"POST /stock-opnames",
                                                         "PUT /stock-opnames/" + QString::number(id)}));
        const DetailOpname d = uji::tunggu(opname_api::muatDetailOpname(id));
        QVERIFY(d.draf && !d.hitungRak);
        QCOMPARE(d.catatan, QStringLiteral("ulang"));
        QCOMPARE(d.baris.size(), 1);
        QCOMPARE(d.baris[0].fisik, b.fisik);

        QCOMPARE(uji::tunggu(opname_api::postingOpname(id)), 1);
        const DetailOpname pos = uji::tunggu(opname_api::muatDetailOpname(id));
        QVERIFY(!pos.draf);
        // The adjustment is the count minus the system stock: (sistem + 2) − sistem = 2.
        QCOMPARE(pos.baris[0].penyesuaian, std::optional<qint64>(2));
        QCOMPARE(uji::tunggu(opname_api::cariPartOpname(part[0].sku))[0].stok, b.sistem + 2);
        // The session is posted and no longer a draft, so deleting it as a draft is refused with
        // ApiException.
        QVERIFY_THROWS_EXCEPTION(ApiException, uji::tunggu(opname_api::hapusDrafOpname(id)));

        // The first session from the draft-filtered list is a draft. Deleting it posts an empty
        // JSON object to its delete-draft path, and afterwards its detail can no longer be loaded.
        const qint64 lain = awal.sesi[0].id;
        uji::tunggu(opname_api::hapusDrafOpname(lain));
        QCOMPARE(server->log().last().jalur, "/stock-opnames/" + QByteArray::number(lain) + "/delete-draft");
        QCOMPARE(server->log().last().json(), Json::object());
        QVERIFY_THROWS_EXCEPTION(ApiException, uji::tunggu(opname_api::muatDetailOpname(lain)));
    }

    // Each row scripts a reply of the wrong shape for one request: a save reply with no id, a save
    // reply whose id is text, a post reply that is an array, and a part list that is an object.
    // Each must end in GalatBaca.
    void bentukSalah_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("data");
        QTest::newRow("simpan tanpa id") << QByteArray("POST") << QByteArray("/stock-opnames") << R"({"code": "X"})";
        QTest::newRow("simpan id teks") << QByteArray("POST") << QByteArray("/stock-opnames") << R"({"id": "9"})";
        QTest::newRow("posting bukan objek") << QByteArray("POST") << QByteArray("/stock-opnames/1/post") << "[]";
        QTest::newRow("part bukan daftar") << QByteArray("GET") << QByteArray("/stock-opnames/pickable-parts")
                                           << R"({"rows": []})";
    }
    void bentukSalah()
    {
        QFETCH(QByteArray, method);
        QFETCH(QByteArray, target);
        QFETCH(QString, data);
        server->skrip(method, target, Balasan::data(Json::parse(data.toStdString())));
        // The method and target pick which call reaches the scripted reply.
        if (method == "GET")
            QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(opname_api::cariPartOpname(QString())));
        else if (target.endsWith("/post"))
            QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(opname_api::postingOpname(1)));
        else
            QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(opname_api::simpanOpname({}, QString(), std::nullopt, true)));
    }

    void partKosong()
    {
        // A null reply for the part list reads as an empty list, while an object under rows
        // throws.
        server->skrip("GET", "/stock-opnames/pickable-parts", Balasan::data(Json()));
        QVERIFY(uji::tunggu(opname_api::cariPartOpname(QString(), true)).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstOpnameApi)
#include "tst_opname_api.moc"
