// The A4 building blocks, read back with poppler.
#include "utils/aset.h"
#include "print/nota_a4.h"
#include "print/pdf/font_pdf.h"

#include "poppler_uji.h"
#include "uji.h"

#include <QCoroTimer>
#include <QTest>

#include <chrono>

using namespace pdf;
namespace pu = poppler_uji;

namespace {

// An A4 document the way the layouts build one: the scale from its settings,
// every text styled, then the wait for the theme, then the pages.
QCoro::Task<QByteArray> dokumenUji(bool kecil, QString judul)
{
    // aturSkala sets the shared nota_a4::skalaDok from the contents; small print scales text by
    // 0.85, as gayaMemakaiSkala shows.
    PengaturanCetak atur;
    atur.isi.kecil = kecil;
    nota_a4::aturSkala(atur.isi);
    // Both texts are styled before the first co_await, while this document's scale is still in
    // force; after suspending, the other document may have replaced the shared scale.
    const QList<Elemen> isi{nota_a4::teksDok(judul, 16), nota_a4::teksDok(QStringLiteral("Isi"), 12)};
    co_await nota_a4::muatTema();
    // A short sleep keeps the coroutine suspended longer, so both documents are still in flight
    // together.
    co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    // Margins 48 at the sides and 44 at the top, with "normal" taken from the default settings.
    co_return satuHalaman(nota_a4::formatA4(atur.margin, 48, 44), isi, nullptr);
}

} // namespace

