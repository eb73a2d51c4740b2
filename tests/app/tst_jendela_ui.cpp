// The main window on a 1920x1080 display: not maximised, 1366x768 in the
// middle of the available area.
#include "services/jendela_ui.h"

#include "uji.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

class TstJendelaUi : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jendelaDiTengahLayarBesar()
    {
        // Guards that the offscreen configuration took effect; otherwise the size and position
        // checks below would test another display.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1920, 1080));
        jendela::siapkanJendela();
        QWidget* w = jendela::jendelaUtama();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY(!w->isMaximized());
        QCOMPARE(w->size(), QSize(1366, 768));
        QCOMPARE(w->minimumSize(), QSize(1280, 720));
        // Centred in the available area: (1920 - 1366) / 2 = 277 and (1080 - 768) / 2 = 156.
        QCOMPARE(w->pos(), QPoint((1920 - 1366) / 2, (1080 - 768) / 2));
        QCOMPARE(w->windowTitle(), QStringLiteral("Ovra POS"));
        QVERIFY(w->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(QApplication::focusWidget() == w || w->isActiveWindow());
        // Ends only after the window's first frame has been produced.
        uji::tunggu(jendela::tungguFramePertama());
    }
};

int main(int argc, char* argv[])
{
    // An offscreen display of a given size, set before the toolkit starts.
    QTemporaryDir dir;
    const QString konfig = QDir(dir.path()).filePath(QStringLiteral("layar.json"));
    QFile f(konfig);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    // One screen of 1920x1080 at scale 1, so logical and physical pixels are the same.
    f.write(R"({"screens":[{"name":"uji","x":0,"y":0,"width":1920,"height":1080,"logicalDpi":96,"logicalBaseDpi":96,"dpr":1}]})");
    f.close();
    // Must be set before QApplication is built, because the platform plugin is chosen when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + konfig).toUtf8());
    QApplication app(argc, argv);
    TstJendelaUi t;
    return QTest::qExec(&t, argc, argv);
}

#include "tst_jendela_ui.moc"
