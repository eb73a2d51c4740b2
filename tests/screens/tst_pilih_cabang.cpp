// Switching the active branch from the top bar against the sample service:
// the home branch goes out as null, the active one sends nothing, the
// current page is built anew, the bar shows another branch with its amber
// dot; keys, the switch in progress and failures in the chooser.
#include "screens/cabang/isi_pilih_cabang.h"
#include "screens/cabang/pemilih_cabang.h"
#include "screens/root/pelta_app.h"
#include "screens/shell/bar_atas.h"
#include "screens/shell/sesi.h"
#include "screens/shell/shell.h"
#include "services/cabang_api.h"
#include "services/fon.h"
#include "widgets/dialog/overlay.h"

#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QTest>

class TstPilihCabang : public QObject {
    Q_OBJECT

    uji::LayananSampel sesi;
    int dibangun = 0;

    std::unique_ptr<Shell> buatShell()
    {
        const PenggunaContoh u = sesi.masukSebagai(QStringLiteral("supervisor"), QStringLiteral("super123"));
        auto s = uji::tampilkan(std::make_unique<Shell>(u, PeltaApp::menuAwal(u), nullptr,
                                                        [this](Menu, FokusHalaman*) {
                                                            ++dibangun;
                                                            return new QWidget;
                                                        }),
                                {1366, 768});
        if (s && !QTest::qWaitFor([] { return cabang_api::cabangAktif().nilai().has_value(); }))
            return nullptr;
        return s;
    }

    // Opens the chooser from the bar and waits for its rows.
    IsiPilihCabang* buka(Shell* s)
    {
        QTest::mouseClick(s->barAtas()->pemilihCabang(), Qt::LeftButton);
        RuteDialog* r = RuteDialog::teratas(s);
        auto* isi = r ? r->findChild<IsiPilihCabang*>() : nullptr;
        if (!isi || !QTest::qWaitFor([isi] { return !isi->memuat(); }))
            return nullptr;
        return isi;
    }

    QList<QByteArray> badanGanti() const
    {
        QList<QByteArray> b;
        for (const fake::Permintaan& p : sesi.server->log())
            if (p.method == "PUT" && p.jalur == "/me/active-branch")
                b << p.badan;
        return b;
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }
    void init()
    {
        sesi.mulai();
        dibangun = 0;
    }
    void cleanup() { sesi.selesai(); }

    void gantiDanKembali()
    {
        auto s = buatShell();
        QVERIFY(s);
        PemilihCabang* pemilih = s->barAtas()->pemilihCabang();
        QVERIFY(!pemilih->lihatCabangLain());
        QCOMPARE(pemilih->toolTip(), QStringLiteral("Ganti cabang aktif"));
        QCOMPARE(dibangun, 1);
        const QString namaHalaman = s->halaman(s->menu())->objectName();

        // Down to Depok and Enter: its id goes out, the page is built anew.
        IsiPilihCabang* isi = buka(s.get());
        QVERIFY(isi);
        QCOMPARE(isi->sorot(), 0);
        QCOMPARE(QApplication::focusWidget(), isi);
        QTest::keyClick(isi, Qt::Key_Down);
        QTest::keyClick(isi, Qt::Key_Return);
        QVERIFY(isi->mengganti());
        // A second Enter while the switch runs sends nothing more.
        QTest::keyClick(isi, Qt::Key_Return);
        QTRY_VERIFY(!RuteDialog::teratas(s.get()));
        QCOMPARE(badanGanti(), QList<QByteArray>{R"({"branch_id":2})"});
        QTRY_COMPARE(dibangun, 2);
        QVERIFY(s->halaman(s->menu())->objectName() != namaHalaman);
        QVERIFY(pemilih->lihatCabangLain());
        QCOMPARE(pemilih->teks(), QStringLiteral("Cabang Depok"));
        QCOMPARE(pemilih->toolTip(), QStringLiteral("Sedang melihat cabang lain — klik untuk ganti cabang"));
        QCOMPARE(s->sesi()->pengguna().namaCabang, QStringLiteral("Cabang Depok"));

        // The active branch again: the dialog closes, nothing is sent.
        isi = buka(s.get());
        QVERIFY(isi);
        QCOMPARE(isi->sorot(), 1);
        QTest::mouseClick(isi->baris().at(1), Qt::LeftButton);
        QTRY_VERIFY(!RuteDialog::teratas(s.get()));
        QCOMPARE(badanGanti().size(), 1);
        QCOMPARE(dibangun, 2);

        // Home: null goes out and the dot goes away.
        isi = buka(s.get());
        QTest::keyClick(isi, Qt::Key_Up);
        QTest::keyClick(isi, Qt::Key_Up);
        QCOMPARE(isi->sorot(), 0);
        QTest::keyClick(isi, Qt::Key_Return);
        QTRY_VERIFY(!RuteDialog::teratas(s.get()));
        QCOMPARE(badanGanti().last(), QByteArray(R"({"branch_id":null})"));
        QVERIFY(!pemilih->lihatCabangLain());
        QCOMPARE(pemilih->toolTip(), QStringLiteral("Ganti cabang aktif"));
        QTRY_COMPARE(dibangun, 3);
    }

    void gagalTetapTerbuka_data()
    {
        QTest::addColumn<bool>("putus");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("ditolak") << false << QStringLiteral("Cabang sedang dikunci.");
        // The switch went out: the branch may have changed on the service.
        QTest::newRow("jawaban hilang") << true << QStringLiteral("Koneksi terputus sebelum server menjawab. Data mungkin sudah tersimpan.");
    }
    void gagalTetapTerbuka()
    {
        QFETCH(bool, putus);
        QFETCH(QString, pesan);
        auto s = buatShell();
        QVERIFY(s);
        IsiPilihCabang* isi = buka(s.get());
        QVERIFY(isi);
        if (putus)
            sesi.putuskan("PUT", "/me/active-branch");
        else
            sesi.server->skrip("PUT", "/me/active-branch",
                               fake::Balasan::galat(409, QStringLiteral("terkunci"), pesan));
        const auto sebelum = cabang_api::cabangAktif().nilai();
        QTest::keyClick(isi, Qt::Key_Down);
        QTest::keyClick(isi, Qt::Key_Down);
        QTest::keyClick(isi, Qt::Key_Down); // stops at the last row
        QCOMPARE(isi->sorot(), 2);
        QTest::keyClick(isi, Qt::Key_Return);
        QTRY_COMPARE(isi->galat(), pesan);
        QVERIFY(!isi->mengganti());
        QVERIFY(RuteDialog::teratas(s.get()));
        QCOMPARE(cabang_api::cabangAktif().nilai(), sebelum);
        QCOMPARE(dibangun, 1);
        QTest::keyClick(isi, Qt::Key_Escape);
        QTRY_VERIFY(!RuteDialog::teratas(s.get()));
    }

    // The list is the user's alone: none once the last shell is gone.
    void daftarHilangSaatKeluar()
    {
        auto s = buatShell();
        QVERIFY(s);
        s.reset();
        QVERIFY(!cabang_api::cabangAktif().nilai());
    }
};

QTEST_MAIN(TstPilihCabang)
#include "tst_pilih_cabang.moc"
