// Renders the login screen (inside the root view) at 1366x768 in its main states to PNG files for
// review: the saved-account list, the password card, the cash-shift card and
// the server-fault screen. The files land in tangkapan/ beside the test
// program; their paths are printed.
#include "screens/login/kartu_akun.h"
#include "screens/login/kartu_shift.h"
#include "screens/login/login_screen.h"
#include "screens/login/panel_jam.h"
#include "screens/root/layar_gangguan_server.h"
#include "screens/root/pelta_app.h"
#include "services/fon.h"
#include "utils/jam.h"
#include "widgets/isian.h"

#include "layar_uji.h"
#include "sesi_uji.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

// Test object that renders review pictures. The shared sesi is started before each test and
// finished after it, and folder is set once in initTestCase before any test calls simpan.
class TstLoginTangkapan : public QObject {
    Q_OBJECT
    uji::SesiUji sesi;
    // The tangkapan directory beside the test program. initTestCase creates it and moves into it,
    // and every simpan writes its PNG here.
    QDir folder;

    // Processes pending events and waits 250 ms so the widget has painted its final colours, then
    // grabs it. The test fails unless the grab is exactly 1366x768. It then saves the grab as
    // nama.png in folder and prints the path.
    void simpan(QWidget& w, const QString& nama)
    {
        QCoreApplication::processEvents();
        QTest::qWait(250); // colour animations settle
        const QImage gambar = w.grab().toImage();
        QCOMPARE(gambar.size(), QSize(1366, 768));
        const QString jalur = folder.filePath(nama + QStringLiteral(".png"));
        QVERIFY(gambar.save(jalur));
        qInfo("%s", qPrintable(jalur));
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        // The review pictures show the shipped fonts, as the running app does.
        fon::muatFon(fon::folderFon());
        folder = QDir(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        QVERIFY(folder.cd(QStringLiteral("tangkapan")));
        // The clock source returns this fixed time, 07:52:10 today, so the clock panel shows the
        // same time in every picture.
        const QDateTime pagi(QDate::currentDate(), QTime(7, 52, 10));
        jam::aturSumber([pagi] { return pagi; });
    }
    void init() { sesi.mulai(); }
    void cleanup() { sesi.selesai(); }
    // Hands jam an empty source in place of the fixed-time lambda set in initTestCase.
    void cleanupTestCase() { jam::aturSumber({}); }

    void daftarAkunDanSandi()
    {
        // The shop and branch names are stored before PeltaApp is built, so the login screen is
        // created with them already saved.
        Preferensi::instance().simpanTeks(QStringLiteral("zr_nama_toko"), QStringLiteral("Bengkel Maju Jaya Motor"));
        Preferensi::instance().simpanTeks(QStringLiteral("zr_cabang"), QStringLiteral("Bengkel Maju Jaya Pusat"));
        // Saves three accounts. Only the owner gets the trailing true.
        uji::simpanAkun(QStringLiteral("pemilik"), QStringLiteral("Budi Santoso"), QStringLiteral("Pemilik"), 60 * 30, true);
        uji::simpanAkun(QStringLiteral("kasir2"), QStringLiteral("Agus Setiawan"), QStringLiteral("Kasir"), 60 * 15);
        uji::simpanAkun(QStringLiteral("kasir"), QStringLiteral("Rina Lestari"), QStringLiteral("Kasir"), 20);
        PeltaApp akar;
        uji::tampilkan(akar);
        LoginScreen& l = *qobject_cast<LoginScreen*>(akar.isi());
        // Keys are sent only after the screen is in pick mode and the clock panel reports
        // terjangkau. Sending them earlier would be a race.
        QTRY_COMPARE(l.status().mode, ModeLogin::pilih);
        QTRY_VERIFY(l.panelJam()->terjangkau());
        QTest::keyClick(&l, Qt::Key_Down);
        simpan(l, QStringLiteral("login_daftar_akun"));

        // Key 1 opens the account card. The test waits until its password editor holds focus, so
        // the typed "rahasia" lands in that field.
        QTest::keyClick(&l, Qt::Key_1);
        QTRY_VERIFY(qobject_cast<KartuAkun*>(l.kartu()));
        QTRY_COMPARE(QApplication::focusWidget(), qobject_cast<KartuAkun*>(l.kartu())->isianSandi()->editor());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("rahasia"));
        simpan(l, QStringLiteral("login_kata_sandi"));

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Waiting on the error text proves the Return was processed before the wrong-password
        // picture is taken.
        QTRY_COMPARE(l.status().galat, QStringLiteral("Username/nomor HP atau kata sandi salah."));
        simpan(l, QStringLiteral("login_sandi_salah"));
    }

    void kartuShift()
    {
        // With this 500000, the first picture is taken before any cash is typed (sesuai). The
        // second is taken after 300000 is typed (kurang).
        sesi.aturKasTerakhir(2, 500000);
        PeltaApp akar;
        uji::tampilkan(akar);
        LoginScreen& l = *qobject_cast<LoginScreen*>(akar.isi());
        QTRY_VERIFY(qobject_cast<KartuAkun*>(l.kartu()));
        auto* kartu = qobject_cast<KartuAkun*>(l.kartu());
        QTest::keyClicks(kartu->isianIdentitas()->editor(), QStringLiteral("kasir"));
        QTest::keyClicks(kartu->isianSandi()->editor(), QStringLiteral("kasir123"));
        QTest::keyClick(kartu->isianSandi()->editor(), Qt::Key_Return);
        QTRY_COMPARE(l.status().langkah, LangkahLogin::shift);
        auto* kas = qobject_cast<KartuShift*>(l.kartu())->isianKas();
        // simpan is called only once the cash field has focus, so its focused look is in the
        // picture.
        QTRY_COMPARE(QApplication::focusWidget(), kas->editor());
        simpan(l, QStringLiteral("login_shift_sesuai"));
        QTest::keyClicks(kas->editor(), QStringLiteral("300000"));
        simpan(l, QStringLiteral("login_shift_kurang"));
    }

    void layarGangguan()
    {
        LayarGangguanServer g(QStringLiteral("Tidak bisa terhubung ke server. Periksa koneksi lalu coba lagi."));
        uji::tampilkan(g);
        simpan(g, QStringLiteral("gangguan_server"));
    }
};

QTEST_MAIN(TstLoginTangkapan)
#include "tst_login_tangkapan.moc"
