// The cash-out voucher on dot-matrix paper: the ESC/P text line for line,
// and the dot-matrix PDF read back with poppler.
#include "print/kas_keluar_dm.h"

#include "dokumen_uji.h"
#include "poppler_uji.h"
#include "uji.h"

#include <QTest>

using namespace dokumen_uji;

namespace {

// Starts from the cash-out defaults and switches the paper to dot-matrix before the test's
// callback runs, so a callback could still change the paper back.
PengaturanCetak dm(const std::function<void(PengaturanCetak&)>& ubah = {})
{
    PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::kasKeluar);
    a.kertas = KertasCetak::dm;
    if (ubah)
        ubah(a);
    return a;
}

// Passes the shared shop address, name and phone from dokumen_uji, so every test here expects the
// same two header lines.
DokumenDmTeks teksDm(const PengeluaranRuvo& p, const PengaturanCetak& atur)
{
    return dokumen_dm_teks::teksBuktiKasKeluarDotMatrix(p, alamat, toko, telepon, atur);
}

// The PDF is built asynchronously; uji::tunggu blocks until the bytes are ready, so the callers
// can read them straight away.
QByteArray pdfDm(const PengeluaranRuvo& p, const PengaturanCetak& atur)
{
    return uji::tunggu(dokumen_dm::pdfBuktiKasKeluarDotMatrix(p, alamat, toko, telepon, atur));
}

} // namespace

