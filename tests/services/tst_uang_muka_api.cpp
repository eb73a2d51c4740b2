// The deposit requests against the sample service: the list's query, a new
// deposit's body and its way to the cashier's available deposits, the
// refund, and the service's refusals.
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/kasir_api.h"
#include "services/uang_muka_api.h"

#include "layanan_sampel.h"
#include "uji.h"
#include "uji_json.h"

#include <QTest>

using fake::Balasan;

// Each slot runs between mulaiMasuk(2) and selesai(), called by QtTest before and after it.
class TstUangMukaApi : public QObject, uji::LayananSampel {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { mulaiMasuk(2); }
    void cleanup() { selesai(); }

    // StatusDp::dipegang writes status=active, StatusDp::dikembalikan writes status=refunded, and
    // nullopt leaves the status out. A blank search is dropped; other text is trimmed and spaces
    // become '+'.
    void jalur_data()
    {
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harap");
        QTest::newRow("tab pertama") << uang_muka_api::jalurHalamanDp(1, QString(), StatusDp::dipegang, 25)
                                     << "/deposits?status=active&page=1&page_size=25";
        QTest::newRow("semua, cari berspasi")
            << uang_muka_api::jalurHalamanDp(3, QStringLiteral("  siti rahma "), std::nullopt, 50)
            << "/deposits?q=siti+rahma&page=3&page_size=50";
        QTest::newRow("cari kosong") << uang_muka_api::jalurHalamanDp(1, QStringLiteral("   "),
                                                                      StatusDp::dikembalikan, 15)
                                     << "/deposits?status=refunded&page=1&page_size=15";
    }
    void jalur()
    {
        QFETCH(QString, jalur);
        QFETCH(QString, harap);
        QCOMPARE(jalur, harap);
    }

    void daftarPerStatus()
    {
        const HalamanDp h = uji::tunggu(uang_muka_api::muatHalamanDp(1, QString(), StatusDp::dipegang));
        // Exactly one request is sent, and it uses the default page size of 25.
        QCOMPARE(jalurTerkirim(), QStringList{"GET /deposits?status=active&page=1&page_size=25"});
        // The held count in the summary must equal this page's total.
        QCOMPARE(h.total, h.ringkasan.jumlahDipegang);
        QVERIFY(h.total >= 3);
        for (const DpRuvo& d : h.baris)
            QCOMPARE(d.status, StatusDp::dipegang);
        QVERIFY(h.bisaTerima);
        QVERIFY(h.bisaKembalikan);
        const HalamanDp semua = uji::tunggu(uang_muka_api::muatHalamanDp(1, QString(), std::nullopt, 50));
        QVERIFY(semua.total > h.total);
        // The figures are the branch's, whatever the filter.
        QCOMPARE(semua.ringkasan.totalDipegang, h.ringkasan.totalDipegang);
        QVERIFY(semua.ringkasan.totalDikembalikan > 0);

        // An amount sent as text "9" makes the whole page fail to read.
        server->skrip("GET", "/deposits",
                      Balasan::data(Json{{"rows", Json::array({Json{{"id", 1}, {"amount", "9"}}})}}));
        QVERIFY_THROWS_EXCEPTION(GalatBaca,
                                 uji::tunggu(uang_muka_api::muatHalamanDp(1, QString(), std::nullopt)));
    }

    // A cash deposit taken for a customer is offered to the cashier for her
    // next sale; once refunded it is not.
    void terimaLaluKembalikan()
    {
        // No method is set, yet the body carries "cash". The note is trimmed, and the depositor's
        // name comes from the service.
        PermintaanDp p;
        p.jumlah = 80000;
        p.pelangganId = 2;
        p.catatan = QStringLiteral(" titip ");
        const DpRuvo baru = uji::tunggu(uang_muka_api::terimaDp(p));
        QCOMPARE(server->log().last().json(),
                 (Json{{"amount", 80000}, {"method", "cash"}, {"customer_id", 2}, {"note", "titip"}}));
        QCOMPARE(baru.status, StatusDp::dipegang);
        QCOMPARE(baru.jumlah, 80000);
        QCOMPARE(baru.atasNama, QStringLiteral("Siti Rahmawati"));
        QVERIFY(!baru.kode.isEmpty());

        // The lambda collects the ids of deposits the cashier is offered for customer 2.
        const auto ditawarkan = [] {
            QList<qint64> ids;
            for (const UangMuka& u : uji::tunggu(kasir_api::muatUangMuka(2, std::nullopt)))
                ids << u.id;
            return ids;
        };
        QVERIFY(ditawarkan().contains(baru.id));

        const DpRuvo kembali =
            uji::tunggu(uang_muka_api::kembalikanDp(baru.id, QStringLiteral("  batal servis ")));
        QCOMPARE(server->log().last().jalur,
                 QByteArray("/deposits/%1/refund").replace("%1", QByteArray::number(baru.id)));
        QCOMPARE(server->log().last().json(), (Json{{"reason", "batal servis"}}));
        QCOMPARE(kembali.status, StatusDp::dikembalikan);
        QCOMPARE(kembali.alasanKembali, QStringLiteral("batal servis"));
        QVERIFY(!ditawarkan().contains(baru.id));

        // Refunding a deposit that was already refunded is refused with 422.
        const ApiException lagi = uji::galatApi(uang_muka_api::kembalikanDp(baru.id, QStringLiteral("lagi")));
        QCOMPARE(lagi.status, 422);
    }

    void qrisDanTolakan()
    {
        PermintaanDp p;
        p.jumlah = 200000;
        p.metode = QStringLiteral("qris");
        p.rekeningId = 1;
        p.namaPenitip = QStringLiteral("Pak Harun");
        const DpRuvo d = uji::tunggu(uang_muka_api::terimaDp(p));
        // The fee deducted and the account label both come from the service's reply.
        QCOMPARE(d.potonganMdr, 1400);
        QCOMPARE(d.akun, QStringLiteral("BCA · 1234567890"));

        // More than the work order's expected bill: the service's message.
        p = PermintaanDp{};
        // The amount goes to work order 1, whose expected bill it exceeds. The service's message
        // is carried in the exception.
        p.jumlah = 5000000;
        p.woId = 1;
        const ApiException e = uji::galatApi(uang_muka_api::terimaDp(p));
        QCOMPARE(e.status, 422);
        QVERIFY(e.message.startsWith(QStringLiteral("Total uang muka WO melebihi perkiraan tagihan WO")));
    }
};

// The moc include below is needed because the Q_OBJECT class lives in this .cpp file.
QTEST_GUILESS_MAIN(TstUangMukaApi)
#include "tst_uang_muka_api.moc"
