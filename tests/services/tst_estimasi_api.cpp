// The estimate requests against the sample service: the list's query, the
// detail, the decision, cancel and convert bodies, the item replace, and
// the create body built from an intake form's request.
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/estimasi_api.h"
#include "services/layanan.h"

#include "layanan_sampel.h"
#include "uji.h"
#include "uji_json.h"

#include <QTest>

using fake::Balasan;

// Every test runs signed in as user 1 (init) and ends the session in cleanup. The counts below,
// such as three waiting estimates and a single match for the new plate, rest on the sample data
// each test starts from.
class TstEstimasiApi : public QObject, uji::LayananSampel {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { mulaiMasuk(1); }
    void cleanup() { selesai(); }

    // Each row builds a list path and gives the text it must equal. The query order is q, status,
    // page, page_size. The search is trimmed and inner spaces become '+'. A blank search or no
    // status leaves that parameter out. Status names map to the service's words: menunggu to
    // pending and jadiWo to converted.
    void jalur_data()
    {
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harap");
        QTest::newRow("menunggu") << estimasi_api::jalurHalamanEstimasi(1, QString(), StatusEstimasi::menunggu, 25)
                                  << "/estimates?status=pending&page=1&page_size=25";
        QTest::newRow("semua dengan cari")
            << estimasi_api::jalurHalamanEstimasi(2, QStringLiteral("  budi santoso "), std::nullopt, 25)
            << "/estimates?q=budi+santoso&page=2&page_size=25";
        QTest::newRow("jadi wo") << estimasi_api::jalurHalamanEstimasi(1, QStringLiteral("  "), StatusEstimasi::jadiWo, 50)
                                 << "/estimates?status=converted&page=1&page_size=50";
    }
    void jalur()
    {
        QFETCH(QString, jalur);
        QFETCH(QString, harap);
        // This is an exact string compare, so a change in parameter order fails just as a wrong
        // value does.
        QCOMPARE(jalur, harap);
    }

    void daftarDanDetail()
    {
        const HalamanEstimasi h =
            uji::tunggu(estimasi_api::muatHalamanEstimasi(1, QString(), StatusEstimasi::menunggu, 25));
        QCOMPARE(h.total, qint64(3));
        QCOMPARE(h.baris.size(), 3);
        // List rows come without their items. Only the detail below fills them, so a caller that
        // needs the lines must load the detail by id.
        QVERIFY(h.baris[0].item.isEmpty());
        QCOMPARE(h.ringkasan.menunggu, qint64(3));
        QCOMPARE(h.ringkasan.disetujui, qint64(1));
        const EstimasiRuvo e = uji::tunggu(estimasi_api::muatDetailEstimasi(h.baris[0].id));
        QCOMPARE(e.kode, h.baris[0].kode);
        QVERIFY(!e.item.isEmpty());
        QVERIFY(e.bisaPutuskan);

        // A total sent as text is a wrong shape, so the page reader throws GalatBaca instead of
        // reading it as a number.
        server->skrip("GET", "/estimates", Balasan::data(Json{{"rows", Json::array({Json{{"total", "1234"}}})}}));
        QVERIFY_THROWS_EXCEPTION(GalatBaca,
                                 uji::tunggu(estimasi_api::muatHalamanEstimasi(1, QString(), std::nullopt, 25)));
    }

    void aksi()
    {
        // A reason of only spaces is dropped, so this reject body is an empty object. The next
        // call's reason is trimmed to Mahal.
        uji::tunggu(estimasi_api::tolakEstimasi(912, QStringLiteral("   ")));
        uji::tunggu(estimasi_api::tolakEstimasi(911, QStringLiteral(" Mahal ")));
        uji::tunggu(estimasi_api::batalkanEstimasi(910));
        // The log keeps requests in send order, which the indexes 0 to 2 below rely on.
        QCOMPARE(jalurTerkirim(), (QStringList{"POST /estimates/912/reject", "POST /estimates/911/reject",
                                          "POST /estimates/910/cancel"}));
        const auto log = server->log();
        QCOMPARE(log[0].json(), Json::object());
        QCOMPARE(log[1].json(), (Json{{"reject_reason", "Mahal"}}));
        QCOMPARE(log[2].json(), Json::object());
        // The service's refusal reaches the caller with its message.
        try {
            uji::tunggu(estimasi_api::setujuiEstimasi(908));
            // This line is reached only if the approval succeeds, so the test fails instead of
            // passing silently.
            QFAIL("a rejected estimate cannot be approved");
        } catch (const ApiException& e) {
            QCOMPARE(e.status, 422);
        }
    }

