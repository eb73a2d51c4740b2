// The dot-matrix PDF engine, read back with poppler.
#include "utils/aset.h"
#include "print/dm_dasar.h"
#include "print/pdf/font_pdf.h"

#include "poppler_uji.h"
#include "uji.h"

#include <QTemporaryDir>
#include <QTest>

using namespace pdf;
namespace pu = poppler_uji;

namespace {

// Starts from the receipt defaults and moves them to dot-matrix paper; dmPenuh picks the 792-point
// full page over the 396-point half page, kecil turns on small print and margin takes a code, "n"
// by default.
PengaturanCetak atur(bool dmPenuh = false, bool kecil = false, const QString& margin = QStringLiteral("n"))
{
    PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::struk);
    a.kertas = KertasCetak::dm;
    a.dmPenuh = dmPenuh;
    a.isi.kecil = kecil;
    a.margin = margin;
    return a;
}

// The header takes address, title, shop name, phone and tax number in that order, then one
// single-row DATA line is added per count; 3 rows fit one half page, 24 spill onto a second.
QList<Elemen> badan(const DmDasar& dm, int barisData)
{
    QList<Elemen> isi = dm.kop(QStringLiteral("Jl. Merdeka 1"), QStringLiteral("NOTA SERVIS"), QStringLiteral("Maju Motor"),
                               QStringLiteral("0812"), QStringLiteral("01.234"));
    for (int i = 1; i <= barisData; ++i)
        isi << dm.dataSatuBaris(QStringLiteral("DATA%1").arg(i), QStringLiteral("nilai%1").arg(i));
    return isi;
}

// The loader's error of DmDasar::muat, empty when it succeeded.
QCoro::Task<QString> galatMuat()
{
    // Only the font loader's GagalMuatFont is caught and turned into text; any other exception
    // still reaches the caller.
    try {
        co_await DmDasar::muat(atur());
        co_return QString();
    } catch (const font_pdf::GagalMuatFont& e) {
        co_return QString::fromUtf8(e.what());
    }
}

double tinggiKata(const QList<pu::Kata>& kata, const QString& teks)
{
    const auto k = pu::cari(kata, teks);
    // A zero page means the word was not found; -1 then makes any ratio built on it fail its
    // check.
    return k.halaman > 0 ? k.tinggi() : -1;
}

} // namespace

