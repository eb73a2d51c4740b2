// The root view: what fills the window for each session state, the
// server-fault screen, the cash-shift step after a restore, and the 426.
#include "screens/login/kartu_shift.h"
#include "screens/login/langkah_atas.h"
#include "screens/login/login_screen.h"
#include "screens/root/layar_gangguan_server.h"
#include "screens/root/pelta_app.h"
#include "screens/shell/shell.h"
#include "theme/tema.h"
#include "widgets/isian.h"
#include "widgets/ringkas.h"

#include "layar_uji.h"
#include "sesi_uji.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

namespace {

// Builds the root window and shows it through uji::tampilkan. `isi<T>` casts the current content
// and is null when another screen fills the window.
struct Akar {
    PeltaApp w;
    Akar()
    {
        uji::tampilkan(w);
    }
    template <typename T>
    T* isi() const { return qobject_cast<T*>(w.isi()); }
};

// The fault text recorded by a failed restore. It is checked both in the service state and on the
// fault screen.
const QString takTerhubung = QStringLiteral("Tidak bisa terhubung ke server. Periksa koneksi lalu coba lagi.");

} // namespace

class TstPeltaApp : public QObject {
    Q_OBJECT
    uji::SesiUji sesi;

    PenggunaContoh masuk(const QString& id, const QString& sandi)
    {
        // Blocks until the fake service's login answer arrives; the returned user can be handed to
        // selesaiMasuk later.
        return uji::tunggu(layanan::masuk(id, sandi, true));
    }
    // A stored session whose restore cannot reach the service.
    void gangguanPulih()
    {
        masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"));
        // Only `/me` is cut, so the login above succeeds and the restore fails.
        sesi.putuskan("GET", "/me");
        uji::tunggu(layanan::pulihkanSesi());
        // The scripts are cleared so the service is reachable again, while the recorded fault
        // stays until something clears it.
        sesi.server->bersihkanSkrip();
        QCOMPARE(layanan::gangguanPulihSesi()(), std::optional<QString>(takTerhubung));
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }
    void init() { sesi.mulai(); }
    void cleanup() { sesi.selesai(); }

    void tanpaPenggunaLayarMasuk()
    {
        Akar a;
        QVERIFY(a.isi<LoginScreen>());
        QCOMPARE(a.w.windowTitle(), QStringLiteral("Ovra POS"));
    }

    void gangguanLaluAkunLainMeskiLuring()
    {
        gangguanPulih();
        Akar a;
        auto* layar = a.isi<LayarGangguanServer>();
        QVERIFY(layar);
        QCOMPARE(uji::cari<Teks>(layar, QStringLiteral("teks-gangguan"))->teks(), takTerhubung);
        QVERIFY(sesi.adaPasangan()); // kept so that a retry can use it
        // the service stays out of reach: the stored pair goes all the same
        sesi.putuskan("POST", "/auth/logout");
        // The logout request fails, but the stored pair is still dropped locally.
        QTest::mouseClick(uji::cari<QWidget>(layar, QStringLiteral("tautan-akun-lain")), Qt::LeftButton);
        QTRY_VERIFY(a.isi<LoginScreen>());
        QVERIFY(!sesi.adaPasangan());
        QVERIFY(!layanan::gangguanPulihSesi()());
        QVERIFY(!layanan::penggunaAktif()());
    }

    void gangguanLaluCobaLagi()
    {
        gangguanPulih();
        Akar a;
        QVERIFY(a.isi<LayarGangguanServer>());
        QTest::mouseClick(uji::cari<QWidget>(a.w.isi(), QStringLiteral("tombol-coba-lagi")), Qt::LeftButton);
        QTRY_VERIFY(a.isi<Shell>());
        QCOMPARE(a.isi<Shell>()->pengguna().peran, QStringLiteral("Pemilik"));
        // The owner's role opens the report menu, as menuAwal decides.
        QCOMPARE(a.isi<Shell>()->menu(), Menu(Menu::laporan));
    }