    // An id of -1 marks replies the reader must refuse with GalatBaca: one with no wo_id, and one
    // with wo_id given as text. A null wo_code is accepted and reads as an empty code.
    void jadikanWo_data()
    {
        QTest::addColumn<QByteArray>("balasan");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("kode");
        QTest::newRow("lengkap") << QByteArray(R"({"wo_id":7,"wo_code":"WO-7"})") << qint64(7) << QStringLiteral("WO-7");
        QTest::newRow("tanpa kode") << QByteArray(R"({"wo_id":8,"wo_code":null})") << qint64(8) << QString();
        QTest::newRow("tanpa id") << QByteArray(R"({"wo_code":"WO-9"})") << qint64(-1) << QString();
        QTest::newRow("id teks") << QByteArray(R"({"wo_id":"9"})") << qint64(-1) << QString();
    }
    void jadikanWo()
    {
        QFETCH(QByteArray, balasan);
        QFETCH(qint64, id);
        QFETCH(QString, kode);
        // The scripted reply replaces the sample's own answer for this path, so each row's bytes
        // are exactly what the reader sees.
        server->skrip("POST", "/estimates/910/convert-wo", Balasan::data(*json::urai(balasan)));
        if (id < 0) {
            QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(estimasi_api::jadikanWoEstimasi(910)));
            return;
        }
        const HasilBuat h = uji::tunggu(estimasi_api::jadikanWoEstimasi(910));
        QCOMPARE(h.id, id);
        QCOMPARE(h.kode, kode);
        // Converting posts an empty object as its body.
        QCOMPARE(server->log().last().json(), Json::object());
    }

    void ubahItem()
    {
        BarisUbahItemWo katalog;
        katalog.jasa = true;
        katalog.katalogId = 101;
        katalog.idBaris = 3;
        katalog.qty = 1.1;
        BarisUbahItemWo lama;
        lama.idBaris = 4;
        lama.qty = 2;
        lama.harga = 10000;
        BarisUbahItemWo manual;
        manual.jasa = true;
        manual.nama = QStringLiteral("Las knalpot");
        manual.harga = 40000;
        manual.komisi = 10;
        manual.komisiTipe = QStringLiteral("persen");
        // Three line kinds are sent. A catalog line goes out as type, catalog id and qty only. A
        // line with only a row id goes out as manual with item_id, and its type is part because
        // jasa is unset. A named manual line sends its name, price and commission fields. That
        // manual line's qty of 1 is never set here, so it is the line's default. Neither row id 3
        // nor the old line's price appears in the body.
        uji::tunggu(estimasi_api::ubahItemEstimasi(912, {katalog, lama, manual}));
        QCOMPARE(jalurTerkirim(), QStringList{"PUT /estimates/912/items"});
        QCOMPARE(server->log().last().json(),
                 (Json{{"lines",
                        {Json{{"type", "jasa"}, {"id", 101}, {"qty", 1.1}},
                         Json{{"manual", true}, {"item_id", 4}, {"type", "part"}, {"qty", 2}},
                         Json{{"manual", true}, {"name", "Las knalpot"}, {"price", 40000}, {"commission", 10},
                              {"commission_type", "persen"}, {"type", "jasa"}, {"qty", 1}}}}}));
    }

    void buat()
    {
        PermintaanWoBaru p;
        p.plat = QStringLiteral("B 77 AB");
        p.nama = QStringLiteral("Tono");
        p.keluhan = QStringLiteral("Ganti oli");
        p.eta = QStringLiteral("Besok");
        p.catatanInternal = QStringLiteral("Hitam");
        p.mekanikId = 7;
        p.gejalaIds = {3};
        p.daftarBaris = {BarisWoBaru{105, true, 1}};
        // Seven days from 30 Jan 2026, with an empty note.
        const HasilBuat h = uji::tunggu(
            estimasi_api::buatEstimasi(p, QStringLiteral("2026-02-06"), QStringLiteral("  ")));
        QVERIFY(h.id > 0);
        // The expected body is the request's own JSON without the four intake-only members, plus
        // the validity date.
        Json harap = p.json();
        for (const char* k : {"eta", "internal_note", "mechanic_id", "symptom_ids"})
            harap.erase(k);
        harap["valid_until"] = "2026-02-06";
        const Json badan = server->log().last().json();
        QCOMPARE(badan, harap);
        // The blank note passed above leaves note out of the body altogether.
        QVERIFY(!badan.contains("note"));
        // The estimate shows up among the waiting ones.
        const HalamanEstimasi d = uji::tunggu(estimasi_api::muatHalamanEstimasi(1, QStringLiteral("B 77"), StatusEstimasi::menunggu, 25));
        QCOMPARE(d.baris.size(), 1);
        QCOMPARE(d.baris[0].id, h.id);
        QCOMPARE(d.baris[0].berlakuSampai, std::optional<QString>(QStringLiteral("2026-02-06")));

        // susunBadanEstimasi builds the body without sending it. A note is trimmed, and an empty
        // validity date leaves valid_until out.
        QCOMPARE(estimasi_api::susunBadanEstimasi(p, QString(), QStringLiteral(" ok ")).value("note", ""), "ok");
        QVERIFY(!estimasi_api::susunBadanEstimasi(p, QString(), QString()).contains("valid_until"));
    }
};

QTEST_GUILESS_MAIN(TstEstimasiApi)
#include "tst_estimasi_api.moc"
