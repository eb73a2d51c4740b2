/*
 * Checks the label printing code in three ways: the pure functions that fit a barcode or QR code
 * and place the bands, the 1-bit raster sent to the printer, and the drawn label read back as
 * words. Most layout checks paint the label with QPainter into a PDF whose points equal the
 * label's dots, so poppler's word boxes can be compared directly with band positions in dots.
 * Pixel checks paint into a QImage through lukisCitra and inspect single rows or the whole frame.
 * Fonts are loaded once before the first test, and main creates a QGuiApplication first, which
 * painting text requires.
 */
#include "poppler_uji.h"
#include "print/label_cetak.h"
#include "services/fon.h"
#include "uji.h"
#include "utils/code128.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

namespace {

// ukuran is an index into the label sizes: the rows below use 0 for 40 × 30 and 3 for 50 × 20. The
// other settings keep PengaturanLabel's defaults.
OpsiLabel opsi(int ukuran, int dpi = 203, JenisKode jenis = JenisKode::barcode)
{
    return PengaturanLabel{}.salin({.ukuran = ukuran, .dpi = dpi, .jenisKode = jenis}).opsi();
}

// The shared sample: shop, product name, a 13-digit code and a price of 85000, which prints as
// "85.000".
const DataLabel contoh{QStringLiteral("Bengkel Maju"), QStringLiteral("Kampas Rem Depan Vario"),
                       QStringLiteral("8991234567891"), 85000};

// The label drawn as vector PDF, one point a dot: its words keep their
// boxes in dots.
QList<poppler_uji::Kata> kataLabel(const DataLabel& d, const OpsiLabel& o)
{
    // The label size in printer dots at the options' dpi.
    const QSize t = o.titik();
    QByteArray pdf;
    QBuffer buf(&pdf);
    buf.open(QIODevice::WriteOnly);
    {
        // At 72 dpi one PDF point is one unit of the painter, and the page is exactly the label's
        // dot size, so poppler reports word boxes in dots.
        QPdfWriter w(&buf);
        w.setResolution(72);
        w.setPageSize(QPageSize(QSizeF(t), QPageSize::Point, QString(), QPageSize::ExactMatch));
        // No margins, so the coordinates measure from the label's top-left edge.
        w.setPageMargins(QMarginsF());
        QPainter p(&w);
        // The inner scope ends the QPainter and the writer before the buffer is read, which
        // finishes the PDF; reading inside the scope would give an incomplete file.
        label_cetak::gambarLabel(p, QSizeF(t), d, o);
    }
    return poppler_uji::kata(pdf);
}

double tengahY(const poppler_uji::Kata& k)
{
    // The vertical centre of a word, compared with band centres in tataLetak.
    return (k.yMin + k.yMax) / 2;
}

} // namespace

