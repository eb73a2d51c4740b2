/*
 * Tests the selection controls: a dropdown picker over int values, a segmented control, a count
 * tab's chip, label-wrapped checkbox and switch, selectable rows, and the painted list-row
 * background. Each test installs its widget into the shared test window, which init opens and
 * cleanup closes. It then drives the widget with QTest mouse and key events and checks the
 * callbacks, popup state, fill colours or scroll offsets. Fonts are loaded once in initTestCase,
 * before any widget is measured.
 */
#include "services/fon.h"
#include "jendela_uji.h"
#include "uji.h"

#include "widgets/baris_pilih.h"
#include "widgets/chip.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/saklar.h"
#include "widgets/segmen.h"
#include "widgets/tampilan_daftar.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

namespace {

using PilihAngka = Pilih<int>;
using SegmenAngka = Segmen<int>;

// Builds n options whose values are ten times their index, so n = 3 gives 0 "Pilihan 0", 10
// "Pilihan 1" and 20 "Pilihan 2". Several tests use 10 as the current value, which puts it on row
// 1.
std::vector<std::pair<int, QString>> contohOpsi(int n)
{
    std::vector<std::pair<int, QString>> o;
    for (int i = 0; i < n; ++i)
        o.emplace_back(i * 10, QStringLiteral("Pilihan %1").arg(i));
    return o;
}

} // namespace

class TstKontrolPilih : public QObject {
    Q_OBJECT

