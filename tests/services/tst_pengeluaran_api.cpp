// The expense requests against the sample service: the list's query, the
// accounts and categories, a save's body with and without the low-balance
// confirmation, what a save gives back, the delete, and replies of the
// wrong shape.
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/pembelian_api.h"
#include "services/pengeluaran_api.h"
#include "utils/jam.h"

#include "layanan_sampel.h"
#include "uji.h"
#include "uji_json.h"

#include <QTest>

using fake::Balasan;

namespace {

// A fixed date serves as the end date and expense date, so the built paths and bodies can be
// compared with literal text.
const QDate hariPengeluaranApi(2026, 3, 10);

} // namespace

// The sample-service mixin supplies the server log, the login in init, the shutdown in cleanup,
// and jalurTerkirim. badanKirim gathers the JSON bodies of logged requests with one method in
// sending order, so last() is the most recent.
class TstPengeluaranApi : public QObject, uji::LayananSampel {
    Q_OBJECT

    QList<Json> badanKirim(const QByteArray& method)
    {
        QList<Json> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == method)
                out.append(p.json());
        return out;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { mulaiMasuk(1); }
    void cleanup() { selesai(); }

    // Paths are built directly, without any request. The search is trimmed and left out when
    // blank, spaces become '+', and empty dates and category are omitted. Parameters appear in the
    // order q, date_from, date_to, category_id, page, page_size.
    void jalur_data()
    {
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("harap");
        QTest::newRow("tanpa filter")
            << pengeluaran_api::jalurHalaman({}, 1, QString(), {}, {}, 25) << "/expenses?page=1&page_size=25";
        QTest::newRow("cari kosong") << pengeluaran_api::jalurHalaman({}, 1, QStringLiteral("   "), {}, {},
                                                                      25)
                                     << "/expenses?page=1&page_size=25";
        QTest::newRow("oli") << pengeluaran_api::jalurHalaman({}, 2, QStringLiteral(" oli "), {}, {}, 15)
                             << "/expenses?q=oli&page=2&page_size=15";
        QTest::newRow("semua anggota")
            << pengeluaran_api::jalurHalaman(QDate(2026, 3, 4), 1, QStringLiteral("ban dalam"), 3, hariPengeluaranApi, 50)
            << "/expenses?q=ban+dalam&date_from=2026-03-04&date_to=2026-03-10&category_id=3&page=1&page_size="
               "50";
    }
    void jalur()
    {
        QFETCH(QString, jalur);
        QFETCH(QString, harap);
        QCOMPARE(jalur, harap);
    }

    // The dumped text is compared, so key order matters too. The description is trimmed of spaces,
    // and confirm_low_balance appears only when the flag is true.
    void badan()
    {
        QCOMPARE(
            pengeluaran_api::badanSimpan(1, 50000, 2, QStringLiteral("  Bensin  "), false, hariPengeluaranApi).dump(),
            R"({"category_id":2,"account_id":1,"description":"Bensin","amount":50000,"expense_date":"2026-03-10"})");
        QCOMPARE(
            pengeluaran_api::badanSimpan(1, 50000, 2, QStringLiteral("Bensin"), true, hariPengeluaranApi).dump(),
            R"({"category_id":2,"account_id":1,"description":"Bensin","amount":50000,"expense_date":"2026-03-10","confirm_low_balance":true})");
    }

    // The sample's accounts (cash first) and categories; a page of today.
    void referensiDanDaftar()
    {
        // The sample has two accounts, the first cash with a known balance. Today's page has three
        // rows, all dated today, with create, edit and delete all allowed.
        const QList<AkunKeluar> akun = uji::tunggu(pengeluaran_api::muatAkunKeluar());
        QCOMPARE(akun.size(), 2);
        QVERIFY(akun[0].tunai && !akun[1].tunai && akun[0].saldo);
        const QList<KategoriBiaya> kategori = uji::tunggu(pengeluaran_api::muatKategoriBiaya());
        QVERIFY(kategori.size() >= 5);
        const QDate hariIni = jam::sekarang().toLocalTime().date();
        const HalamanPengeluaran h =
            uji::tunggu(pengeluaran_api::muatHalamanPengeluaran(hariIni, 1, QString(), {}, hariIni));
        QCOMPARE(h.total, 3);
        QCOMPARE(h.kpiCatatan, 3);
        QVERIFY(h.bisaBuat && h.bisaUbah && h.bisaHapus);
        for (const PengeluaranRuvo& p : h.baris)
            QCOMPARE(p.tanggal.date(), hariIni);
    }

