// The frameless window's own buttons, its drag area and its edges.
#include "screens/jendela/area_seret_jendela.h"
#include "screens/jendela/kontrol_jendela.h"
#include "screens/jendela/tepi_jendela.h"

#include <QTest>
#include <QVBoxLayout>

namespace {

// A small frameless host for the window controls: one row holding the drag area, which takes all
// spare width, and the control buttons at its right. A stretch keeps the row at the top of a 600 ×
// 400 window, and the window is shown in the constructor so each test only has to wait for it to
// be exposed.
struct Jendela {
    QWidget w;
    KontrolJendela* kontrol;
    AreaSeretJendela* seret;
    // The plain widget passed to the drag area's constructor; the double-click test clicks this
    // widget, not the drag area itself.
    QWidget* anak;

    Jendela()
    {
        w.setWindowFlag(Qt::FramelessWindowHint);
        auto* l = new QVBoxLayout(&w);
        l->setContentsMargins(0, 0, 0, 0);
        auto* baris = new QHBoxLayout;
        anak = new QWidget;
        // Gives the row a height of at least 28 px, the same height as the buttons.
        anak->setMinimumHeight(28);
        seret = new AreaSeretJendela(anak);
        baris->addWidget(seret, 1);
        kontrol = new KontrolJendela;
        baris->addWidget(kontrol);
        l->addLayout(baris);
        l->addStretch(1);
        w.resize(600, 400);
        w.show();
    }
};

} // namespace

// Each test builds its own Jendela on the stack, so no window state carries over. The tests check
// hover colours, the maximise and restore glyph, minimise and close, double-click on the drag
// area, and the static edge hit test.
class TstKontrolJendela : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // First, while no earlier test has moved the pointer or pressed a button.
    void warnaSaatDisorot()
    {
        Jendela j;
        QVERIFY(QTest::qWaitForWindowExposed(&j.w));
        TombolJendela* tutup = j.kontrol->tombolTutup();
        TombolJendela* besar = j.kontrol->tombolBesarkan();
        QCOMPARE(tutup->warnaLatar(), QColor(Qt::transparent));
        QCOMPARE(tutup->warnaIkon(), QColor::fromRgba(0xFF5D636D));
        // (20, 14) is the centre of a 40 × 28 button, so the pointer lands well inside it.
        QTest::mouseMove(&j.w, tutup->mapTo(&j.w, QPoint(20, 14)));
        QTRY_VERIFY(tutup->sorot());
        QCOMPARE(tutup->warnaLatar(), QColor::fromRgba(0xFFE81123));
        QCOMPARE(tutup->warnaIkon(), QColor(Qt::white));
        // from the close button to its neighbour: the red goes away
        QTest::mouseMove(&j.w, besar->mapTo(&j.w, QPoint(20, 14)));
        QTRY_VERIFY(besar->sorot());
        // Once the pointer moves to the neighbouring button, the close button must drop its hover
        // state. The checks after this show that its background then goes back to transparent.
        QVERIFY(!tutup->sorot());
        QCOMPARE(tutup->warnaLatar(), QColor(Qt::transparent));
        QCOMPARE(besar->warnaLatar(), QColor::fromRgba(0x14000000));
        QCOMPARE(besar->warnaIkon(), QColor::fromRgba(0xFF5D636D));
    }

    void tombolBesarkanDanPulihkan()
    {
        Jendela j;
        QVERIFY(QTest::qWaitForWindowExposed(&j.w));
        TombolJendela* besar = j.kontrol->tombolBesarkan();
        QCOMPARE(besar->ikon(), TombolJendela::Ikon::besarkan);
        QCOMPARE(besar->size(), QSize(40, 28));
        QTest::mouseClick(besar, Qt::LeftButton);
        // The tests poll with QTRY because the window's state and the glyph may only change once
        // pending events are processed.
        QTRY_VERIFY(j.w.isMaximized());
        QTRY_COMPARE(besar->ikon(), TombolJendela::Ikon::pulihkan);
        QTest::mouseClick(besar, Qt::LeftButton);
        QTRY_VERIFY(!j.w.isMaximized());
        QTRY_COMPARE(besar->ikon(), TombolJendela::Ikon::besarkan);
    }

    // Maximising by any other means (here the system's own call) also turns
    // the glyph: the buttons follow the window's state changes.
    void ikonMengikutiKeadaanJendela()
    {
        Jendela j;
        QVERIFY(QTest::qWaitForWindowExposed(&j.w));
        // Here the window is maximised directly rather than through the button. So the glyph can
        // only follow if the controls watch the window's state.
        j.w.showMaximized();
        QTRY_COMPARE(j.kontrol->tombolBesarkan()->ikon(), TombolJendela::Ikon::pulihkan);
        j.w.showNormal();
        QTRY_COMPARE(j.kontrol->tombolBesarkan()->ikon(), TombolJendela::Ikon::besarkan);
    }

    void klikGandaAreaSeret()
    {
        Jendela j;
        QVERIFY(QTest::qWaitForWindowExposed(&j.w));
        QTest::mouseDClick(j.anak, Qt::LeftButton);
        QTRY_VERIFY(j.w.isMaximized());
        QTRY_COMPARE(j.kontrol->tombolBesarkan()->ikon(), TombolJendela::Ikon::pulihkan);
        QTest::mouseDClick(j.anak, Qt::LeftButton);
        QTRY_VERIFY(!j.w.isMaximized());
        QTRY_COMPARE(j.kontrol->tombolBesarkan()->ikon(), TombolJendela::Ikon::besarkan);
    }

    void tombolKecilkanDanTutup()
    {
        Jendela j;
        QVERIFY(QTest::qWaitForWindowExposed(&j.w));
        QTest::mouseClick(j.kontrol->tombolKecilkan(), Qt::LeftButton);
        QTRY_VERIFY(j.w.isMinimized());
        // The window is restored before close is clicked, so the click reaches a shown window.
        j.w.showNormal();
        QTest::mouseClick(j.kontrol->tombolTutup(), Qt::LeftButton);
        // The Jendela lives until the end of the scope, so it is still valid to query after close
        // hides it.
        QTRY_VERIFY(!j.w.isVisible());
    }

    // Each row gives a point in window coordinates and the edge flags expected there; 0 means no
    // edge. Together the rows set the band's width: 3 px in from the bottom still counts as an
    // edge, but 5 px in from a corner does not.
    void tepi_data()
    {
        QTest::addColumn<QPoint>("titik");
        QTest::addColumn<int>("tepi");
        QTest::newRow("tengah") << QPoint(300, 200) << 0;
        QTest::newRow("kiri") << QPoint(2, 200) << int(Qt::LeftEdge);
        QTest::newRow("kanan") << QPoint(597, 200) << int(Qt::RightEdge);
        QTest::newRow("bawah") << QPoint(300, 399) << int(Qt::BottomEdge);
        QTest::newRow("atas kiri") << QPoint(0, 0) << int(Qt::TopEdge | Qt::LeftEdge);
        QTest::newRow("bawah kanan") << QPoint(599, 396) << int(Qt::BottomEdge | Qt::RightEdge);
        QTest::newRow("tepat di dalam") << QPoint(5, 5) << 0;
    }
    void tepi()
    {
        QFETCH(QPoint, titik);
        QFETCH(int, tepi);
        // The result is cast to int so combined flags can be compared with the int column.
        QCOMPARE(int(TepiJendela::tepiDi(titik, QSize(600, 400))), tepi);
    }
};

QTEST_MAIN(TstKontrolJendela)
#include "tst_kontrol_jendela.moc"
