#include "ui_state/kilasan.h"
#include "widgets/segar_saat_tampil.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

class TstKilasan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tampilan_data()
    {
        QTest::addColumn<bool>("galat");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("teks");
        QTest::addColumn<uint>("warna");
        QTest::newRow("sukses") << false << "Nota <b>12</b> tersimpan" << QString::fromUtf8("\u2713 Nota <b>12</b> tersimpan")
                                << 0xFF1D8A52u;
        QTest::newRow("galat") << true << "Gagal: stok habis" << "Gagal: stok habis" << 0xFFC8262Du;
    }
    void tampilan()
    {
        QFETCH(bool, galat);
        QFETCH(QString, pesan);
        QFETCH(QString, teks);
        QFETCH(uint, warna);
        QObject halaman;
        Kilasan k(&halaman);
        QSignalSpy berubah(&k, &Kilasan::berubah);
        k.kilas(pesan, galat);
        QCOMPARE(berubah.count(), 1);
        QCOMPARE(Kilasan::adalahGalat(k.pesan()), galat);
        QCOMPARE(k.pesan(), galat ? QChar(0x0001) + pesan : pesan);
        QCOMPARE(Kilasan::teksTampil(k.pesan()), teks);
        QCOMPARE(Kilasan::warnaTampil(k.pesan()).rgba(), warna);
        QVERIFY(k.pewaktu());
        QCOMPARE(k.pewaktu()->interval(), 2800);
        QCOMPARE(Kilasan::teksTampil(QString()), QString());
    }

    void hilangSendiri()
    {
        QObject halaman;
        auto* k = new Kilasan(&halaman);
        QSignalSpy berubah(k, &Kilasan::berubah);
        k->kilas(QStringLiteral("Tersimpan"), false, 20);
        QTRY_COMPARE(k->pesan(), QString());
        QCOMPARE(berubah.count(), 2);
        QVERIFY(!k->pewaktu());
    }

    void pesanBaruMenggantiDanMemulaiUlang()
    {
        QObject halaman;
        Kilasan k(&halaman);
        k.kilas(QStringLiteral("lama"), false, 20);
        k.kilas(QStringLiteral("baru"));
        QCOMPARE(k.pesan(), QStringLiteral("baru"));
        // The full delay again, and the old timer never clears the new text.
        QCOMPARE(k.pewaktu()->interval(), 2800);
        QVERIFY(k.pewaktu()->remainingTime() > 2500);
        QTest::qWait(80);
        QCOMPARE(k.pesan(), QStringLiteral("baru"));
    }

    void disposeMembatalkan()
    {
        auto* halaman = new QObject;
        auto* k = new Kilasan(halaman);
        QSignalSpy berubah(k, &Kilasan::berubah);
        k->kilas(QStringLiteral("x"), true, 20);
        k->dispose();
        QTest::qWait(60);
        QCOMPARE(berubah.count(), 1);
        QVERIFY(Kilasan::adalahGalat(k->pesan()));
        // A page that goes away takes its message timer with it.
        k->kilas(QStringLiteral("y"), false, 20);
        delete halaman;
        QTest::qWait(60);
    }

    void segarHanyaSaatMunculLagi()
    {
        QStackedWidget tumpuk;
        auto* a = new QWidget;
        auto* b = new QWidget;
        int segarA = 0, segarB = 0;
        auto* sa = new SegarSaatTampil(a, [&] { ++segarA; });
        auto* sb = new SegarSaatTampil(b, [&] { ++segarB; });
        tumpuk.addWidget(a);
        tumpuk.addWidget(b);
        QCOMPARE(sa->tampilTerakhir(), std::nullopt);
        tumpuk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tumpuk));
        // First showing: no reload.
        QCOMPARE(sa->tampilTerakhir(), true);
        QCOMPARE(sb->tampilTerakhir(), std::nullopt);

        tumpuk.setCurrentWidget(b);
        QCOMPARE(segarB, 0);
        QCOMPARE(sa->tampilTerakhir(), false);
        tumpuk.setCurrentWidget(a);
        QCOMPARE(segarA, 1);
        tumpuk.setCurrentWidget(b);
        QCOMPARE(segarB, 1);
        QCOMPARE(segarA, 1);

        // Other changes while the page stays visible do not reload it.
        b->resize(300, 200);
        b->update();
        QCoreApplication::processEvents();
        QCOMPARE(segarB, 1);
    }
};

QTEST_MAIN(TstKilasan)
#include "tst_kilasan.moc"
