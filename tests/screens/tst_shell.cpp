// The shell: start entry by role and rights, pages built once and kept,
// only the visible page's switch on, keys without a click, entries the user
// may not open ignored, and screenshots for review.
#include "screens/shell/bar_atas.h"
#include "screens/shell/kerangka_halaman.h"
#include "screens/shell/menu_muat.h"
#include "screens/shell/saklar_detak.h"
#include "screens/shell/sesi.h"
#include "screens/root/pelta_app.h"
#include "screens/shell/shell.h"
#include "services/cabang_api.h"
#include "services/fon.h"
#include "utils/jam.h"
#include "widgets/segar_saat_tampil.h"
#include "widgets/dialog/overlay.h"
#include "widgets/dialog/tutup_esc.h"

#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

using Daftar = QList<int>;

namespace {

// A page with F5 as its shortcut and a text box.
class HalamanUji : public QWidget {
    Q_OBJECT
public:
    // Wraps a content widget, whose only control is the line edit "kotak" above a stretch, in a
    // KerangkaHalaman. The stretch leaves a blank area that fokusKembaliKeHalaman clicks. The
    // timer is created but not started.
    HalamanUji(FokusHalaman* fokus, int* tekanF5)
    {
        auto* isi = new QWidget;
        auto* kolom = new QVBoxLayout(isi);
        kotak = new QLineEdit;
        kotak->setObjectName(QStringLiteral("kotak"));
        kolom->addWidget(kotak);
        kolom->addStretch(1);
        auto* tata = new QVBoxLayout(this);
        tata->setContentsMargins(0, 0, 0, 0);
        // The F5 binding holds the pointer it was given, so each press adds one to the
        // TstShell::tekanF5 counter for the menu this page was built for.
        tata->addWidget(new KerangkaHalaman(fokus, {{Qt::Key_F5, [tekanF5] { ++*tekanF5; }}}, isi));
        detik = new QTimer(this);
        // Left stopped here: hanyaHalamanTampilBerdetak binds it to the page's switch and starts
        // it itself.
        detik->setInterval(50);
    }
    QLineEdit* kotak;
    QTimer* detik;
};

// Turns each Menu into its int so the result compares with a Daftar column, which holds plain
// ints.
QList<int> nilai(const QList<Menu>& m)
{
    QList<int> d;
    for (Menu e : m)
        d.append(int(e));
    return d;
}

} // namespace

class TstShell : public QObject {
    Q_OBJECT

    QHash<int, int> dibangun;
    // F5 presses per menu value; a test reads it with value() so that an entry never pressed gives
    // 0.
    QHash<int, int> tekanF5;

    // Builds a Shell for u starting at PeltaApp::menuAwal(u) and shows it at ukuran. Every page
    // comes from the lambda, so each build is counted and is a HalamanUji.
    std::unique_ptr<Shell> buat(const PenggunaContoh& u, QSize ukuran = {1920, 1080})
    {
        return uji::tampilkan(std::make_unique<Shell>(u, PeltaApp::menuAwal(u), nullptr,
                                  [this](Menu m, FokusHalaman* f) {
                                      ++dibangun[m];
                                      return static_cast<QWidget*>(new HalamanUji(f, &tekanF5[m]));
                                  }),
            ukuran);
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }
    void init()
    {
        // Counters start from zero for every test and every data row; the dibangun.size() checks
        // depend on this.
        dibangun.clear();
        tekanF5.clear();
    }
    // Clears the fixed clock that tangkapanLayar installs, so later tests do not run at a frozen
    // time.
    void cleanup() { jam::aturSumber({}); }

