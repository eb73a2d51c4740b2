// The summary of a closed shift on dot-matrix paper: the ESC/P text line for
// line, and the dot-matrix PDF read back with poppler.
#include "print/ringkasan_shift_dm.h"

#include "dokumen_uji.h"
#include "poppler_uji.h"
#include "uji.h"

#include <QTest>

using namespace dokumen_uji;

namespace {

// Starts from the receipt kind's default settings and switches the paper to dot-matrix. When kecil
// is true it sets isi.kecil, which kolom96 shows widens the text from 80 to 96 columns.
PengaturanCetak dmRingkasanShiftDm(bool kecil = false)
{
    PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::struk);
    a.kertas = KertasCetak::dm;
    a.isi.kecil = kecil;
    return a;
}

// Renders the shift summary as dot-matrix text and keeps only the body lines (baris) as plain
// strings. Segment formatting and the footer (kaki) are dropped, so callers index body lines from
// the header at 0.
QStringList badanRingkasanShiftDm(const RingkasanShift& r, bool kecil = false)
{
    return teks(dokumen_dm_teks::teksRingkasanShiftDotMatrix(r, dmRingkasanShiftDm(kecil)).baris);
}

} // namespace

// Each slot builds its summary from the ringkasanShift() fixture, so the expected strings depend
// on that fixture's values. These include cashier Rina, Rp 200.000 opening cash and 12 notes.
class TstRingkasanShiftDm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before any slot, including the PDF test that renders through the same settings.
    void initTestCase() { uji::siapkanLingkungan(); }

    // The default layout is 80 columns. The left block is 38 wide and holds the cash flow, four
    // spaces separate it, and the sales per method start at column 42. The expected cash is
    // 200.000 + 150.000 - 30.000 = 320.000, which the fixture's physical count matches.
    void teks80KolomBarisDemiBaris()
    {
        const DokumenDmTeks dok = dokumen_dm_teks::teksRingkasanShiftDotMatrix(ringkasanShift(), dmRingkasanShiftDm());
        QCOMPARE(teks(dok.baris),
                 QStringList({
                     "BENGKEL MAJU                                         RINGKASAN SHIFT",
                     "Jl. Merdeka 10, Bandung - Telp 022-123456",
                     QString(80, QLatin1Char('=')),
                     "KASIR       : Rina                        DIBUKA      : 5 Mei 2025 08:00",
                     "DITUTUP     : 5 Mei 2025 17:00            JUMLAH NOTA : 12",
                     QStringLiteral("- ").repeated(40),
                     "Kas awal                    Rp 200.000    PENJUALAN PER METODE",
                     "Penjualan tunai             Rp 150.000    Tunai                       Rp 150.000",
                     "Pengeluaran tunai           -Rp 30.000    QRIS                         Rp 50.000",
                     "--------------------------------------    TOTAL PENJUALAN             Rp 200.000",
                     "KAS DIHARAPKAN              Rp 320.000",
                     "Kas hitung fisik            Rp 320.000",
                     "Selisih (kas pas)                 Rp 0",
                     "--------------------------------------",
                 }));
        // The footer repeats the dashed rule, then has two signature columns with 26-dash lines
        // and the cashier's name centred under the left one.
        QCOMPARE(teks(dok.kaki),
                 QStringList({
                     QStringLiteral("- ").repeated(40),
                     "                 Kasir,                               Pemilik/SPV,",
                     "",
                     "",
                     "       --------------------------              --------------------------",
                     "                  Rina",
                 }));
        // The title is not carried separately; "RINGKASAN SHIFT" sits at the right end of the
        // first body line.
        QCOMPARE(dok.judul, QString());
        // The cash and sales headings keep their bold segments side by side.
        const BarisDm& judul = dok.baris.at(6);
        QCOMPARE(judul.potong.size(), 3);
        QVERIFY(!judul.potong.at(0).tebal);
        QVERIFY(judul.potong.at(2).tebal);
    }

    // Each row adds lebih to the physical cash. Zero keeps the plain "kas pas" wording, while a
    // surplus or shortage prints an upper-case label with a signed amount.
    void selisih_data()
    {
        QTest::addColumn<qint64>("lebih");
        QTest::addColumn<QString>("harap");
        QTest::addColumn<bool>("tebal");
        QTest::newRow("pas") << qint64(0) << "Selisih (kas pas)                 Rp 0" << false;
        QTest::newRow("lebih") << qint64(10000) << "SELISIH (LEBIH)             +Rp 10.000" << true;
        QTest::newRow("kurang") << qint64(-10000) << "SELISIH (KURANG)            -Rp 10.000" << true;
    }
    void selisih()
    {
        QFETCH(qint64, lebih);
        QFETCH(QString, harap);
        QFETCH(bool, tebal);
        RingkasanShift r = ringkasanShift();
        r.kasFisik += lebih;
        const DokumenDmTeks dok = dokumen_dm_teks::teksRingkasanShiftDotMatrix(r, dmRingkasanShiftDm());
        const QStringList b = teks(dok.baris);
        const qsizetype i = b.indexOf(harap);
        QVERIFY2(i > 0, qPrintable(b.join('\n')));
        QCOMPARE(dok.baris.at(i).potong.first().tebal, tebal);
    }

    // Each optional cash flow gets a distinct small value, so its position and sign can be read
    // off. Inflows print positive and outflows negative, after the fixed lines in a fixed order.
    void semuaArusKasDanPecahan()
    {
        RingkasanShift r = ringkasanShift();
        r.shift.uangMukaTunai = 1;
        r.shift.penerimaanGratisTunai = 2;
        r.shift.cicilanPiutangTunai = 3;
        r.shift.returTunai = 4;
        r.shift.setoranTarikTunai = 5;
        r.shift.kasBon = 6;
        // The denominations are given smallest first. The check expects the largest first, each as
        // count and subtotal: 100.000 x 3 = 300.000 and 2.000 x 5 = 10.000.
        r.pecahan = {{2000, 5}, {100000, 3}};
        // The surrounding spaces are expected to be trimmed in the printed note.
        r.catatan = QStringLiteral("  Uang receh dititipkan  ");
        const QStringList b = badanRingkasanShiftDm(r);
        QStringList kiri;
        for (qsizetype i = 6; i < b.size() && !b.at(i).isEmpty(); ++i)
            kiri << b.at(i).left(38);
        QCOMPARE(
            kiri.mid(0, 10),
            QStringList({"Kas awal                    Rp 200.000", "Penjualan tunai             Rp 150.000",
                         "Uang muka tunai                   Rp 1", "Penerimaan gratis                 Rp 2",
                         "Cicilan piutang                   Rp 3", "Pengeluaran tunai           -Rp 30.000",
                         "Retur tunai                      -Rp 4", "Setoran / tarik                  -Rp 5",
                         "Kas bon                          -Rp 6", QString(38, QLatin1Char('-'))}));
        // A half sheet adds no blank line before the note.
        QCOMPARE(b.mid(b.indexOf(QStringLiteral("CATATAN")) - 1),
                 QStringList({QString(38, QLatin1Char('-')), "CATATAN", "Uang receh dititipkan"}));
        // The right column starts at position 42. mid returns an empty string for shorter lines,
        // which is why the line above the heading compares as "".
        QStringList kanan;
        for (const QString& s : b)
            kanan << s.mid(42);
        const qsizetype p = kanan.indexOf(QStringLiteral("RINCIAN HITUNG FISIK"));
        QVERIFY(p > 0);
        QCOMPARE(kanan.mid(p - 1, 4),
                 QStringList({"", "RINCIAN HITUNG FISIK", "100.000 x 3                    300.000",
                              "2.000 x 5                       10.000"}));
    }

    // A zero-sales method, no opening time and a whitespace-only cashier name remove the whole
    // KASIR/DIBUKA row, so DITUTUP moves up to index 3. The sales column shows a placeholder and
    // Rp 0. With no denominations in the fixture, no RINCIAN section appears.
    void tanpaPenjualanTanpaKasirTanpaBuka()
    {
        RingkasanShift r = ringkasanShift();
        r.shift.perMetode = {{QStringLiteral("cash"), 0}};
        r.shift.dibuka.reset();
        r.namaKasir = QStringLiteral("  ");
        const QStringList b = badanRingkasanShiftDm(r);
        QCOMPARE(b.at(3), QStringLiteral("DITUTUP     : 5 Mei 2025 17:00            JUMLAH NOTA : 12"));
        QCOMPARE(b.at(6).mid(42), QStringLiteral("(belum ada penjualan)"));
        QCOMPARE(b.at(7).mid(42), QStringLiteral("TOTAL PENJUALAN                   Rp 0"));
        QVERIFY(!b.join('\n').contains(QStringLiteral("RINCIAN")));
    }

    // In 96-column mode each half is 46 wide (15 + 21 + 10), with four spaces between: 46 + 4 + 46
    // = 96.
    void kolom96()
    {
        const QStringList b = badanRingkasanShiftDm(ringkasanShift(), true);
        const QString awal = baris(b, QStringLiteral("Penjualan tunai"));
        QCOMPARE(awal.size(), 96);
        QCOMPARE(awal.mid(46, 4), QStringLiteral("    "));
        QCOMPARE(awal.left(46),
                 QStringLiteral("Penjualan tunai") + QString(21, QLatin1Char(' ')) +
                     QStringLiteral("Rp 150.000"));
        // The footer's signature lines stay 26 dashes, with 22 spaces between them, at the wider
        // width.
        const QStringList kaki =
            teks(dokumen_dm_teks::teksRingkasanShiftDotMatrix(ringkasanShift(), dmRingkasanShiftDm(true)).kaki);
        QCOMPARE(kaki.at(4).trimmed(),
                 QString(26, QLatin1Char('-')) + QString(22, QLatin1Char(' ')) +
                     QString(26, QLatin1Char('-')));
    }

    // The surplus of 10.000 must show as SELISIH (LEBIH) in the PDF. Poppler reports page size in
    // points, so 684 by 396 is 9.5 by 5.5 inches.
    void pdfDotMatrix()
    {
        RingkasanShift r = ringkasanShift();
        r.kasFisik += 10000;
        r.pecahan = {{5000, 3}, {100000, 3}};
        const QByteArray pdf = uji::tunggu(dokumen_dm::pdfRingkasanShiftDotMatrix(r, dmRingkasanShiftDm()));
        QCOMPARE(poppler_uji::ukuranHalaman(pdf).toSize(), QSize(684, 396));
        const QString t = poppler_uji::teks(pdf);
        for (const char* s :
             {"RINGKASAN SHIFT", "KASIR", "DIBUKA", "KAS DIHARAPKAN", "SELISIH (LEBIH)", "+Rp 10.000",
              "PENJUALAN PER METODE", "TOTAL PENJUALAN", "RINCIAN HITUNG FISIK", "Kasir,", "Pemilik/SPV,"})
            QVERIFY2(t.contains(QLatin1String(s)), s);
        // Both denominations on one line, the largest on the left.
        const auto kata = poppler_uji::kata(pdf);
        // The subtotals are 100.000 x 3 = 300.000 and 5.000 x 3 = 15.000. Their word boxes must
        // share a page and a top within 1 point, and 300.000 must end before 15.000 begins.
        const auto besar = poppler_uji::cari(kata, QStringLiteral("300.000"));
        const auto kecil = poppler_uji::cari(kata, QStringLiteral("15.000"));
        QCOMPARE(besar.halaman, kecil.halaman);
        QVERIFY(qAbs(besar.yMin - kecil.yMin) < 1);
        QVERIFY(besar.xMax < kecil.xMin);
    }
};

// QTEST_MAIN creates a full QApplication, unlike the GUI-less entry points used by the text-only
// test files.
QTEST_MAIN(TstRingkasanShiftDm)
#include "tst_ringkasan_shift_dm.moc"