class TstLabelCetak : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Text metrics depend on the loaded fonts; without them the expected positions below would not
    // match.
    void initTestCase() { fon::muatFon(fon::folderFon()); }

    void susunQr()
    {
        // A room of zero or less dots, or an empty text, gives no symbol at all.
        QVERIFY(!label_cetak::susunQr(QStringLiteral("ABC"), 0));
        QVERIFY(!label_cetak::susunQr(QStringLiteral("ABC"), -5));
        QVERIFY(!label_cetak::susunQr(QString(), 100));
        // Room for 2-dot modules at level M: M it is.
        auto qr = label_cetak::susunQr(QStringLiteral("KMP-0042"), 60);
        QCOMPARE(qr->modul, 2);
        QCOMPARE(qr->gambar.gelap, label_cetak::buatQr(QStringLiteral("KMP-0042"), LevelQr::m)->gelap);
        // Too small at both levels: the level-M symbol with 1-dot modules.
        qr = label_cetak::susunQr(QStringLiteral("KMP-0042"), 10);
        QCOMPARE(qr->modul, 1);
        QCOMPARE(qr->gambar.gelap, label_cetak::buatQr(QStringLiteral("KMP-0042"), LevelQr::m)->gelap);
        // Too long for version 40.
        QVERIFY(!label_cetak::buatQr(QString(3000, QLatin1Char('x')), LevelQr::l));
        QVERIFY(!label_cetak::susunQr(QString(3000, QLatin1Char('x')), 500));
    }

    void petaQr_data()
    {
        QTest::addColumn<int>("ukuran");
        QTest::addColumn<QList<double>>(
            "harap"); // tepi, atasToko, tinggiToko, atasNama, tinggiNama, atasArea, tinggiArea, sisiQr
        // Expected values at 203 dpi with the QR layout; the tolerance of 0.001 dot makes any
        // change in the layout arithmetic or in the font metrics fail.
        QTest::newRow("50x20 lebar") << 3 << QList<double>{17.955, 9.875,  23.85,  36.905,
                                                           27.03,  65.525, 79.111, 79.111};
        QTest::newRow("40x30") << 0 << QList<double>{14.355, 7.895,   40.63,   53.305,
                                                     57.36,  113.055, 114.461, 114.461};
    }
    void petaQr()
    {
        QFETCH(int, ukuran);
        QFETCH(QList<double>, harap);
        const OpsiLabel o = opsi(ukuran, 203, JenisKode::qr);
        const QSize t = o.titik();
        const PetaQr p = label_cetak::petaQr(o, contoh, t.width(), t.height());
        const QList<double> dapat{p.tepi,       p.atasToko, p.tinggiToko, p.atasNama,
                                  p.tinggiNama, p.atasArea, p.tinggiArea, p.sisiQr};
        // The message carries the field's index and its actual value, so a failing row shows which
        // field moved.
        for (int i = 0; i < harap.size(); ++i)
            QVERIFY2(qAbs(dapat[i] - harap[i]) < 0.001,
                     qPrintable(QStringLiteral("%1: %2").arg(i).arg(dapat[i])));
    }

    void kodeTerbaca_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<int>("ukuran");
        QTest::addColumn<int>("jenis");
        QTest::addColumn<int>("harap"); // 1 true, 0 false, -1 none
        // 13 digits: 123 modules; floor(290.29 / 143) = 2 dots on 40 × 30.
        QTest::newRow("13 angka 40x30") << "8991234567891" << 0 << int(JenisKode::barcode) << 1;
        // 19 characters make too many modules for 2-dot bars on 40 × 30, so the code is encodable
        // but reported as not readable.
        QTest::newRow("panjang 40x30") << "KAMPAS-REM-DEPAN-01" << 0 << int(JenisKode::barcode) << 0;
        QTest::newRow("kosong barcode") << "" << 0 << int(JenisKode::barcode) << -1;
        // A tab or a non-ASCII letter gives no answer in barcode mode, while the same "café" in QR
        // mode is readable.
        QTest::newRow("tab barcode") << "AB\t1" << 0 << int(JenisKode::barcode) << -1;
        QTest::newRow("e aksen barcode") << QStringLiteral("caf\u00e9") << 0 << int(JenisKode::barcode) << -1;
        QTest::newRow("kosong qr") << "" << 3 << int(JenisKode::qr) << -1;
        // Version 1 gets 3-dot modules on 50 × 20; version 5 only 1 dot.
        QTest::newRow("qr versi 1") << "KMP-0042" << 3 << int(JenisKode::qr) << 1;
        // 80 letters need version 5, whose 1-dot modules count as not readable.
        QTest::newRow("qr versi 5") << QString(80, QLatin1Char('A')) << 3 << int(JenisKode::qr) << 0;
        QTest::newRow("e aksen qr") << QStringLiteral("caf\u00e9") << 3 << int(JenisKode::qr) << 1;
    }
    void kodeTerbaca()
    {
        QFETCH(QString, kode);
        QFETCH(int, ukuran);
        QFETCH(int, jenis);
        QFETCH(int, harap);
        const auto t = label_cetak::kodeTerbaca(kode, opsi(ukuran, 203, JenisKode::Nilai(jenis)));
        // The optional answer is mapped to 1, 0 or -1 so one column covers all three outcomes.
        QCOMPARE(t ? int(*t) : -1, harap);
    }

    void raster()
    {
        // Ten pixels wide, so each row packs into two bytes, first pixel in the high bit.
        QImage c(10, 2, QImage::Format_ARGB32);
        c.fill(Qt::white);
        c.setPixelColor(0, 0, QColor(127, 127, 127)); // luminance 127: black
        c.setPixelColor(1, 0, QColor(128, 128, 128)); // 128: white
        c.setPixelColor(2, 0, QColor(255, 0, 0)); // 76: black
        c.setPixelColor(3, 0, QColor(0, 0, 0, 127)); // transparent: white
        // Pixel 9 is the second bit of the second byte, hence 0x40.
        c.setPixelColor(9, 0, QColor(0, 0, 0)); // second byte, high bit 0x40
        // Half-opaque black; it packs into row 1 as bit 0x01 of the first byte, so alpha 128
        // counts as ink while 127 does not.
        c.setPixelColor(7, 1, QColor(0, 0, 0, 128));
        const RasterLabel r = label_cetak::keRaster(c);
        QCOMPARE(r.lebar, 10);
        QCOMPARE(r.tinggi, 2);
        QCOMPARE(r.bytePerBaris, 2);
        // Row 0: pixels 0 and 2 give 0x80 | 0x20 = a0 and pixel 9 gives 40; row 1: pixel 7 gives
        // 01 and nothing in the second byte.
        QCOMPARE(r.data.toHex(' '), QByteArray("a0 40 01 00"));
    }

    void rasterDiskala_data()
    {
        QTest::addColumn<int>("maks");
        QTest::addColumn<QSize>("harap");
        QTest::addColumn<int>("byte");
        // A 384-dot limit scales the 479 × 319 label down to 384 × 255, i.e. 48 bytes a row; a
        // wider limit or none keeps 479, which rounds up to 60 bytes.
        QTest::newRow("58 mm") << 384 << QSize(384, 255) << 48;
        QTest::newRow("80 mm") << 576 << QSize(479, 319) << 60;
        QTest::newRow("tanpa batas") << 0 << QSize(479, 319) << 60;
    }
    void rasterDiskala()
    {
        QFETCH(int, maks);
        QFETCH(QSize, harap);
        QFETCH(int, byte);
        const auto r = uji::tunggu(
            label_cetak::rasterLabel(contoh, opsi(2), maks ? std::optional<int>(maks) : std::nullopt));
        QCOMPARE(QSize(r.lebar, r.tinggi), harap);
        QCOMPARE(r.bytePerBaris, byte);
        QCOMPARE(r.data.size(), byte * harap.height());
        // The unused low bit of each row stays 0 (the frame runs along the edge).
        if (harap.width() % 8)
            for (int y = 0; y < r.tinggi; ++y)
                QCOMPARE(r.data[(y + 1) * byte - 1] & 1, 0);
    }

    void tanpaIsiHanyaBingkai()
    {
        const OpsiLabel o =
            PengaturanLabel{}.salin({.bengkel = false, .nama = false, .kode = false, .harga = false}).opsi();
        const QImage c = label_cetak::lukisCitra(contoh, o, o.titik());
        int hitamTepi = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                // A 20-dot strip along each edge may hold the frame; everything inside it must be
                // white.
                const bool dalam = x > 20 && x < c.width() - 20 && y > 20 && y < c.height() - 20;
                const bool hitam = qGray(c.pixel(x, y)) < 128;
                if (dalam)
                    QVERIFY2(!hitam, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                else
                    hitamTepi += hitam;
            }
        // More dark dots near the edges than two full rings around the label, so a frame is really
        // drawn.
        QVERIFY(hitamTepi > 2 * (c.width() + c.height()));
    }

    void garisTajam()
    {
        // One row through the bars: only black and white, and the widths of
        // the runs are the symbol's widths times the module.
        const OpsiLabel o = opsi(0);
        const QImage c =
            label_cetak::lukisCitra(contoh, o, o.titik()).convertToFormat(QImage::Format_Grayscale8);
        const int y = 125; // inside the code band's bars (band 97.185..182.0, bars 0.7 of it)
        const uchar* px = c.constScanLine(y);
        QList<int> lari;
        // Starts 30 dots in to clear the frame, then skips the white quiet zone to the first bar.
        int x = 30;
        while (px[x] == 255)
            ++x;
        // Run lengths are recorded at each colour change, so the trailing white after the last bar
        // is never recorded and the list holds exactly the bars and gaps.
        for (int mulai = x; x < c.width() - 30; ++x) {
            QVERIFY2(px[x] == 0 || px[x] == 255, qPrintable(QString::number(px[x])));
            if (px[x] != px[mulai]) {
                lari << x - mulai;
                mulai = x;
            }
        }
        const auto kode = code128::code128(contoh.kode);
        QList<int> harap;
        // Each module is 2 dots on 40 × 30 at 203 dpi, so the expected runs are the symbol's
        // widths doubled.
        for (int w : kode->lebar)
            harap << 2 * w;
        QCOMPARE(lari, harap);
    }

    void tataLetak_data()
    {
        QTest::addColumn<int>("ukuran");
        QTest::addColumn<int>("jenis");
        QTest::addColumn<QString>("kode");
        QTest::addColumn<QString>("kata");
        QTest::addColumn<double>("tengah"); // the word's centre, in dots from the top
        // 40 × 30 at 203 dpi: bands from 7.895, shop 29.02, name 60.27, code 84.82, price 49.11.
        QTest::newRow("toko") << 0 << int(JenisKode::barcode) << "8991234567891"
                              << "BENGKEL" << 7.895 + 0.86 * 29.02 / 2;
        QTest::newRow("kode di bawah garis") << 0 << int(JenisKode::barcode) << "8991234567891"
                                             << "8991234567891" << 97.185 + 0.85 * 84.82;
        QTest::newRow("harga") << 0 << int(JenisKode::barcode) << "8991234567891"
                               << "85.000" << 182.005 + 49.11 / 2;
        // Not encodable: the code as text in the middle of its band.
        QTest::newRow("kode bukan ASCII") << 0 << int(JenisKode::barcode) << QStringLiteral("KR-\u00e9")
                                          << QStringLiteral("KR-\u00e9") << 97.185 + 84.82 / 2;
        QTest::newRow("kode dengan tab") << 0 << int(JenisKode::barcode) << QStringLiteral("KR\t01")
                                         << QStringLiteral("KR") << 97.185 + 84.82 / 2;
        QTest::newRow("qr tanpa kode") << 0 << int(JenisKode::qr) << ""
                                       << "KODE" << 97.185 + 84.82 / 2;
        // 50 × 20: compact, bands from 10.494 sharing 138.012: shop 20.70, top 46.92, code 70.39.
        QTest::newRow("ringkas harga") << 3 << int(JenisKode::barcode) << "8991234567891"
                                       << "85.000" << 10.494 + 20.702 + 46.924 / 2;
    }
    void tataLetak()
    {
        QFETCH(int, ukuran);
        QFETCH(int, jenis);
        QFETCH(QString, kode);
        QFETCH(QString, kata);
        QFETCH(double, tengah);
        DataLabel d = contoh;
        d.kode = kode;
        const auto semua = kataLabel(d, opsi(ukuran, 203, JenisKode::Nilai(jenis)));
        const poppler_uji::Kata k = poppler_uji::cari(semua, kata);
        // cari gives a word on page 1 only if it found it, so this first reports a missing word.
        QVERIFY2(k.halaman == 1, qPrintable(kata));
        // A tolerance of 4 dots, since font ascent and descent move the box centre slightly.
        QVERIFY2(qAbs(tengahY(k) - tengah) < 4,
                 qPrintable(QStringLiteral("%1 vs %2").arg(tengahY(k)).arg(tengah)));
    }

    // The largest price is printed whole inside the label's frame in every
    // layout, set smaller where it must be.
    void hargaUtuh_data()
    {
        QTest::addColumn<int>("ukuran");
        QTest::addColumn<int>("jenis");
        QTest::newRow("40x30 barcode") << 0 << int(JenisKode::barcode);
        QTest::newRow("50x20 ringkas") << 3 << int(JenisKode::barcode);
        QTest::newRow("40x30 qr") << 0 << int(JenisKode::qr);
    }
    void hargaUtuh()
    {
        QFETCH(int, ukuran);
        QFETCH(int, jenis);
        DataLabel d = contoh;
        d.harga = 999999999999;
        const OpsiLabel o = opsi(ukuran, 203, JenisKode::Nilai(jenis));
        const auto semua = kataLabel(d, o);
        const poppler_uji::Kata k = poppler_uji::cari(semua, QStringLiteral("999.999.999.999"));
        QStringList kata;
        for (const auto& w : semua)
            kata << w.teks;
        // On failure all words are listed, showing how the price was split or cut.
        QVERIFY2(k.halaman == 1, qPrintable(kata.join(QLatin1Char(' '))));
        // The whole price must stay at least 3 dots from each side edge.
        QVERIFY2(k.xMin > 3 && k.xMax < o.titik().width() - 3,
                 qPrintable(QStringLiteral("%1 .. %2").arg(k.xMin).arg(k.xMax)));
    }

    void ringkasHargaDiKanan()
    {
        const OpsiLabel o = opsi(3);
        const auto semua = kataLabel(contoh, o);
        // A side margin of 4.5% of the width; the price's right edge and the name's left edge
        // should both sit on it within 2 dots.
        const double m = 0.045 * o.titik().width();
        QVERIFY(qAbs(poppler_uji::cari(semua, QStringLiteral("85.000")).xMax - (o.titik().width() - m)) < 2);
        QVERIFY(qAbs(poppler_uji::cari(semua, QStringLiteral("Kampas")).xMin - m) < 2);
    }
};

int main(int argc, char** argv)
{
    // QGuiApplication must exist before the test object is built, because painting text and
    // loading fonts need it.
    QGuiApplication app(argc, argv);
    TstLabelCetak t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_label_cetak.moc"
