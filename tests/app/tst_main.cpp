#include "screens/root/layar_gagal_mulai.h"
#include "screens/root/pelta_app.h"
#include "services/jendela_ui.h"
#include "services/platform_host.h"
#include "widgets/ringkas.h"

#include "uji.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <stdexcept>

// The entry points the host resolves (app/main.h, whose namespace `main`
// cannot share a file with a test's main function).
extern "C" int ovra_app_main(int argc, const char* const* argv);
extern "C" const LayananPlatform* ovra_layanan_platform();

namespace {

// Start-ups that fail once the window shows: with a message of their own,
// and with something that is no std::exception.
QCoro::Task<void> preferensiRusak()
{
    platform_host::aktif().pengelolaJendela->siapkan();
    throw std::runtime_error("Berkas preferensi tidak bisa dibaca.");
    co_return;
}

QCoro::Task<void> gagalTakDikenal()
{
    platform_host::aktif().pengelolaJendela->siapkan();
    throw 42;
    co_return;
}

} // namespace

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

    // A start-up that throws is logged and ends on the failure screen, whose
    // "Tutup" closes the window.
    void gagalMulaiDitampilkan_data()
    {
        QTest::addColumn<bool>("dikenal");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("pengecualian") << true << QStringLiteral("Berkas preferensi tidak bisa dibaca.");
        QTest::newRow("lainnya") << false << QStringLiteral("Kesalahan yang tidak dikenal.");
    }
    void gagalMulaiDitampilkan()
    {
        QFETCH(bool, dikenal);
        QFETCH(QString, pesan);
        platform_host::serahkan(*ovra_layanan_platform());
        QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("^Start-up failed:")));
        uji::tunggu(gagal_mulai::jaga(dikenal ? &preferensiRusak : &gagalTakDikenal));
        QWidget* w = jendela::jendelaUtama();
        QVERIFY(w->isVisible());
        // The root view it replaced goes with the next turn of the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* layar = w->findChild<LayarGagalMulai*>();
        QVERIFY(layar);
        QCOMPARE(layar->findChild<Teks*>(QStringLiteral("judul-gagal-mulai"))->teks(),
            QStringLiteral("Ovra POS gagal dimulai"));
        QCOMPARE(layar->findChild<Teks*>(QStringLiteral("teks-gagal-mulai"))->teks(), pesan);
        QWidget* tutup = layar->findChild<QWidget*>(QStringLiteral("tombol-tutup-gagal-mulai"));
        QVERIFY(tutup);
        QTRY_VERIFY(tutup->isVisible());
        QTest::mouseClick(tutup, Qt::LeftButton);
        QTRY_VERIFY(!w->isVisible());
    }
};

QTEST_MAIN(TstMain)
#include "tst_main.moc"
