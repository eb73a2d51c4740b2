// The stock-transfer requests against the sample service: the list's and
// the part search's paths, the send body and its answered code, receiving
// and cancelling with the stock they move, the branches, and replies of the
// wrong shape.
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/transfer_stok_api.h"

#include "layanan_sampel.h"
#include "uji.h"
#include "uji_json.h"

#include <QTest>

#include <algorithm>

using fake::Balasan;
namespace ts = transfer_stok_api;

// bebas() reads a part's free stock by searching the pickable parts with its sku. It gives 0 when
// no exact sku match comes back.
class TstTransferStokApi : public QObject, uji::LayananSampel {
    Q_OBJECT

    qint64 bebas(const QString& sku)
    {
        // The search may return several parts, so only the row with exactly the same sku counts.
        for (const PartTransfer& p : uji::tunggu(ts::cariPartTransfer(sku)))
            if (p.sku == sku)
                return p.tersedia;
        return 0;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { mulaiMasuk(1); }
    void cleanup() { selesai(); }

    // Path rules. Direction, status and search are optional, the page defaults to 1 and the page
    // size is always 25. The search is trimmed and encoded, and the filters come before the paging
    // pair.
    void jalur_data()
    {
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harap");
        QTest::newRow("cari saja") << ts::jalurDaftar(std::nullopt, QStringLiteral("  TS-01 "), std::nullopt)
                                   << "/stock-transfers?q=TS-01&page=1&page_size=25";
        QTest::newRow("arah dan status") << ts::jalurDaftar(QStringLiteral("masuk"), QString(), QStringLiteral("sent"))
                                         << "/stock-transfers?direction=masuk&status=sent&page=1&page_size=25";
        QTest::newRow("halaman kedua")
            << ts::jalurDaftar(QStringLiteral("keluar"), QString(), QStringLiteral("sent"), 2)
            << "/stock-transfers?direction=keluar&status=sent&page=2&page_size=25";
        QTest::newRow("cari dikodekan") << ts::jalurDaftar(std::nullopt, QStringLiteral("a b&c"), std::nullopt)
                                        << "/stock-transfers?q=a+b%26c&page=1&page_size=25";
        // A blank part search still leaves a bare '?' at the end of the path.
        QTest::newRow("part kosong") << ts::jalurCariPart(QStringLiteral("  ")) << "/stock-transfers/pickable-parts?";
        QTest::newRow("part") << ts::jalurCariPart(QStringLiteral(" oli ")) << "/stock-transfers/pickable-parts?q=oli";
        // No pairs give an empty string, without even a '?'.
        QTest::newRow("qs kosong") << ts::kueriPasangan({}) << "";
    }
    void jalur()
    {
        QFETCH(QString, jalur);
        QTEST(jalur, "harap");
    }

    void badanKirim()
    {
        // The destination branch comes first, then one line per (part, qty) pair in the given
        // order.
        QCOMPARE(json::keBytes(ts::badanKirim({{12, 3}, {40, 1}}, 7)),
                 QByteArray(R"({"to_branch_id":7,"lines":[{"part_id":12,"qty":3},{"part_id":40,"qty":1}]})"));
    }

    // Sending takes the free stock down at once and answers the code;
    // cancelling gives it back. An incoming transfer is received.
    void kirimBatalTerima()
    {
        const QList<CabangTujuan> cabang = uji::tunggu(ts::muatCabangTujuan());
        QCOMPARE(cabang.size(), 2);
        const QList<PartTransfer> part = uji::tunggu(ts::cariPartTransfer(QString()));
        QVERIFY(!part.isEmpty());
        const PartTransfer p = part[0];
        // One unit of the first pickable part goes to the first branch. The reply is an optional
        // code.
        const std::optional<QString> kode = uji::tunggu(ts::kirimTransferStok({{p.id, 1}}, cabang[0].id));
        QVERIFY(kode && kode->startsWith(QStringLiteral("TS-")));
        // Free stock falls as soon as the transfer is sent, before anyone receives it.
        QCOMPARE(bebas(p.sku), p.tersedia - 1);

        // Outgoing, filtered by the new code and status sent, the list holds exactly the one
        // transfer.
        const HalamanTransferStok h = uji::tunggu(ts::muatTransferStok(QStringLiteral("keluar"), *kode, QStringLiteral("sent")));
        QCOMPARE(h.baris.size(), 1);
        QVERIFY(h.baris[0].keluar);
        const DetailTransferStok d = uji::tunggu(ts::muatDetailTransferStok(h.baris[0].id));
        // The sender of a sent transfer may cancel it but not receive it.
        QVERIFY(d.bisaBatal && !d.bisaTerima);
        QCOMPARE(d.totalQty(), 1);
        uji::tunggu(ts::batalkanTransferStok(d.id));
        QCOMPARE(bebas(p.sku), p.tersedia);
        QCOMPARE(uji::tunggu(ts::muatDetailTransferStok(d.id)).status, StatusTransfer::cancelled);

        const HalamanTransferStok masuk = uji::tunggu(ts::muatTransferStok(QStringLiteral("masuk"), QString(), QStringLiteral("sent")));
        QVERIFY(!masuk.baris.isEmpty());
        // Every row is filtered to sent, so the waiting count must equal the number of rows.
        QCOMPARE(masuk.menungguDiterima, masuk.baris.size());
        // Receiving sends an empty object body. Receiving the same transfer a second time throws
        // ApiException.
        uji::tunggu(ts::terimaTransferStok(masuk.baris[0].id));
        QCOMPARE(server->log().last().json(), Json::object());
        const DetailTransferStok t = uji::tunggu(ts::muatDetailTransferStok(masuk.baris[0].id));
        QCOMPARE(t.status, StatusTransfer::received);
        QVERIFY(t.diterima);
        QVERIFY_THROWS_EXCEPTION(ApiException, uji::tunggu(ts::terimaTransferStok(t.id)));
    }

    // A null code and data that is not an object both give nullopt instead of an error.
    void jawabanKirim_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<std::optional<QString>>("harap");
        QTest::newRow("kode") << R"({"transfer_code": "TS-0007"})" << std::optional<QString>("TS-0007");
        QTest::newRow("null") << R"({"transfer_code": null})" << std::optional<QString>();
        QTest::newRow("bukan objek") << "[]" << std::optional<QString>();
    }
    void jawabanKirim()
    {
        QFETCH(QString, data);
        server->skrip("POST", "/stock-transfers", Balasan::data(Json::parse(data.toStdString())));
        QTEST(uji::tunggu(ts::kirimTransferStok({{1, 1}}, 2)), "harap");
    }

