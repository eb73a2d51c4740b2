// The direct-purchase requests: the list's path with its filters, the save
// and posting bodies, and against the sample service the list, a detail, a
// draft created, changed, posted (the low-balance refusal, then confirmed)
// and deleted, a proof uploaded and removed, units and accounts, and a
// reply of the wrong shape. Also the proof read from disk: the limit, a
// pipe, the upload name.
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/berkas_bukti.h"
#include "services/pembelian_api.h"
#include "services/pembelian_api_belanja.h"

#include "layanan_sampel.h"
#include "uji.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using fake::Balasan;
namespace pa = pembelian_api;

namespace {

// Checks the direct-purchase helpers of pembelian_api in two ways: pure builders (list path, save
// body, posting body) are compared with exact strings, and the remaining calls make round trips
// through the sample service that init signs in and cleanup ends. Round-trip tests read the
// requests actually sent from the server log, and kiriman narrows that log to the POSTs on one
// path suffix. isiContoh gives the one form that the body, write and refusal tests all reuse. The
// berkas_bukti tests write proof files into a temporary directory, one exactly at the size limit
// and one a byte over it.
pa::IsiBelanja isiContoh()
{
    // The padded catatan, noNota and toko show that the body trims text, and the two lines cover
    // both kinds: a catalogue part with no manual name, and a manual item with no part id.
    return {.akunId = 12,
            .baris = {{4, 1, std::nullopt, 2, 10000}, {std::nullopt, 2, QStringLiteral("Lakban"), 1, 5000}},
            .catatan = QStringLiteral("  titip  "),
            .keperluan = QStringLiteral("stok"),
            .noNota = QStringLiteral(" SN-1 "),
            .ongkir = 3000,
            .pembulatan = 500,
            .sumber = QStringLiteral("kas"),
            .toko = QStringLiteral(" Toko Sinar "),
            .waktu = QStringLiteral("2025-03-10 09:05:00")};
}

// Sizes are given relative to berkas_bukti::batas, so any filler bytes will do in place of real
// image data.
QByteArray isi(qint64 n)
{
    return QByteArray(n, 'x');
}

} // namespace

// server, mulaiMasuk, selesai and jalurTerkirim come from uji::LayananSampel, so each test
// function runs against a sign-in that init opens and cleanup closes.
class TstBelanjaApi : public QObject, uji::LayananSampel {
    Q_OBJECT

