// The cash-out voucher as an A4 page, read back with poppler.
#include "print/kas_keluar_a4.h"

#include "dokumen_uji.h"
#include "poppler_uji.h"
#include "uji.h"
#include "utils/jam.h"

#include <QTest>

using namespace dokumen_uji;

namespace {

QByteArray pdfKasKeluarA4(const PengeluaranRuvo& p, const std::function<void(PengaturanCetak&)>& ubah = {})
{
    // Starts from the default cash-out settings and applies the optional tweak before rendering.
    // uji::tunggu waits for the PDF produced by pdfBuktiKasKeluarA4, and the shop name, address
    // and phone come from dokumen_uji.
    PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::kasKeluar);
    if (ubah)
        ubah(a);
    return uji::tunggu(nota_a4::pdfBuktiKasKeluarA4(p, alamat, toko, telepon, a));
}

} // namespace

class TstKasKeluarA4 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        const QDateTime cetak(QDate(2025, 5, 6), QTime(8, 30));
        // Fixing the clock makes the printing time in the footer predictable. cleanupTestCase
        // resets the source afterwards.
        jam::aturSumber([cetak] { return cetak; });
    }
    void cleanupTestCase() { jam::aturSumber({}); }

    void satuHalamanLengkap()
    {
        const QByteArray b = pdfKasKeluarA4(dokumen_uji::pengeluaran());
        QCOMPARE(poppler_uji::jumlahHalaman(b), 1);
        // 595 × 842 pt is the size of an A4 page.
        QCOMPARE(poppler_uji::ukuranHalaman(b).toSize(), QSize(595, 842));
        const QString t = poppler_uji::teks(b);
        for (const char* s : {"Bengkel Maju",
                              "Jl. Merdeka 10, Bandung · 022-123456",
                              "BUKTI KAS KELUAR",
                              "Nomor",
                              "KK-0007",
                              "5 Mei 2025",
                              "Listrik",
                              "Dibayar dari",
                              "Kas Toko",
                              "Oleh",
                              "Rina",
                              "5 Mei 2025 09:10",
                              "Token listrik bulan Mei",
                              "JUMLAH",
                              "Rp 150.000",
                              "Terbilang: Seratus lima puluh ribu rupiah",
                              "Penerima",
                              "Disetujui",
                              "Kasir / pencatat",
                              "KK-0007 · dicetak dari OvraPOS · 6 Mei 2025 08:30"})
            QVERIFY2(t.contains(QString::fromUtf8(s)), s);
        // Also saves a 60 dpi image of the page, and the test fails if saving fails.
        QVERIFY(simpanTangkapan(poppler_uji::gambar(b, 1, 60), QStringLiteral("bukti_kas_keluar_a4")));
    }

    // A whitespace-only category counts as empty. Exactly three lone "-" words must appear: one
    // for category, one for creation time and one for description.
    void kosongDanSistem()
    {
        PengeluaranRuvo p = dokumen_uji::pengeluaran();
        p.akun.reset();
        p.kategori = QStringLiteral("  ");
        p.keterangan.clear();
        p.dicatat.reset();
        const QByteArray b = pdfKasKeluarA4(p);
        const QString t = poppler_uji::teks(b);
        QVERIFY(t.contains(QRegularExpression(QStringLiteral("Kategori\\s+-"))));
        QVERIFY(t.contains(QStringLiteral("Otomatis sistem")));
        QVERIFY(t.contains(QRegularExpression(QStringLiteral("Waktu\\s+-"))));
        // Category, creation time and description each read "-".
        int strip = 0;
        for (const auto& k : poppler_uji::kata(b))
            strip += k.teks == QLatin1String("-");
        QCOMPARE(strip, 3);
    }

    void tanpaStafTanpaAlamatTanpaTtd()
    {
        // Turning staff off removes the "Oleh" row and the name but keeps the "Kasir / pencatat"
        // signature caption. Turning off signatures, address and logo removes the "Penerima"
        // caption, the address and the "BM" text.
        QString t = poppler_uji::teks(pdfKasKeluarA4(dokumen_uji::pengeluaran(), [](PengaturanCetak& a) { a.isi.staf = false; }));
        QVERIFY(!t.contains(QStringLiteral("Oleh")));
        QVERIFY(t.contains(QStringLiteral("Kasir / pencatat")));
        QVERIFY(!t.contains(QStringLiteral("Rina")));
        t = poppler_uji::teks(pdfKasKeluarA4(dokumen_uji::pengeluaran(), [](PengaturanCetak& a) {
            a.isi.ttd = false;
            a.isi.alamat = false;
            a.isi.logo = false;
        }));
        QVERIFY(!t.contains(QStringLiteral("Penerima")));
        QVERIFY(!t.contains(QStringLiteral("Merdeka")));
        QVERIFY(!t.contains(QStringLiteral("BM")));
    }
};

QTEST_MAIN(TstKasKeluarA4)
#include "tst_kas_keluar_a4.moc"
