// The cash and bank requests: their paths and bodies, the figures of the
// replies, the shape checks, and the ledger and transfers of the sample
// service with its low-balance refusal.
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/kas_bank_api.h"
#include "utils/jam.h"

#include "layanan_sampel.h"
#include "sampel_kas_bank.h"
#include "uji.h"
#include "uji_json.h"
#include "jenis_uji.h"

#include <QTest>

using OptTeks = std::optional<QString>;
using OptTgl = std::optional<QDate>;
// Registered so optional dates can be test data columns.
Q_DECLARE_METATYPE(OptTgl)

class TstKasBankApi : public QObject, uji::LayananSampel {
    Q_OBJECT

    fake::DataKasBank& data() { return sampel->bagian<fake::DataKasBank>(); }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init()
    {
        // The clock is fixed before signing in, so any date the client or the sample service takes
        // from jam is the same in every test. cleanup clears it after the session ends.
        jam::aturSumber([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
        mulaiMasuk(1);
    }
    void cleanup()
    {
        selesai();
        jam::aturSumber({});
    }

    // The query order is account_id, date_from, date_to, direction, q. Absent options are left
    // out. The search is trimmed and a blank one is dropped. Spaces are encoded as '+' and '&' as
    // %26, so the search cannot split the query.
    void jalurMutasi_data()
    {
        QTest::addColumn<qint64>("akun");
        QTest::addColumn<OptTeks>("arah");
        QTest::addColumn<OptTgl>("dari");
        QTest::addColumn<OptTgl>("sampai");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("jalur");
        QTest::newRow("lengkap")
            << qint64(5) << OptTeks(QStringLiteral("out")) << OptTgl(QDate(2026, 3, 1))
            << OptTgl(QDate(2026, 3, 10)) << QStringLiteral("oli")
            << "/reports/"
               "cash-ledger?account_id=5&date_from=2026-03-01&date_to=2026-03-10&direction=out&q=oli";
        QTest::newRow("cari kosong") << qint64(3) << OptTeks() << OptTgl() << OptTgl()
                                     << QStringLiteral("   ") << "/reports/cash-ledger?account_id=3";
        QTest::newRow("cari dikodekan")
            << qint64(3) << OptTeks() << OptTgl() << OptTgl(QDate(2026, 3, 10))
            << QStringLiteral(" kas & bank ")
            << "/reports/cash-ledger?account_id=3&date_to=2026-03-10&q=kas+%26+bank";
    }
    void jalurMutasi()
    {
        QFETCH(qint64, akun);
        QFETCH(OptTeks, arah);
        QFETCH(OptTgl, dari);
        QFETCH(OptTgl, sampai);
        QFETCH(QString, cari);
        QTEST(kas_bank_api::jalurMutasi(akun, arah, dari, sampai, cari), "jalur");
    }

    // The transfer list always asks for page 1 of 25, with status only when one is given. In the
    // bodies the note is trimmed and dropped when blank, and a zero admin fee is left out.
    // confirm_low_balance appears only when the flag is true. The cancel body follows the same
    // trimming and flag rules.
    void jalurDanBadanTransfer()
    {
        QCOMPARE(kas_bank_api::jalurTransfer(std::nullopt),
                 QStringLiteral("/account-transfers?page=1&page_size=25"));
        QCOMPARE(kas_bank_api::jalurTransfer(QStringLiteral("void")),
                 QStringLiteral("/account-transfers?status=void&page=1&page_size=25"));
        const QDate tgl(2026, 3, 10);
        QCOMPARE(
            kas_bank_api::badanTransfer(1, 4, 500000, 2500, tgl, QStringLiteral(" setor "), false),
            Json::parse(
                R"({"from_account_id":1,"to_account_id":4,"amount":500000,"admin_fee":2500,"transfer_date":"2026-03-10","note":"setor"})"));
        QCOMPARE(
            kas_bank_api::badanTransfer(1, 4, 500000, 0, tgl, QStringLiteral("  "), false),
            Json::parse(
                R"({"from_account_id":1,"to_account_id":4,"amount":500000,"transfer_date":"2026-03-10"})"));
        QCOMPARE(kas_bank_api::badanTransfer(1, 4, 500000, 0, tgl, QString(), true)["confirm_low_balance"],
                 Json(true));
        QCOMPARE(kas_bank_api::badanBatal(QStringLiteral(" salah "), false),
                 Json::parse(R"({"reason":"salah"})"));
        QCOMPARE(kas_bank_api::badanBatal(QStringLiteral("x"), true),
                 Json::parse(R"({"reason":"x","confirm_low_balance":true})"));
    }

    // The replies' figures count only as numbers; a record's own members
    // keep the lenient reading.
    void angkaBalasan()
    {
        // Summary figures given as text read as 0, so the opening of "1500" becomes 0. A figure of
        // 2.5 rounds to 3. rows_total "3" reads as 0 and truncated "true" reads as false. The
        // row's amount "7" and the account's balance "1500" are still taken as numbers.
        const HasilMutasi h = kas_bank_api::bacaMutasi(Json::parse(R"({"kpi": {"opening": "1500", "in": 2.5,
            "out": 10, "closing": null}, "accounts": [{"id": 5, "balance": "1500"}], "rows": [{"amount": "7"}],
            "rows_total": "3", "truncated": "true"})"));
        QCOMPARE(h.ringkas.saldoAwal, 0);
        QCOMPARE(h.ringkas.masuk, 3);
        QCOMPARE(h.ringkas.keluar, 10);
        QCOMPARE(h.totalBaris, 0);
        QVERIFY(!h.terpotong);
        QCOMPARE(h.baris.at(0).jumlah, 7);
        QCOMPARE(*kas_bank_api::bacaAkunMutasi(Json::parse(R"({"accounts": [{"id": 5, "balance": "1500"}]})"))
                      .at(0)
                      .saldo,
                 1500);

        // A null rows member reads as no rows, and a text month amount reads as 0. A fee of 2500.4
        // reads as 2500, and can_manage 1 is not taken as true. A null kpi leaves every figure at
        // 0.
        const HalamanTransfer t = kas_bank_api::bacaTransfer(Json::parse(R"({"rows": null, "total": 4,
            "kpi": {"month_count": 2, "month_amount": "9", "month_fee": 2500.4, "void_count": 1}, "can_manage": 1})"));
        QVERIFY(t.baris.isEmpty());
        QCOMPARE(t.total, 4);
        QCOMPARE(t.jumlahBulanIni, 2);
        QCOMPARE(t.nilaiBulanIni, 0);
        QCOMPARE(t.biayaBulanIni, 2500);
        QCOMPARE(t.jumlahBatal, 1);
        QVERIFY(!t.bisaKelola);
        QCOMPARE(kas_bank_api::bacaTransfer(Json::parse(R"({"kpi": null})")).jumlahBulanIni, 0);
    }

    // Compare the transfer reply above, where a null rows is accepted: in the ledger, a rows
    // object or a row that is not an object is a wrong shape.
    void bentukSalah_data()
    {
        QTest::addColumn<int>("baca"); // 0 ledger, 1 transfers, 2 transfer accounts
        QTest::addColumn<QString>("json");
        QTest::newRow("mutasi bukan objek") << 0 << "[]";
        QTest::newRow("kpi bukan objek") << 0 << R"({"kpi": 5})";
        QTest::newRow("rows bukan daftar") << 0 << R"({"rows": {}})";
        QTest::newRow("baris bukan objek") << 0 << R"({"rows": [1]})";
        QTest::newRow("accounts rusak") << 0 << R"({"accounts": [1]})";
        QTest::newRow("transfer bukan objek") << 1 << "null";
        QTest::newRow("from bukan objek") << 1 << R"({"rows": [{"from": "Kas"}]})";
        QTest::newRow("akun transfer bukan daftar") << 2 << R"({"rows": []})";
    }
    void bentukSalah()
    {
        QFETCH(int, baca);
        QFETCH(QString, json);
        const Json j = Json::parse(json.toStdString());
        // Each wrong shape must throw GalatBaca rather than read as empty.
        if (baca == 0)
            QVERIFY_THROWS_EXCEPTION(GalatBaca, kas_bank_api::bacaMutasi(j));
        else if (baca == 1)
            QVERIFY_THROWS_EXCEPTION(GalatBaca, kas_bank_api::bacaTransfer(j));
        else
            QVERIFY_THROWS_EXCEPTION(GalatBaca, kas_bank_api::bacaAkunTransfer(j));
    }

    void idBaru_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("id"); // -1: none
        // A whole or fractional number gives the id, and 17.9 gives 17 rather than 18, unlike the
        // summary figures, which round. Text or a reply that is not an object gives no id.
        QTest::newRow("real") << R"({"id": 17.0})" << qint64(17);
        QTest::newRow("pecahan") << R"({"id": 17.9})" << qint64(17);
        QTest::newRow("objek kosong") << "{}" << qint64(-1);
        QTest::newRow("teks") << R"({"id": "17"})" << qint64(-1);
        QTest::newRow("bukan objek") << "17" << qint64(-1);
    }
    void idBaru()
    {
        QFETCH(QString, json);
        QFETCH(qint64, id);
        const auto n = kas_bank_api::bacaIdBaru(Json::parse(json.toStdString()));
        QCOMPARE(n.has_value(), id >= 0);
        if (id >= 0)
            QCOMPARE(*n, id);
    }

