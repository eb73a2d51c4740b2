// The theme dialog applies a choice while it stays open (and explains the
// automatic one); the login panel's cog wheels: their shape, their size
// following the panel's height, and a panel that still takes no clicks.
#include "screens/login/login_screen.h"
#include "screens/tema/dialog_tema.h"
#include "services/fon.h"
#include "theme/tema.h"
#include "widgets/dialog/overlay.h"
#include "widgets/latar_roda_gigi.h"

#include "../widgets/jendela_uji.h"
#include "layar_uji.h"
#include "uji.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QVariantAnimation>

#include <cmath>

class TstTemaLatar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }
    void cleanup() { Tema::aturUlang(); }

    void dialogTema()
    {
        uji::Jendela j;
        QVERIFY(j.buka());
        auto tugas = dialog_tema::tampilkanDialogTema(j.get());
        RuteDialog* r = RuteDialog::teratas(j.get());
        QVERIFY(r);
        QWidget* catatan = r->findChild<QWidget*>(QStringLiteral("catatan-otomatis"));
        QTest::mouseClick(r->findChild<QWidget*>(QStringLiteral("tema-otomatis")), Qt::LeftButton);
        QTRY_COMPARE(Tema::pilihan().nilai(), PilihanTema::otomatis);
        QVERIFY(catatan->isVisible());
        QTest::mouseClick(r->findChild<QWidget*>(QStringLiteral("tema-biru")), Qt::LeftButton);
        QTRY_COMPARE(Tema::pilihan().nilai(), PilihanTema::biru);
        QVERIFY(!catatan->isVisible());
        // Still open, now in the new accent.
        QVERIFY(!r->selesai());
        QCOMPARE(W::aksen(), pilihan_tema::aksen(PilihanTema::biru));
        QTest::keyClick(r->isi(), Qt::Key_Escape);
        uji::tunggu(std::move(tugas));
    }

    // A wheel has its teeth between the two radii and an empty hole.
    void roda()
    {
        const QPointF c(100, 100);
        const QPainterPath p = LatarRodaGigi::roda(26, c, 45, 50, 11, 0.3);
        QVERIFY(!p.contains(c));
        QVERIFY(p.contains(c + QPointF(30, 0)));
        QVERIFY(!p.contains(c + QPointF(52, 0)));
        const QRectF r = p.boundingRect();
        QVERIFY(r.width() <= 100.01 && r.width() > 96);
    }

    // Twice the height: the big wheel twice as large, around the same corner.
    void skala()
    {
        auto lukis = [](int w, int h) {
            QImage g(w, h, QImage::Format_ARGB32);
            g.fill(Qt::black);
            QPainter p(&g);
            LatarRodaGigi::lukis(p, w, h, 0);
            return g;
        };
        const QImage kecil = lukis(300, 200);
        const QImage besar = lukis(600, 400);
        // Points at the same fraction of the panel fall the same way.
        int sama = 0, total = 0;
        for (int y = 0; y < 200; y += 7)
            for (int x = 0; x < 300; x += 7) {
                ++total;
                const bool a = qGray(kecil.pixel(x, y)) > 8;
                const bool b = qGray(besar.pixel(2 * x, 2 * y)) > 8;
                sama += a == b;
            }
        QVERIFY2(sama > total * 0.9, qPrintable(QStringLiteral("%1 of %2").arg(sama).arg(total)));
    }

    void diPanelMasuk()
    {
        LoginScreen layar;
        uji::tampilkan(layar);
        auto* latar = layar.findChild<LatarRodaGigi*>();
        QVERIFY(latar);
        QVERIFY(latar->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(latar->geometry(), latar->parentWidget()->rect());
        QCOMPARE(latar->animasi()->duration(), LatarRodaGigi::putaranMs);
        QCOMPARE(latar->animasi()->state(), QAbstractAnimation::Running);
    }
};

QTEST_MAIN(TstTemaLatar)
#include "tst_tema_latar.moc"
