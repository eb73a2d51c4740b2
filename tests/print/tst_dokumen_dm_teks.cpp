// Notes and estimates as dot-matrix text, line for line.
#include "print/dokumen_dm_teks.h"
#include "services/dokumen_dm.h"

#include "struk_uji.h"
#include "uji.h"

#include <QRegularExpression>
#include <QTest>

namespace {

// Joins the text of every piece of one line in order and drops its styling, such as bold, so a
// printed line can be compared as a plain string.
QString teksBarisDokumenDmTeks(const BarisDm& b)
{
    QString s;
    for (const auto& p : b.potong)
        s += p.teks;
    return s;
}

// Turns each line of a body or footer into its plain text, keeping the order, so a whole block can
// be checked with one QStringList comparison.
QStringList teksDokumenDm(const QList<BarisDm>& daftar)
{
    QStringList out;
    for (const BarisDm& b : daftar)
        out << teksBarisDokumenDmTeks(b);
    return out;
}

// Passed as the tweak to struk_uji::atur. It changes only the paper field, to dot matrix, and
// leaves every other setting as struk_uji set it.
void dmSetengah(PengaturanCetak& a)
{
    a.kertas = KertasCetak::dm;
}

} // namespace


class TstDokumenDmTeks : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    // QtTest calls init before every test function, so each test starts from struk settings on dm
    // paper. Tests that call struk_uji::atur again replace those settings for their own run only.
    void init() { struk_uji::atur(JenisCetak::struk, dmSetengah); }

    void notaPartSajaBarisDemiBaris()
    {
        // Every line here is 80 columns wide. putus is 40 pairs of "- ", which also makes exactly
        // 80 characters, the same width as the "=" rule.
        const DokumenDmTeks dok = dokumen_dm_teks::teksNotaDotMatrix(struk_uji::nota(), JenisCetak::struk);
        const QString putus = QStringLiteral("- ").repeated(40);
        // The body is the header block followed by one row per item. Items are numbered with two
        // digits, and amounts use a dot as the thousands separator, so 100000 prints as 100.000.
        QCOMPARE(teksDokumenDm(dok.baris),
                 QStringList({
                     "BENGKEL MAJU                                             NOTA SERVIS",
                     "Jl. Merdeka 10, Bandung - Telp 022-123456",
                     QString(80, QLatin1Char('=')),
                     "NO. NOTA  : NS-0001                       TANGGAL   : 5 Mei 2025 09:07",
                     "PELANGGAN : Budi                          KASIR     : Rina",
                     putus,
                     "NO  URAIAN                                       QTY         HARGA        JUMLAH",
                     putus,
                     "01  Oli Mesin                                     2         50.000       100.000",
                     "02  Busi                                          1         25.000        25.000",
                 }));
        // The footer is split at column 44. The left part holds the amount in words and the
        // payment rows; the right part holds the totals. barisPajak relies on this same split
        // through mid(44).
        QCOMPARE(teksDokumenDm(dok.kaki),
                 QStringList({
                     putus,
                     "Terbilang: Seratus dua puluh lima ribu      JASA SERVIS                        0",
                     "rupiah                                      SPAREPART & BAHAN            125.000",
                     "                                            PPN 0%                             0",
                     "TUNAI                    150.000            ------------------------------------",
                     "KEMBALI                   25.000            TOTAL (Rp)                   125.000",
                     "                                            ------------------------------------",
                     "                                          Pelanggan,              Kasir,",
                     "",
                     "",
                     "                                      ------------------    ------------------",
                     "NS-0001 - OvraPOS                            Budi                  Rina",
                 }));
        // With a note number present, the title is that number; the estimasi test shows it empty
        // once noNota is cleared.
        QCOMPARE(dok.judul, QStringLiteral("NS-0001"));
        // The table heading is bold, the item rows are not.
        QVERIFY(dok.baris.at(6).potong.first().tebal);
        // Index 8 is the first item row, because index 6 is the heading and index 7 is the second
        // rule.
        QVERIFY(!dok.baris.at(8).potong.first().tebal);
    }

    // Inserting a service line makes the body group its items under "JASA SERVIS" and "SPAREPART &
    // BAHAN" headings. Numbering runs on across the groups: 01 for the service, then 02 and 03 for
    // the parts. The long description wraps onto continuation lines indented four columns, and the
    // discount label gets its own indented line after it.
    void grupJasaDanPart()
    {
        DataStruk d = struk_uji::nota();
        BarisStruk servis = struk_uji::jasa(QStringLiteral("Servis ringan dengan pemeriksaan rem, rantai, lampu dan kelistrikan"), 60000);
        servis.labelDiskon = QStringLiteral("Diskon 10% (-6.000)");
        // The amount is set by hand to the price minus the discount, 60000 - 6000 = 54000. The
        // printed row shows 54.000 in both money columns and no quantity.
        servis.jumlah = 54000;
        d.baris.insert(1, servis);
        // mid(8) skips the eight header lines, from the title through the second rule, so the list
        // starts at the first group heading.
        const QStringList b = teksDokumenDm(dokumen_dm_teks::teksNotaDotMatrix(d, JenisCetak::struk).baris).mid(8);
        QCOMPARE(b, QStringList({
                        "JASA SERVIS",
                        "01  Servis ringan dengan pemeriksaan rem,                   54.000        54.000",
                        "    rantai, lampu dan kelistrikan",
                        "    Diskon 10% (-6.000)",
                        "SPAREPART & BAHAN",
                        "02  Oli Mesin                                     2         50.000       100.000",
                        "03  Busi                                          1         25.000        25.000",
                    }));
    }

    // In a nota the PPN row prints even at 0% with no tax. In an estimate it is left out when both
    // the tax and the percentage are zero, but it prints once the amount is nonzero, even at 0%. A
    // fractional percentage is written with a comma, so 11.5 prints as 11,5.
    void barisPajak_data()
    {
        QTest::addColumn<bool>("estimasi");
        QTest::addColumn<qint64>("ppn");
        QTest::addColumn<double>("persen");
        QTest::addColumn<QString>("harap");  // the tax row, empty for none
        QTest::newRow("nota 0%") << false << qint64(0) << 0.0 << "PPN 0%                             0";
        QTest::newRow("estimasi tanpa pajak") << true << qint64(0) << 0.0 << "";
        QTest::newRow("estimasi 11%") << true << qint64(13750) << 11.0 << "PPN 11%                       13.750";
        QTest::newRow("estimasi 0% berpajak") << true << qint64(1) << 0.0 << "PPN 0%                             1";
        QTest::newRow("nota 11,5%") << false << qint64(14375) << 11.5 << "PPN 11,5%                     14.375";
    }
    void barisPajak()
    {
        QFETCH(bool, estimasi);
        QFETCH(qint64, ppn);
        QFETCH(double, persen);
        QFETCH(QString, harap);
        // Estimate settings are applied to every row, nota rows included. The row's estimasi flag
        // is passed as the third argument, and the same flag also picks the print kind.
        struk_uji::atur(JenisCetak::estimasi, dmSetengah);
        DataStruk d = struk_uji::nota();
        d.ppn = ppn;
        d.persenPpn = persen;
        const auto jenis = estimasi ? JenisCetak::estimasi : JenisCetak::struk;
        QStringList pajak;
        // The right column starts at column 44. Only lines whose right part begins with "PPN" are
        // kept, so a document with no tax row yields an empty list.
        for (const QString& s : teksDokumenDm(dokumen_dm_teks::teksNotaDotMatrix(d, jenis, estimasi).kaki))
            if (s.mid(44).startsWith(QStringLiteral("PPN")))
                pajak << s.mid(44);
        QCOMPARE(pajak, harap.isEmpty() ? QStringList() : QStringList{harap});
    }

    // For tempo, the detail is uppercased inside the label, so "5 Jun" prints as "5 JUN". A down
    // payment prints as a negative row and lowers the tempo amount: 125.000 - 25.000 = 100.000. In
    // a mixed payment each method label is uppercased. When kembali is 0 there, no KEMBALI row
    // appears, while "tunai pas" still prints KEMBALI 0.
    void barisBayar_data()
    {
        QTest::addColumn<DataStruk>("data");
        QTest::addColumn<QStringList>("harap");
        DataStruk tempo = struk_uji::nota();
        tempo.metode = MetodeBayar::tempo;
        tempo.detailMetode = QStringLiteral("5 Jun");
        QTest::newRow("tempo") << tempo << QStringList{"TEMPO/PIUTANG (5 JUN)    125.000"};
        // The earlier newRow already holds its own copy of tempo inside the test data, so this
        // change affects only the next row.
        tempo.uangMuka = 25000;
        QTest::newRow("tempo dengan uang muka")
            << tempo << QStringList{"UANG MUKA                -25.000", "TEMPO/PIUTANG (5 JUN)    100.000"};
        DataStruk pas = struk_uji::nota();
        pas.dibayar = 125000;
        pas.kembali = 0;
        QTest::newRow("tunai pas") << pas << QStringList{"TUNAI                    125.000", "KEMBALI                        0"};
        DataStruk campur = struk_uji::nota();
        campur.bayarCampuran = {{100000, QStringLiteral("Tunai")}, {25000, QStringLiteral("Qris bca")}};
        campur.kembali = 0;
        QTest::newRow("campuran tanpa kembali")
            << campur << QStringList{"TUNAI                    100.000", "QRIS BCA                  25.000"};
        DataStruk lunas = struk_uji::nota();
        lunas.uangMuka = 150000;
        lunas.lunasUangMuka = true;
        QTest::newRow("lunas uang muka")
            << lunas << QStringList{"UANG MUKA               -150.000", "DIBAYAR UANG MUKA        150.000"};
    }
    void barisBayar()
    {
        QFETCH(DataStruk, data);
        QFETCH(QStringList, harap);
        const QStringList kaki = teksDokumenDm(dokumen_dm_teks::teksNotaDotMatrix(data, JenisCetak::struk).kaki);
        // The payment rows stand under the amount in words and one empty line.
        qsizetype awal = 2;
        while (!kaki.at(awal).left(42).trimmed().isEmpty())
            ++awal;
        ++awal;
        QStringList bayar;
        // Rows are collected until the left part goes blank or the list ends. Only the first 32
        // columns are kept, which is exactly the label plus the amount, as in "TUNAI
        // 150.000".
        for (qsizetype i = awal; i < kaki.size() && !kaki.at(i).left(32).trimmed().isEmpty(); ++i)
            bayar << kaki.at(i).left(32);
        QCOMPARE(bayar, harap);
    }

    // With signatures off, the footer ends with the "number - OvraPOS" line. Footer text is split
    // at newlines, each line is trimmed, and lines that are blank after trimming, such as "   ",
    // are dropped.
    void kakiKosongBerakhirDenganNomor()
    {
        struk_uji::atur(JenisCetak::struk, [](PengaturanCetak& a) {
            a.kertas = KertasCetak::dm;
            a.isi.ttd = false;
        });
        DataStruk d = struk_uji::nota();
        QCOMPARE(teksDokumenDm(dokumen_dm_teks::teksNotaDotMatrix(d, JenisCetak::struk).kaki).last(), QStringLiteral("NS-0001 - OvraPOS"));
        d.footer = QStringLiteral("Terima kasih\n   \n  Garansi servis 7 hari  ");
        // mid(7) skips the rule and the six totals lines, which pair the amount-in-words and
        // payment rows on the left with the totals on the right, so the list starts at the footer
        // text.
        QCOMPARE(teksDokumenDm(dokumen_dm_teks::teksNotaDotMatrix(d, JenisCetak::struk).kaki).mid(7),
                 QStringList({"Terima kasih", "Garansi servis 7 hari", "NS-0001 - OvraPOS"}));
    }

    // Without a number or a customer, the customer prints as "Pelanggan Umum", and the date and
    // customer share one header line. The footer opens with a disclaimer wrapped inside the
    // 44-column left part, followed by the amount in words. It has no payment rows and no PPN row,
    // and the signature caption reads "Disetujui pelanggan,".
    void estimasi()
    {
        struk_uji::atur(JenisCetak::estimasi, dmSetengah);
        DataStruk d = struk_uji::nota();
        d.noNota.clear();
        d.pelanggan.reset();
        d.catatanServis = {QStringLiteral("Ganti kampas rem bulan depan")};
        const DokumenDmTeks dok = dokumen_dm_teks::teksNotaDotMatrix(d, JenisCetak::estimasi, true);
        const QStringList badan = teksDokumenDm(dok.baris);
        QVERIFY(badan.first().endsWith(QStringLiteral("ESTIMASI BIAYA")));
        QCOMPARE(badan.at(3), QStringLiteral("TANGGAL   : 5 Mei 2025 09:07              PELANGGAN : Pelanggan Umum"));
        QCOMPARE(teksDokumenDm(dok.kaki),
                 QStringList({
                     QStringLiteral("- ").repeated(40),
                     "Estimasi ini bukan nota dan bukan bukti     JASA SERVIS                        0",
                     "pembayaran. Harga dan jumlah dapat berubah  SPAREPART & BAHAN            125.000",
                     "mengikuti pekerjaan.                        ------------------------------------",
                     "Terbilang: Seratus dua puluh lima ribu      TOTAL (Rp)                   125.000",
                     "rupiah                                      ------------------------------------",
                     "                                     Disetujui pelanggan,         Kasir,",
                     "",
                     "",
                     "                                      ------------------    ------------------",
                     "                                        Pelanggan Umum             Rina",
                 }));
        QCOMPARE(dok.judul, QString());
    }

    void lebarDanKendaraan_data()
    {
        QTest::addColumn<bool>("kecil");
        QTest::addColumn<bool>("penuh");
        QTest::newRow("80 kolom, setengah lembar") << false << false;
        QTest::newRow("96 kolom, lembar penuh") << true << true;
    }
    // kecil widens the text to 96 columns, and penuh selects the full sheet. QTY sits at 4 + (w -
    // 37) + 2: column 49 for 80 columns and column 65 for 96. The vehicle's middle dot prints as
    // "-", and the km is appended as "12.500 km".
    void lebarDanKendaraan()
    {
        QFETCH(bool, kecil);
        QFETCH(bool, penuh);
        struk_uji::atur(JenisCetak::struk, [&](PengaturanCetak& a) {
            a.kertas = KertasCetak::dm;
            a.isi.kecil = kecil;
            a.dmPenuh = penuh;
        });
        DataStruk d = struk_uji::nota();
        d.unit = QStringLiteral("Honda Beat · D 1234 AB");
        d.km = 12500;
        d.kodeWo = QStringLiteral("WO-0007");
        const QStringList b = teksDokumenDm(dokumen_dm_teks::teksNotaDotMatrix(d, JenisCetak::struk).baris);
        const int w = kecil ? 96 : 80;
        // The first full-width rule comes just before the table heading; "- " repeated w / 2 times
        // is exactly w columns wide.
        const QString heading = b.at(b.indexOf(QStringLiteral("- ").repeated(w / 2)) + 1);
        QCOMPARE(heading.size(), w);
        QCOMPARE(heading.indexOf(QStringLiteral("QTY")), 4 + (w - 37) + 2);
        // On a half sheet the vehicle is a data pair; on a full sheet a line of its own.
        const qsizetype wo = b.indexOf(QRegularExpression(QStringLiteral("^WORK ORDER.*")));
        // The data lines run from the WORK ORDER line up to, but not including, the first rule. On
        // a half sheet the vehicle value wraps, and its continuation is indented past the label
        // column.
        const QStringList data = b.mid(wo, b.indexOf(QStringLiteral("- ").repeated(w / 2)) - wo);
        if (penuh)
            QCOMPARE(data, QStringList({"WORK ORDER : WO-0007", "KENDARAAN  : Honda Beat - D 1234 AB - 12.500 km"}));
        else
            QCOMPARE(data, QStringList({"WORK ORDER : WO-0007                      KENDARAAN  : Honda Beat - D 1234 AB -",
                                        "                                                       12.500 km"}));
    }

    void enamPuluhBarisBerlembar()
    {
        // Half sheets, margin "n": 31 usable lines; the first sheet holds 30,
        // later ones 29, each ending with its page number.
        DataStruk d = struk_uji::nota();
        d.baris.clear();
        for (int i = 1; i <= 60; ++i)
            d.baris << struk_uji::part(QStringLiteral("Part %1").arg(i), 1, 1000);
        // 60 items plus 8 header lines give the 68 body lines counted below.
        const DokumenDmTeks dok = dokumen_dm_teks::teksNotaDotMatrix(d, JenisCetak::struk);
        // DmTeks is built from the same struk settings, and lembar splits the document into sheets
        // of 31 lines each.
        const DmTeks dm(pengaturan_cetak::pengaturanUntuk(JenisCetak::struk));
        const auto lembar = dm.lembar(dok);

        // 68 body lines: 30 on sheet 1, 29 on sheet 2, 9 on sheet 3; the 12
        // footer lines fit the 20 left there.
        QCOMPARE(dok.baris.size(), 68);
        QCOMPARE(dok.kaki.size(), 12);
        QCOMPARE(lembar.size(), 3);
        QStringList isi;
        for (int j = 0; j < lembar.size(); ++j) {
            const QStringList s = teksDokumenDm(lembar.at(j));
            QCOMPARE(s.size(), 31);
            QCOMPARE(s.last(), QStringLiteral("hal %1/3").arg(j + 1).rightJustified(80));
            qsizetype awal = 0;
            if (j > 0) {
                QCOMPARE(s.first(), QStringLiteral("NS-0001 (lanjutan)"));
                QVERIFY(lembar.at(j).first().potong.first().tebal);
                awal = 1;
            }
            // Each sheet after the first starts with a bold "(lanjutan)" line. Content lines are
            // then padded with blanks up to index 29, and the page label sits at index 30. On
            // sheet 3 that is 9 + 12 = 21 content lines after the heading, so indices 22 to 29 are
            // blank.
            const qsizetype n = j == 0 ? 30 : j == 1 ? 29 : 9 + 12;
            isi << s.mid(awal, n);
            for (qsizetype k = awal + n; k < 30; ++k)
                QCOMPARE(s.at(k), QString());
        }
        QCOMPARE(isi, teksDokumenDm(dok.baris) + teksDokumenDm(dok.kaki));
        // Sheet 1 holds the 8 header lines plus 22 items, 30 lines in all, so the first item on
        // sheet 2 is Part 23, right under its "(lanjutan)" line.
        QCOMPARE(teksDokumenDm(lembar.at(1)).at(1), QStringLiteral("23  Part 23                                       1          1.000         1.000"));
    }
};

QTEST_GUILESS_MAIN(TstDokumenDmTeks)
#include "tst_dokumen_dm_teks.moc"