    // Each row gives a user, the entry the shell must start on, and the full ordered list of
    // entries the bar offers.
    void menuAwal_data()
    {
        QTest::addColumn<PenggunaContoh>("u");
        QTest::addColumn<int>("awal");
        QTest::addColumn<Daftar>("strip");
        QTest::newRow("pemilik") << uji::pemilik() << int(Menu::laporan) << nilai(Menu::semua());
        QTest::newRow("kasir") << uji::kasir() << int(Menu::kasir)
                               << Daftar{Menu::kasir, Menu::workOrder, Menu::riwayatServis, Menu::pelanggan,
                                      Menu::riwayat, Menu::uangMuka, Menu::pengaturan};
        // The role name alone does not give the cashier page: without its right this user starts
        // on stok and sees only stok, pelanggan and pengaturan.
        QTest::newRow("kasir tanpa hak kasir")
            << uji::pengguna(QStringLiteral("KASIR Senior"), {QStringLiteral("stok.read"), QStringLiteral("pelanggan.read")})
            << int(Menu::stok) << Daftar{Menu::stok, Menu::pelanggan, Menu::pengaturan};
        // Even a user with no permissions gets pengaturan, which then becomes the start entry.
        QTest::newRow("tanpa izin") << uji::pengguna(QStringLiteral("Staf"), {}) << int(Menu::pengaturan)
                                    << Daftar{Menu::pengaturan};
        // The laporan entry is granted by lap-kas.read alone.
        QTest::newRow("laporan lewat izin laporan")
            << uji::pengguna(QStringLiteral("Admin"), {QStringLiteral("lap-kas.read")}) << int(Menu::laporan)
            << Daftar{Menu::laporan, Menu::pengaturan};
    }
    void menuAwal()
    {
        QFETCH(PenggunaContoh, u);
        QFETCH(int, awal);
        QFETCH(Daftar, strip);
        auto s = buat(u);
        QVERIFY(s);
        QCOMPARE(int(s->menu()), awal);
        // Shown and overflow entries are joined, so how the window width splits them does not
        // matter; only the order is checked.
        QCOMPARE(nilai(s->barAtas()->strip()->tampil() + s->barAtas()->strip()->lebihan()), strip);
        QVERIFY(s->barAtas()->strip()->item(Menu(Menu::Nilai(awal)))->terpilih());
        // Only the start page is built, under its key.
        QCOMPARE(dibangun.size(), 1);
        // The name is the menu's name plus "#0". tst_shell_sesi shows the suffix rising to #1
        // after one branch switch.
        QCOMPARE(s->halaman(Menu(Menu::Nilai(awal)))->objectName(),
            Menu(Menu::Nilai(awal)).nama() + QStringLiteral("#0"));
        // The start page takes the keys without a click.
        QTRY_VERIFY(s->fokus(Menu(Menu::Nilai(awal)))->punyaFokus());
        // F5 goes to whichever widget holds focus, so it only reaches the page's binding if the
        // shell gave the page the keys.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QCOMPARE(tekanF5.value(awal), 1);
    }

