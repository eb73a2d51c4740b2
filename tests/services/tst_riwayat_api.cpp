// The sales history's requests: the list query, the bodies, and the list,
// void, receivable payment and return against the sample service, which
// also lists what the cashier sells.
#include "data/baca_json.h"
#include "data/kasir.h"
#include "data/nota_kasir.h"
#include "services/api_klien.h"
#include "services/kasir_api.h"
#include "services/riwayat_api.h"
#include "utils/jam.h"
#include "utils/json.h"

#include "layanan_sampel.h"
#include "sampel_riwayat.h"
#include "uji.h"
#include "uji_json.h"
#include "jenis_uji.h"

#include <QTest>

using OptTeksRiwayatApi = std::optional<QString>;

namespace {

// Fixed clock for every test. The time a new sale is stamped with, the paid_at date of a
// receivable payment and the times of the long page's notes all come from it.
const QDateTime kiniRiwayatApi(QDate(2026, 3, 10), QTime(14, 0));

// Finds the first sample note matching the condition. "piutang" wants a paid note still owing;
// "lunas" wants a paid note owing nothing and without returns. Any other text, or no match, ends
// the run through qFatal.
qint64 idDengan(const fake::DataRiwayat& r, const char* syarat)
{
    for (const Json& n : r.nota) {
        const std::string s = syarat;
        if ((s == "piutang" && n.value("receivable_outstanding", 0) > 0 && n["status"] == "paid") ||
            (s == "lunas" && n.value("receivable_outstanding", 0) == 0 && n["status"] == "paid" &&
             n.value("returns", Json::array()).empty()))
            return n["id"].get<qint64>();
    }
    qFatal("tidak ada nota %s", syarat);
}

} // namespace

// Inherits the sample service privately, so the tests call mulaiMasuk, selesai, server and sampel
// directly.
class TstRiwayatApi : public QObject, uji::LayananSampel {
    Q_OBJECT

    fake::DataRiwayat& data() { return sampel->bagian<fake::DataRiwayat>(); }

    HalamanRiwayat muat(riwayat_api::OpsiRiwayat o)
    {
        return uji::tunggu(riwayat_api::muatHalamanRiwayat(o));
    }