    void mutasiDariLayanan()
    {
        const auto akun = uji::tunggu(kas_bank_api::muatAkunMutasi());
        // The sample offers four accounts, and the first is cash. Its reported balance matches the
        // sample's own balance for account 1.
        QCOMPARE(akun.size(), 4);
        QVERIFY(akun.at(0).tunai);
        QCOMPARE(*akun.at(0).saldo, data().saldo(1));
        const HasilMutasi h = uji::tunggu(kas_bank_api::muatMutasi(
            1, QStringLiteral("out"), QDate(2026, 3, 1), QDate(2026, 3, 10), QStringLiteral("oli")));
        // Filtering by out and oli leaves only outgoing rows whose description contains oli in any
        // case. The row count equals rows_total, so nothing was cut off.
        QVERIFY(!h.baris.isEmpty());
        for (const MutasiKas& m : h.baris) {
            QVERIFY(!m.masuk);
            QVERIFY(m.keterangan.contains(QStringLiteral("oli"), Qt::CaseInsensitive));
        }
        QCOMPARE(h.totalBaris, h.baris.size());
        QVERIFY(h.ringkas.keluar > 0);
        QCOMPARE(h.ringkas.masuk, 0);
        QVERIFY(jalurTerkirim().contains(QStringLiteral(
            "GET "
            "/reports/"
            "cash-ledger?account_id=1&date_from=2026-03-01&date_to=2026-03-10&direction=out&q=oli")));
    }

