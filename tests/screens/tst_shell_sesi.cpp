// The shell with a logged-in user against the sample service: the branch
// list and switch (pages rebuilt for the new branch) and logging out from
// the user menu.
#include "screens/cabang/isi_pilih_cabang.h"
#include "screens/cabang/pemilih_cabang.h"
#include "screens/login/login_screen.h"
#include "screens/shell/bar_atas.h"
#include "screens/shell/fokus_halaman.h"
#include "screens/shell/sesi.h"
#include "screens/root/pelta_app.h"
#include "screens/shell/shell.h"
#include "services/cabang_api.h"
#include "services/fon.h"
#include "services/layanan.h"
#include "widgets/dialog/overlay.h"
#include "widgets/menu_munculan.h"

#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"

#include <QSignalSpy>
#include <QTest>

namespace {

bool adaPermintaan(const fake::FakeServer& s, const QByteArray& method, const QByteArray& jalur,
    std::optional<Json> badan = std::nullopt)
{
    for (const auto& p : s.log())
        if (p.method == method && p.jalur == jalur && (!badan || p.json() == *badan))
            return true;
    return false;
}

} // namespace

class TstShellSesi : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> masuk(const QString& id, const QString& sandi)
    {
        const PenggunaContoh u = layanan::selesaiMasuk(masukSebagai(id, sandi));
        return uji::tampilkan(std::make_unique<Shell>(u, PeltaApp::menuAwal(u)), {1366, 768});
    }

    IsiPilihCabang* bukaPemilih(Shell* s)
    {
        QTest::mouseClick(s->barAtas()->pemilihCabang(), Qt::LeftButton);
        RuteDialog* r = nullptr;
        if (!QTest::qWaitFor([&] { return (r = RuteDialog::teratas(s)) != nullptr; }))
            return nullptr;
        auto* isi = r->findChild<IsiPilihCabang*>();
        if (!isi || !QTest::qWaitFor([isi] { return !isi->memuat(); }))
            return nullptr;
        return isi;
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }

    void init() { mulai(); }
    void cleanup() { selesai(); }

    void gantiCabangMembangunUlang()
    {
        auto s = masuk(QStringLiteral("supervisor"), QStringLiteral("super123"));
        QVERIFY(s);
        // The list is loaded at start for a user who may switch.
        QTRY_VERIFY(cabang_api::cabangAktif().nilai());
        PemilihCabang* pemilih = s->barAtas()->pemilihCabang();
        QVERIFY(pemilih);
        QCOMPARE(pemilih->teks(), QStringLiteral("Bengkel Maju Jaya Pusat"));
        QVERIFY(!pemilih->lihatCabangLain());

        QCOMPARE(s->menu(), Menu::laporan);
        s->buka(Menu::stok);
        s->buka(Menu::workOrder);
        // Watched, not compared by address: a new page may be built where the
        // old one was freed.
        const QPointer<QWidget> woLama = s->halaman(Menu::workOrder);
        QVERIFY(s->halaman(Menu::stok));
        QSignalSpy sesiBerubah(s->sesi(), &Sesi::berubah);

        // Closing the chooser without a switch keeps every page.
        IsiPilihCabang* isi = bukaPemilih(s.get());
        QVERIFY(isi);
        QCOMPARE(isi->baris().size(), 3);
        QCOMPARE(isi->sorot(), 0);
        QTest::keyClick(isi, Qt::Key_Escape);
        QTRY_VERIFY(!RuteDialog::teratas(s.get()));
        QCOMPARE(s->muatUlang(), 0);
        QCOMPARE(s->halaman(Menu::workOrder), woLama.data());
        QVERIFY(s->halaman(Menu::stok));

        // A switch drops the other pages and builds the current one anew.
        isi = bukaPemilih(s.get());
        QVERIFY(isi);
        QTest::mouseClick(isi->baris().at(1), Qt::LeftButton);
        QTRY_COMPARE(s->muatUlang(), 1);
        QVERIFY(!RuteDialog::teratas(s.get()));
        QCOMPARE(s->menu(), Menu::workOrder);
        QTRY_VERIFY(!woLama);
        QCOMPARE(s->halaman(Menu::workOrder)->objectName(), QStringLiteral("workOrder#1"));
        QVERIFY(!s->halaman(Menu::stok));
        QVERIFY(!s->halaman(Menu::laporan));
        QVERIFY(!s->terbuka(Menu::stok));
        QTRY_VERIFY(s->fokus(Menu::workOrder)->punyaFokus());
        s->buka(Menu::stok);
        QCOMPARE(s->halaman(Menu::stok)->objectName(), QStringLiteral("stok#1"));

        QVERIFY(adaPermintaan(*server, "PUT", "/me/active-branch", Json{{"branch_id", 2}}));
        // Pages and the bar see the user with the new branch.
        QVERIFY(sesiBerubah.count() >= 1);
        QCOMPARE(s->sesi()->pengguna().namaCabang, QStringLiteral("Cabang Depok"));
        QVERIFY(!s->sesi()->pengguna().cabangPusat);
        QCOMPARE(pemilih->teks(), QStringLiteral("Cabang Depok"));
        QVERIFY(pemilih->lihatCabangLain());
        QCOMPARE(pemilih->toolTip(), QStringLiteral("Sedang melihat cabang lain — klik untuk ganti cabang"));

        // Back to the home branch with the keys: it is sent as null.
        isi = bukaPemilih(s.get());
        QVERIFY(isi);
        QCOMPARE(isi->sorot(), 1);
        QTest::keyClick(isi, Qt::Key_Up);
        QTest::keyClick(isi, Qt::Key_Up);
        QCOMPARE(isi->sorot(), 0);
        QTest::keyClick(isi, Qt::Key_Return);
        QTRY_COMPARE(s->muatUlang(), 2);
        QVERIFY(adaPermintaan(*server, "PUT", "/me/active-branch", Json{{"branch_id", nullptr}}));
        QVERIFY(s->sesi()->pengguna().cabangPusat);
        QVERIFY(!pemilih->lihatCabangLain());

        // The next user starts without this user's branch list.
        s.reset();
        QVERIFY(!cabang_api::cabangAktif().nilai());
    }

    void daftarTerlambatTidakTersisa()
    {
        // The list of a shell closed before it arrived is not kept for the next user.
        fake::Balasan lambat = fake::Balasan::data(Json{{"active_id", 2}, {"home_id", 1},
            {"branches", Json::array({Json{{"id", 2}, {"name", "Cabang Depok"}}})}});
        lambat.tundaMs = 150;
        server->skrip("GET", "/me/branches", lambat);
        auto s = masuk(QStringLiteral("supervisor"), QStringLiteral("super123"));
        QVERIFY(s);
        s.reset();
        QTest::qWait(300);
        QVERIFY(adaPermintaan(*server, "GET", "/me/branches"));
        QVERIFY(!cabang_api::cabangAktif().nilai());
    }

    void pilihCabangAktifTanpaKirim()
    {
        auto s = masuk(QStringLiteral("supervisor"), QStringLiteral("super123"));
        QVERIFY(s);
        IsiPilihCabang* isi = bukaPemilih(s.get());
        QVERIFY(isi);
        QTest::keyClick(isi, Qt::Key_Return);
        QTRY_VERIFY(!RuteDialog::teratas(s.get()));
        QCOMPARE(s->muatUlang(), 0);
        QVERIFY(!adaPermintaan(*server, "PUT", "/me/active-branch"));
    }

    void gantiCabangGagal()
    {
        auto s = masuk(QStringLiteral("supervisor"), QStringLiteral("super123"));
        QVERIFY(s);
        server->skrip("PUT", "/me/active-branch", fake::Balasan::galat(500, "server_error", "Cabang sedang dikunci."), 1);
        IsiPilihCabang* isi = bukaPemilih(s.get());
        QVERIFY(isi);
        QTest::mouseClick(isi->baris().at(2), Qt::LeftButton);
        QTRY_COMPARE(isi->galat(), QStringLiteral("Cabang sedang dikunci."));
        QVERIFY(!isi->mengganti());
        QCOMPARE(s->muatUlang(), 0);
        QCOMPARE(cabang_api::cabangAktif().nilai()->idAktif, 1);
    }

    void tanpaHakGantiTanpaPemilih()
    {
        auto s = masuk(QStringLiteral("kasir"), QStringLiteral("kasir123"));
        QVERIFY(s);
        QVERIFY(!s->barAtas()->pemilihCabang());
        QTest::qWait(50);
        QVERIFY(!adaPermintaan(*server, "GET", "/me/branches"));
        QVERIFY(!cabang_api::cabangAktif().nilai());
    }

    void keluarKeLayarLogin()
    {
        PeltaApp app;
        app.resize(1366, 768);
        app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&app));
        QVERIFY(qobject_cast<LoginScreen*>(app.isi()));
        // A cashier whose cash session already runs goes straight to the shell.
        layanan::selesaiMasuk(masukSebagai(QStringLiteral("kasir2"), QStringLiteral("kasir123")));
        QTRY_VERIFY(qobject_cast<Shell*>(app.isi()));
        auto* shell = static_cast<Shell*>(app.isi());
        QCOMPARE(shell->menu(), Menu::kasir);
        // The start page has the keys at once, though the login screen had them.
        QTRY_VERIFY(shell->fokus(Menu::kasir)->punyaFokus());
        QPointer<QWidget> halamanLama = shell->halaman(Menu::kasir);
        QVERIFY(adaPasangan());

        QTest::mouseClick(shell->barAtas()->chip(), Qt::LeftButton);
        MenuMunculan* m = shell->barAtas()->menuPengguna();
        QVERIFY(m);
        const qsizetype i = m->label().indexOf(QStringLiteral("Keluar / ganti pengguna"));
        QVERIFY(i > 0);
        QTest::mouseClick(m->baris().at(i), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<LoginScreen*>(app.isi()));
        QVERIFY(!layanan::penggunaAktif().nilai());
        QVERIFY(adaPermintaan(*server, "POST", "/auth/logout"));
        QVERIFY(!adaPasangan());
        QTRY_VERIFY(!halamanLama);

        // Another user gets a fresh shell with its own start page.
        layanan::selesaiMasuk(masukSebagai(QStringLiteral("pemilik"), QStringLiteral("pemilik123")));
        QTRY_VERIFY(qobject_cast<Shell*>(app.isi()));
        QCOMPARE(static_cast<Shell*>(app.isi())->menu(), Menu::laporan);
        QVERIFY(!static_cast<Shell*>(app.isi())->halaman(Menu::kasir));
    }
};

QTEST_MAIN(TstShellSesi)
#include "tst_shell_sesi.moc"
