// The delivery note as an A4 PDF, read back with poppler.
#include "print/surat_jalan_a4.h"

#include "dokumen_uji.h"
#include "poppler_uji.h"
#include "uji.h"

#include <QTest>

using namespace dokumen_uji;

namespace {

// Starts from the delivery-note defaults and lets an optional callback edit them. It renders with
// the shared shop constants and waits for the asynchronous PDF.
QByteArray pdfSuratJalanA4(const DetailTransferStok& t, const std::function<void(PengaturanCetak&)>& ubah = {})
{
    PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::suratJalan);
    if (ubah)
        ubah(a);
    return uji::tunggu(nota_a4::pdfSuratJalanA4(t, alamat, toko, telepon, a));
}

} // namespace

class TstSuratJalanA4 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    // A source branch padded with spaces prints trimmed as "Pusat". The empty destination prints
    // "-". A rendering of page 1 is saved through simpanTangkapan.
    void lengkap()
    {
        DetailTransferStok t = transfer();
        t.dariCabang = QStringLiteral("  Pusat ");
        t.keCabang.clear();
        const QByteArray b = pdfSuratJalanA4(t);
        QCOMPARE(poppler_uji::jumlahHalaman(b), 1);
        const QString s = poppler_uji::teks(b);
        for (const char* w :
             {"Bengkel Maju", "Jl. Merdeka 10, Bandung · 022-123456", "SURAT JALAN",
              "Transfer stok · TS-2505-0003", "Nomor", "Dikirim", "5 Mei 2025 09:07", "Cabang", "Pusat",
              "Oli Mesin 10W-30", "OLI-10W30", "Total 2 jenis · 5 unit", "lalu mencentang kolom \"Diterima\"",
              "Pengirim", "Pembawa", "Penerima", "Rina"})
            QVERIFY2(s.contains(QString::fromUtf8(w)), w);
        // Head row, then the rows numbered from 1; an empty SKU and an
        // empty branch read "-".
        QVERIFY(
            s.contains(QRegularExpression(QStringLiteral("NO\\s+SKU\\s+NAMA BARANG\\s+JUMLAH\\s+DITERIMA"))));
        // The second row has an empty SKU, so it reads "-" between its number and name.
        QVERIFY(s.contains(QRegularExpression(QStringLiteral("2\\s+-\\s+Busi\\s+3"))));
        QVERIFY(s.contains(QRegularExpression(QStringLiteral("Cabang\\s+Pusat\\s+Cabang\\s+-"))));
        QVERIFY(simpanTangkapan(poppler_uji::gambar(b, 1, 60), QStringLiteral("surat_jalan_a4")));
    }

    // No rows gives totals of 0. A missing creation time prints "-". Turning staff off hides the
    // name but keeps the signature labels.
    void tanpaBarisTanpaWaktuTanpaStaf()
    {
        DetailTransferStok t = transfer();
        t.baris.clear();
        t.dibuat.reset();
        const QString s = poppler_uji::teks(pdfSuratJalanA4(t, [](PengaturanCetak& a) { a.isi.staf = false; }));
        QVERIFY(s.contains(QStringLiteral("Total 0 jenis · 0 unit")));
        QVERIFY(s.contains(QRegularExpression(QStringLiteral("Dikirim\\s+-"))));
        QVERIFY(!s.contains(QStringLiteral("Rina")));
        QVERIFY(s.contains(QStringLiteral("Pengirim")));
    }

    // Each margin code steps the top margin by 16.5 points: 16.5, 33 and 49.5.
    void margin_data()
    {
        QTest::addColumn<QString>("margin");
        QTest::addColumn<double>("atas");
        QTest::newRow("s") << "s" << 16.5;
        QTest::newRow("n") << "n" << 33.0;
        QTest::newRow("l") << "l" << 49.5;
    }
    // The logo is turned off so the shop name starts at the page edges. The side margin is 36
    // points for every code, and the name's top must fall within 6 points of the expected top.
    void margin()
    {
        QFETCH(QString, margin);
        QFETCH(double, atas);
        const QByteArray b = pdfSuratJalanA4(transfer(), [&](PengaturanCetak& a) {
            a.margin = margin;
            a.isi.logo = false;
        });
        const auto kata = poppler_uji::kata(b);
        const auto nama = poppler_uji::cari(kata, QStringLiteral("Bengkel"));
        // The shop name starts at the side margin, its line box at the top one.
        QCOMPARE(qRound(nama.xMin), 36);
        QVERIFY2(nama.yMin >= atas && nama.yMin < atas + 6, qPrintable(QString::number(nama.yMin)));
    }

    // Sixty more rows overflow page 1, and the table header must repeat on page 2.
    void banyakBarisBerlanjut()
    {
        DetailTransferStok t = transfer();
        for (int i = 0; i < 60; ++i)
            t.baris << BarisTransfer{1, QString(), QStringLiteral("Barang %1").arg(i)};
        const QByteArray b = pdfSuratJalanA4(t);
        QVERIFY(poppler_uji::jumlahHalaman(b) >= 2);
        QVERIFY(poppler_uji::teks(b, 2).contains(QStringLiteral("NAMA BARANG")));
    }
};

// QTEST_MAIN creates a full QApplication for PDF rendering and page images.
QTEST_MAIN(TstSuratJalanA4)
#include "tst_surat_jalan_a4.moc"