    void bukaDuaKaliBangunSekali()
    {
        auto s = buat(uji::pemilik());
        QVERIFY(s);
        MenuMuat* strip = s->barAtas()->strip();
        QTest::mouseClick(strip->item(Menu::stok), Qt::LeftButton);
        QCOMPARE(s->menu(), Menu::stok);
        QWidget* stok = s->halaman(Menu::stok);
        QVERIFY(stok);
        QCOMPARE(stok->objectName(), QStringLiteral("stok#0"));
        QVERIFY(strip->item(Menu::stok)->terpilih());
        QVERIFY(!strip->item(Menu::laporan)->terpilih());

        // The new page's keys work without a click.
        QTRY_VERIFY(s->fokus(Menu::stok)->punyaFokus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QCOMPARE(tekanF5.value(Menu::stok), 1);

        // Typed text stays while another page is shown.
        auto* halaman = static_cast<HalamanUji*>(stok);
        QTest::mouseClick(halaman->kotak, Qt::LeftButton);
        QTest::keyClicks(halaman->kotak, QStringLiteral("oli"));
        // Switching away and back must return the same widget with its text, and each page counts
        // one build.
        QTest::mouseClick(strip->item(Menu::laporan), Qt::LeftButton);
        QTest::mouseClick(strip->item(Menu::stok), Qt::LeftButton);
        QCOMPARE(s->halaman(Menu::stok), stok);
        QCOMPARE(halaman->kotak->text(), QStringLiteral("oli"));
        QCOMPARE(dibangun.value(Menu::stok), 1);
        QCOMPARE(dibangun.value(Menu::laporan), 1);
        // Opening the current entry again only refocuses it.
        s->sesi()->bukaMenu(Menu::stok);
        QCOMPARE(dibangun.value(Menu::stok), 1);
        QTRY_VERIFY(s->fokus(Menu::stok)->punyaFokus());
        // kasir was never requested, so it is neither open nor built.
        QVERIFY(!s->terbuka(Menu::kasir));
        QVERIFY(!s->halaman(Menu::kasir));
    }

    void hanyaHalamanTampilBerdetak()
    {
        auto s = buat(uji::pemilik());
        QVERIFY(s);
        s->buka(Menu::stok);
        auto* stok = static_cast<HalamanUji*>(s->halaman(Menu::stok));
        // The switch is found from a control inside the page. It must be the same object the shell
        // and the page's FokusHalaman report.
        SaklarDetak* saklar = SaklarDetak::dari(stok->kotak);
        QCOMPARE(saklar, s->saklar(Menu::stok));
        QCOMPARE(s->fokus(Menu::stok)->saklar(), saklar);
        int segar = 0;
        // Added while stok is already visible, so its callback can only run when the page is shown
        // again later.
        new SegarSaatTampil(stok, [&segar] { ++segar; });
        saklar->ikat(stok->detik);
        stok->detik->start();
        QVERIFY(SaklarDetak::tampil(stok->kotak));

        s->buka(Menu::laporan);
        QVERIFY(!SaklarDetak::tampil(stok->kotak));
        // Hiding the page stops the bound timer.
        QVERIFY(!stok->detik->isActive());
        QVERIFY(s->saklar(Menu::laporan)->nyala());
        // Started while hidden, it holds at its first tick.
        stok->detik->start();
        // A bound timer started while its page is hidden runs until its first tick at 50 ms and
        // then stops.
        QTRY_VERIFY(!stok->detik->isActive());

        s->buka(Menu::stok);
        QVERIFY(stok->detik->isActive());
        // Shown again: the page reloads once.
        QCOMPARE(segar, 1);
        QVERIFY(!s->saklar(Menu::laporan)->nyala());
    }

    void entriTerlarangDiabaikan()
    {
        auto s = buat(uji::kasir());
        QVERIFY(s);
        // Neither kasBank nor laporan is in the cashier's entries, so both requests leave the
        // shell on kasir with only the start page built.
        s->sesi()->bukaMenu(Menu::kasBank);
        s->buka(Menu::laporan);
        QCOMPARE(s->menu(), Menu::kasir);
        QVERIFY(!s->terbuka(Menu::kasBank));
        QVERIFY(!s->halaman(Menu::laporan));
        QCOMPARE(dibangun.size(), 1);
    }

    void sesiDitemukanHalaman()
    {
        auto s = buat(uji::kasir());
        QVERIFY(s);
        auto* kasir = static_cast<HalamanUji*>(s->halaman(Menu::kasir));
        QCOMPARE(Sesi::of(kasir->kotak), s->sesi());
        // The FokusHalaman of workOrder is asked for before that page is ever opened, and it
        // already resolves to the shell's session.
        QCOMPARE(Sesi::of(s->fokus(Menu::workOrder)), s->sesi());
        QCOMPARE(Sesi::of(kasir->kotak)->pengguna().nama, QStringLiteral("Rina Lestari"));
        // A dialog over the shell finds the shell's scope as well.
        auto* isiDialog = new QLineEdit;
        auto dialog = dialog::buka<int>(s.get(), isiDialog);
        QCOMPARE(Sesi::of(isiDialog), s->sesi());
        dialog::tutup(isiDialog);
        // Wait until no dialog route is left on top before opening another entry through the
        // session.
        QTRY_VERIFY(!RuteDialog::teratas(s.get()));
        Sesi::of(kasir->kotak)->bukaMenu(Menu::workOrder);
        QCOMPARE(s->menu(), Menu::workOrder);
        // With no widget there is no session: null in, null out.
        QVERIFY(!Sesi::of(nullptr));
    }

    void fokusKembaliKeHalaman()
    {
        auto s = buat(uji::pemilik());
        QVERIFY(s);
        auto* h = static_cast<HalamanUji*>(s->halaman(Menu::laporan));
        QTest::mouseClick(h->kotak, Qt::LeftButton);
        QVERIFY(h->kotak->hasFocus());
        // A click on a blank part of the page gives the keys back to it.
        // (delivered to the widget under the pointer, as a real click is)
        QWidget* kosong = s->halaman(Menu::laporan)->childAt(300, 400);
        QVERIFY(kosong);
        // mouseClick takes a position local to its target, so the page point is mapped into
        // kosong's coordinates.
        QTest::mouseClick(kosong, Qt::LeftButton, {}, kosong->mapFrom(s->halaman(Menu::laporan), QPoint(300, 400)));
        QVERIFY(!h->kotak->hasFocus());
        QTRY_VERIFY(s->fokus(Menu::laporan)->punyaFokus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QCOMPARE(tekanF5.value(Menu::laporan), 1);

        // Focus that falls to nothing returns to the visible page.
        QTest::mouseClick(h->kotak, Qt::LeftButton);
        QVERIFY(h->kotak->hasFocus());
        // Deleting the focused control leaves focus on nothing; the shell must hand it back to the
        // visible page.
        delete h->kotak;
        QTRY_VERIFY(s->fokus(Menu::laporan)->punyaFokus());
    }

    void dialogMenahanFokus()
    {
        auto s = buat(uji::pemilik());
        QVERIFY(s);
        QTRY_VERIFY(s->fokus(Menu::laporan)->punyaFokus());
        auto* kotak = new QLineEdit;
        // TutupDenganEsc wraps the line edit; the Escape sent to it later closes the dialog.
        auto* isi = new TutupDenganEsc(kotak);
        auto hasil = dialog::buka<int>(s.get(), isi);
        kotak->setFocus();
        QTRY_VERIFY(kotak->hasFocus());
        // The dialog's control losing the focus does not hand it to the page.
        kotak->clearFocus();
        // Gives any delayed refocus time to run, so the next check would catch the page taking
        // focus from under the dialog.
        QTest::qWait(30);
        QVERIFY(!s->fokus(Menu::laporan)->punyaFokus());
        // Closing the dialog gives the keys back to the page.
        QTest::keyClick(isi, Qt::Key_Escape);
        QTRY_VERIFY(!RuteDialog::teratas(s.get()));
        QTRY_VERIFY(s->fokus(Menu::laporan)->punyaFokus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QCOMPARE(tekanF5.value(Menu::laporan), 1);
    }

    void sesiMemberitahuCabang()
    {
        auto s = buat(uji::kasir());
        QVERIFY(s);
        QSignalSpy berubah(s->sesi(), &Sesi::berubah);
        // A list without a known active branch keeps the login user.
        cabang_api::cabangAktif().atur(DaftarCabang{.idAktif = 9, .idAsal = 1, .cabang = {}});
        QCOMPARE(berubah.count(), 0);
        QCOMPARE(s->sesi()->pengguna(), uji::kasir());
        // Active id 2 is in the list and its entry carries false, so one signal follows: the
        // branch name becomes Depok and cabangPusat turns false. The permissions stay those of the
        // login user.
        cabang_api::cabangAktif().atur(DaftarCabang{
            .idAktif = 2, .idAsal = 1, .cabang = {{1, {}, QStringLiteral("Pusat"), true}, {2, {}, QStringLiteral("Depok"), false}}});
        QCOMPARE(berubah.count(), 1);
        QCOMPARE(s->sesi()->pengguna().namaCabang, QStringLiteral("Depok"));
        QVERIFY(!s->sesi()->pengguna().cabangPusat);
        QCOMPARE(s->sesi()->pengguna().izin, uji::kasir().izin);
        // Disposing the shell forgets the list.
        s.reset();
        QVERIFY(!cabang_api::cabangAktif().nilai());
    }

    // Two users at two window sizes; nama is the PNG file written under the tangkapan folder.
    void tangkapanLayar_data()
    {
        QTest::addColumn<PenggunaContoh>("u");
        QTest::addColumn<QSize>("ukuran");
        QTest::addColumn<QString>("nama");
        QTest::newRow("pemilik 1366") << uji::pemilik() << QSize(1366, 768) << "shell-pemilik-1366x768";
        QTest::newRow("pemilik 1920") << uji::pemilik() << QSize(1920, 1080) << "shell-pemilik-1920x1080";
        QTest::newRow("kasir 1366") << uji::kasir() << QSize(1366, 768) << "shell-kasir-1366x768";
        QTest::newRow("kasir 1920") << uji::kasir() << QSize(1920, 1080) << "shell-kasir-1920x1080";
    }
    void tangkapanLayar()
    {
        QFETCH(PenggunaContoh, u);
        QFETCH(QSize, ukuran);
        QFETCH(QString, nama);
        // A fixed clock keeps the time in the bar the same in every screenshot.
        jam::aturSumber([] { return QDateTime(QDate(2025, 3, 3), QTime(14, 5, 9)); });
        // Built without a page factory, unlike buat, so the shell's own pages appear in the image.
        auto s = uji::tampilkan(std::make_unique<Shell>(u, PeltaApp::menuAwal(u)), ukuran);
        QVERIFY(s);
        // Updates the bar at the fixed time, then waits briefly before the grab.
        s->barAtas()->detak();
        QTest::qWait(20);
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/tangkapan"));
        // Creates the tangkapan folder itself if it does not exist.
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        const QImage gambar = s->grab().toImage();
        // The grab must match the requested window size exactly.
        QCOMPARE(gambar.size(), ukuran);
        QVERIFY(gambar.save(folder.filePath(nama + QStringLiteral(".png"))));
    }

    void tangkapanMenu()
    {
        const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/tangkapan"));
        QVERIFY(folder.mkpath(QStringLiteral(".")));
        auto s = uji::tampilkan(std::make_unique<Shell>(uji::kasir(), Menu::kasir), {1366, 768});
        QVERIFY(s);
        QTest::mouseClick(s->barAtas()->chip(), Qt::LeftButton);
        QVERIFY(s->barAtas()->menuPengguna());
        QVERIFY(s->barAtas()->menuPengguna()->grab().save(folder.filePath(QStringLiteral("menu-pengguna-kasir.png"))));
        s->barAtas()->menuPengguna()->close();

        // At 1024 pixels wide the owner's entries overflow, so the more button must exist before
        // it is clicked.
        auto p = uji::tampilkan(std::make_unique<Shell>(uji::pemilik(), Menu::kasBank), {1024, 768});
        QVERIFY(p);
        MenuMuat* strip = p->barAtas()->strip();
        QVERIFY(strip->tombolLainnya());
        QTest::mouseClick(strip->tombolLainnya(), Qt::LeftButton);
        QVERIFY(strip->munculan());
        QVERIFY(strip->munculan()->grab().save(folder.filePath(QStringLiteral("menu-lainnya-pemilik.png"))));
        QVERIFY(p->grab().save(folder.filePath(QStringLiteral("shell-pemilik-1024x768.png"))));
        strip->munculan()->close();
    }
};

QTEST_MAIN(TstShell)
#include "tst_shell.moc"
