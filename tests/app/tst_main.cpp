#include "screens/root/pelta_app.h"
#include "services/jendela_ui.h"

#include "uji.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QTest>
#include <QWidget>

// The entry point the host resolves.
extern "C" int ovra_app_main(int argc, const char* const* argv);

class TstMain : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void mulaiMenampilkanJendelaTanpaBingkai()
    {
        QCOMPARE(ovra_app_main(0, nullptr), 0);
        QWidget* w = jendela::jendelaUtama();
        QVERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), QStringLiteral("Ovra POS"));
        QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(w->isActiveWindow());
        // The offscreen display is 800x600: smaller than the minimum, so the
        // window takes the whole area and is maximised.
        const QSize area = QGuiApplication::primaryScreen()->availableGeometry().size();
        QCOMPARE(w->minimumSize(), QSize(qMin(1280, area.width()), qMin(720, area.height())));
        QVERIFY(w->isMaximized() == (area.width() < 1280 || area.height() < 720));
        // After the first frame: the fonts, then the root view filling the window.
        QTRY_VERIFY(w->findChild<PeltaApp*>());
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("IBM Plex Sans")));
    }
};

QTEST_MAIN(TstMain)
#include "tst_main.moc"