class TstDmDasar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The asset folder set here is the one fontHilangGagalLaluDicobaLagi swaps out and has to
        // restore for the later cases.
        uji::siapkanLingkungan();
        font_pdf::aturFolderAset(aset::folder());
    }

    void muatMemakaiPengaturanDiberi()
    {
        // Loading keeps every given setting; the base size 7.65 is the normal 9 scaled by the
        // small-print factor 0.85.
        const DmDasar dm = uji::tunggu(DmDasar::muat(atur(true, true, QStringLiteral("l"))));
        QCOMPARE(dm.ukuranDasar, 7.65);
        QVERIFY(dm.atur.dmPenuh);
        QVERIFY(dm.isi().kecil);
        QCOMPARE(dm.font, QStringLiteral("JetBrains Mono"));
    }

    void fontHilangGagalLaluDicobaLagi()
    {
        QTemporaryDir kosong;
        // An empty folder makes the loader fail with a message naming the missing regular font;
        // once the folder is restored a new load succeeds, so a failed load does not stay stuck.
        font_pdf::aturFolderAset(kosong.path());
        const QString galat = uji::tunggu(galatMuat());
        QVERIFY2(galat.contains(QStringLiteral("JetBrainsMono-Regular.ttf")), qPrintable(galat));
        font_pdf::aturFolderAset(aset::folder());
        QCOMPARE(uji::tunggu(DmDasar::muat(atur())).fontTebal, QStringLiteral("JetBrains Mono"));
    }

    void jarakDanUkuran_data()
    {
        QTest::addColumn<bool>("penuh");
        QTest::addColumn<double>("diminta");
        QTest::addColumn<double>("tinggi");
        // Half pages shrink the requested gap by this table, 0 staying 0, while full pages keep it
        // unchanged; the base text size is 9 on either page and 7.65 with small print.
        QTest::newRow("half 7") << false << 7.0 << 4.0;
        QTest::newRow("half 6") << false << 6.0 << 3.0;
        QTest::newRow("half 2") << false << 2.0 << 1.0;
        QTest::newRow("half 10 rounds away") << false << 10.0 << 6.0;
        QTest::newRow("half 0") << false << 0.0 << 0.0;
        QTest::newRow("full 7") << true << 7.0 << 7.0;
        QTest::newRow("full 34") << true << 34.0 << 34.0;
    }
    void jarakDanUkuran()
    {
        QFETCH(bool, penuh);
        QFETCH(double, diminta);
        QFETCH(double, tinggi);
        QCOMPARE(DmDasar::dengan(atur(penuh)).tinggiJarak(diminta), tinggi);
        QCOMPARE(DmDasar::dengan(atur(penuh)).ukuranDasar, 9.0);
        QCOMPARE(DmDasar::dengan(atur(penuh, true)).ukuranDasar, 7.65);
    }

    void satuHalamanTanpaLanjutanDanNomor()
    {
        const DmDasar dm = DmDasar::dengan(atur());
        // Three rows fit one 684 by 396 point half page, so neither the "(lanjutan)" continuation
        // heading nor a "hal" page number appears.
        const QByteArray pdf = uji::tunggu(dm.dokumen(badan(dm, 3), QStringLiteral("NS-001")));
        QCOMPARE(pu::jumlahHalaman(pdf), 1);
        QCOMPARE(pu::ukuranHalaman(pdf), QSizeF(684, 396));
        const QString s = pu::teks(pdf);
        QVERIFY(s.contains(QStringLiteral("MAJU MOTOR")));
        QVERIFY(!s.contains(QStringLiteral("lanjutan")));
        QVERIFY(!s.contains(QStringLiteral("hal ")));
    }

    void duaHalamanLanjutanDanNomor()
    {
        const DmDasar dm = DmDasar::dengan(atur());
        // 24 rows need two pages: page 2 opens with the document code and "(lanjutan)", both pages
        // carry "hal n/2", DATA1 lands on page 1 and DATA24 on page 2.
        const QByteArray pdf = uji::tunggu(dm.dokumen(badan(dm, 24), QStringLiteral("NS-001")));
        QCOMPARE(pu::jumlahHalaman(pdf), 2);
        const QString h1 = pu::teks(pdf, 1);
        const QString h2 = pu::teks(pdf, 2);
        QVERIFY(!h1.contains(QStringLiteral("lanjutan")));
        QVERIFY(h2.trimmed().startsWith(QStringLiteral("NS-001 (lanjutan)")));
        QVERIFY(h1.contains(QStringLiteral("hal 1/2")));
        QVERIFY(h2.contains(QStringLiteral("hal 2/2")));
        QVERIFY(h1.contains(QStringLiteral("DATA1 ")) && h2.contains(QStringLiteral("DATA24 ")));
        // The page number sits at the right margin.
        for (const auto& k : pu::kata(pdf))
            if (k.teks == QStringLiteral("2/2"))
                QVERIFY(qAbs(k.xMax - (684 - 36)) < 2);
    }

    void lanjutanTanpaKode()
    {
        const DmDasar dm = DmDasar::dengan(atur());
        // Without a document code the continuation heading on page 2 is "(lanjutan)" alone.
        const QByteArray pdf = dm.dokumenSekarang(badan(dm, 30));
        QVERIFY(pu::teks(pdf, 2).trimmed().startsWith(QStringLiteral("(lanjutan)")));
    }

    void formatDanMargin_data()
    {
        QTest::addColumn<bool>("penuh");
        QTest::addColumn<QString>("margin");
        QTest::addColumn<double>("tinggiHalaman");
        QTest::addColumn<double>("atas");
        // The margin code moves only the top offset: s gives 7.2, n 18 and l 36 points, an unknown
        // code falls back to 18, and the page width stays 684.
        QTest::newRow("half normal") << false << "n" << 396.0 << 18.0;
        QTest::newRow("full small") << true << "s" << 792.0 << 7.2;
        QTest::newRow("full large") << true << "l" << 792.0 << 36.0;
        QTest::newRow("unknown is normal") << true << "x" << 792.0 << 18.0;
    }
    void formatDanMargin()
    {
        QFETCH(bool, penuh);
        QFETCH(QString, margin);
        QFETCH(double, tinggiHalaman);
        QFETCH(double, atas);
        const DmDasar dm = DmDasar::dengan(atur(penuh, false, margin));
        const QByteArray pdf = dm.dokumenSekarang(badan(dm, 1));
        QCOMPARE(pu::ukuranHalaman(pdf), QSizeF(684, tinggiHalaman));
        const auto nama = pu::cari(pu::kata(pdf), QStringLiteral("MAJU"));
        // The shop name's top may sit up to half a point above the margin or just under 4 below
        // it; its left edge stays at 36 points whatever the code.
        QVERIFY2(nama.yMin >= atas - 0.5 && nama.yMin < atas + 4, qPrintable(QString::number(nama.yMin)));
        QVERIFY(qAbs(nama.xMin - 36) < 1.5);
    }

    // Sizes relative to the base text of the same font: shop name 1.45,
    // title 1.4, page number 0.9; small print scales all of them by 0.85.
    void ukuranTeksKopDanNomor()
    {
        // 30 rows force a second page, so a "1/2" page number exists to measure.
        QList<double> dasar;
        for (bool kecil : {false, true}) {
            const DmDasar dm = DmDasar::dengan(atur(false, kecil));
            const QByteArray pdf = dm.dokumenSekarang(badan(dm, 30));
            const auto kata = pu::kata(pdf);
            const double h = tinggiKata(kata, QStringLiteral("DATA1"));
            QVERIFY(h > 0);
            dasar << h;
            QVERIFY(qAbs(tinggiKata(kata, QStringLiteral("MAJU")) / h - 1.45) < 0.003);
            QVERIFY(qAbs(tinggiKata(kata, QStringLiteral("NOTA")) / h - 1.4) < 0.003);
            QVERIFY(qAbs(tinggiKata(kata, QStringLiteral("1/2")) / h - 0.9) < 0.003);
        }
        // DATA1 in small print must be 0.85 of its normal height.
        QVERIFY(qAbs(dasar[1] / dasar[0] - 0.85) < 0.003);
    }

    void kopMenurutSakelar_data()
    {
        QTest::addColumn<bool>("penuh");
        QTest::addColumn<bool>("alamat");
        QTest::addColumn<QString>("npwp");
        QTest::addColumn<QStringList>("ada");
        QTest::addColumn<QStringList>("tidak");
        // On half pages the address, phone and tax number join into one line with " · " between;
        // the padded address is trimmed first, or the join would show a double space.
        QTest::newRow("half joins rows") << false << true << "01.234"
                                         << QStringList{QStringLiteral("Jl. Merdeka 1 · Telp 0812 · NPWP 01.234")} << QStringList{};
        // Full pages keep one row for each item and drop the tax row and its separator when the
        // number is empty.
        QTest::newRow("full keeps rows") << true << true << ""
                                         << QStringList{QStringLiteral("Jl. Merdeka 1\n"), QStringLiteral("Telp 0812\n")}
                                         << QStringList{QStringLiteral("NPWP"), QStringLiteral("·")};
        // Turning the address off removes both the address and the phone but keeps the tax number.
        QTest::newRow("no address still tax number") << true << false << "01.234"
                                                     << QStringList{QStringLiteral("NPWP 01.234")}
                                                     << QStringList{QStringLiteral("Merdeka"), QStringLiteral("Telp")};
    }
    void kopMenurutSakelar()
    {
        QFETCH(bool, penuh);
        QFETCH(bool, alamat);
        QFETCH(QString, npwp);
        QFETCH(QStringList, ada);
        QFETCH(QStringList, tidak);
        PengaturanCetak a = atur(penuh);
        a.isi.alamat = alamat;
        const DmDasar dm = DmDasar::dengan(a);
        const QByteArray pdf = dm.dokumenSekarang(dm.kop(QStringLiteral("  Jl. Merdeka 1 "), QStringLiteral("NOTA SERVIS"),
                                                         QStringLiteral("Maju Motor"), QStringLiteral("0812"), npwp));
        QString s = pu::teks(pdf);
        // Trailing spaces before line ends are dropped so expectations ending in "\n" match the
        // extracted text.
        s.replace(QRegularExpression(QStringLiteral(" +\n")), QStringLiteral("\n"));
        for (const QString& t : ada)
            QVERIFY2(s.contains(t), qPrintable(s));
        for (const QString& t : tidak)
            QVERIFY2(!s.contains(t), qPrintable(s));
        // The title stands at the right margin.
        QVERIFY(qAbs(pu::cari(pu::kata(pdf), QStringLiteral("SERVIS")).xMax - 648) < 2);
    }

    void dataDanTandaTangan()
    {
        const DmDasar dm = DmDasar::dengan(atur(true));
        // Three pairs on a full page make two rows: NAMA beside TELP, then PLAT alone.
        const QList<Elemen> dua = dm.dataDuaKolom({{QStringLiteral("NAMA"), QStringLiteral("Budi")},
                                                   {QStringLiteral("TELP"), QString()},
                                                   {QStringLiteral("PLAT"), QStringLiteral("B 1 X")}});
        QCOMPARE(dua.size(), 2);
        QList<Elemen> isi = dua;
        isi << dm.dataSatuBaris(QStringLiteral("KM"), QString())
            << baris({dm.kotak(true), sela(4), dm.teks(QStringLiteral("cek")), sela(10), dm.kotak(false)})
            << baris({fleks(jarak(0)), dm.kolomTtd(QStringLiteral("Kasir"), 150, QStringLiteral("Sari"))});
        const QByteArray pdf = dm.dokumenSekarang(isi);
        QString s = pu::teks(pdf);
        // An empty value in the two-column layout leaves nothing after the colon, while
        // dataSatuBaris prints "-" for an empty value, as KM shows.
        QVERIFY2(s.contains(QRegularExpression(QStringLiteral("NAMA +: Budi +TELP +:\n"))), qPrintable(s));
        QVERIFY2(s.contains(QRegularExpression(QStringLiteral("PLAT +: B 1 X\n"))), qPrintable(s));
        QVERIFY(s.contains(QRegularExpression(QStringLiteral("KM +: -"))));
        // A checked box shows an x before its text.
        QVERIFY(s.contains(QRegularExpression(QStringLiteral("x +cek"))));
        QVERIFY(s.contains(QStringLiteral("Kasir,")));
        const auto kata = pu::kata(pdf);
        // The right column starts half way plus half the 24-point gap.
        QVERIFY(qAbs(pu::cari(kata, QStringLiteral("TELP")).xMin - (36 + 306 + 12)) < 1.5);
        // The name stands centred under the label, 34 points lower and more.
        const auto kasir = pu::cari(kata, QStringLiteral("Kasir,"));
        const auto sari = pu::cari(kata, QStringLiteral("Sari"));
        QVERIFY(sari.yMin - kasir.yMax > 34);
        // The 150-point signature column is pushed right by the flexible gap, so its centre lies
        // 75 points left of the 648-point right margin.
        QVERIFY(qAbs((sari.xMin + sari.xMax) / 2 - (648 - 75)) < 1.5);
    }

    void garisUtuhDanPutus_data()
    {
        QTest::addColumn<bool>("putus");
        QTest::newRow("solid") << false;
        QTest::newRow("broken 3 on 3 off") << true;
    }
    void garisUtuhDanPutus()
    {
        QFETCH(bool, putus);
        const DmDasar dm = DmDasar::dengan(atur(true));
        // At 144 dpi one point is two pixels; the rule follows a 20-point gap, so rows 60 to 89
        // are scanned for the one with the most ink.
        const QImage img = pu::gambar(dm.dokumenSekarang({dm.jarak(20), dm.garis(putus)}), 1, 144);
        QVERIFY(!img.isNull());
        // The darkest row across the rule, read in dashes: runs of ink and gaps.
        int terbaik = -1, tinta = 0;
        for (int y = 60; y < 90; ++y) {
            int n = 0;
            for (int x = 0; x < img.width(); ++x)
                n += qGray(img.pixel(x, y)) < 128 ? 1 : 0;
            if (n > tinta) {
                tinta = n;
                terbaik = y;
            }
        }
        QVERIFY(terbaik >= 0);
        QList<int> jalur;  // lengths of the runs of ink
        bool gelap = false;
        for (int x = 0; x < img.width(); ++x) {
            const bool g = qGray(img.pixel(x, terbaik)) < 128;
            // A new run starts at each light-to-dark step and grows while the pixels stay dark.
            if (g && !gelap)
                jalur << 0;
            if (g)
                ++jalur.last();
            gelap = g;
        }
        if (!putus) {
            // A solid rule is one run as wide as the 612 points between the margins, 1224 pixels.
            QCOMPARE(jalur.size(), 1);
            QVERIFY(qAbs(jalur[0] - 612 * 2) <= 2);  // the width between the margins
        } else {
            // Dashes of 3 points with 3-point gaps repeat every 6 points, and 612 / 6 gives about
            // 102 runs; the second run is the one measured.
            QVERIFY2(qAbs(jalur.size() - 102) <= 1, qPrintable(QString::number(jalur.size())));
            QVERIFY(qAbs(jalur[1] - 6) <= 1);  // 3 points at 144 dpi
        }
    }

    void fontTertanam()
    {
        const DmDasar dm = DmDasar::dengan(atur());
        const QStringList f = pu::font(dm.dokumenSekarang(badan(dm, 1)));
        // Exactly two fonts, regular and bold, appear, and the listing marks both as embedded CID
        // TrueType.
        QCOMPARE(f.size(), 2);
        QVERIFY(f.filter(QStringLiteral("JetBrainsMono-Bold")).size() == 1);
        QVERIFY(f.filter(QStringLiteral("JetBrainsMono-Regular")).size() == 1);
        QVERIFY(f.filter(QRegularExpression(QStringLiteral("CID TrueType +\\S+ +yes "))).size() == 2);
    }
};

QTEST_MAIN(TstDmDasar)
#include "tst_dm_dasar.moc"