    void gangguanLagiSaatCobaLagi()
    {
        gangguanPulih();
        Akar a;
        // Cut again after the fault screen is up, so the retry fails as well.
        sesi.putuskan("GET", "/me");
        // Counted before the click, so the retry's own request shows as an increase.
        const int sebelum = sesi.hitung("GET", "/me");
        QTest::mouseClick(uji::cari<QWidget>(a.w.isi(), QStringLiteral("tombol-coba-lagi")), Qt::LeftButton);
        // the retry first clears the fault (login screen while it waits), then it is back
        QTRY_VERIFY(sesi.hitung("GET", "/me") > sebelum);
        QTRY_VERIFY(a.isi<LayarGangguanServer>() && layanan::gangguanPulihSesi()());
        QVERIFY(sesi.adaPasangan());
    }

    // A restored cashier who must open a cash session and has none running
    // gets the shift step, not the shell.
    void pulihKasirTanpaSesiKasKeLangkahShift()
    {
        masuk(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        Akar a;
        // The root is built before the restore, so it must switch screens in reaction to the
        // restore and not only when it is constructed.
        QVERIFY(a.isi<LoginScreen>());
        uji::tunggu(layanan::pulihkanSesi());
        QVERIFY(layanan::penggunaAktif()());
        QTRY_VERIFY(a.isi<LoginScreen>() && a.isi<LoginScreen>()->status().langkah == LangkahLogin::shift);
        auto* login = a.isi<LoginScreen>();
        QCOMPARE(login->status().penggunaMasuk->nama, QStringLiteral("Rina Lestari"));
        auto* kas = qobject_cast<QLineEdit*>(qobject_cast<KartuShift*>(login->kartu())->isianKas()->editor());
        // The cash field is prefilled and focused, so Return alone confirms the opening amount.
        QTRY_COMPARE(kas->text(), QStringLiteral("2.148.000"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(kas));
        QTest::keyClick(kas, Qt::Key_Return);
        QTRY_COMPARE(login->status().langkah, LangkahLogin::selesai);
        QCOMPARE(sesi.hitung("POST", "/cash-sessions/open"), 1);
        // Starting the finish timer at 1 ms moves on to the shell without waiting for its usual
        // delay.
        login->pewaktuSelesai()->start(1);
        QTRY_VERIFY(a.isi<Shell>());
        QCOMPARE(a.isi<Shell>()->menu(), Menu(Menu::kasir));
    }

    void pulihKasirDenganSesiKasKeShell()
    {
        // This cashier already has a cash session running in the sample, so the restore goes
        // straight to the shell.
        masuk(QStringLiteral("kasir2"), QStringLiteral("kasir123"));
        Akar a;
        uji::tunggu(layanan::pulihkanSesi());
        QTRY_VERIFY(a.isi<Shell>());
    }

    void kodeSatuDuaEnamMenutupSemuanya()
    {
        layanan::selesaiMasuk(masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123")));
        Akar a;
        QVERIFY(a.isi<Shell>());
        sesi.server->skrip("GET", "/me", fake::Balasan::galat(426, QStringLiteral("upgrade_required"), QStringLiteral("Perbarui aplikasi.")));
        // A 426 fails the request with an ApiException carrying the status. The app also reacts
        // globally: the shell gives way to the login screen with the update message.
        try {
            uji::tunggu(layanan::klien()->ambil(QStringLiteral("/me")));
            QFAIL("a 426 must fail");
        } catch (const ApiException& e) {
            QCOMPARE(e.status, 426);
        }
        QTRY_VERIFY(a.isi<LoginScreen>());
        QTRY_VERIFY(a.isi<LoginScreen>()->kartu());
        auto* galat = uji::cari<Teks>(a.isi<LoginScreen>()->kartu(), QStringLiteral("teks-galat"));
        QVERIFY(galat);
        QCOMPARE(galat->teks(), QStringLiteral("Versi aplikasi ini sudah terlalu lama. Perbarui aplikasi untuk melanjutkan."));
        // The stored pair survives a 426.
        QVERIFY(sesi.adaPasangan());
    }

    void shellBaruUntukTiapMasuk()
    {
        const PenggunaContoh u = masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123"));
        Akar a;
        layanan::selesaiMasuk(u);
        // QPointer clears itself when the first shell is destroyed.
        QPointer<QWidget> pertama = a.w.isi();
        QVERIFY(a.isi<Shell>());
        uji::tunggu(layanan::keluar());
        QVERIFY(a.isi<LoginScreen>());
        layanan::selesaiMasuk(u);
        QVERIFY(a.isi<Shell>());
        // A second login builds a new shell instead of reusing the old one.
        QVERIFY(a.w.isi() != pertama.data());
        // The old shell is destroyed later rather than at once, so QTRY waits for the pointer to
        // clear.
        QTRY_VERIFY(!pertama);
    }

    // Another theme recolours what shows, also what was coloured while it was built.
    void temaBergantiMewarnaiUlang()
    {
        Akar a;
        auto* login = a.isi<LoginScreen>();
        QVERIFY(login);
        // A point the test expects to show the accent colour.
        const QPoint panel(20, 300);
        QCOMPARE(a.w.grab().toImage().pixelColor(panel), W::aksen());
        // Picks whichever theme differs from the current one, so the colour surely changes.
        const PilihanTema lain = Tema::pilihan()() == PilihanTema::biru ? PilihanTema::hijau : PilihanTema::biru;
        uji::tunggu(Tema::pilih(lain));
        const QColor baru = W::aksen();
        QCOMPARE(baru, pilihan_tema::aksen(lain));
        QTRY_COMPARE(a.w.grab().toImage().pixelColor(panel), baru);
        // the current step's circle, coloured when the card was built
        const QWidget* langkah = login->langkahAtas();
        const QPoint bulat = langkah->mapTo(&a.w, QPoint(10, langkah->height() / 2));
        QTRY_COMPARE(a.w.grab().toImage().pixelColor(bulat), baru);
        // Ends on a fixed theme, so the one chosen here does not carry into later tests.
        uji::tunggu(Tema::pilih(PilihanTema::merah));
    }

    void menuAwal_data()
    {
        QTest::addColumn<QString>("peran");
        QTest::addColumn<bool>("kasir");
        // Matching ignores case and looks anywhere in the role: "Admin KASIR" and "Supervisor
        // kasir pagi" count as cashier, and any other role gets the report menu.
        QTest::newRow("Kasir") << "Kasir" << true;
        QTest::newRow("huruf besar") << "Admin KASIR" << true;
        QTest::newRow("di tengah") << "Supervisor kasir pagi" << true;
        QTest::newRow("Admin") << "Admin" << false;
        QTest::newRow("Pemilik") << "Pemilik" << false;
    }
    void menuAwal()
    {
        QFETCH(QString, peran);
        QFETCH(bool, kasir);
        PenggunaContoh u;
        u.peran = peran;
        QCOMPARE(PeltaApp::menuAwal(u), kasir ? Menu(Menu::kasir) : Menu(Menu::laporan));
    }

    // The mandatory-update cover: nothing below it takes input, also what
    // opens after it (a dialog, a new content).
    void penutupMenghalangiSemuanya()
    {
        Akar a;
        // Created without a parent. `aturPenutup` makes its geometry follow the window, and
        // setting nullptr deletes it, as the QPointer check below shows.
        auto* penutup = new QWidget;
        a.w.aturPenutup(penutup);
        QCOMPARE(a.w.penutup(), penutup);
        QVERIFY(!a.w.isi()->isEnabled());
        QCOMPARE(penutup->geometry(), a.w.rect());
        // A widget added to the window after the cover is disabled at once.
        auto* dialog = new QWidget(&a.w);
        QVERIFY(!dialog->isEnabled());
        // Content that replaces the old one under the cover is disabled as well.
        layanan::selesaiMasuk(masuk(QStringLiteral("pemilik"), QStringLiteral("pemilik123")));
        QVERIFY(a.isi<Shell>());
        QVERIFY(!a.w.isi()->isEnabled());
        // The cover follows a resize of the window.
        a.w.resize(1400, 800);
        QTRY_COMPARE(penutup->geometry(), a.w.rect());
        QPointer<QWidget> lama(penutup);
        // Removing the cover deletes it and enables both the content and the later child again.
        a.w.aturPenutup(nullptr);
        QVERIFY(!lama);
        QVERIFY(a.w.isi()->isEnabled());
        QVERIFY(dialog->isEnabled());
    }
};

QTEST_MAIN(TstPeltaApp)
#include "tst_pelta_app.moc"