    // The first attempt carries no confirmation; the service refuses an
    // overdraft with 409 "low_balance" and takes the same request confirmed.
    void transferSaldoKurangLaluBatal()
    {
        const qint64 saldoKas = data().saldo(1);
        const qint64 saldoBca = data().saldo(4);
        const QDate tgl(2026, 3, 10);
        const ApiException e = uji::galatApi(
            kas_bank_api::buatTransfer(1, 4, saldoKas + 1, 0, tgl, QStringLiteral("setor"), false));
        QCOMPARE(e.status, 409);
        QCOMPARE(e.code, QStringLiteral("low_balance"));
        // The refused body had no confirmation key, because the flag was false.
        QVERIFY(!server->log().last().json().contains("confirm_low_balance"));
        const auto id = uji::tunggu(
            kas_bank_api::buatTransfer(1, 4, saldoKas + 1, 2500, tgl, QStringLiteral("setor"), true));
        // This attempt is confirmed with a 2,500 fee, so the cash balance drops by the amount plus
        // the fee: saldoKas minus (saldoKas + 1) minus 2,500 gives -2,501.
        QVERIFY(id);
        QCOMPARE(data().saldo(1), -2501);

        const HalamanTransfer h = uji::tunggu(kas_bank_api::muatTransfer(std::nullopt));
        // The new transfer is the first row of the unfiltered list.
        QCOMPARE(h.baris.at(0).id, *id);
        QCOMPARE(h.baris.at(0).biayaAdmin, 2500);
        QCOMPARE(*h.baris.at(0).catatan, QStringLiteral("setor"));
        QVERIFY(h.bisaKelola);

        uji::tunggu(kas_bank_api::batalkanTransfer(*id, QStringLiteral(" salah akun ")));
        // The cancel reason is trimmed before it is sent.
        QCOMPARE(server->log().last().json(), Json::parse(R"({"reason":"salah akun"})"));
        const HalamanTransfer batal = uji::tunggu(kas_bank_api::muatTransfer(QStringLiteral("void")));
        QCOMPARE(batal.baris.at(0).id, *id);
        QCOMPARE(*batal.baris.at(0).alasanBatal, QStringLiteral("salah akun"));
        // The amount and the admin fee both went back.
        QCOMPARE(data().saldo(1), saldoKas);
        QCOMPARE(data().saldo(4), saldoBca);
        // The transfer form's account list has four accounts.
        QCOMPARE(uji::tunggu(kas_bank_api::muatAkunTransfer()).size(), 4);
    }
};

QTEST_GUILESS_MAIN(TstKasBankApi)
#include "tst_kas_bank_api.moc"
