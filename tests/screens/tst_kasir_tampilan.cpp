// The cashier page as the cashier sees it: a note of five lines at
// 1366 × 768, saved as PNG for review, with the checks that the layout keeps
// every panel readable.
#include "kasir_uji.h"

#include <QDir>
#include <QImage>

class TstKasirTampilan : public QObject {
    Q_OBJECT

    uji::KasirUji u;

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        QVERIFY(u.siapkan());
    }

    void cleanupTestCase() { u.tutup(); }

    void notaLimaBaris()
    {
        u.buka();
        for (const char* kode : {"JS-SRV-MTR", "KMP-VARIO-DP", "OLI-MPX2-08", "BUSI-CPR9", "JS-CVT"})
            u.ketikKode(QString::fromLatin1(kode));
        u.ketikKode(QStringLiteral("OLI-MPX2-08"));
        QCOMPARE(u.page->barisNota().size(), 5);
        QTest::qWait(50);

        const QImage gambar = u.page->grab().toImage();
        QCOMPARE(gambar.size(), QSize(1366, 768));
        const QString berkas = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("kasir_1366x768.png"));
        QVERIFY(gambar.save(berkas));
        qInfo("%s", qPrintable(berkas));

        // Every panel fits: the pay button and the status bar are on screen.
        const QRect bayar(u.tombolBayar()->mapTo(u.page.get(), QPoint()), u.tombolBayar()->size());
        QVERIFY(u.page->rect().contains(bayar));
        QVERIFY(u.bayarAktif());
        QCOMPARE(u.status()->mapTo(u.page.get(), QPoint()).y() + u.status()->height(), 768);
    }
};

QTEST_MAIN(TstKasirTampilan)
#include "tst_kasir_tampilan.moc"
