// The page layer: PDFs are read back with poppler.
#include "utils/aset.h"
#include "print/pdf/dokumen_pdf.h"
#include "print/pdf/font_pdf.h"
#include "print/pdf/simpul.h"

#include "poppler_uji.h"

#include <QTest>

using namespace pdf;
namespace pu = poppler_uji;

namespace {

// Builds a style in Roboto Regular, or Roboto Bold when tebal is set, loaded through
// font_pdf::muat, at 10 pt unless a size is given.
Gaya gayaUji(double ukuran = 10, bool tebal = false)
{
    Gaya g;
    g.keluarga = font_pdf::muat(tebal ? QStringLiteral("Roboto-Bold.ttf") : QStringLiteral("Roboto-Regular.ttf"));
    g.ukuran = ukuran;
    g.tebal = tebal;
    return g;
}

Elemen t(const QString& s, double ukuran = 10) { return teks(s, gayaUji(ukuran)); }

// 300 pt wide with a 20 pt margin on every side. The content area is therefore 260 × 360 at the
// default height, which is where the coordinates checked below come from: left edge 20, top 20,
// bottom 380.
Format formatUji(double tinggi = 400)
{
    Format f;
    f.lebar = 300;
    f.tinggi = tinggi;
    f.margin = Tepi::semua(20);
    return f;
}

// QString::count counts occurrences without overlap.
int hitung(const QString& isi, const QString& kata) { return isi.count(kata); }

} // namespace