    // Above the balance: 409 "low_balance" without the flag, saved with it;
    // the new id comes back; the change gives its own id; the delete
    // removes it.
    void simpanSaldoKurangUbahHapus()
    {
        const QList<AkunKeluar> akun = uji::tunggu(pengeluaran_api::muatAkunKeluar());
        // One over the first account's balance: a balance of 100000 gives 100001, enough to
        // trigger the low-balance refusal.
        const qint64 lebih = *akun[0].saldo + 1;
        // QFAIL runs only if the save returns normally. Any exception is caught and must be one
        // that saldoKurang recognises.
        try {
            uji::tunggu(
                pengeluaran_api::simpanPengeluaran(1, {}, lebih, 1, QStringLiteral("Tes"), false, hariPengeluaranApi));
            QFAIL("tanpa konfirmasi tersimpan");
        } catch (...) {
            QVERIFY(pembelian_api::saldoKurang(std::current_exception()));
        }
        QVERIFY(!badanKirim("POST").last().contains("confirm_low_balance"));
        const std::optional<qint64> id = uji::tunggu(
            pengeluaran_api::simpanPengeluaran(1, {}, lebih, 1, QStringLiteral("Tes"), true, hariPengeluaranApi));
        QCOMPARE(id, std::optional<qint64>(42));
        QCOMPARE(badanKirim("POST").last()["confirm_low_balance"], Json(true));

        // The edit's reply carries no id, yet the call still returns 42, the id it was given.
        server->skrip("PUT", "/expenses/42", Balasan::data(Json()));
        QCOMPARE(uji::tunggu(
                     pengeluaran_api::simpanPengeluaran(1, 42, 5000, 1, QStringLiteral("Tes"), false, hariPengeluaranApi)),
                 std::optional<qint64>(42));
        uji::tunggu(pengeluaran_api::hapusPengeluaran(42));
        QCOMPARE(jalurTerkirim().last(), QStringLiteral("DELETE /expenses/42"));
    }

    // A new expense's reply: a numeric id (a real truncated), else none,
    // never a failure.
    void idBaru_data()
    {
        QTest::addColumn<QByteArray>("balasan");
        QTest::addColumn<std::optional<qint64>>("id");
        QTest::newRow("angka") << QByteArray(R"({"data": {"id": 7}})") << std::optional<qint64>(7);
        QTest::newRow("riil") << QByteArray(R"({"data": {"id": 7.9}})") << std::optional<qint64>(7);
        QTest::newRow("teks") << QByteArray(R"({"data": {"id": "42"}})") << std::optional<qint64>();
        QTest::newRow("null") << QByteArray(R"({"data": {"id": null}})") << std::optional<qint64>();
        QTest::newRow("bukan objek") << QByteArray(R"({"data": true})") << std::optional<qint64>();
        QTest::newRow("tanpa data") << QByteArray(R"({})") << std::optional<qint64>();
    }
    // Each row scripts the POST reply and checks the returned id. An integer is kept, 7.9 becomes
    // 7, and a text id, null, a non-object or a missing data field all give no id without
    // throwing.
    void idBaru()
    {
        QFETCH(QByteArray, balasan);
        server->skrip("POST", "/expenses", Balasan::mentah(200, balasan, "application/json"));
        QTEST(
            uji::tunggu(pengeluaran_api::simpanPengeluaran(1, {}, 5000, 1, QStringLiteral("x"), false, hariPengeluaranApi)),
            "id");
    }

    void bentukSalah_data()
    {
        QTest::addColumn<QByteArray>("jalur");
        QTest::addColumn<QByteArray>("balasan");
        QTest::newRow("daftar bukan objek") << QByteArray("/expenses") << QByteArray(R"({"data": []})");
        QTest::newRow("akun bukan daftar")
            << QByteArray("/expenses/accounts") << QByteArray(R"({"data": {}})");
        QTest::newRow("akun bukan objek")
            << QByteArray("/expenses/accounts") << QByteArray(R"({"data": [1]})");
        QTest::newRow("kategori tanpa id")
            << QByteArray("/expense-categories") << QByteArray(R"({"data": [{"name": "x"}]})");
    }
    // The path chooses which load to call. Only GalatBaca sets gagal; a load that succeeds leaves
    // it false and fails the check, and any other exception escapes and fails the test.
    void bentukSalah()
    {
        QFETCH(QByteArray, jalur);
        QFETCH(QByteArray, balasan);
        server->skrip("GET", jalur, Balasan::mentah(200, balasan, "application/json"));
        bool gagal = false;
        try {
            if (jalur == "/expenses")
                uji::tunggu(pengeluaran_api::muatHalamanPengeluaran({}, 1, QString(), {}, {}));
            else if (jalur == "/expenses/accounts")
                uji::tunggu(pengeluaran_api::muatAkunKeluar());
            else
                uji::tunggu(pengeluaran_api::muatKategoriBiaya());
        } catch (const GalatBaca&) {
            gagal = true;
        }
        QVERIFY(gagal);
    }
};

QTEST_GUILESS_MAIN(TstPengeluaranApi)
#include "tst_pengeluaran_api.moc"