    QList<fake::Permintaan> kiriman(const QByteArray& akhiran)
    {
        QList<fake::Permintaan> out;
        // The log keeps the order in which requests were sent, so drafSampaiPosting can tell the
        // refused post from the confirmed one by index.
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST" && p.jalur.endsWith(akhiran))
                out << p;
        return out;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { mulaiMasuk(1); }
    void cleanup() { selesai(); }

    void jalur_data()
    {
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harap");
        // With only the dates given, the defaults page=1 and page_size=25 come first, and the
        // dates follow them.
        QTest::newRow("periode")
            << pa::jalurHalamanBelanja({QStringLiteral("2025-03-04"), QStringLiteral("2025-03-10")})
            << "/direct-purchases?page=1&page_size=25&date_from=2025-03-04&date_to=2025-03-10";
        // The search word is trimmed and form-encoded: the space becomes + and & becomes %26, so
        // it cannot start a new parameter.
        QTest::newRow("semua filter")
            << pa::jalurHalamanBelanja({std::nullopt, std::nullopt, 3, 50, QStringLiteral(" oli & filter "),
                                        QStringLiteral("draft"), QStringLiteral("wo")})
            << "/direct-purchases?page=3&page_size=50&q=oli+%26+filter&status=draft&purpose=wo";
        // A search of only spaces leaves out q entirely, instead of sending an empty q=.
        QTest::newRow("cari spasi saja")
            << pa::jalurHalamanBelanja({.dari = {}, .sampai = {}, .kata = QStringLiteral("   ")})
            << "/direct-purchases?page=1&page_size=25";
    }
    void jalur()
    {
        QFETCH(QString, jalur);
        QTEST(jalur, "harap");
    }

    void badan()
    {
        // The keys come out in a fixed order and the text is trimmed. A line whose optional member
        // is nullopt leaves that key out instead of sending null, so the first line has part_id
        // and the second has manual_name.
        QCOMPARE(pa::badanBelanja(isiContoh()).dump(),
                 std::string(R"({"purpose":"stok","store_name":"Toko Sinar","receipt_no":"SN-1",)"
                             R"("purchased_at":"2025-03-10 09:05:00","fund_source":"kas","account_id":12,)"
                             R"("shipping_cost":3000,"rounding_amount":500,"note":"titip","items":[)"
                             R"({"part_id":4,"unit_id":1,"qty":2,"cost_price":10000},)"
                             R"({"manual_name":"Lakban","unit_id":2,"qty":1,"cost_price":5000}]})"));
        // Out of pocket: no account, even when the form still holds one.
        pa::IsiBelanja pribadi = isiContoh();
        pribadi.sumber = QStringLiteral("pribadi");
        // The source decides: with "pribadi" the account is null even though akunId is still 12.
        QVERIFY(pa::badanBelanja(pribadi)["account_id"].is_null());
        // Without confirmation the body is empty, so confirm_low_balance is only sent when it is
        // true.
        QCOMPARE(pa::badanPostingBelanja(false).dump(), std::string("{}"));
        QCOMPARE(pa::badanPostingBelanja(true).dump(), std::string(R"({"confirm_low_balance":true})"));
    }

    void daftarDanDetail()
    {
        // A page size of 10 is used while the test asks for a total of at least 6, so total counts
        // every match and not only the rows on this page.
        const pa::SaringBelanja semua{.dari = {}, .sampai = {}, .ukuran = 10};
        const HalamanBelanja h = uji::tunggu(pa::muatHalamanBelanja(semua));
        QVERIFY(h.total >= 6);
        QCOMPARE(h.kpi.total, h.total);
        // A purchase is either draft or posted, so the two counters add up to the total.
        QCOMPARE(h.kpi.draf + h.kpi.diposting, h.total);
        const pa::SaringBelanja drafSaja{.dari = {}, .sampai = {}, .status = QStringLiteral("draft")};
        const HalamanBelanja draf = uji::tunggu(pa::muatHalamanBelanja(drafSaja));
        QVERIFY(!draf.baris.isEmpty());
        for (const BelanjaRuvo& r : draf.baris)
            QCOMPARE(r.status, QStringLiteral("draft"));
        const DetailBelanja d = uji::tunggu(pa::muatDetailBelanja(draf.baris.first().id));
        QCOMPARE(d.kode, draf.baris.first().kode);
        QVERIFY(!d.baris.isEmpty());
        // The total holds the shipping cost and the rounding on top of the sum of the lines.
        QCOMPARE(d.total, d.subtotal + d.ongkir + d.pembulatan);
        QVERIFY(!uji::tunggu(pa::muatSatuanBelanja()).isEmpty());
        QVERIFY(uji::tunggu(pa::muatAkunBelanja()).first().tunai());
    }

    void drafSampaiPosting()
    {
        pa::IsiBelanja x = isiContoh();
        x.akunId = 11; // the small till: Rp 150.000
        // 20 × 10000 = 200000, plus shipping 3000 and rounding 500, gives 203500, more than the
        // till holds, so the first post must be refused.
        x.baris = {{4, 1, std::nullopt, 20, 10000}};
        const qint64 id = uji::tunggu(pa::buatBelanja(x));
        QVERIFY(id > 0);
        x.noNota = QStringLiteral("SN-2");
        uji::tunggu(pa::ubahBelanja(id, x));
        QCOMPARE(uji::tunggu(pa::muatDetailBelanja(id)).noNota, QStringLiteral("SN-2"));

        // Refused for the balance; sent again with the confirmation.
        try {
            uji::tunggu(pa::postingBelanja(id));
            QFAIL("posting melewati saldo");
        } catch (const ApiException& e) {
            // saldoKurang takes an exception_ptr, so the caught exception is wrapped again to test
            // how the refusal is classified.
            QVERIFY(pa::saldoKurang(std::make_exception_ptr(e)));
        }
        uji::tunggu(pa::postingBelanja(id, true));
        const auto post = kiriman("/post");
        // Exactly two posts were sent: first with an empty body, then with the confirmation.
        QCOMPARE(post.size(), 2);
        QCOMPARE(post[0].badan, QByteArray("{}"));
        QCOMPARE(post[1].badan, QByteArray(R"({"confirm_low_balance":true})"));
        QCOMPARE(uji::tunggu(pa::muatDetailBelanja(id)).status, QStringLiteral("posted"));
        // A posted purchase is no draft to delete.
        QVERIFY_THROWS_EXCEPTION(ApiException, uji::tunggu(pa::hapusDrafBelanja(id)));
    }

    void lampiranDanHapus()
    {
        const qint64 id = uji::tunggu(pa::buatBelanja(isiContoh()));
        uji::tunggu(
            pa::unggahLampiranBelanja(id, QStringLiteral("nota \"1\".jpg"), isi(berkas_bukti::batas)));
        const auto unggah = kiriman("/attachments");
        QCOMPARE(unggah.size(), 1);
        QVERIFY(unggah[0].nilaiHeader("Content-Type").startsWith("multipart/form-data; boundary="));
        // In the multipart header the quotes of the file name are sent as %22.
        QVERIFY(unggah[0].badan.contains(R"(name="file"; filename="nota %221%22.jpg")"));
        const DetailBelanja d = uji::tunggu(pa::muatDetailBelanja(id));
        QCOMPARE(d.lampiran.size(), 1);
        uji::tunggu(pa::hapusLampiranBelanja(id, d.lampiran[0].id));
        QVERIFY(uji::tunggu(pa::muatDetailBelanja(id)).lampiran.isEmpty());
        // A proof is removed with a POST to its /remove path, and the test checks that exact path.
        QVERIFY(jalurTerkirim().contains(
            QStringLiteral("POST /direct-purchases/%1/attachments/%2/remove").arg(id).arg(d.lampiran[0].id)));
        uji::tunggu(pa::hapusDrafBelanja(id));
        // Once the draft is deleted, loading its detail is an API error.
        QVERIFY_THROWS_EXCEPTION(ApiException, uji::tunggu(pa::muatDetailBelanja(id)));
    }

    // The read-only buyer reads but every write is refused with 403 and the
    // service's message; nothing changes.
    void hanyaBacaDitolak()
    {
        const pa::SaringBelanja drafSaja{.dari = {}, .sampai = {}, .status = QStringLiteral("draft")};
        const HalamanBelanja sebelum = uji::tunggu(pa::muatHalamanBelanja(drafSaja));
        // The draft id is taken in the first session, before switching to the read-only buyer.
        const qint64 id = sebelum.baris.first().id;
        selesai();
        mulaiMasuk(41);
        const DetailBelanja awal = uji::tunggu(pa::muatDetailBelanja(id));
        const auto ditolak = [](const ApiException& e) {
            return e.status == 403 && e.code == QLatin1String("forbidden") &&
                e.message == QLatin1String("Akses ditolak.");
        };
        QVERIFY(ditolak(uji::galatApi(pa::buatBelanja(isiContoh()))));
        QVERIFY(ditolak(uji::galatApi(pa::ubahBelanja(id, isiContoh()))));
        // Confirmation is sent here, so the refusal cannot come from the balance check.
        QVERIFY(ditolak(uji::galatApi(pa::postingBelanja(id, true))));
        QVERIFY(ditolak(uji::galatApi(pa::hapusDrafBelanja(id))));
        QVERIFY(ditolak(uji::galatApi(pa::unggahLampiranBelanja(id, QStringLiteral("a.jpg"), isi(10)))));
        const DetailBelanja akhir = uji::tunggu(pa::muatDetailBelanja(id));
        QCOMPARE(akhir.status, awal.status);
        QCOMPARE(akhir.total, awal.total);
        QCOMPARE(akhir.lampiran.size(), awal.lampiran.size());
        QCOMPARE(uji::tunggu(pa::muatHalamanBelanja(drafSaja)).total, sebelum.total);
    }

    void salahBentuk()
    {
        // The reply is a list as expected, but the id is a string, so reading it fails with
        // GalatBaca and not an API error.
        server->skrip("GET", "/direct-purchases/units", Balasan::data(Json::parse(R"([{"id": "1"}])")));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(pa::muatSatuanBelanja()));
        server->skrip("POST", "/direct-purchases", Balasan::data(Json::parse(R"({"id": "5"})")));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(pa::buatBelanja(isiContoh())));
        // Accounts are expected as a list, and an object is refused.
        server->skrip("GET", "/direct-purchases/accounts", Balasan::data(Json::object()));
        QVERIFY_THROWS_EXCEPTION(GalatBaca, uji::tunggu(pa::muatAkunBelanja()));
    }

    void namaBerkas_data()
    {
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("nama");
        // The name is what follows the last separator, whether / or \, so a path that mixes both
        // still gives its last part, and a bare name comes back unchanged.
        QTest::newRow("unix") << "/home/sari/nota/struk.jpg"
                              << "struk.jpg";
        QTest::newRow("windows") << "C:\\Users\\Sari\\nota.pdf"
                                 << "nota.pdf";
        QTest::newRow("campur") << "D:\\scan/maret\\a.png"
                                << "a.png";
        QTest::newRow("nama saja") << "nota.webp"
                                   << "nota.webp";
    }
    void namaBerkas()
    {
        QFETCH(QString, jalur);
        QTEST(berkas_bukti::namaBerkas(jalur), "nama");
    }

    void bacaBerkas()
    {
        QTemporaryDir dir;
        const auto tulis = [&](const QString& nama, qint64 n) {
            QFile f(dir.filePath(nama));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(isi(n));
        };
        tulis(QStringLiteral("pas.jpg"), berkas_bukti::batas);
        // One file sits at the limit and one a byte past it, which pins the limit as inclusive.
        tulis(QStringLiteral("lebih.jpg"), berkas_bukti::batas + 1);
        const berkas_bukti::Berkas b =
            uji::tunggu(berkas_bukti::bacaLatar(dir.filePath(QStringLiteral("pas.jpg"))));
        QCOMPARE(b.nama, QStringLiteral("pas.jpg"));
        QCOMPARE(b.isi.size(), berkas_bukti::batas);
        QVERIFY_THROWS_EXCEPTION(
            berkas_bukti::TerlaluBesar,
            uji::tunggu(berkas_bukti::bacaLatar(dir.filePath(QStringLiteral("lebih.jpg")))));
        // A pipe would hold its reader: it fails before it is opened.
        const QString pipa = dir.filePath(QStringLiteral("x.jpg"));
        // mkfifo makes a named pipe, which opening for reading could block on while no writer
        // exists.
        QCOMPARE(::mkfifo(pipa.toLocal8Bit().constData(), 0600), 0);
        QVERIFY_THROWS_EXCEPTION(berkas_bukti::GagalBaca, uji::tunggu(berkas_bukti::bacaLatar(pipa)));
        // A directory and a missing file fail the same way as the pipe.
        QVERIFY_THROWS_EXCEPTION(berkas_bukti::GagalBaca, uji::tunggu(berkas_bukti::bacaLatar(dir.path())));
        QVERIFY_THROWS_EXCEPTION(
            berkas_bukti::GagalBaca,
            uji::tunggu(berkas_bukti::bacaLatar(dir.filePath(QStringLiteral("tiada.jpg")))));
    }
};

QTEST_GUILESS_MAIN(TstBelanjaApi)
#include "tst_belanja_api.moc"
