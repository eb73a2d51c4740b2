// The delivery note on dot-matrix paper: the ESC/P text line for line, and
// the dot-matrix PDF read back with poppler.
#include "print/surat_jalan_dm.h"

#include "dokumen_uji.h"
#include "poppler_uji.h"
#include "uji.h"

#include <QTest>

using namespace dokumen_uji;

namespace {

// Starts from the default settings for the delivery-note kind, puts them on dot-matrix paper, then
// hands the copy to the optional callback. The empty default is skipped by the check, since
// calling an empty std::function would throw std::bad_function_call.
PengaturanCetak dmSuratJalanDm(const std::function<void(PengaturanCetak&)>& ubah = {})
{
    PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::suratJalan);
    a.kertas = KertasCetak::dm;
    if (ubah)
        ubah(a);
    return a;
}

// Passes the shared shop address, name and phone from dokumen_uji, so each test varies only the
// transfer and the settings.
DokumenDmTeks teksDmSuratJalanDm(const DetailTransferStok& t, const PengaturanCetak& atur)
{
    return dokumen_dm_teks::teksSuratJalanDotMatrix(t, alamat, toko, telepon, atur);
}

// Forty "- " pairs make an 80-character dashed separator, the width of the normal dot-matrix line.
const QString putus = QStringLiteral("- ").repeated(40);

} // namespace

