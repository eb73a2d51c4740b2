// The cashier page as the cashier sees it: notes saved as PNG for review at
// 1366 × 768, no text of the page cut at the two window sizes, the chosen
// method in the accent of a new theme, controls whose dialogs do not exist
// yet, and the focus frame of every Tab stop.
#include "kasir_uji.h"
#include "teks_utuh.h"

#include "theme/tema.h"
#include "widgets/kit.h"
#include "widgets/stepper.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>

#include <cmath>

class TstKasirTampilan : public QObject {
    Q_OBJECT

    uji::KasirUji u;

    void simpan(const QString& nama)
    {
        QTest::qWait(50);
        const QImage gambar = u.page->grab().toImage();
        const QString berkas = QDir(QCoreApplication::applicationDirPath()).filePath(nama);
        QVERIFY(gambar.save(berkas));
        qInfo("%s", qPrintable(berkas));
    }

    // Texts of the page drawn shorter than they are, controls out of reach:
    // the shared whole-text check.
    QStringList teksTerpotong()
    {
        uji::KasirUji::buangLama();
        return uji::periksaTeksUtuh(u.page.get());
    }

    // A colour of the accent's hue (the outline is drawn smoothed, so its
    // pixels are the accent blended with the ground).
    static bool miripAksen(const QColor& c)
    {
        const QColor a = kit::aksen();
        const int beda = std::abs(c.hslHue() - a.hslHue());
        return c.hslSaturationF() > 0.3 && std::min(beda, 360 - beda) < 12;
    }

    // A note with a wholesale line, a package and a discount.
    void isiNota()
    {
        u.ketikKode(QStringLiteral("JS-SRV-MTR"));
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        for (int i = 0; i < 6; ++i)
            u.ketikKode(QStringLiteral("OLI-MPX2-08"));
        const ItemKatalog paket = uji::KasirUji::paketServis();
        u.page->tambahItem(paket);
        QTRY_COMPARE(u.page->barisNota().size(), 6);
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        QVERIFY(u.siapkan());
    }

    void init() { u.buka(); }
    void cleanup() { u.page.reset(); }
    void cleanupTestCase() { u.tutup(); }

    void notaLimaBaris()
    {
        for (const char* kode : {"JS-SRV-MTR", "KMP-VARIO-DP", "OLI-MPX2-08", "BUSI-CPR9", "JS-CVT"})
            u.ketikKode(QString::fromLatin1(kode));
        u.ketikKode(QStringLiteral("OLI-MPX2-08"));
        QCOMPARE(u.page->barisNota().size(), 5);
        simpan(QStringLiteral("kasir_1366x768.png"));

        // Every panel fits: the pay button and the status bar are on screen.
        const QRect bayar(u.tombolBayar()->mapTo(u.page.get(), QPoint()), u.tombolBayar()->size());
        QVERIFY(u.page->rect().contains(bayar));
        QVERIFY(u.bayarAktif());
        QCOMPARE(u.status()->mapTo(u.page.get(), QPoint()).y() + u.status()->height(), 768);
    }

    void grosirPaketDiskon()
    {
        isiNota();
        const BarisNota* oli = nullptr;
        for (const BarisNota& b : u.page->barisNota())
            if (b.item.kode == QLatin1String("OLI-MPX2-08"))
                oli = &b;
        QVERIFY(oli && oli->labelDiskon());
        QVERIFY(oli->labelDiskon()->endsWith(QStringLiteral(" · Grosir")));
        simpan(QStringLiteral("kasir_grosir_paket_1366x768.png"));

        // The discount has a line of its own under the name, whole.
        uji::KasirUji::buangLama();
        QStringList label;
        for (Teks* t : u.page->findChildren<Teks*>(QStringLiteral("labelDiskon")))
            if (t->isVisibleTo(u.page.get()))
                label << t->teks();
        QVERIFY(label.contains(*oli->labelDiskon()));
    }

    void tidakAdaTeksTerpotong_data()
    {
        QTest::addColumn<QSize>("ukuran");
        QTest::addColumn<int>("metode");
        QTest::newRow("1366x768, tunai") << QSize(1366, 768) << int(Qt::Key_F5);
        QTest::newRow("1366x768, QRIS") << QSize(1366, 768) << int(Qt::Key_F6);
        QTest::newRow("1280x720, tunai") << QSize(1280, 720) << int(Qt::Key_F5);
        QTest::newRow("1280x720, QRIS") << QSize(1280, 720) << int(Qt::Key_F6);
        QTest::newRow("1280x720, kartu") << QSize(1280, 720) << int(Qt::Key_F7);
    }
    void tidakAdaTeksTerpotong()
    {
        QFETCH(QSize, ukuran);
        QFETCH(int, metode);
        u.page->resize(ukuran);
        isiNota();
        u.tekan(Qt::Key(metode));
        // Once the layout has settled.
        QTRY_VERIFY(teksTerpotong().isEmpty());
        const QStringList terpotong = teksTerpotong();
        QVERIFY2(terpotong.isEmpty(), qPrintable(terpotong.join(QStringLiteral(" | "))));
    }

    void metodeTerpilihIkutTema()
    {
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        uji::tunggu(Tema::pilih(PilihanTema::merah));
        uji::tunggu(Tema::pilih(PilihanTema::biru));
        uji::KasirUji::buangLama();
        Tbl* tunai = u.page->findChild<Tbl*>(QStringLiteral("metode_Tunai"));
        QCOMPARE(tunai->param().warnaBingkai, std::optional<QColor>(kit::aksen()));
        QCOMPARE(kit::aksen(), pilihan_tema::aksen(PilihanTema::biru));
        QCOMPARE(tunai->param().warnaIsi, std::optional<QColor>(kit::aksenPucat()));
        uji::tunggu(Tema::pilih(PilihanTema::merah));
    }

    void setiapHentiTabBerbingkaiFokus()
    {
        u.ketikKode(QStringLiteral("JS-SRV-MTR"));
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        u.tekan(Qt::Key_F2);
        QWidget* awal = QApplication::focusWidget();
        QVERIFY(awal);
        QList<QWidget*> dilihat;
        for (int i = 0; i < 30; ++i) {
            QWidget* w = QApplication::focusWidget();
            if (i > 0 && w == awal)
                break;
            QVERIFY(w && u.page->isAncestorOf(w));
            dilihat << w;
            // The frame fades in.
            QTest::qWait(250);
            // The kit's focus frame: the accent colour on the outline of
            // the control around the focused input.
            bool aksen = false;
            QWidget* bingkai = w;
            for (int naik = 0; naik < 3 && !aksen && bingkai->parentWidget(); ++naik) {
                bingkai = bingkai->parentWidget();
                const QImage g = bingkai->grab().toImage();
                for (int x = 0; x < g.width() && !aksen; ++x)
                    aksen = miripAksen(g.pixelColor(x, 0)) || miripAksen(g.pixelColor(x, g.height() - 1));
            }
            QVERIFY2(aksen, qPrintable(QStringLiteral("Tab stop %1 (%2, %3 px high) shows no focus").arg(i).arg(
                                QString::fromLatin1(w->metaObject()->className())).arg(w->height())));
            QTest::keyClick(w, Qt::Key_Tab);
        }
        // Among them the typed quantity of a note line.
        QVERIFY(std::any_of(dilihat.cbegin(), dilihat.cend(),
            [](QWidget* w) { return qobject_cast<StepperQtyKetik*>(w->parentWidget()) != nullptr; }));
    }
};

QTEST_MAIN(TstKasirTampilan)
#include "tst_kasir_tampilan.moc"