class TstDokumenPdf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The asset folder must be set before any font is loaded through gayaUji.
    void initTestCase() { font_pdf::aturFolderAset(aset::folder()); }

    // 60 rows, each with a second cell made of two stacked lines, are long enough to span more
    // than two pages. On every page the header appears once, and each row's three texts are either
    // all on that page or all absent. total reaching 60 shows that every row lands on exactly one
    // page.
    void tabelPanjangBerpindahHalamanUtuhPerBaris()
    {
        QList<Elemen> baris;
        for (int i = 1; i <= 60; ++i) {
            const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
            baris.push_back(barisKolom({40, 0}, {t(QStringLiteral("R%1").arg(n)),
                                                 kolom({t(QStringLiteral("atas%1").arg(n)), t(QStringLiteral("bawah%1").arg(n))})}));
        }
        Garis bingkai{0.75, QColor(221, 221, 221)};
        const QByteArray pdf = alirHalaman(formatUji(), {t(QStringLiteral("Judul")), tabel({barisKolom({40, 0}, {t("NO"), t("URAIAN")})}, baris, bingkai)});
        const int n = pu::jumlahHalaman(pdf);
        QVERIFY(n > 2);
        int total = 0;
        for (int h = 1; h <= n; ++h) {
            const QString isi = pu::teks(pdf, h);
            QCOMPARE(hitung(isi, QStringLiteral("URAIAN")), 1);  // header on every page
            for (int i = 1; i <= 60; ++i) {
                const QString k = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
                const bool r = isi.contains(QStringLiteral("R") + k);
                QCOMPARE(isi.contains(QStringLiteral("atas") + k), r);
                QCOMPARE(isi.contains(QStringLiteral("bawah") + k), r);
                total += r ? 1 : 0;
            }
        }
        QCOMPARE(total, 60);
        QCOMPARE(hitung(pu::teks(pdf), QStringLiteral("Judul")), 1);
    }

    void satuBlokPindahUtuh_data()
    {
        QTest::addColumn<bool>("utuh");
        QTest::newRow("unsplittable block") << true;
        QTest::newRow("plain column") << false;
    }
    // After the 320 pt gap only 40 of the 360 pt remain. The unsplittable block then moves whole
    // to page 2, so BLOKA is missing from page 1, while a plain column splits and leaves BLOKA on
    // page 1.
    void satuBlokPindahUtuh()
    {
        QFETCH(bool, utuh);
        // 360 pt of room: 320 of gap leaves space for about two lines.
        Elemen tiga = kolom({t("BLOKA"), t("BLOKB"), t("BLOKC"), t("BLOKD")});
        const QByteArray pdf = alirHalaman(formatUji(), {jarak(320), utuh ? satuBlok(tiga) : tiga, t("AKHIR")});
        QCOMPARE(pu::jumlahHalaman(pdf), 2);
        const QString h1 = pu::teks(pdf, 1);
        const QString h2 = pu::teks(pdf, 2);
        QCOMPARE(h1.contains("BLOKA"), !utuh);
        QVERIFY(h2.contains("BLOKD"));
        QVERIFY(h2.contains("AKHIR"));
    }

    void kepalaDanKakiTahuNomorHalaman()
    {
        QList<Elemen> isi;
        for (int i = 0; i < 3; ++i)
            isi << satuBlok(kolom({t(QStringLiteral("bagian%1").arg(i)), jarak(300)}));
        // The callbacks receive the page number and the page total. Returning an empty Elemen
        // gives page 1 no header.
        FungsiHalaman kepala = [](int i, int) { return i > 1 ? t("LANJUT") : Elemen(); };
        FungsiHalaman kaki = [](int i, int n) { return t(QStringLiteral("hal %1/%2").arg(i).arg(n)); };
        const QByteArray pdf = alirHalaman(formatUji(), isi, kepala, kaki);
        QCOMPARE(pu::jumlahHalaman(pdf), 3);
        for (int h = 1; h <= 3; ++h) {
            const QString s = pu::teks(pdf, h);
            QVERIFY2(s.contains(QStringLiteral("hal %1/3").arg(h)), qPrintable(s));
            QCOMPARE(s.contains("LANJUT"), h > 1);
        }
        // The footer sits at the bottom margin.
        for (const auto& k : pu::kata(pdf))
            if (k.teks.startsWith(QStringLiteral("1/")) || k.teks.startsWith(QStringLiteral("3/")))
                QVERIFY(qAbs(k.yMax - 380) < 3);
    }

    void satuHalamanKakiDiDasar()
    {
        const QByteArray pdf = satuHalaman(formatUji(), {t("ATAS")}, kolom({t("KAKI")}));
        QCOMPARE(pu::jumlahHalaman(pdf), 1);
        const auto kata = pu::kata(pdf);
        const auto atas = pu::cari(kata, "ATAS");
        const auto kaki = pu::cari(kata, "KAKI");
        // The first element's top sits at the top margin, 20, and the footer's bottom sits at the
        // bottom margin, 380.
        QVERIFY(qAbs(atas.yMin - 20) < 3);
        QVERIFY2(qAbs(kaki.yMax - 380) < 3, qPrintable(QString::number(kaki.yMax)));
    }

    // Nothing is ever cut off at a page's edge.
    void isiTerlaluTinggiTetapUtuh()
    {
        // 40 lines at 11.71875 pt each take 468.75 pt, more than the 360 pt available. satuHalaman
        // still continues on a second page rather than clipping. A block taller than a page starts
        // on page 1 after "awal", so it is not moved whole.
        QList<Elemen> isi;
        for (int i = 0; i < 40; ++i)
            isi << t(QStringLiteral("baris%1").arg(i));
        const QByteArray satu = satuHalaman(formatUji(), isi, t("KAKI"));
        QCOMPARE(pu::jumlahHalaman(satu), 2);
        QVERIFY(pu::teks(satu, 2).contains("baris39"));
        QVERIFY(pu::teks(satu, 2).contains("KAKI"));

        const QByteArray blok = alirHalaman(formatUji(), {t("awal"), satuBlok(kolom(isi))});
        QCOMPARE(pu::jumlahHalaman(blok), 2);
        QVERIFY(pu::teks(blok, 1).contains("baris0"));
        const QString semua = pu::teks(blok);
        for (int i = 0; i < 40; ++i)
            QCOMPARE(hitung(semua, QStringLiteral("baris%1\n").arg(i)), 1);
    }

    void gambarTertanam()
    {
        QImage img(40, 20, QImage::Format_RGB32);
        img.fill(Qt::red);
        // A 40 × 20 pixel image is drawn at 80 × 40 pt. The pdfimages listing reports the stored
        // size 40 × 20, not the drawn size.
        const QByteArray pdf = alirHalaman(formatUji(), {gambar(img, 80, 40)});
        const QStringList baris = pu::jalankan(QStringLiteral("pdfimages"), pdf, {QStringLiteral("-list")})
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(baris.size(), 3);  // two header lines and the image
        QVERIFY2(baris[2].contains(QRegularExpression(" 40 +20 ")), qPrintable(baris[2]));
    }

    void tinggiTanpaBatas()
    {
        QList<Elemen> isi;
        for (int i = 0; i < 10; ++i)
            isi << jarak(150) << t(QStringLiteral("baris%1").arg(i));
        // With Format::tanpaBatas the document is a single page whose height follows the content:
        // 10 × (150 + 11.72) ≈ 1617, plus 40 of margin ≈ 1657, which falls inside the accepted
        // range. The last text ends 20 pt above the bottom edge.
        const QByteArray pdf = alirHalaman(formatUji(Format::tanpaBatas), isi);
        QCOMPARE(pu::jumlahHalaman(pdf), 1);
        const QSizeF u = pu::ukuranHalaman(pdf);
        QCOMPARE(u.width(), 300.0);
        QVERIFY(u.height() > 1540 && u.height() < 1700);
        const auto akhir = pu::cari(pu::kata(pdf), "baris9");
        QVERIFY(qAbs(akhir.yMax - (u.height() - 20)) < 3);
    }

    void lebarKolomTabel()
    {
        // 260 pt inside the margins: 60 fixed, the rest shared 1:1 by two
        // flexible cells, then a 50 pt cell aligned right.
        Gaya kanan = gayaUji();
        kanan.rata = Rata::kanan;
        // In the first row, 260 - 60 - 50 = 150 is split 75 / 75, so "dua" starts at 20 + 60 = 80
        // and "tiga" at 155, while "empat" ends at 280. In the second row the flexible cell gets
        // 260 - 60 - 100 = 100, from 80 to 180, so "sisi" starts at 180.
        const QByteArray pdf = alirHalaman(formatUji(), {
            barisKolom({60, 0, 0, 50}, {t("satu"), t("dua"), t("tiga"), teks("empat", kanan)}),
            baris({tetap(60, t("kiri")), fleks(t("panjang sekali teks ini dibungkus dalam sel")), tetap(100, t("sisi"))}),
        });
        const auto kata = pu::kata(pdf);
        QVERIFY(qAbs(pu::cari(kata, "satu").xMin - 20) < 1.5);
        QVERIFY(qAbs(pu::cari(kata, "dua").xMin - 80) < 1.5);
        QVERIFY(qAbs(pu::cari(kata, "tiga").xMin - 155) < 1.5);
        QVERIFY(qAbs(pu::cari(kata, "empat").xMax - 280) < 1.5);
        // The flexible cell wraps inside its 100 points.
        QVERIFY(pu::cari(kata, "sel").yMin > pu::cari(kata, "panjang").yMax - 1);
        QVERIFY(pu::cari(kata, "sel").xMax < 180.5);
        QVERIFY(qAbs(pu::cari(kata, "sisi").xMin - 180) < 1.5);
    }

    // A growing column takes the widest figure of any row, header and rows
    // alike; where the share column would fall under its least width, the
    // figure keeps its column's room and is set smaller, never broken.
    void kolomTumbuh_data()
    {
        QTest::addColumn<double>("sisaMin");
        QTest::addColumn<bool>("susut");
        QTest::newRow("ada ruang") << 60.0 << false;
        QTest::newRow("tanpa ruang") << 200.0 << true;
    }
    void kolomTumbuh()
    {
        QFETCH(double, sisaMin);
        QFETCH(bool, susut);
        Gaya angka = gayaUji();
        angka.rata = Rata::kanan;
        angka.utuh = true;
        // Column 2 is the growing one. With sisaMin 200 it cannot grow, because 260 - 30 - 50 =
        // 180 is already under 200, so the figure shrinks to fit 50 pt and starts past 230. With
        // 60 there is room, so the column widens to the figure's full size. Either way the names
        // start at 20 + 30 = 50.
        const Kolom k = kolomTabel({30, 0, 50}, {2}, sisaMin);
        const QByteArray pdf = alirHalaman(
            formatUji(), {tabel({barisKolom(k, {t("No"), t("Nama"), teks("JUMLAH", angka)})},
                                {barisKolom(k, {t("1"), t("Oli"), teks("Rp 5.000", angka)}),
                                 barisKolom(k, {t("2"), t("Busi"), teks("Rp 900.000.000.000", angka)})})});
        const auto kata = pu::kata(pdf);
        const auto besar = pu::cari(kata, "900.000.000.000");
        QCOMPARE(besar.halaman, 1);
        QVERIFY2(qAbs(besar.xMax - 280) < 1, qPrintable(QString::number(besar.xMax)));
        QVERIFY(qAbs(pu::cari(kata, "5.000").xMax - 280) < 1);
        QVERIFY(qAbs(pu::cari(kata, "JUMLAH").xMax - 280) < 1);
        // Two rows contain an "Rp" word, so only the one on the large figure's line is taken.
        double kiriRp = -1;  // where the large figure starts
        for (const auto& w : kata)
            if (w.teks == QStringLiteral("Rp") && qAbs(w.yMax - besar.yMax) < 1)
                kiriRp = w.xMin;
        const double tinggiNama = pu::cari(kata, "Busi").tinggi();
        const double kiriNama = pu::cari(kata, "Busi").xMin;
        QVERIFY(qAbs(kiriNama - 50) < 1);
        if (susut) {
            // The column keeps its 50 points; the figure fits them.
            QVERIFY2(kiriRp > 230 - 0.5, qPrintable(QString::number(kiriRp)));
            QVERIFY(besar.tinggi() < 0.8 * tinggiNama);
        } else {
            // Grown to the figure, which keeps its size.
            QVERIFY2(kiriRp > 0 && kiriRp < 230 - 20, qPrintable(QString::number(kiriRp)));
            QVERIFY(qAbs(besar.tinggi() - tinggiNama) < 0.1);
        }
        // Every row shares the same widths: the rows' name cells start
        // together after the first column.
        QVERIFY(qAbs(pu::cari(kata, "Oli").xMin - kiriNama) < 0.5);
        QVERIFY(qAbs(pu::cari(kata, "Nama").xMin - kiriNama) < 0.5);
    }

    void jarakHurufDanSpasiBaris()
    {
        // jarakHuruf adds 2 pt between letters, and spasiBaris adds 6 pt between lines. The second
        // pair's line distance should therefore exceed the first pair's by exactly 6.
        Gaya renggang = gayaUji();
        renggang.jarakHuruf = 2;
        Gaya longgar = gayaUji();
        longgar.spasiBaris = 6;
        const QByteArray pdf = alirHalaman(formatUji(), {
            t("ABCDEFGHIJ"), teks("ABCDEFGHIJ", renggang),
            t("satu\ndua"), teks("tiga\nempat", longgar),
        });
        const auto kata = pu::kata(pdf);
        QList<double> ujung;
        for (const auto& k : kata)
            if (k.teks == QStringLiteral("ABCDEFGHIJ"))
                ujung << k.xMax;
        QCOMPARE(ujung.size(), 2);
        const double tambah = ujung[1] - ujung[0];  // nine or ten gaps of 2 points
        QVERIFY2(qAbs(tambah - 18) < 0.2 || qAbs(tambah - 20) < 0.2, qPrintable(QString::number(tambah)));
        const double biasa = pu::cari(kata, "dua").yMin - pu::cari(kata, "satu").yMin;
        const double lebih = pu::cari(kata, "empat").yMin - pu::cari(kata, "tiga").yMin;
        QVERIFY2(qAbs(lebih - biasa - 6) < 0.1, qPrintable(QString::number(lebih - biasa)));
    }

    // A line is as high as the font's hhea ascent plus descent, whatever
    // Qt's own metrics say (for Roboto they come out 13 % higher).
    void tinggiBarisMenurutFont_data()
    {
        QTest::addColumn<QString>("berkas");
        QTest::addColumn<double>("ukuran");
        QTest::addColumn<double>("tinggi");
        QTest::newRow("Roboto 10") << "Roboto-Regular.ttf" << 10.0 << 11.71875;  // (1900 + 500) / 2048
        QTest::newRow("Roboto tebal 12") << "Roboto-Bold.ttf" << 12.0 << 14.0625;
        QTest::newRow("JetBrains Mono 9") << "JetBrainsMono-Regular.ttf" << 9.0 << 11.88;  // (1020 + 300) / 1000
        QTest::newRow("IBM Plex Sans 10") << "IBMPlexSans-Regular.ttf" << 10.0 << 13.0;  // (1025 + 275) / 1000
        QTest::newRow("Cousine 10") << "Cousine-Regular.ttf" << 10.0 << 11.328125;  // (1705 + 615) / 2048
    }
    void tinggiBarisMenurutFont()
    {
        QFETCH(QString, berkas);
        QFETCH(double, ukuran);
        QFETCH(double, tinggi);
        Gaya g;
        g.keluarga = font_pdf::muat(berkas);
        g.tebal = berkas.contains(QStringLiteral("Bold"));
        g.ukuran = ukuran;
        // tata(200) lays the text out at a width of 200 and returns its height. A single line
        // holding both an accent and a descender is still exactly ascent plus descent, for example
        // (1900 + 500) / 2048 × 12 = 14.0625.
        QVERIFY(qAbs(teks(QStringLiteral("Hg É"), g)->tata(200).tinggi - tinggi) < 1e-6);
        g.spasiBaris = 3;
        const double tiga = teks(QStringLiteral("satu\ndua\ntiga"), g)->tata(200).tinggi;
        // Line spacing is added only between lines, so three lines measure 3 × height + 2 × 3.
        QVERIFY2(qAbs(tiga - (3 * tinggi + 2 * 3)) < 1e-6, qPrintable(QString::number(tiga)));
    }

    // Glyphs are painted where the lines were measured: each baseline at the
    // top of its line plus the ascent (0.928 of 100 pt for Roboto), so the
    // second line starts exactly one line height under the first.
    void garisDasarDiTempatUkuran()
    {
        const QByteArray pdf = alirHalaman(formatUji(), {t(QStringLiteral("H\nH"), 100)});
        // Rendering at 72 dpi makes one pixel one point. H has no descender, so its last inked row
        // lies on the baseline: 20 + 1900 / 2048 × 100 ≈ 112.77, and the next line is 117.19
        // further down.
        const QImage g = pu::gambar(pdf, 1, 72);
        QList<int> bawah;  // last inked row of each run of inked rows
        bool tadi = false;
        for (int y = 0; y < g.height(); ++y) {
            bool tinta = false;
            for (int x = 0; x < g.width() && !tinta; ++x)
                tinta = qGray(g.pixel(x, y)) < 128;
            if (!tinta && tadi)
                bawah << y - 1;
            tadi = tinta;
        }
        QCOMPARE(bawah.size(), 2);
        QVERIFY2(qAbs(bawah[0] + 0.5 - (20 + 92.77)) < 1.5, qPrintable(QString::number(bawah[0])));
        QVERIFY2(qAbs(bawah[1] + 0.5 - (20 + 117.19 + 92.77)) < 1.5, qPrintable(QString::number(bawah[1])));
    }

    void fontTertanam()
    {
        Gaya tebal = gayaUji(12, true);
        const QByteArray pdf = alirHalaman(formatUji(), {t("biasa"), teks("tebal", tebal)});
        // Both the regular and the bold text must list a Roboto font, and each must be an embedded
        // CID TrueType font.
        const QStringList f = pu::font(pdf);
        QCOMPARE(f.size(), 2);
        for (const QString& baris : f) {
            QVERIFY2(baris.contains("Roboto"), qPrintable(baris));
            QVERIFY2(baris.contains(QRegularExpression("CID TrueType +\\S+ +yes ")), qPrintable(baris));  // embedded
        }
    }

    void fontRusakGagalDenganPesan()
    {
        // Both a missing file and a file that is not a font must throw GagalMuatFont.
        QVERIFY_THROWS_EXCEPTION(font_pdf::GagalMuatFont, font_pdf::muat(QStringLiteral("Tidak-Ada.ttf")));
        QVERIFY_THROWS_EXCEPTION(font_pdf::GagalMuatFont, font_pdf::muat(QStringLiteral("Roboto-LICENSE.txt")));
    }
};

QTEST_MAIN(TstDokumenPdf)
#include "tst_dokumen_pdf.moc"
