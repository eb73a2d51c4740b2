/*
 * Checks that the text-style helpers turn a pixel size and optional settings into a font and
 * colour: only defaults when just a size is given, and each given option carried into the font.
 */
#include "theme/tema.h"
#include "theme/warna.h"

#include <QTest>

class TstWarna : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bawaan()
    {
        const warna::GayaTeks g = warna::t(13);
        QCOMPARE(g.font.family(), QStringLiteral("IBM Plex Sans"));
        QCOMPARE(g.font.pixelSize(), 13);
        QCOMPARE(g.font.weight(), QFont::Normal);
        QCOMPARE(g.c, QColor::fromRgba(0xFF1C1E22));
        QVERIFY(!g.font.underline() && !g.font.strikeOut());
        QVERIFY(!g.tinggi);
    }
    void opsi()
    {
        const warna::GayaTeks g = warna::mono(11, {.c = W::aksen(), .w = 700, .jarak = 0.5, .tinggi = 1.4,
                                                   .dekor = warna::Dekor::coret});
        QCOMPARE(g.font.family(), QStringLiteral("JetBrains Mono"));
        // On Qt's 100–900 weight scale, 700 is QFont::Bold.
        QCOMPARE(g.font.weight(), QFont::Bold);
        QCOMPARE(g.font.letterSpacing(), 0.5);
        QCOMPARE(g.font.letterSpacingType(), QFont::AbsoluteSpacing);
        QVERIFY(g.font.strikeOut());
        QCOMPARE(g.c, W::aksen());
        // The line height is the pixel size times the factor: 11 × 1.4 = 15.4.
        QCOMPARE(g.tinggiBaris(), 11 * 1.4);
    }
};

QTEST_MAIN(TstWarna)
#include "tst_warna.moc"
