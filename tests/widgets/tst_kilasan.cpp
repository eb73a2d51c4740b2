#include "services/api_klien.h"
#include "services/galat_halaman.h"
#include "ui_state/daftar_berhalaman.h"
#include "ui_state/kilasan.h"
#include "widgets/segar_saat_tampil.h"

#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>

namespace {

struct BarisKilasan {
    qint64 id = 0;
    QString kode;
};

// A write's failure as the runner hands it over: its answer lost (the
// service may have stored it) or refused.
std::exception_ptr gagalTulis(bool takPasti)
{
    ApiException e(takPasti ? 0 : 422, takPasti ? QStringLiteral("tak_pasti") : QStringLiteral("x"),
                   takPasti ? QStringLiteral("OLI-01 mungkin sudah tersimpan.")
                            : QStringLiteral("Stok kurang."));
    e.takPasti = takPasti;
    e.terkirim = takPasti;
    return std::make_exception_ptr(e);
}

} // namespace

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

    // A write's failure: a lost answer's line is held, with no timer to
    // clear it; any other failure flashes and fades.
    void kilasGagal_data()
    {
        QTest::addColumn<bool>("takPasti");
        QTest::newRow("jawaban hilang") << true;
        QTest::newRow("ditolak") << false;
    }
    void kilasGagal()
    {
        QFETCH(bool, takPasti);
        QObject halaman;
        Kilasan k(&halaman);
        const std::exception_ptr e = gagalTulis(takPasti);
        k.kilasGagal(e, 6000);
        QCOMPARE(k.pesan(), Kilasan::tandaGalat + galat_halaman::teks(e));
        QCOMPARE(k.ditahan(), takPasti);
        QCOMPARE(k.pewaktu() != nullptr, !takPasti);
        if (!takPasti)
            QCOMPARE(k.pewaktu()->interval(), 6000);
    }

    // A held line stays until the user acts on its record (a newer message
    // replaces it) or leaves it (picks another row of the page's list, or
    // the page says so); the program's own selection, the same row picked
    // again and lepas() over a fading message leave things as they are.
    void tahanSampaiDitinggal_data()
    {
        QTest::addColumn<QString>("lalu");
        QTest::addColumn<QString>("harap"); // the message then; "*": the held one
        QTest::newRow("baris sama dipilih") << "pilih 1"
                                            << "*";
        QTest::newRow("baris lain dipilih") << "pilih 2"
                                            << "";
        QTest::newRow("baris lain oleh program") << "program 2"
                                                 << "*";
        QTest::newRow("pesan baru") << "pesan"
                                    << "Tersimpan";
        QTest::newRow("halaman meninggalkannya") << "lepas"
                                                 << "";
        QTest::newRow("pesan baru lalu lepas") << "pesan lepas"
                                               << "Tersimpan";
    }
    void tahanSampaiDitinggal()
    {
        QFETCH(QString, lalu);
        QFETCH(QString, harap);
        QObject halaman;
        auto* daftar = new DaftarBaris<BarisKilasan>({}, &halaman);
        daftar->isi({{1, QStringLiteral("A-1")}, {2, QStringLiteral("A-2")}}, 2);
        daftar->pilih(1);
        Kilasan k(&halaman);
        const QString ditahan = QStringLiteral("Penyesuaian stok OLI-01 mungkin sudah tersimpan.");
        k.tahan(ditahan);
        QVERIFY(!k.pewaktu());
        for (const QString& langkah : lalu.split(u' ')) {
            if (langkah == QLatin1String("pilih")) {
                const DaftarBerhalaman::OlehPengguna pengguna;
                daftar->pilih(lalu.endsWith(u'1') ? 1 : 2);
            } else if (langkah == QLatin1String("program")) {
                daftar->pilih(2);
            } else if (langkah == QLatin1String("pesan")) {
                k.kilas(QStringLiteral("Tersimpan"));
            } else if (langkah == QLatin1String("lepas")) {
                k.lepas();
            }
        }
        QCOMPARE(k.pesan(), harap == QLatin1String("*") ? Kilasan::tandaGalat + ditahan : harap);
        QCOMPARE(k.ditahan(), harap == QLatin1String("*"));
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
