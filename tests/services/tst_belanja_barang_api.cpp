// The part search of the direct-purchase form: its path, and the sample
// service's parts with their stock, unit and cost price.
#include "services/pembelian_api_belanja.h"

#include "layanan_sampel.h"
#include "uji.h"

#include <QTest>

namespace pa = pembelian_api;

// Tests the part search of the direct-purchase form. jalurBarangBelanja builds the query path from
// a search word, and cariBarangBelanja runs that search against the sample service that init signs
// in. The cari test searches for the first part's sku, so its narrower search depends on the
// unfiltered result. bentukSalah scripts a reply of the wrong shape and requires a failure that is
// not a service error.
class TstBelanjaBarangApi : public QObject, uji::LayananSampel {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { mulaiMasuk(1); }
    void cleanup() { selesai(); }

    void jalur_data()
    {
        QTest::addColumn<QString>("kata");
        QTest::addColumn<QString>("harap");
        // An empty or whitespace-only word keeps the trailing ? but adds no q.
        QTest::newRow("kosong") << "" << "/direct-purchases/parts?";
        QTest::newRow("spasi saja") << "   " << "/direct-purchases/parts?";
        QTest::newRow("dipangkas") << "  oli mesin " << "/direct-purchases/parts?q=oli+mesin";
        QTest::newRow("tanda") << "a&b" << "/direct-purchases/parts?q=a%26b";
    }
    void jalur()
    {
        QFETCH(QString, kata);
        QTEST(pa::jalurBarangBelanja(kata), "harap");
    }

    void cari()
    {
        const QList<BarangBeli> semua = uji::tunggu(pa::cariBarangBelanja(QString()));
        QVERIFY(!semua.isEmpty());
        // Even the unfiltered search returns no more than 30 parts.
        QVERIFY(semua.size() <= 30);
        const BarangBeli& b = semua.first();
        QVERIFY(b.id > 0 && !b.nama.isEmpty() && !b.satuan.isEmpty() && b.satuanId && b.hargaBeli > 0);
        // With no word, the logged request holds only the bare path.
        QCOMPARE(jalurTerkirim().last(), QStringLiteral("GET /direct-purchases/parts"));

        const QString kata = b.sku.toLower();
        // The leading space and the lowercased sku check that the word is trimmed and matched
        // regardless of case.
        const QList<BarangBeli> satu = uji::tunggu(pa::cariBarangBelanja(QStringLiteral(" ") + kata));
        QVERIFY(!satu.isEmpty());
        for (const BarangBeli& x : satu)
            QVERIFY(x.sku.toLower().contains(kata) || x.nama.toLower().contains(kata));
        QVERIFY(uji::tunggu(pa::cariBarangBelanja(QStringLiteral("zzz-tidak-ada"))).isEmpty());
    }

    void bentukSalah()
    {
        // The object holds rows but not in the shape cariBarangBelanja reads, so the call must
        // fail in some way other than ApiException.
        server->skrip("GET", "/direct-purchases/parts", fake::Balasan::data(Json{{"rows", Json::array()}}));
        bool gagal = false;
        try {
            uji::tunggu(pa::cariBarangBelanja(QString()));
        } catch (const ApiException&) {
            QFAIL("bukan galat layanan");
        } catch (...) {
            gagal = true;
        }
        QVERIFY(gagal);
    }
};

QTEST_GUILESS_MAIN(TstBelanjaBarangApi)
#include "tst_belanja_barang_api.moc"
