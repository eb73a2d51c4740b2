/*
 * Checks the purchase-order API helpers directly, with no server: spotting a low-balance error in
 * an exception pointer, building the path for a page of orders with an optional search and status,
 * and building the JSON body of a payment. Each test compares one helper's return value with a
 * fixed expectation.
 */
#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/pembelian_api.h"

#include <QTest>

class TstPembelianApi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void saldoKurang_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("kode");
        QTest::addColumn<bool>("kurang");
        // Only status 409 together with the code "low_balance" counts as low balance. Another
        // code, another status, or status 0 with no reply does not.
        QTest::newRow("409 low_balance") << 409 << "low_balance" << true;
        QTest::newRow("409 kode lain") << 409 << "conflict" << false;
        QTest::newRow("422 low_balance") << 422 << "low_balance" << false;
        QTest::newRow("tanpa jawaban") << 0 << "jaringan" << false;
    }
    void saldoKurang()
    {
        QFETCH(int, status);
        QFETCH(QString, kode);
        const auto galat =
            std::make_exception_ptr(ApiException(status, kode, QStringLiteral("Saldo akun kurang.")));
        QTEST(pembelian_api::saldoKurang(galat), "kurang");
    }

    void jalurHalaman_data()
    {
        QTest::addColumn<int>("halaman");
        QTest::addColumn<QString>("cari");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("jalur");
        QTest::newRow("pertama") << 1 << "" << "" << "/purchase-orders?page=1&page_size=25";
        // A search of blanks only is left out of the path, while the status is added as its own
        // parameter.
        QTest::newRow("cari spasi saja") << 2 << "   " << "pending" << "/purchase-orders?page=2&page_size=25&status=pending";
        // The search is trimmed at both ends. Its spaces become "+" and its "&" becomes "%26", so
        // "CV Maju & Co" stays a single q value.
        QTest::newRow("cari dipangkas ujungnya") << 1 << " CV Maju & Co " << ""
                                                 << "/purchase-orders?page=1&page_size=25&q=CV+Maju+%26+Co";
    }
    void jalurHalaman()
    {
        QFETCH(int, halaman);
        QFETCH(QString, cari);
        QFETCH(QString, status);
        // An empty status in the table is passed as std::nullopt. The page size is always 25.
        QTEST(pembelian_api::jalurHalamanPo(halaman, cari, status.isEmpty() ? std::nullopt : std::optional(status), 25),
              "jalur");
    }

    void badanBayar()
    {
        // The first attempt names no confirmation; a note of blanks is left out.
        QCOMPARE(pembelian_api::badanBayarPo(2, QStringLiteral("  "), 150000, QStringLiteral("2025-06-15"), false).dump(),
                 std::string(R"({"amount":150000,"paid_at":"2025-06-15","account_id":2})"));
        // Keys come in the order amount, paid_at, account_id. A trimmed note follows only when it
        // is not empty, and confirm_low_balance is added only when the flag is true.
        QCOMPARE(pembelian_api::badanBayarPo(2, QStringLiteral(" DP "), 1, QStringLiteral("2025-06-15"), true).dump(),
                 std::string(R"({"amount":1,"paid_at":"2025-06-15","account_id":2,"note":"DP","confirm_low_balance":true})"));
    }

    void bukanApiException()
    {
        // Any exception that is not an ApiException gives false: a read error, a plain int, or a
        // null pointer.
        QVERIFY(!pembelian_api::saldoKurang(std::make_exception_ptr(GalatBaca(QStringLiteral("x")))));
        QVERIFY(!pembelian_api::saldoKurang(std::make_exception_ptr(42)));
        QVERIFY(!pembelian_api::saldoKurang(nullptr));
    }
};

QTEST_GUILESS_MAIN(TstPembelianApi)
#include "tst_pembelian_api.moc"