class TstSuratJalanDm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void teks80KolomBarisDemiBaris()
    {
        const DokumenDmTeks dok = teksDmSuratJalanDm(transfer(), dmSuratJalanDm());
        QCOMPARE(teks(dok.baris),
                 QStringList({
                     "BENGKEL MAJU                                    SURAT JALAN TRANSFER",
                     "Jl. Merdeka 10, Bandung - Telp 022-123456",
                     QString(80, QLatin1Char('=')),
                     "NO.         : TS-2505-0003                TANGGAL     : 5 Mei 2025 09:07",
                     "DARI CABANG : Pusat                       KE CABANG   : Depok",
                     putus,
                     "NO  NAMA BARANG                                       SKU                    QTY",
                     putus,
                     "01  Oli Mesin 10W-30                                  OLI-10W30                2",
                     "02  Busi                                                                       3",
                 }));
        QCOMPARE(teks(dok.kaki),
                 QStringList({
                     putus,
                     "TOTAL                                                           2 jenis / 5 unit",
                     QString(80, QLatin1Char('-')),
                     "DIKIRIM OLEH : Rina",
                     "        Pengirim,                  Pembawa,                 Penerima,",
                     "",
                     "",
                     "  ----------------------    ----------------------    ----------------------",
                     "           Rina",
                     "Dicetak dari OvraPOS",
                 }));
        QCOMPARE(dok.judul, QStringLiteral("TS-2505-0003"));
        // Indices count from the first header line: 6 is the column-heading row between the two
        // separators and 8 is the first item. Only the heading's first piece is bold.
        QVERIFY(dok.baris.at(6).potong.first().tebal);
        QVERIFY(!dok.baris.at(8).potong.first().tebal);
        // Footer index 1 is the TOTAL row, which prints bold.
        QVERIFY(dok.kaki.at(1).potong.first().tebal);
    }

    void kecilNamaPanjangTanpaStaf()
    {
        DetailTransferStok t = transfer();
        // With no creation time the date field prints "-", as checked below.
        t.dibuat.reset();
        // One line of quantity 1 with an empty SKU and a name far longer than the name column, so
        // it has to wrap.
        t.baris = {BarisTransfer{
            1, QString(),
            QStringLiteral("Kampas rem depan cakram Honda Vario 125 asli pabrikan dengan garansi "
                           "enam bulan penuh")}};
        const DokumenDmTeks dok = teksDmSuratJalanDm(t, dmSuratJalanDm([](PengaturanCetak& a) {
                                             // The small setting widens the page to 96 columns;
                                             // turning staf off removes the sender line from the
                                             // footer.
                                             a.isi.kecil = true;
                                             a.isi.staf = false;
                                         }));
        const QStringList b = teks(dok.baris);
        QVERIFY(b.at(3).contains(QStringLiteral("TANGGAL     : -")));
        // 96 columns: a 65-column name, continued under it after four blanks.
        QCOMPARE(b.at(7).size(), 96);
        QCOMPARE(b.mid(8),
                 QStringList({"01  Kampas rem depan cakram Honda Vario 125 asli pabrikan dengan              "
                              "                 1",
                              "    garansi enam bulan penuh"}));
        const QStringList k = teks(dok.kaki);
        QVERIFY(!k.join('\n').contains(QStringLiteral("DIKIRIM OLEH")));
        // The sender still signs in the dot-matrix form.
        QCOMPARE(k.at(k.size() - 2).trimmed(), QStringLiteral("Rina"));
    }

    void tanpaBaris()
    {
        DetailTransferStok t;
        // A default transfer has no lines. With the signature switch off, the footer keeps only
        // the separator, the TOTAL row, the rule and the print line.
        const DokumenDmTeks dok = teksDmSuratJalanDm(t, dmSuratJalanDm([](PengaturanCetak& a) { a.isi.ttd = false; }));
        // Eight body lines: the header block down to the separator under the column headings, with
        // no item rows after it.
        QCOMPARE(teks(dok.baris).size(), 8);
        QCOMPARE(
            teks(dok.kaki),
            QStringList({putus,
                         "TOTAL                                                           0 jenis / 0 unit",
                         QString(80, QLatin1Char('-')), "Dicetak dari OvraPOS"}));
    }

    void pdfDotMatrix()
    {
        DetailTransferStok t = transfer();
        // The destination branch is left empty. The pattern at the end expects the label and its
        // colon to be followed straight by the line break.
        t.keCabang.clear();
        const QByteArray pdf =
            uji::tunggu(dokumen_dm::pdfSuratJalanDotMatrix(t, alamat, toko, telepon, dmSuratJalanDm()));
        // 684 × 396 points, which is 9.5 × 5.5 inches at 72 points per inch.
        QCOMPARE(poppler_uji::ukuranHalaman(pdf).toSize(), QSize(684, 396));
        const QString s = poppler_uji::teks(pdf);
        for (const char* w : {"SURAT JALAN TRANSFER", "TS-2505-0003", "NAMA BARANG", "01", "Oli Mesin 10W-30",
                              "OLI-10W30", "2 jenis / 5 unit", "DIKIRIM OLEH", "Pengirim,", "Pembawa,",
                              "Penerima,", "Dicetak dari OvraPOS"})
            QVERIFY2(s.contains(QLatin1String(w)), w);
        QVERIFY(s.contains(QRegularExpression(QStringLiteral("KE CABANG\\s+:\\s*\\n"))));
        // The quantity column is right-aligned at the page's inner edge.
        QVERIFY(poppler_uji::cari(poppler_uji::kata(pdf), QStringLiteral("QTY")).xMax > 640);
    }

    void pdfBanyakBarisLanjutHalaman()
    {
        DetailTransferStok t = transfer();
        // Forty more one-unit lines on top of the sample overflow the first page.
        for (int i = 0; i < 40; ++i)
            t.baris << BarisTransfer{1, QStringLiteral("SKU-%1").arg(i), QStringLiteral("Barang %1").arg(i)};
        const QByteArray pdf =
            uji::tunggu(dokumen_dm::pdfSuratJalanDotMatrix(t, alamat, toko, telepon, dmSuratJalanDm()));
        const int n = poppler_uji::jumlahHalaman(pdf);
        QVERIFY(n >= 2);
        // Page numbers here count from 1. Page 2 repeats the number with "(lanjutan)", and the
        // last page n carries "hal n/n".
        QVERIFY(poppler_uji::teks(pdf, 2).contains(QStringLiteral("TS-2505-0003 (lanjutan)")));
        QVERIFY(poppler_uji::teks(pdf, n).contains(QStringLiteral("hal %1/%1").arg(n)));
    }
};

QTEST_MAIN(TstSuratJalanDm)
#include "tst_surat_jalan_dm.moc"