    // Reloads a note from a period wide enough for every note changed here, at page size 500, so a
    // void, payment or return shows in what comes back. A missing id ends the run.
    NotaRiwayat cariNota(qint64 id)
    {
        const HalamanRiwayat h =
            muat({.dari = QDate(2026, 2, 1), .sampai = QDate(2026, 3, 10), .ukuran = 500});
        for (const NotaRiwayat& n : h.baris)
            if (n.id == id)
                return n;
        qFatal("nota %lld tidak ada", id);
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init()
    {
        // The clock is set before mulaiMasuk and reset only after selesai, so it covers the whole
        // session.
        jam::aturSumber([] { return kiniRiwayatApi; });
        mulaiMasuk(1);
    }
    void cleanup()
    {
        selesai();
        jam::aturSumber({});
    }

    void jalur_data()
    {
        QTest::addColumn<int>("halaman");
        QTest::addColumn<QString>("kata");
        QTest::addColumn<OptTeksRiwayatApi>("metode");
        QTest::addColumn<OptTeksRiwayatApi>("status");
        QTest::addColumn<QString>("jalur");
        // The search word is trimmed to "ab", the page size defaults to 25, and q follows the
        // fixed date and page fields.
        QTest::newRow("halaman 2, kata berspasi")
            << 2 << " ab " << OptTeksRiwayatApi() << OptTeksRiwayatApi()
            << "/sales?paged=1&date_from=2026-03-04&date_to=2026-03-10&page=2&page_size=25&q=ab";
        // A search of spaces only is left out, and method and status follow in that order.
        QTest::newRow("piutang") << 1 << "   " << OptTeksRiwayatApi(QStringLiteral("tempo"))
                                 << OptTeksRiwayatApi(QStringLiteral("paid"))
                                 << "/sales?paged=1&date_from=2026-03-04&date_to=2026-03-10&page=1&page_size="
                                    "25&method=tempo&status=paid";
        // The word is form-encoded ("/" as %2F, "&" as %26, each space as "+"), so it cannot split
        // the query.
        QTest::newRow("kata dikodekan") << 1 << "INV/26 & co" << OptTeksRiwayatApi() << OptTeksRiwayatApi(QStringLiteral("void"))
                                        << "/sales?paged=1&date_from=2026-03-04&date_to=2026-03-10&page=1&"
                                           "page_size=25&q=INV%2F26+%26+co&status=void";
    }
    void jalur()
    {
        QFETCH(int, halaman);
        QFETCH(QString, kata);
        QFETCH(OptTeksRiwayatApi, metode);
        QFETCH(OptTeksRiwayatApi, status);
        // QTEST compares the result with the row's "jalur" column.
        QTEST(riwayat_api::jalurHalaman({.dari = QDate(2026, 3, 4),
                                         .sampai = QDate(2026, 3, 10),
                                         .halaman = halaman,
                                         .kata = kata,
                                         .metode = metode,
                                         .status = status}),
              "jalur");
    }

    void badan()
    {
        // The amount, account and date go in as given, the date as yyyy-MM-dd.
        QCOMPARE(riwayat_api::badanTerimaPiutang(4, 50000, QDate(2026, 3, 10)),
                 Json::parse(R"({"amount":50000,"paid_at":"2026-03-10","account_id":4})"));
        NotaRiwayat n;
        // Three items with ids 70 to 72 let the returned lines be checked by sale_item_id rather
        // than by position.
        for (qint64 id : {70, 71, 72}) {
            n.item.append(ItemRiwayat());
            n.item.last().id = id;
        }
        // The reason is trimmed, the line with quantity 0 is dropped, and a whole quantity is
        // written as the integer 1.
        QCOMPARE(
            riwayat_api::badanRetur(n, std::nullopt, QStringLiteral(" rusak "), {},
                                    {{0, 1.0}, {1, 0.0}, {2, 0.5}}),
            Json::parse(
                R"({"reason":"rusak","returned_items":[{"sale_item_id":70,"qty":1},{"sale_item_id":72,"qty":0.5}]})"));
        // The lines go in the order they were entered, not by position.
        QCOMPARE(
            riwayat_api::badanRetur(n, std::nullopt, QStringLiteral("x"), {}, {{2, 1.0}, {0, 2.0}}),
            Json::parse(
                R"({"reason":"x","returned_items":[{"sale_item_id":72,"qty":1},{"sale_item_id":70,"qty":2}]})"));
        // A replacement part adds replacement_items with part_id and qty, and a given account adds
        // account_id. With neither, both keys are absent.
        QCOMPARE(
            riwayat_api::badanRetur(n, 1, QStringLiteral("x"), {{9, 2.0}}, {{1, 2.0}}),
            Json::parse(
                R"({"reason":"x","returned_items":[{"sale_item_id":71,"qty":2}],"replacement_items":[{"part_id":9,"qty":2}],"account_id":1})"));
    }

    // The service filters by period, search, method and status; its
    // counters ignore the status so that the tabs can show them.
    void daftarDariLayanan()
    {
        const HalamanRiwayat semua = muat({.dari = QDate(2026, 3, 4), .sampai = QDate(2026, 3, 10)});
        // The default page size of 25 cuts the week's notes, so total counts more than the rows
        // returned.
        QCOMPARE(semua.baris.size(), 25);
        QVERIFY(semua.total > 25);
        QCOMPARE(semua.ringkasan.total, semua.total);
        // Every counted note is either paid or void, so the two counters add up to the total.
        QCOMPARE(semua.ringkasan.lunas + semua.ringkasan.batal, semua.ringkasan.total);
        // Rows come newest first, and the first falls on the clock's day.
        for (qsizetype i = 1; i < semua.baris.size(); ++i)
            QVERIFY(semua.baris.at(i - 1).waktu >= semua.baris.at(i).waktu);
        QCOMPARE(semua.baris.at(0).waktu.date(), QDate(2026, 3, 10));

        const HalamanRiwayat piutang = muat({.dari = QDate(2026, 2, 9),
                                             .sampai = QDate(2026, 3, 10),
                                             .ukuran = 200,
                                             .metode = QStringLiteral("tempo"),
                                             .status = QStringLiteral("paid")});
        QVERIFY(!piutang.baris.isEmpty());
        bool adaTerbuka = false, adaLunas = false;
        for (const NotaRiwayat& n : piutang.baris) {
            // The tempo and paid filters together give only credit notes that were not voided.
            QVERIFY(n.tempo());
            QVERIFY(!n.batal);
            (n.labelStatus() == QLatin1String("PIUTANG") ? adaTerbuka : adaLunas) = true;
        }
        QVERIFY2(adaTerbuka && adaLunas, "open and settled credit notes in the sample");

        const HalamanRiwayat batal = muat({.dari = QDate(2026, 2, 9),
                                           .sampai = QDate(2026, 3, 10),
                                           .ukuran = 200,
                                           .status = QStringLiteral("void")});
        // Because the counters ignore the status, the void counter under a void filter equals that
        // filter's own total.
        QCOMPARE(batal.total, batal.ringkasan.batal);
        for (const NotaRiwayat& n : batal.baris)
            QVERIFY(n.batal);

        const QString kode = semua.baris.at(3).kode;
        // The lower-cased code finds exactly that note, so the search ignores case and matches no
        // other code.
        const HalamanRiwayat cari =
            muat({.dari = QDate(2026, 3, 4), .sampai = QDate(2026, 3, 10), .kata = kode.toLower()});
        QCOMPARE(cari.total, 1);
        QCOMPARE(cari.baris.at(0).kode, kode);
    }

    // A long page (a body of 64 KiB or more, 100 notes or more) is parsed
    // and read on worker threads: the same notes as read in place, and a
    // note that cannot be read still fails the load.
    void halamanPanjang_data()
    {
        QTest::addColumn<bool>("rusak");
        QTest::newRow("utuh") << false;
        QTest::newRow("total teks") << true;
    }
    void halamanPanjang()
    {
        QFETCH(bool, rusak);
        Json rows = Json::array();
        // 150 notes ten minutes apart, counting back from the fixed time, push the reply past both
        // thresholds.
        for (int i = 0; i < 150; ++i)
            rows.push_back(fake::notaSampel(9001 + i, kiniRiwayatApi.addSecs(-600LL * i), i));
        if (rusak)
            rows[149]["total"] = "1234";
        const Json jawaban{{"rows", rows}, {"total", 150}};
        // Guards that the body really reaches 64 KiB, so the worker-thread path is the one tested.
        QVERIFY(json::keBytes(jawaban).size() >= 64 * 1024);
        server->skrip("GET", "/sales", fake::Balasan::data(jawaban), 1);
        const riwayat_api::OpsiRiwayat opsi{.dari = QDate(2026, 3, 1), .sampai = QDate(2026, 3, 10), .ukuran = 150};
        if (rusak) {
            QVERIFY_THROWS_EXCEPTION(GalatBaca, muat(opsi));
            return;
        }
        const HalamanRiwayat h = muat(opsi);
        // The reference is read in place from the same JSON, so every field compared must match
        // what the worker threads read.
        const HalamanRiwayat diharap = HalamanRiwayat::dariJson(jawaban);
        QCOMPARE(h.total, 150);
        QCOMPARE(h.baris.size(), 150);
        // The notes are compared index by index, so the page must keep the reply's order.
        for (qsizetype i = 0; i < h.baris.size(); ++i) {
            const NotaRiwayat &a = h.baris.at(i), &b = diharap.baris.at(i);
            QCOMPARE(a.id, b.id);
            QCOMPARE(a.kode, b.kode);
            QCOMPARE(a.waktu, b.waktu);
            QCOMPARE(a.total, b.total);
            QCOMPARE(a.teksMetode(), b.teksMetode());
            QCOMPARE(a.item.size(), b.item.size());
        }
    }

    void penjualanKasirTercatatHariIni()
    {
        const auto katalog = uji::tunggu(kasir_api::muatKatalog({}));
        kasir_api::MasukanBayar m;
        m.baris = {BarisNota(katalog.at(0), 1)};
        // The total is computed the way the cashier computes it; paying 5000 more leaves the
        // change checked at the end.
        m.total = kasir::hitungNota(m.baris, std::nullopt, 0, 11).total;
        m.diterima = m.total + 5000;
        m.idPermintaan = kasir_api::idPermintaanBaru();
        const HasilBayar jual = uji::tunggu(kasir_api::bayarKasir(kasir_api::susunBadanBayar(m)));

        // The sale is searched by its own code on the clock's day, and exactly one note must
        // match.
        const HalamanRiwayat h =
            muat({.dari = QDate(2026, 3, 10), .sampai = QDate(2026, 3, 10), .kata = jual.kode});
        QCOMPARE(h.total, 1);
        const NotaRiwayat& n = h.baris.at(0);
        QCOMPARE(n.total, jual.total);
        QCOMPARE(n.waktu, kiniRiwayatApi);
        QCOMPARE(n.kasir, QStringLiteral("Budi Santoso"));
        QCOMPARE(n.item.at(0).nama, katalog.at(0).nama);
        // The line as sold, its catalog discount once: from the list price
        // less the discount, and the note's amounts add up to its total.
        QVERIFY(m.baris.at(0).layakOtomatis() && m.baris.at(0).diskon() > 0);
        QCOMPARE(n.item.at(0).harga, m.baris.at(0).hargaSatuan());
        QCOMPARE(n.item.at(0).diskon, m.baris.at(0).diskon());
        // The line amount is the gross less the discount once, not twice.
        QCOMPARE(n.item.at(0).jumlah(), m.baris.at(0).kotor() - m.baris.at(0).diskon());
        // Services plus parts, less the manual discount, plus tax, equal the total.
        QCOMPARE(n.subtotalJasa + n.subtotalPart - n.diskonManual + n.ppn, n.total);
        QCOMPARE(n.pembayaran.at(0).kembali, 5000);
        QCOMPARE(n.labelStatus(), QStringLiteral("LUNAS"));
    }

    void batalTerimaRetur()
    {
        const qint64 lunas = idDengan(data(), "lunas");
        // The reason is sent trimmed to /sales/{id}/void.
        uji::tunggu(riwayat_api::voidNota(lunas, QStringLiteral(" salah input ")));
        QCOMPARE(server->log().last().jalur, QByteArray("/sales/") + QByteArray::number(lunas) + "/void");
        QCOMPARE(server->log().last().json(), Json::parse(R"({"reason":"salah input"})"));
        const NotaRiwayat batal = cariNota(lunas);
        QVERIFY(batal.batal);
        QCOMPARE(*batal.alasanBatal, QStringLiteral("salah input"));
        // Voiding the same note again gives status 422.
        QCOMPARE(uji::galatApi(riwayat_api::voidNota(lunas, QStringLiteral("lagi"))).status, 422);

        const qint64 piutang = idDengan(data(), "piutang");
        // The amount still owed is read before paying, so the drop of 1000 can be checked.
        const qint64 sisa = cariNota(piutang).sisaPiutang;
        // Pays 1000 into account 4, with paid_at taken from the fixed clock, 2026-03-10.
        uji::tunggu(riwayat_api::terimaPiutang(piutang, 4, 1000));
        QCOMPARE(server->log().last().jalur,
                 QByteArray("/receivables/") + QByteArray::number(piutang) + "/payments");
        QCOMPARE(server->log().last().json(),
                 Json::parse(R"({"amount":1000,"paid_at":"2026-03-10","account_id":4})"));
        const NotaRiwayat dibayar = cariNota(piutang);
        QCOMPARE(dibayar.sisaPiutang, sisa - 1000);
        QCOMPARE(dibayar.cicilan.last().jumlah, 1000);

        // The return is made on the note as just reloaded, so its item ids are current: index 0 at
        // quantity 1, with no replacement.
        const QString kode = uji::tunggu(
            riwayat_api::returNota(dibayar, std::nullopt, QStringLiteral("rusak"), {}, {{0, 1.0}}));
        QVERIFY(kode.startsWith(QLatin1String("RT-")));
        // Index 0 is sent as the id of the note's first item.
        QCOMPARE(server->log().last().json()["returned_items"][0]["sale_item_id"],
                 Json(dibayar.item.at(0).id));
        // The return's code appears as the note's last return.
        QCOMPARE(cariNota(piutang).retur.last().kode, kode);
    }
};

QTEST_GUILESS_MAIN(TstRiwayatApi)
#include "tst_riwayat_api.moc"
