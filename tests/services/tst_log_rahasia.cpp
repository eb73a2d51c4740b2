// What a login, a sale and a logout leave in the log: the requests by method
// and path, never a token, the password or a request body.
#include "data/kasir.h"
#include "data/nota_kasir.h"
#include "services/kasir_api.h"
#include "services/layanan.h"
#include "utils/catatan.h"

#include "layanan_sampel.h"
#include "sampel_kasir.h"
#include "sampel_sesi.h"
#include "uji.h"

#include <QLoggingCategory>
#include <QTest>

namespace {

QStringList& tertangkap()
{
    static QStringList baris;
    return baris;
}

void tangkap(QtMsgType, const QMessageLogContext& ctx, const QString& pesan)
{
    tertangkap().append(QString::fromLatin1(ctx.category ? ctx.category : "") + QLatin1Char(' ') + pesan);
}

} // namespace

class TstLogRahasia : public QObject, uji::LayananSampel {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        QLoggingCategory::setFilterRules(QStringLiteral("ovra.*=true"));
    }
    void init() { mulai(); }
    void cleanup() { selesai(); }

    void loginDanJualTanpaRahasia()
    {
        QtMessageHandler sebelumnya = qInstallMessageHandler(&tangkap);
        tertangkap().clear();
        const QString sandi = QStringLiteral("kasir123");
        masukSebagai(QStringLiteral("kasir"), sandi);
        const std::optional<TokenPasangan> pasangan = uji::tunggu(layanan::klien()->penyimpanan()->baca());

        const auto katalog = uji::tunggu(kasir_api::muatKatalog({}));
        kasir_api::MasukanBayar m;
        QVERIFY(!katalog.isEmpty());
        m.baris = {BarisNota(katalog.first(), 1)};
        m.metode = MetodeBayar::tunai;
        m.total = kasir::hitungNota(m.baris, std::nullopt, 0, uji::tunggu(kasir_api::muatTokoKasir()).persenPpn).total;
        m.idPermintaan = kasir_api::idPermintaanBaru();
        m.diterima = m.total;
        uji::tunggu(kasir_api::bayarKasir(kasir_api::susunBadanBayar(m)));
        // A refused request and a logout are logged too.
        QCOMPARE(uji::galatApi(layanan::klien()->ambil(QStringLiteral("/tidak-ada"))).status, 404);
        uji::tunggu(layanan::keluar());
        qInstallMessageHandler(sebelumnya);

        QVERIFY(pasangan);
        const QString log = tertangkap().join(QLatin1Char('\n'));
        // The requests are there by method and path...
        QVERIFY2(log.contains(QStringLiteral("ovra.api POST /api/mobile/v1/auth/login 200")), qPrintable(log));
        QVERIFY2(log.contains(QStringLiteral("/tidak-ada failed with status 404")), qPrintable(log));
        // ...but no secret and no body.
        for (const QString& rahasia : {pasangan->akses, pasangan->refresh, sandi, m.idPermintaan.value_or(QString())})
            QVERIFY2(!rahasia.isEmpty() && !log.contains(rahasia), qPrintable(rahasia));
        QVERIFY(!log.contains(QStringLiteral("Bearer")));
    }
};

QTEST_MAIN(TstLogRahasia)
#include "tst_log_rahasia.moc"