class TstNotaA4 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        font_pdf::aturFolderAset(aset::folder());
    }
    // skalaDok is shared state; resetting it before each test stops a small-print setting from
    // leaking into the next test.
    void init() { nota_a4::skalaDok = 1.0; }

    void formatA4_data()
    {
        QTest::addColumn<QString>("margin");
        QTest::addColumn<double>("sisi");
        QTest::addColumn<double>("atas");
        QTest::addColumn<double>("harapSisi");
        QTest::addColumn<double>("harapAtas");
        // "n" takes 0.75 of both values (48 → 36, 44 → 33), "s" halves the top (16.5) and "l"
        // takes 1.5 times it (49.5); the sides stay at 0.75 in every row.
        QTest::newRow("normal") << "n" << 48.0 << 44.0 << 36.0 << 33.0;
        QTest::newRow("small") << "s" << 48.0 << 44.0 << 36.0 << 16.5;
        QTest::newRow("large") << "l" << 48.0 << 44.0 << 36.0 << 49.5;
        // The same rules from 56 and 52: sides 42, top 39, 19.5 or 58.5.
        QTest::newRow("notes normal") << "n" << 56.0 << 52.0 << 42.0 << 39.0;
        QTest::newRow("notes small") << "s" << 56.0 << 52.0 << 42.0 << 19.5;
        QTest::newRow("notes large") << "l" << 56.0 << 52.0 << 42.0 << 58.5;
    }
    void formatA4()
    {
        QFETCH(QString, margin);
        QFETCH(double, sisi);
        QFETCH(double, atas);
        QFETCH(double, harapSisi);
        QFETCH(double, harapAtas);
        const Format f = nota_a4::formatA4(margin, sisi, atas);
        // A4 in points, 210 × 297 mm.
        QCOMPARE(f.lebar, 595.2756);
        QCOMPARE(f.tinggi, 841.8898);
        QCOMPARE(f.margin.kiri, harapSisi);
        QCOMPARE(f.margin.kanan, harapSisi);
        QCOMPARE(f.margin.atas, harapAtas);
        QCOMPARE(f.margin.bawah, harapAtas);
    }

    void inisial_data()
    {
        QTest::addColumn<QString>("nama");
        QTest::addColumn<QString>("inisial");
        // Initials take the first letters of the first two words, upper-cased; a single word gives
        // one letter, and an empty or blank name falls back to "OP".
        QTest::newRow("one word in spaces") << "  bengkel  " << "B";
        QTest::newRow("three words") << "maju jaya motor" << "MJ";
        QTest::newRow("tabs and runs of blanks") << "sinar\t\t  abadi" << "SA";
        QTest::newRow("empty") << "" << "OP";
        QTest::newRow("blank") << " \t " << "OP";
    }
    void inisial()
    {
        QFETCH(QString, nama);
        QFETCH(QString, inisial);
        QCOMPARE(nota_a4::inisialToko(nama), inisial);
    }

    void gayaMemakaiSkala()
    {
        // At scale 1.0 a size of 16 becomes 12, i.e. 0.75; with line height 1.5 at size 12 the
        // added spacing is 6 points.
        QCOMPARE(nota_a4::gayaDok(16).ukuran, 12.0);
        QCOMPARE(nota_a4::gayaDok(16, {.tinggi = 1.5}).spasiBaris, 6.0);
        // Small print multiplies by 0.85: 16 × 0.75 × 0.85 = 10.2.
        nota_a4::aturSkala(IsiDokumen{BagianDokumen{}, true});
        QCOMPARE(nota_a4::gayaDok(16).ukuran, 10.2);
        const Gaya g = nota_a4::gayaDok(12, {.jarakHuruf = 0.75, .tebal = true, .warna = warna_dokumen::judul});
        QCOMPARE(g.ukuran, 9 * 0.85);
        QVERIFY(g.tebal);
        QCOMPARE(g.jarakHuruf, 0.75);
        // The title colour is a grey of 85, 85, 85.
        QCOMPARE(g.warna, QColor(85, 85, 85));
    }

    // Two documents with and without small print, started together:
    // each keeps its own text sizes.
    void duaDokumenBersamaanMenjagaSkala()
    {
        // Both coroutines are created before either is waited on, so their scale settings overlap
        // in time.
        auto kecil = dokumenUji(true, QStringLiteral("KECIL"));
        auto biasa = dokumenUji(false, QStringLiteral("BIASA"));
        const QByteArray pdfKecil = uji::tunggu(std::move(kecil));
        const QByteArray pdfBiasa = uji::tunggu(std::move(biasa));
        const double hKecil = pu::cari(pu::kata(pdfKecil), QStringLiteral("KECIL")).tinggi();
        const double hBiasa = pu::cari(pu::kata(pdfBiasa), QStringLiteral("BIASA")).tinggi();
        QVERIFY(hBiasa > 0);
        // The small title must be 0.85 of the normal height within 0.003, which fails if one
        // document picked up the other's scale.
        QVERIFY2(qAbs(hKecil / hBiasa - 0.85) < 0.003, qPrintable(QString::number(hKecil / hBiasa)));
    }

    void kotakLogoBersudutBulat()
    {
        uji::tunggu(nota_a4::muatTema());
        const Format f = nota_a4::formatA4(QStringLiteral("n"), 48, 44);  // 36 at the sides, 33 at the top
        // Rendered at 144 dpi, two pixels per point, hence the doubling in gelap.
        const QImage img = pu::gambar(satuHalaman(f, {nota_a4::kotakLogo(QStringLiteral("Maju"), 44)}, nullptr), 1, 144);
        QVERIFY(!img.isNull());
        auto gelap = [&](double xPt, double yPt) { return qGray(img.pixel(int(xPt * 2), int(yPt * 2))) < 128; };
        // A 33-point square from (36, 33), corners rounded by 9.9 points.
        QVERIFY(gelap(36 + 16.5, 33 + 1));
        QVERIFY(gelap(36 + 1, 33 + 16.5));
        QVERIFY(gelap(36 + 5, 33 + 28));
        // Points just inside the corners fall outside the rounding and stay light, and 34 points
        // lies past the 33-point square.
        QVERIFY(!gelap(36 + 0.5, 33 + 0.5));
        QVERIFY(!gelap(36 + 32.5, 33 + 32.5));
        QVERIFY(!gelap(36 + 34, 33 + 16.5));
    }

    void blokDanSel()
    {
        const nota_a4::Tema tema = uji::tunggu(nota_a4::muatTema());
        QCOMPARE(tema.font, QStringLiteral("Roboto"));
        QCOMPARE(tema.fontTebal, QStringLiteral("Roboto"));
        const Format f = nota_a4::formatA4(QStringLiteral("n"), 48, 44);
        const QList<Elemen> isi{
            baris({nota_a4::kotakLogo(QStringLiteral("maju jaya"), 44), sela(9), fleks(nota_a4::teksDok(QStringLiteral("Toko"), 18))}),
            nota_a4::tigaKolom({
                nota_a4::blokPasangan(QStringLiteral("Pelanggan"), {{QStringLiteral("Nama"), QStringLiteral("Budi")}}, 70),
                nota_a4::blokPasangan(QStringLiteral("Kendaraan"), {{QStringLiteral("Unit"), QStringLiteral("Vario")}}, 70),
                nota_a4::blokPasangan(QStringLiteral("Pengerjaan"), {{QStringLiteral("Kasir"), QStringLiteral("Sari")}}, 70),
            }),
            barisKolom({100, 0}, {nota_a4::selDok(QStringLiteral("SEL"), 12), nota_a4::selDok(QStringLiteral("KANAN"), 12, {.rata = Rata::kanan})}),
            nota_a4::kotakKecil(),
        };
        const QByteArray pdf = satuHalaman(f, isi, nullptr);
        const auto kata = pu::kata(pdf);
        const QString s = pu::teks(pdf);
        // The initials sit in the middle of the 33-point box.
        const auto mj = pu::cari(kata, QStringLiteral("MJ"));
        QVERIFY(qAbs((mj.xMin + mj.xMax) / 2 - (36 + 16.5)) < 1);
        // The shop text follows the 33-point logo box and the 9-point gap.
        QVERIFY(qAbs(pu::cari(kata, QStringLiteral("Toko")).xMin - (36 + 33 + 9)) < 1.5);
        // Titles in upper case; the three columns 15 points apart.
        // (poppler reads the letter-spaced titles as loose letters)
        QString rapat = s;
        rapat.remove(QLatin1Char(' '));
        QVERIFY2(rapat.contains(QStringLiteral("PELANGGANKENDARAANPENGERJAAN")), qPrintable(s));
        // The content width (595.2756 minus 72 of margins) less two 15-point gaps, split three
        // ways, about 164.4 points.
        const double kolom = (595.2756 - 72 - 30) / 3;
        QVERIFY(qAbs(pu::cari(kata, QStringLiteral("Unit")).xMin - (36 + kolom + 15)) < 1.5);
        // Label column of 70 px (52.5 points), a 6-point gap, then the value.
        QVERIFY(qAbs(pu::cari(kata, QStringLiteral("Budi")).xMin - (36 + 52.5 + 6)) < 1.5);
        // Cells pad 5.25 points at the sides.
        QVERIFY(qAbs(pu::cari(kata, QStringLiteral("SEL")).xMin - (36 + 5.25)) < 1.5);
        QVERIFY(qAbs(pu::cari(kata, QStringLiteral("KANAN")).xMax - (595.2756 - 36 - 5.25)) < 1.5);
        const QStringList fonts = pu::font(pdf);
        // Exactly one embedded face each for bold and regular, so the bold titles and the regular
        // text do not add duplicate fonts.
        QVERIFY(fonts.filter(QStringLiteral("Roboto-Bold")).size() == 1);
        QVERIFY(fonts.filter(QStringLiteral("Roboto-Regular")).size() == 1);
    }
};

QTEST_MAIN(TstNotaA4)
#include "tst_nota_a4.moc"
