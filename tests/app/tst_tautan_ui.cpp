// The system's link opener through Qt's URL handlers (a test handler stands
// in for the browser) and the clipboard.
#include "services/pembuka_wa.h"
#include "services/tautan_ui.h"

#include "uji.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QTest>

// The test object stands in for the browser: setUrlHandler sends https links that the system
// opener opens to the tangani slot, and tangani records each URL in dibuka.
class TstTautanUi : public QObject {
    Q_OBJECT
public Q_SLOTS:
    void tangani(const QUrl& url) { dibuka.append(url); }

private:
    QList<QUrl> dibuka;

private Q_SLOTS:
    // This runs after each test function, so a handler set by one test does not catch links from
    // the next, and each test starts with an empty list.
    void cleanup()
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        dibuka.clear();
    }

    void dibukaLewatPenanganHttps()
    {
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "tangani");
        const QString pesan = uji::tunggu(wa::bukaWa(tautan_ui::pembukaSistem(), QStringLiteral("0812345678"), QStringLiteral("Halo a&b")));
        QCOMPARE(pesan, QStringLiteral("WhatsApp dibuka — periksa pesan lalu tekan kirim."));
        QCOMPARE(dibuka.size(), 1);
        // The expected link turns the leading 0 of 0812345678 into 62. The space becomes %20 and
        // the ampersand becomes %26, so "a&b" stays inside the text parameter instead of starting
        // a new one.
        QCOMPARE(dibuka[0].toString(QUrl::FullyEncoded), QStringLiteral("https://wa.me/62812345678?text=Halo%20a%26b"));
    }

    void salinKePapanKlip()
    {
        tautan_ui::pembukaSistem().salin(QStringLiteral("https://wa.me/?text=x"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("https://wa.me/?text=x"));
    }
};

QTEST_MAIN(TstTautanUi)
#include "tst_tautan_ui.moc"