    // In contrast with the null code above, a numeric code is an error. A text id, a branches
    // reply that is not a list, and part or detail replies that are not objects all fail too.
    void bentukSalah_data()
    {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QString>("data");
        QTest::newRow("kode angka") << QByteArray("/stock-transfers") << R"({"transfer_code": 7})";
        QTest::newRow("cabang id teks") << QByteArray("/stock-transfers/branches") << R"([{"id": "4", "name": "A"}])";
        QTest::newRow("cabang bukan daftar") << QByteArray("/stock-transfers/branches") << R"({})";
        QTest::newRow("part bukan objek") << QByteArray("/stock-transfers/pickable-parts") << "[1]";
        QTest::newRow("detail bukan objek") << QByteArray("/stock-transfers/5") << "[]";
    }
    void bentukSalah()
    {
        QFETCH(QByteArray, target);
        QFETCH(QString, data);
        const Json isi = Json::parse(data.toStdString());
        // The target chooses the call under test. Only sending is scripted as a POST; the branch
        // and part targets are told apart by their suffix.
        if (target == "/stock-transfers") {
            server->skrip("POST", target, Balasan::data(isi));
            QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(ts::kirimTransferStok({{1, 1}}, 2)));
        } else if (target.endsWith("branches")) {
            server->skrip("GET", target, Balasan::data(isi));
            QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(ts::muatCabangTujuan()));
        } else if (target.endsWith("parts")) {
            server->skrip("GET", target, Balasan::data(isi));
            QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(ts::cariPartTransfer(QString())));
        } else {
            server->skrip("GET", target, Balasan::data(isi));
            QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(ts::muatDetailTransferStok(5)));
        }
    }
};

// The moc include below is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(TstTransferStokApi)
#include "tst_transfer_stok_api.moc"
