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

    void bukanApiException()
    {
        QVERIFY(!pembelian_api::saldoKurang(std::make_exception_ptr(GalatBaca(QStringLiteral("x")))));
        QVERIFY(!pembelian_api::saldoKurang(std::make_exception_ptr(42)));
        QVERIFY(!pembelian_api::saldoKurang(nullptr));
    }
};

QTEST_GUILESS_MAIN(TstPembelianApi)
#include "tst_pembelian_api.moc"
