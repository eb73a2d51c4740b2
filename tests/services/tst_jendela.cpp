/*
 * Checks how the first window size, its minimum and whether to maximize are chosen from the
 * screen's visible and full sizes. It also checks that the fonts in the font folder load and
 * register their families and styles.
 */
#include "services/fon.h"
#include "services/jendela.h"

#include <QDir>
#include <QFontDatabase>
#include <QTest>

using jendela::InfoLayar;
using jendela::UkuranJendela;

// Registered so an optional screen info, including the empty case, can be a test data column.
Q_DECLARE_METATYPE(std::optional<InfoLayar>)

class TstJendela : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ukuranAwal_data()
    {
        QTest::addColumn<std::optional<InfoLayar>>("layar");
        QTest::addColumn<QSize>("awal");
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<bool>("maksimalkan");

        // Builds a screen whose visible area is w by h and whose full size is 40 taller.
        auto terlihat = [](int w, int h) { return std::optional<InfoLayar>(InfoLayar{QSize(w, h), QSize(w, h + 40)}); };
        QTest::newRow("1920x1040") << terlihat(1920, 1040) << QSize(1366, 768) << QSize(1280, 720) << false;
        QTest::newRow("1920x1080") << terlihat(1920, 1080) << QSize(1366, 768) << QSize(1280, 720) << false;
        // Visible areas from 400x300 up to below 1366x768 start at the visible size and are
        // maximized. The minimum is taken per side as the smaller of the visible size and
        // 1280x720, so 1024x728 gives 1024x720.
        QTest::newRow("1280x680") << terlihat(1280, 680) << QSize(1280, 680) << QSize(1280, 680) << true;
        QTest::newRow("1024x728") << terlihat(1024, 728) << QSize(1024, 728) << QSize(1024, 720) << true;
        QTest::newRow("1366x768 exactly") << terlihat(1366, 768) << QSize(1366, 768) << QSize(1280, 720) << false;
        QTest::newRow("400x300 smallest used") << terlihat(400, 300) << QSize(400, 300) << QSize(400, 300) << true;
        // A side under 400 falls back to the default sizes, the same result as having no display
        // information.
        QTest::newRow("350x250") << terlihat(350, 250) << QSize(1366, 768) << QSize(1280, 720) << false;
        QTest::newRow("399 wide") << terlihat(399, 900) << QSize(1366, 768) << QSize(1280, 720) << false;
        // An empty visible size uses the full size for both the start and the minimum.
        QTest::newRow("no visible area: full size") << std::optional<InfoLayar>(InfoLayar{QSize(), QSize(1280, 720)})
                                                   << QSize(1280, 720) << QSize(1280, 720) << false;
        QTest::newRow("no display information") << std::optional<InfoLayar>() << QSize(1366, 768) << QSize(1280, 720) << false;
    }
    void ukuranAwal()
    {
        QFETCH(std::optional<InfoLayar>, layar);
        QFETCH(QSize, awal);
        QFETCH(QSize, minimum);
        QFETCH(bool, maksimalkan);
        const UkuranJendela u = jendela::ukuranAwal(layar);
        QCOMPARE(u.awal, awal);
        QCOMPARE(u.minimum, minimum);
        QCOMPARE(u.maksimalkan, maksimalkan);
    }

    void fonBawaanTerdaftar()
    {
        const int berkas = QDir(fon::folderFon()).entryList({QStringLiteral("*.ttf")}, QDir::Files).size();
        QVERIFY(berkas >= 10);
        // muatFon reports how many files it loaded, which must equal the .ttf count.
        QCOMPARE(fon::muatFon(fon::folderFon()), berkas);
        const QStringList keluarga = QFontDatabase::families();
        for (const char* nama : {"IBM Plex Sans", "JetBrains Mono", "Roboto", "Cousine"})
            QVERIFY2(keluarga.contains(QString::fromLatin1(nama)), nama);
        QVERIFY(QFontDatabase::styles(QStringLiteral("IBM Plex Sans")).contains(QStringLiteral("SemiBold")));
    }
};

QTEST_MAIN(TstJendela)
#include "tst_jendela.moc"