    uji::Jendela _jendela;

private slots:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }

    void init() { QVERIFY(_jendela.buka()); }

    void cleanup()
    {
        // Closes any popup a failed test left open, so the next test's activePopupWidget checks
        // start from no popup.
        if (QWidget* m = QApplication::activePopupWidget())
            m->close();
        _jendela.tutup();
    }

    // Columns are the field width, the requested menu width (0 in the first two rows), and the
    // inclusive range the menu's width must fall in. With a 150 field and no request the menu may
    // grow to 360. A 400 request gives exactly 400. A 220 request on a 300 field still gives 300,
    // so a narrower request does not shrink the menu below the field.
    void lebarMenu_data()
    {
        QTest::addColumn<int>("lebarField");
        QTest::addColumn<int>("lebarMenu");
        QTest::addColumn<int>("paling");
        QTest::addColumn<int>("palingBanyak");
        QTest::newRow("150, 0") << 150 << 0 << 150 << 360;
        QTest::newRow("300, 0") << 300 << 0 << 300 << 300;
        QTest::newRow("150, 400") << 150 << 400 << 400 << 400;
        QTest::newRow("300, 220 lebih sempit") << 300 << 220 << 300 << 300;
    }
    void lebarMenu()
    {
        QFETCH(int, lebarField);
        QFETCH(int, lebarMenu);
        QFETCH(int, paling);
        QFETCH(int, palingBanyak);
        int dipanggil = 0;
        // The second argument to pasang is the field width taken from the data row.
        auto* p = _jendela.pasang(new PilihAngka({.nilai = 10, .pilihan = contohOpsi(3), .saatUbah = [&](const int&) { ++dipanggil; },
                             .tampilan = {.lebarMenu = lebarMenu}}),
            lebarField);
        QTest::mouseClick(p, Qt::LeftButton);
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(menu);
        QCOMPARE(menu, p->menu());
        QVERIFY2(menu->width() >= paling && menu->width() <= palingBanyak, qPrintable(QString::number(menu->width())));
        // Just below the field, left edges aligned.
        QCOMPARE(menu->geometry().topLeft(), p->mapToGlobal(QPoint(0, p->height() + 1)));
        // Escape goes to whatever holds focus inside the popup. Dismissing must not call saatUbah
        // and must clear menu().
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(dipanggil, 0);
        QVERIFY(!p->menu());
    }

    void pilihDenganTombol()
    {
        std::vector<int> dipilih;
        auto* p = _jendela.pasang(new PilihAngka({.nilai = 10, .pilihan = contohOpsi(3), .saatUbah = [&](const int& v) { dipilih.push_back(v); }}), 200);
        QTest::mouseClick(p, Qt::LeftButton);
        auto* daftar = QApplication::activePopupWidget()->findChild<QListWidget*>();
        QVERIFY(daftar);
        // The current option is bold and starts highlighted.
        QCOMPARE(daftar->currentRow(), 1);
        QVERIFY(daftar->item(1)->font().bold());
        QVERIFY(!daftar->item(0)->font().bold());
        // Down moves the highlight from row 1 to row 2, and Return takes its value, 20.
        QTest::keyClick(daftar, Qt::Key_Down);
        QTest::keyClick(daftar, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(dipilih, std::vector<int>{20});
        // Choosing the current value reports it too.
        QTest::mouseClick(p, Qt::LeftButton);
        daftar = QApplication::activePopupWidget()->findChild<QListWidget*>();
        QTest::keyClick(daftar, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The extra parentheses stop QCOMPARE from splitting the braced list at its comma.
        QCOMPARE(dipilih, (std::vector<int>{20, 10}));
    }

    void menuPanjangBergulir()
    {
        // The current value 190 is the last of 20 options, row 19. The menu is capped at 360
        // pixels high, so the list must scroll, and the bold current row is checked even though it
        // lies below the first screen.
        auto* p = _jendela.pasang(new PilihAngka({.nilai = 190, .pilihan = contohOpsi(20), .saatUbah = [](const int&) {}}), 200);
        QTest::mouseClick(p, Qt::LeftButton);
        QWidget* menu = QApplication::activePopupWidget();
        QVERIFY(menu->height() <= 360);
        auto* daftar = menu->findChild<QListWidget*>();
        QVERIFY(daftar->verticalScrollBar()->maximum() > 0);
        QVERIFY(daftar->item(19)->font().bold());
    }

    void teksPetunjuk()
    {
        // No option has value 5 (values are 0, 10, 20), so the hint is shown. A picker with
        // neither value nor hint shows an empty string.
        auto* a = _jendela.pasang(new PilihAngka({.nilai = 5, .pilihan = contohOpsi(3), .tampilan = {.petunjuk = QStringLiteral("Pilih…")}}));
        QCOMPARE(a->teksTampil(), QStringLiteral("Pilih…"));
        auto* b = _jendela.pasang(new PilihAngka({.pilihan = contohOpsi(3)}));
        QCOMPARE(b->teksTampil(), QString());
    }

    void segmen()
    {
        std::vector<int> klik;
        auto* s = _jendela.pasang(new SegmenAngka({.pilihan = contohOpsi(3), .nilai = 10, .saatUbah = [&](const int& v) { klik.push_back(v); },
                             .tampilan = {.penuh = true}}),
            301);
        // Processing events lets the layout assign segment widths before they are read.
        QApplication::processEvents();
        const auto seg = s->segmen();
        QCOMPARE(int(seg.size()), 3);
        // With penuh set, 301 pixels split over three segments cannot be exact, so widths may
        // differ by at most one pixel.
        QVERIFY(qAbs(seg[0]->width() - seg[2]->width()) <= 1);
        QVERIFY(qAbs(seg[0]->width() - seg[1]->width()) <= 1);
        QTest::mouseClick(seg[2], Qt::LeftButton);
        QTest::mouseClick(seg[1], Qt::LeftButton);
        QCOMPARE(klik, (std::vector<int>{20, 10}));

        // Read-only: arrow cursor, clicks ignored.
        auto* baca = _jendela.pasang(new SegmenAngka({.pilihan = contohOpsi(3), .nilai = 99}));
        QApplication::processEvents();
        QCOMPARE(baca->segmen()[0]->cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(baca->segmen()[0], Qt::LeftButton);
        // The segmented control with no saatUbah ignored the click, so klik still holds only the
        // two earlier values.
        QCOMPARE(int(klik.size()), 2);
    }

    void tabHitungChip_data()
    {
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<bool>("chip");
        // A count of "0" still shows a chip, while an empty or whitespace-only count shows none.
        QTest::newRow("0") << "0" << true;
        QTest::newRow("kosong") << "" << false;
        QTest::newRow("spasi") << "  " << false;
    }
    void tabHitungChip()
    {
        QFETCH(QString, jumlah);
        QFETCH(bool, chip);
        TabHitung t({.label = QStringLiteral("Antre"), .jumlah = jumlah});
        QCOMPARE(t.adaChip(), chip);
    }

    void labelMembalikNilai()
    {
        // A click on the label flips the value through the owner.
        bool nilai = false;
        CentangLabel* c = nullptr;
        // c is declared first so the callback can reach it. The callback flips nilai and pushes
        // the new value back with atur, so the control shows the owner's value. The click near the
        // right edge checks that the whole label is clickable, not only the box.
        c = _jendela.pasang(new CentangLabel(nilai, [&] { c->atur(nilai = !nilai); }, QStringLiteral("Pakai deposit")));
        QCOMPARE(c->height(), 20);
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(c->width() - 5, 10));
        QVERIFY(nilai);
        bool hidup = true;
        SaklarLabel* s = nullptr;
        s = _jendela.pasang(new SaklarLabel(hidup, [&] { s->atur(hidup = !hidup); }, ringkas::tx(QStringLiteral("Cetak"), kit::t(12))));
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(s->width() - 5, 10));
        QVERIFY(!hidup);
    }

    void barisPilihSorotDanKlik()
    {
        int klik = 0, ganda = 0;
        auto* b = _jendela.pasang(new BarisPilih({.saatTekan = [&] { ++klik; }, .saatTekanGanda = [&] { ++ganda; },
                             .anak = ringkas::tx(QStringLiteral("Oli"), kit::t(12))}),
            300);
        // A row that is neither hovered nor selected has a transparent fill.
        QCOMPARE(b->isiSekarang(), QColor(Qt::transparent));
        QTest::mouseMove(b, QPoint(150, 10));
        // Under the pointer the row is grey, apart from the selected row's
        // pale accent, which a hovered selected row keeps.
        QTRY_COMPARE(b->isiSekarang(), QColor::fromRgba(warna::hover));
        // A click on the row's text reaches the row.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(12, 10));
        // Only the double-click count is pinned to exactly one; single clicks are only required to
        // be at least one.
        QTest::mouseDClick(b, Qt::LeftButton, {}, QPoint(12, 10));
        QVERIFY(klik >= 1);
        QCOMPARE(ganda, 1);
        // The pointer is still over the row, so this checks that a selected row keeps the pale
        // accent while hovered.
        b->atur({.dipilih = true, .anak = ringkas::tx(QStringLiteral("Oli"), kit::t(12))});
        QCOMPARE(b->isiSekarang(), W::aksenPucat());
    }

    // A painted list row: grey under the pointer, the pale accent (with its
    // bar) when selected, hovered or not.
    void latarBarisDaftar_data()
    {
        QTest::addColumn<bool>("dipilih");
        QTest::addColumn<bool>("sorot");
        QTest::addColumn<QColor>("isi");
        // Each row gives selected and hovered flags and the colour expected at the row's centre.
        QTest::newRow("biasa") << false << false << QColor(Qt::white);
        QTest::newRow("disorot") << false << true << QColor::fromRgba(warna::hover);
        QTest::newRow("dipilih") << true << false << W::aksenPucat();
        QTest::newRow("dipilih dan disorot") << true << true << W::aksenPucat();
    }
    void latarBarisDaftar()
    {
        QFETCH(bool, dipilih);
        QFETCH(bool, sorot);
        QFETCH(QColor, isi);
        // The image is pre-filled white, so the plain case shows that latarBaris paints nothing
        // visible there.
        QImage gambar(100, 26, QImage::Format_RGB32);
        gambar.fill(Qt::white);
        QPainter p(&gambar);
        TampilanDaftar::latarBaris(p, gambar.rect(), dipilih, sorot);
        p.end();
        QCOMPARE(gambar.pixelColor(50, 12), isi);
        // The leftmost column holds the accent bar only when the row is selected; otherwise it
        // matches the centre fill.
        QCOMPARE(gambar.pixelColor(0, 12), dipilih ? W::aksen() : isi);
    }

    void barisDipilihDigulirKeTampil()
    {
        // A 130-pixel-high scroll area over 30 rows, so most rows start out of view.
        auto* area = new QScrollArea(_jendela.get());
        area->setGeometry(0, 0, 300, 130);
        auto* isi = new QWidget;
        auto* l = new QVBoxLayout(isi);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(0);
        std::vector<BarisPilih*> baris;
        std::vector<Teks*> teks;
        for (int i = 0; i < 30; ++i) {
            teks.push_back(ringkas::tx(QString::number(i), kit::t(12)));
            baris.push_back(new BarisPilih({.anak = teks.back()}));
            l->addWidget(baris.back());
        }
        area->setWidget(isi);
        area->setWidgetResizable(true);
        area->show();
        QApplication::processEvents();
        QCOMPARE(area->verticalScrollBar()->value(), 0);
        // The owner moves the selection down one row at a time.
        for (int i = 0; i <= 12; ++i) {
            if (i > 0)
                baris[i - 1]->atur({.anak = teks[i - 1]});
            baris[i]->atur({.dipilih = true, .anak = teks[i]});
            // The short wait gives each selection time to scroll before the next one.
            QTest::qWait(20);
        }
        const QWidget* vp = area->viewport();
        // bawah is row 12's lower edge in viewport coordinates. The row must be fully visible with
        // its bottom within 26 pixels of the viewport bottom, so the view scrolled just far
        // enough, not further.
        auto bawah = [&] { return baris[12]->mapTo(vp, QPoint(0, baris[12]->height())).y(); };
        QTRY_VERIFY2(bawah() <= vp->height() && bawah() > vp->height() - 26, qPrintable(QString::number(bawah())));
        // Selecting a row above does not scroll back.
        const int nilai = area->verticalScrollBar()->value();
        baris[12]->atur({.anak = teks[12]});
        baris[11]->atur({.dipilih = true, .anak = teks[11]});
        // The wait gives any scroll a chance to happen before the offset is compared.
        QTest::qWait(80);
        QCOMPARE(area->verticalScrollBar()->value(), nilai);
    }
};

QTEST_MAIN(TstKontrolPilih)
#include "tst_kontrol_pilih.moc"