class TstKasKeluarDm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void teks80KolomBarisDemiBaris()
    {
        // Default settings: a half sheet of 80 columns, with staff line and signatures on, as the
        // expected text below shows.
        const DokumenDmTeks dok = teksDm(dokumen_uji::pengeluaran(), dm());
        // Every line is compared verbatim, so any change in padding or column position fails here.
        // The line indexes used below follow this list: 0 is the header, 7 the JUMLAH row and 9
        // the Terbilang line.
        QCOMPARE(teks(dok.baris),
                 QStringList({
                     "BENGKEL MAJU                                        BUKTI KAS KELUAR",
                     "Jl. Merdeka 10, Bandung - Telp 022-123456",
                     QString(80, QLatin1Char('=')),
                     "NO.          : KK-0007                    TANGGAL      : 5 Mei 2025",
                     "KATEGORI     : Listrik                    DIBAYAR DARI : Kas Toko",
                     "KETERANGAN   : Token listrik bulan Mei",
                     QStringLiteral("- ").repeated(40),
                     "JUMLAH (Rp)                                                              150.000",
                     QString(80, QLatin1Char('-')),
                     "Terbilang: Seratus lima puluh ribu rupiah",
                     "DICATAT OLEH : Rina",
                 }));
        // The footer is kept apart from the body lines. On a half sheet it is the dashed rule, the
        // three captions, two blank lines, the signature lines, and the creator's name under the
        // middle column.
        QCOMPARE(teks(dok.kaki),
                 QStringList({
                     QStringLiteral("- ").repeated(40),
                     "        Penerima,                   Kasir,                   Pemilik,",
                     "",
                     "",
                     "  ----------------------    ----------------------    ----------------------",
                     "                                     Rina",
                 }));
        // judul carries the voucher number, which a later sheet repeats as its continuation
        // heading.
        QCOMPARE(dok.judul, QStringLiteral("KK-0007"));
        // The shop name is bold and double width; the amount row is bold.
        QCOMPARE(dok.baris.at(0).potong.first(), (PotongDm{"BENGKEL MAJU", true, true}));
        QVERIFY(dok.baris.at(7).potong.first().tebal);
        // The Terbilang line just below the bold amount must stay regular.
        QVERIFY(!dok.baris.at(9).potong.first().tebal);
    }

    void lembarPenuhDanSakelar()
    {
        PengeluaranRuvo p = dokumen_uji::pengeluaran();
        // With no account the paying source reads "Otomatis sistem", and the empty category prints
        // "-", as checked below.
        p.akun.reset();
        p.kategori.clear();
        const DokumenDmTeks dok = teksDm(p, dm([](PengaturanCetak& a) {
                                             a.dmPenuh = true;
                                             a.isi.staf = false;
                                             a.isi.kecil = true;
                                         }));
        const QStringList b = teks(dok.baris);
        // The header text is 84 characters; with the 12-letter shop name doubled it spans 96
        // columns.
        QCOMPARE(b.at(0).size() + 12, 96); // the shop name counts twice
        // On the full sheet the left pair is padded further, so "DIBAYAR DARI" starts at column 50
        // (16 + 30 + 4).
        QVERIFY(b.contains(QStringLiteral("KATEGORI     : -") + QString(30, QLatin1Char(' ')) +
                           QStringLiteral("    DIBAYAR DARI : Otomatis sistem")));
        // isi.staf off drops the DICATAT OLEH line from the body.
        QVERIFY(!b.join('\n').contains(QStringLiteral("DICATAT")));
        // Without the staff switch the creator still signs as the cashier;
        // a full sheet has three blank lines for the signatures.
        const QStringList k = teks(dok.kaki);
        // Eight lines: the rule, a blank line at index 1 that the half sheet lacks, the captions,
        // three blank lines, the signature lines and the name.
        QCOMPARE(k.size(), 8);
        QCOMPARE(k.last().trimmed(), QStringLiteral("Rina"));
        QCOMPARE(k.at(1), QString());
    }

    void tanpaTandaTanganTanpaKaki()
    {
        const DokumenDmTeks dok = teksDm(dokumen_uji::pengeluaran(), dm([](PengaturanCetak& a) { a.isi.ttd = false; }));
        // With signatures off the footer is empty, not just blank lines.
        QVERIFY(dok.kaki.isEmpty());
    }

    void duaLembarMengulangNomor()
    {
        PengeluaranRuvo p = dokumen_uji::pengeluaran();
        // About 2,500 characters of description, enough to push the voucher past one sheet.
        p.keterangan = QStringLiteral("Pembayaran rincian biaya listrik dan air. ").repeated(60);
        const PengaturanCetak atur = dm();
        // lembar splits the document into sheets, each a list of lines, using the paper set in
        // atur.
        const auto lembar = DmTeks(atur).lembar(teksDm(p, atur));
        QVERIFY(lembar.size() >= 2);
        // Each later sheet opens with the voucher number from judul plus "(lanjutan)".
        QCOMPARE(teks({lembar.at(1).first()}), QStringList{"KK-0007 (lanjutan)"});
        // The first sheet ends with its page counter, whose total is the number of sheets.
        QCOMPARE(teks({lembar.at(0).last()}).first().trimmed(),
                 QStringLiteral("hal 1/%1").arg(lembar.size()));
    }

    void pdfDotMatrix()
    {
        PengeluaranRuvo p = dokumen_uji::pengeluaran();
        p.kategori.clear();
        const QByteArray pdf = pdfDm(p, dm());
        // 684 × 396 points, i.e. 9.5 × 5.5 inches, and the short voucher fits on one page.
        QCOMPARE(poppler_uji::ukuranHalaman(pdf).toSize(), QSize(684, 396));
        QCOMPARE(poppler_uji::jumlahHalaman(pdf), 1);
        const QString t = poppler_uji::teks(pdf);
        // QVERIFY2 names the missing string, so a failure shows which piece of the voucher went
        // missing.
        for (const char* s : {"BENGKEL MAJU", "BUKTI KAS KELUAR", "KK-0007", "5 Mei 2025", "Kas Toko",
                              "JUMLAH (Rp)", "150.000", "Terbilang: Seratus lima puluh ribu rupiah",
                              "DICATAT OLEH", "Penerima,", "Pemilik,"})
            QVERIFY2(t.contains(QLatin1String(s)), s);
        // An empty category prints nothing after its colon.
        QVERIFY(t.contains(QRegularExpression(QStringLiteral("KATEGORI\\s+:\\s+DIBAYAR DARI"))));
        // The amount stands at the right, in the larger bold size.
        const auto kata = poppler_uji::kata(pdf);
        const auto jumlah = poppler_uji::cari(kata, QStringLiteral("150.000"));
        // The page is 684 points wide, so the amount ends within the last 44 points.
        QVERIFY(jumlah.xMax > 640);
        QVERIFY(jumlah.tinggi() > poppler_uji::cari(kata, QStringLiteral("Kas")).tinggi());
    }

    void pdfTanpaStafTanpaTtd()
    {
        const QByteArray pdf = pdfDm(dokumen_uji::pengeluaran(), dm([](PengaturanCetak& a) {
                                         a.isi.staf = false;
                                         a.isi.ttd = false;
                                     }));
        const QString t = poppler_uji::teks(pdf);
        QVERIFY(!t.contains(QStringLiteral("DICATAT")));
        QVERIFY(!t.contains(QStringLiteral("Penerima")));
        // The name would otherwise appear both in DICATAT OLEH and under the signature; both are
        // off, so it must not appear anywhere.
        QVERIFY(!t.contains(QStringLiteral("Rina")));
    }
};

QTEST_MAIN(TstKasKeluarDm)
#include "tst_kas_keluar_dm.moc"
