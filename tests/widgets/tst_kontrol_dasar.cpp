/*
 * Widget tests for the basic controls: buttons, hover boxes, text fields, steppers, the status
 * bar, the pager, a few small layout rules and in-place widget swapping. All tests share one test
 * window, _jendela. init opens it before each test and cleanup closes it after, and each test
 * mounts its widgets into it through pasang. The tests drive widgets with QTest mouse and key
 * events. They then check callback counts, widget state or colours sampled from the drawn window.
 * initTestCase prepares the environment and loads the fonts once before any test, and the width,
 * height and pixel checks below rely on that setup.
 */
#include "services/fon.h"
#include "jendela_uji.h"
#include "klik_uji.h"
#include "uji.h"

#include "theme/pilihan_tema.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "widgets/bar_status.h"
#include "widgets/garis_putus.h"
#include "widgets/info.h"
#include "widgets/isian.h"
#include "widgets/kbd.h"
#include "widgets/lencana.h"
#include "widgets/paginasi.h"
#include "widgets/ringkas.h"
#include "widgets/sorot.h"
#include "widgets/stepper.h"
#include "widgets/teks_potong.h"
#include "widgets/tombol.h"
#include "widgets/tukar_widget.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

// The colour of one pixel of a widget as drawn.
QColor piksel(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

// The colour under the middle of e's text once all of it is selected, and
// what it should be: the accent at 22 % opacity over the unselected pixel.
std::pair<QColor, QColor> seleksiDanHarapan(QLineEdit* e)
{
    e->setFocus();
    // xKursor reads the centre x of the cursor rectangle in editor coordinates. Taken at home and
    // at end, the midpoint of the two falls inside the text.
    const auto xKursor = [e] { return e->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x(); };
    e->home(false);
    const int awal = xKursor();
    e->end(false);
    // Read from the window: the editor itself has no background of its own.
    const QPoint p = e->mapTo(e->window(), QPoint((awal + xKursor()) / 2, e->height() / 2));
    // Sampled before selectAll, so this is the unselected colour under the text.
    const QColor bawah = piksel(e->window(), p);
    e->selectAll();
    const QColor a = W::aksen();
    // Blends 22 % of the accent channel over 78 % of the background channel and rounds. For
    // example, accent red 200 over background red 255 gives 44 + 198.9 = 242.9, which rounds to
    // 243.
    const auto campur = [](int atas, int bawah) { return int(std::lround(0.22 * atas + 0.78 * bawah)); };
    const QColor harapan(campur(a.red(), bawah.red()), campur(a.green(), bawah.green()),
                         campur(a.blue(), bawah.blue()));
    // The same window point, sampled again now that the whole text is selected.
    const QColor hasil = piksel(e->window(), p);
    // Clears the selection so a later sample of this editor starts unselected.
    e->deselect();
    return {hasil, harapan};
}

// Allows up to 3 levels of difference in each of red, green and blue; alpha is not compared.
bool warnaDekat(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3
           && std::abs(a.blue() - b.blue()) <= 3;
}

Sorot* kotakPager(Paginasi* p, const QString& nama, int ke)
{
    // Boxes are looked up by object name, and the tests address them by their index in this list.
    const auto kotak = p->findChildren<QWidget*>(nama);
    // An index past the end, or a box that is not a Sorot, gives nullptr.
    return ke < kotak.size() ? qobject_cast<Sorot*>(kotak[ke]) : nullptr;
}

} // namespace

class TstKontrolDasar : public QObject {
    Q_OBJECT

    uji::Jendela _jendela;

private slots:
    void initTestCase()
    {
        // Runs once before the first test, so every test draws with the same environment and the
        // loaded fonts.
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }

    // A window that fails to open fails the test before its body runs.
    void init() { QVERIFY(_jendela.buka()); }
    void cleanup() { _jendela.tutup(); }

    // ---------------------------------------------------------------- buttons

    void tblMatiTetapMatiSaatDisorot()
    {
        int klik = 0;
        // mati = true with the red style: the button should look disabled but keep its action.
        auto* t = _jendela.pasang(new Tbl({.label = QStringLiteral("Bayar"), .saatTekan = [&] { ++klik; },
            .gaya = GayaTombol::merah, .mati = true}));
        // Three pixels in from the left edge at mid height, a point inside the button's fill.
        const QPoint isi(3, t->height() / 2);
        QCOMPARE(piksel(t, isi), W::aksenMati());
        QTest::mouseMove(t, QPoint(t->width() / 2, t->height() / 2));
        // Hover arrives through events, so QTRY polls until the hover flag is set.
        QTRY_VERIFY(t->sorot());
        // The disabled colour stays while hovered.
        QCOMPARE(piksel(t, isi), W::aksenMati());
        // Disabled only in look: the click still runs.
        QTest::mouseClick(t, Qt::LeftButton);
        QCOMPARE(klik, 1);
    }

    // A double click on one unchanged button is two clicks. A button that
    // came under the pointer after the first press (shown in its place, or
    // the same one with another label) takes no part of the double click,
    // and takes the next click as usual.
    void tblKlikGanda_data()
    {
        QTest::addColumn<QString>("sesudahKlik");
        QTest::addColumn<int>("klikA");
        QTest::addColumn<int>("klikB");
        QTest::newRow("tombol tetap") << "tetap" << 2 << 0;
        QTest::newRow("tombol lain muncul di tempatnya") << "ganti" << 1 << 0;
        QTest::newRow("label berganti") << "label" << 1 << 0;
    }
    void tblKlikGanda()
    {
        QFETCH(QString, sesudahKlik);
        QFETCH(int, klikA);
        QFETCH(int, klikB);
        int a = 0, b = 0;
        // tb is mounted hidden; only the "ganti" row's action shows it.
        Tbl* tb = nullptr;
        auto* ta = _jendela.pasang(new Tbl({.label = QStringLiteral("Simpan"), .saatTekan = [&] { ++a; }}), 120);
        tb = _jendela.pasang(new Tbl({.label = QStringLiteral("Buat WO"), .saatTekan = [&] { ++b; }}), 120);
        tb->hide();
        // Replaces ta's action with one that counts and then makes the row's change: hide ta and
        // show tb, or relabel ta through atur.
        Tbl::Param p = ta->param();
        p.saatTekan = [&] {
            ++a;
            if (sesudahKlik == QLatin1String("ganti")) {
                ta->hide();
                tb->show();
            } else if (sesudahKlik == QLatin1String("label")) {
                Tbl::Param q = ta->param();
                q.label = QStringLiteral("Yakin?");
                ta->atur(std::move(q));
            }
        };
        ta->atur(std::move(p));
        // A double click with no extra step between the presses. The expected counts show whether
        // the second press reached a changed button.
        uji::klikGanda(ta, [] {});
        QCOMPARE(a, klikA);
        QCOMPARE(b, klikB);
        // Whichever button is visible now takes one ordinary click. For the "tetap" row, a goes 2
        // then 3, so the sum rises by exactly one.
        Tbl* kini = tb->isVisible() ? tb : ta;
        QTest::mouseClick(kini, Qt::LeftButton);
        QCOMPARE(a + b, klikA + klikB + 1);
    }

    void sorotMembangunUlang()
    {
        // The element follows the hover flag; a click anywhere runs the action.
        int klik = 0;
        std::vector<bool> dibangun;
        auto* s = _jendela.pasang(new Sorot(
            [&](bool sorot) {
                // Records the hover flag of each build. One build before hovering and one after
                // gives {false, true}.
                dibangun.push_back(sorot);
                return ringkas::tx(sorot ? QStringLiteral("di atas") : QStringLiteral("biasa"), kit::t(12));
            },
            [&] { ++klik; }));
        // A Sorot with an action shows the pointing hand.
        QCOMPARE(s->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseMove(s, QPoint(3, 3));
        QTRY_COMPARE(dibangun, (std::vector<bool>{false, true}));
        QTest::mouseClick(s, Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(klik, 1);
    }

    void tblTanpaAksi()
    {
        auto* t = _jendela.pasang(new Tbl({.label = QStringLiteral("Lihat")}));
        // No saatTekan: the arrow cursor, unlike the pointing hand of a box with an action.
        QCOMPARE(t->cursor().shape(), Qt::ArrowCursor);
        // x = 0 samples the frame, not the fill.
        const QColor sebelum = piksel(t, QPoint(0, t->height() / 2));
        QTest::mouseMove(t, QPoint(t->width() / 2, t->height() / 2));
        QTRY_VERIFY(t->sorot());
        // The grey frame darkens on hover even without an action.
        QVERIFY(piksel(t, QPoint(0, t->height() / 2)) != sebelum);
        // A click with no action set; the test only needs it to go through.
        QTest::mouseClick(t, Qt::LeftButton);
    }

    void tblWarnaTeksTetapSaatDisorot()
    {
        auto* t = _jendela.pasang(new Tbl({.label = QStringLiteral("Hapus"), .saatTekan = [] {}, .warnaTeks = QColor::fromRgba(0xFFC8262D)}));
        // warnaSekarang().teks reports the text colour in use, red here before hovering.
        QCOMPARE(t->warnaSekarang().teks, QColor::fromRgba(0xFFC8262D));
        QTest::mouseMove(t, QPoint(t->width() / 2, t->height() / 2));
        QTRY_VERIFY(t->sorot());
        QCOMPARE(t->warnaSekarang().teks, QColor::fromRgba(0xFFC8262D));
    }

    // ---------------------------------------------------------------- text boxes

    void isianAngka()
    {
        QStringList ubah;
        auto* f = _jendela.pasang(new Isian({.saatUbah = [&](const QString& s) { ubah << s; }, .angka = true}), 200);
        // Letters and the comma are dropped and the dot is kept: "12a,3.5" becomes "123.5".
        QTest::keyClicks(f->editor(), QStringLiteral("12a,3.5"));
        QCOMPARE(f->teks(), QStringLiteral("123.5"));
        // The callback receives the filtered text, not the raw keys.
        QCOMPARE(ubah.last(), QStringLiteral("123.5"));
        // A formatter of the caller replaces the digit filter.
        auto* g = _jendela.pasang(new Isian({.angka = true, .formatter = std::vector<PemformatIsian>{}}), 200);
        QTest::keyClicks(g->editor(), QStringLiteral("ab,1"));
        // With the caller's empty formatter list, letters and the comma stay as typed.
        QCOMPARE(g->teks(), QStringLiteral("ab,1"));
    }

    void isianKapitalSetelahFormatter()
    {
        // The caller's filter drops '-' and capitalisation comes after it: "b-12x" becomes "B12X".
        auto* f = _jendela.pasang(new Isian({.kapital = true,
                             .formatter = std::vector<PemformatIsian>{Isian::saring([](QChar c) { return c != u'-'; })}}),
            200);
        QTest::keyClicks(f->editor(), QStringLiteral("b-12x"));
        QCOMPARE(f->teks(), QStringLiteral("B12X"));
    }

    void isianMengikutiTeksPemilik()
    {
        // The owner regroups what is typed; the field shows the owner's text
        // with the cursor at its end.
        Isian* f = nullptr;
        Isian::Param p;
        // Runs on each keystroke: it strips dots, puts one dot before the last three digits and
        // hands the result back through atur. After "1250" the field holds "1.250". The next "0"
        // gives "1.2500", whose digits "12500" become "12.500".
        p.saatUbah = [&](const QString& s) {
            QString digit = s;
            digit.remove(QLatin1Char('.'));
            // p is captured by reference and copied here, so the new Param keeps this same
            // callback.
            Isian::Param baru = p;
            baru.teks = digit.size() > 3 ? digit.left(digit.size() - 3) + QLatin1Char('.') + digit.right(3) : digit;
            f->atur(baru);
        };
        // f is assigned before any key is typed, so the callback never sees it null.
        f = _jendela.pasang(new Isian(p), 200);
        QTest::keyClicks(f->editor(), QStringLiteral("12500"));
        QCOMPARE(f->teks(), QStringLiteral("12.500"));
        auto* e = static_cast<QLineEdit*>(f->editor());
        // Six is the length of "12.500", so the cursor sits at the end of the owner's text.
        QCOMPARE(e->cursorPosition(), 6);
    }

    // A text too long for the field shows its start with "…" at its end
    // and whole in its tooltip while the field has no focus; a click gives
    // the whole text to edit, leaving by Tab brings the "…" back.
    void isianPanjangBerelipsis()
    {
        const QString panjang = QStringLiteral("999.999.999.999");
        // 70 pixels is too narrow for the 15-character amount.
        auto* f =
            _jendela.pasang(new Isian({.teks = panjang, .gaya = kit::mono(12), .rata = Qt::AlignRight}), 70);
        // A second field to take the focus when Tab leaves f.
        auto* lain = _jendela.pasang(new Isian({}), 200);
        lain->move(20, 80);
        auto* e = static_cast<QLineEdit*>(f->editor());
        QVERIFY(f->terpotong());
        QVERIFY(f->elipsisTampil());
        // Cursor at 0 keeps the start of the text in view.
        QCOMPARE(e->cursorPosition(), 0);
        QCOMPARE(e->toolTip(), panjang);
        // The "…" sits over the right end of the text's room, in the box.
        const QList<QWidget*> anak = e->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // The line edit's only direct child is the "…" widget.
        QCOMPARE(anak.size(), 1);
        QWidget* elipsis = anak.first();
        QVERIFY(elipsis->isVisible());
        // Inside the box and on its right half.
        QVERIFY(elipsis->geometry().right() < e->width() && elipsis->x() > e->width() / 2);
        // A click inside the field focuses it and hides the "…".
        QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(10, e->height() / 2));
        QTRY_VERIFY(f->punyaFokus());
        QVERIFY(!f->elipsisTampil());
        // Tab moves the focus to lain; once unfocused, f shows the "…" again with the cursor back
        // at 0.
        QTest::keyClick(e, Qt::Key_Tab);
        QTRY_VERIFY(lain->punyaFokus());
        QTRY_VERIFY(f->elipsisTampil());
        QTRY_COMPARE(e->cursorPosition(), 0);
        // A text that fits shows no "…".
        f->aturTeks(QStringLiteral("12.500"));
        // A text that fits shows no "…" and no tooltip.
        QVERIFY(!f->elipsisTampil());
        QCOMPARE(e->toolTip(), QString());
    }

    // An amount field shows the largest amount whole where its row has the
    // room, whatever the stretch of the fields beside it.
    void isianUangSelebarJumlahTerbesar()
    {
        auto* baris = new QWidget;
        auto* l = new QHBoxLayout(baris);
        l->setContentsMargins(0, 0, 0, 0);
        auto* nama = new Isian({});
        // Stretch 4 for the name against 1 for the amount. The amount field must still not cut the
        // largest amount.
        l->addWidget(nama, 4);
        auto* uang = new Isian({.teks = format::angka(BatasAngka::maksUang),
                                .gaya = kit::mono(12),
                                .rata = Qt::AlignRight,
                                .uang = true});
        l->addWidget(uang, 1);
        _jendela.pasang(baris, 420);
        QVERIFY(nama->width() > 100);
        // On failure the message gives the field's width.
        QVERIFY2(!uang->terpotong(), qPrintable(QString::number(uang->width())));
        QVERIFY(!uang->elipsisTampil());
        auto* rp = Isian::jumlahRupiah();
        rp->aturJumlahRupiah(BatasAngka::maksUang, {}, false);
        _jendela.pasang(rp);
        // Shrunk to its own minimum width, the Rupiah field still shows the largest amount whole.
        rp->resize(rp->minimumWidth(), rp->height());
        QApplication::processEvents();
        QVERIFY(!rp->terpotong());
    }

    void kotakIsianEnterDanBanyakBaris()
    {
        QStringList kirim;
        auto* satu = _jendela.pasang(new KotakIsian({.saatKirim = [&](const QString& s) { kirim << s; }}), 200);
        QTest::keyClicks(satu->editor(), QStringLiteral("oli"));
        // In a single-line box, Return submits the text.
        QTest::keyClick(satu->editor(), Qt::Key_Return);
        QCOMPARE(kirim, QStringList{QStringLiteral("oli")});
        // With baris = 3, Return goes into the text as a newline instead of submitting it.
        auto* banyak = _jendela.pasang(new KotakIsian({.tinggi = 72, .saatKirim = [&](const QString& s) { kirim << s; }, .baris = 3}), 200);
        QTest::keyClicks(banyak->editor(), QStringLiteral("a"));
        QTest::keyClick(banyak->editor(), Qt::Key_Return);
        QTest::keyClicks(banyak->editor(), QStringLiteral("b"));
        QCOMPARE(banyak->teks(), QStringLiteral("a\nb"));
        // Only the single-line box's submission was recorded.
        QCOMPARE(kirim.size(), 1);
    }

    void bingkaiGalatTetapSaatFokus()
    {
        auto* k = _jendela.pasang(new KotakIsian({.galat = true}), 200);
        auto* biasa = _jendela.pasang(new KotakIsian({}), 200);
        // A click inside the box gives it focus.
        QTest::mouseClick(k, Qt::LeftButton, {}, QPoint(100, 5));
        QTRY_VERIFY(k->punyaFokus());
        // Waits 150 ms so a focus colour change would have happened by now; the error border must
        // remain.
        QTest::qWait(150);
        QCOMPARE(k->warnaBingkai(), QColor::fromRgba(0xFFD8323A));
        biasa->fokuskan();
        QTRY_VERIFY(biasa->punyaFokus());
        // A box without an error takes the accent border when focused.
        QTRY_COMPARE(biasa->warnaBingkai(), W::aksen());
    }

    void seleksiIkutAksen()
    {
        // Blank text: nothing but the selection is drawn where it is sampled.
        auto* isian = _jendela.pasang(new Isian({.teks = QStringLiteral("          ")}), 200);
        // The stepper's editor is sampled the same way as the plain field's.
        auto* stepper = _jendela.pasang(new StepperQtyKetik({.teks = QStringLiteral("      ")}), 100);
        stepper->move(20, 100);
        const QList<QLineEdit*> editor{static_cast<QLineEdit*>(isian->editor()), stepper->editor()};
        // Puts the red palette back when the test ends, even on failure.
        const auto pulih = qScopeGuard([] { Tema::aktif().atur(Palet::merah()); });
        // Checks two accents, red and green, so the selection is shown to follow the theme.
        for (const QColor aksen : {Palet::merah().aksen, pilihan_tema::aksen(PilihanTema::hijau)}) {
            Tema::aktif().atur(Palet::dari(aksen));
            for (QLineEdit* e : editor) {
                const auto [hasil, harapan] = seleksiDanHarapan(e);
                // On failure the message shows both colours by name.
                QVERIFY2(warnaDekat(hasil, harapan), qPrintable(hasil.name() + QLatin1String(" != ") + harapan.name()));
                // Selected text keeps its own colour.
                QCOMPARE(e->palette().color(QPalette::HighlightedText), kit::rgba(warna::teks));
            }
        }
    }

    void kolomCariAkhiran()
    {
        // Info wins over the key hint; neither leaves nothing after the text.
        KolomCari a({.pintasan = QStringLiteral("F2"), .info = QStringLiteral("3 hasil")});
        // With an info text set, the suffix is the Teks showing it, not the key hint.
        auto* info = qobject_cast<Teks*>(a.akhiran());
        QVERIFY(info);
        QCOMPARE(info->teks(), QStringLiteral("3 hasil"));
        KolomCari b({.pintasan = QStringLiteral("F2")});
        QVERIFY(qobject_cast<KbdAbu*>(b.akhiran()));
        KolomCari c({});
        QVERIFY(!c.akhiran());
    }

    // ---------------------------------------------------------------- steppers

    void stepperKetik()
    {
        QStringList ubah;
        StepperQtyKetik* s = nullptr;
        StepperQtyKetik::Param p{.teks = QStringLiteral("2"), .saatUbah = [&](const QString& t) { ubah << t; }};
        s = _jendela.pasang(new StepperQtyKetik(p), 100);
        // A plain editor to take the focus away from the stepper.
        auto* lain = _jendela.pasang(new QLineEdit, 100);
        lain->move(20, 100);
        // Left without a change: nothing.
        s->editor()->setFocus();
        // Focus arrives and leaves with no edit in between, and nothing may be reported.
        lain->setFocus();
        QTest::qWait(20);
        QVERIFY(ubah.isEmpty());
        // Emptied and left: the empty text is reported, then teks shows again.
        s->editor()->setFocus();
        // Backspace removes the only character of "2".
        QTest::keyClick(s->editor(), Qt::Key_Backspace);
        QCOMPARE(s->editor()->text(), QString());
        // Return hands over the empty text. The field then shows teks again, "2", because the
        // owner never changed it.
        QTest::keyClick(s->editor(), Qt::Key_Return);
        QCOMPARE(ubah, QStringList{QString()});
        QTRY_COMPARE(s->editor()->text(), QStringLiteral("2"));
        // No decimals: "." and "," cannot be typed.
        s->editor()->setFocus();
        // Without decimals the separators are dropped and the 5 joins the "2": "25".
        QTest::keyClicks(s->editor(), QStringLiteral(".,5"));
        QCOMPARE(s->editor()->text(), QStringLiteral("25"));
    }

    // A quantity typed past the stepper's largest shows the largest at once,
    // never a number the owner cannot read (20 digits read as 0 made 1), and
    // Enter hands over what it shows.
    void stepperTerbesar_data()
    {
        QTest::addColumn<bool>("desimal");
        QTest::addColumn<double>("maks");
        QTest::addColumn<QString>("ketik");
        QTest::addColumn<QString>("tampil");
        // Twenty nines, a number far past every maximum in these rows.
        const QString duaPuluh(20, u'9');
        QTest::newRow("part, 20 sembilan") << false << 999.0 << duaPuluh << "999";
        QTest::newRow("part, 1500") << false << 999.0 << "1500"
                                    << "999";
        // Without decimals the dot is dropped, so "9999" is clamped to 999.
        QTest::newRow("part, titik di tengah") << false << 999.0 << "99.99"
                                               << "999";
        QTest::newRow("part, dalam batas") << false << 999.0 << "998"
                                           << "998";
        QTest::newRow("jasa, 20 sembilan") << true << 999.9 << duaPuluh << "999,9";
        // 999.95 is past 999.9, so the largest is shown.
        QTest::newRow("jasa, dua desimal lewat") << true << 999.9 << "999,95"
                                                 << "999,9";
        QTest::newRow("jasa, desimal dalam batas") << true << 999.9 << "12,5"
                                                   << "12,5";
        // With decimals on, two separators are shown exactly as typed.
        QTest::newRow("jasa, dua tanda") << true << 999.9 << "1.2.3"
                                         << "1.2.3";
        QTest::newRow("hitungan, 20 sembilan") << false << 999999.0 << duaPuluh << "999999";
    }
    void stepperTerbesar()
    {
        QFETCH(bool, desimal);
        QFETCH(double, maks);
        QFETCH(QString, ketik);
        QFETCH(QString, tampil);
        QStringList ubah;
        auto* s = _jendela.pasang(new StepperQtyKetik({.teks = QStringLiteral("1"),
                                                       .saatUbah = [&](const QString& t) { ubah << t; },
                                                       .desimal = desimal}),
                                  100);
        // The largest comes with a redraw, as the pages give it.
        s->atur({.teks = QStringLiteral("1"),
                 .saatUbah = [&](const QString& t) { ubah << t; },
                 .desimal = desimal,
                 .maks = maks});
        s->editor()->setFocus();
        // Ctrl+A selects the current "1" so the typed text replaces it.
        QTest::keyClick(s->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(s->editor(), ketik);
        QCOMPARE(s->editor()->text(), tampil);
        QTest::keyClick(s->editor(), Qt::Key_Return);
        // Enter hands over exactly the text on show, one report.
        QCOMPARE(ubah, QStringList{tampil});
    }

    void stepperTombol()
    {
        int kurang = 0, tambah = 0;
        auto* s = _jendela.pasang(new StepperQty(3, [&] { ++kurang; }, [&] { ++tambah; }), 90);
        // The stepper is 20 pixels high.
        QCOMPARE(s->height(), 20);
        // Clicks land on whatever lies under the point.
        auto klik = [s](QPoint p) {
            // childAt finds the part under the point, and mapFrom converts the point into that
            // part's coordinates.
            QWidget* w = s->childAt(p);
            QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFrom(s, p));
        };
        // The left end counts as decrease and the right end, at x = 80 of 90, as increase: one and
        // two clicks.
        klik(QPoint(10, 10));
        klik(QPoint(80, 10));
        klik(QPoint(80, 10));
        QCOMPARE(kurang, 1);
        QCOMPARE(tambah, 2);
    }

    // ---------------------------------------------------------------- status bar and pager

    void barStatus()
    {
        auto* kanan = new QWidget;
        // QPointer lets the test tell whether the bar deleted the right-hand widget.
        QPointer<QWidget> jagaKanan(kanan);
        // A message starting with Kilasan::tandaGalat puts the bar in its error state and is shown
        // without the marker.
        auto* galat = _jendela.pasang(new BarStatus({"F2 Cari"}, QString(Kilasan::tandaGalat) + QStringLiteral("Gagal"), new QWidget), 500);
        QCOMPARE(galat->keadaan(), BarStatus::Keadaan::galat);
        QCOMPARE(galat->pesanTampil(), QStringLiteral("Gagal"));
        auto* sukses = _jendela.pasang(new BarStatus({"F2 Cari"}, QStringLiteral("Tersimpan")), 500);
        QCOMPARE(sukses->keadaan(), BarStatus::Keadaan::sukses);
        // A plain message is a success and shows with "✓ " in front.
        QCOMPARE(sukses->pesanTampil(), QStringLiteral("✓ Tersimpan"));
        auto* kosong = _jendela.pasang(new BarStatus({"F2 Cari"}, QString(), kanan), 500);
        QCOMPARE(kosong->keadaan(), BarStatus::Keadaan::kosong);
        // With no message, the right-hand widget is shown inside the bar.
        QVERIFY(jagaKanan && kanan->isVisible() && kosong->isAncestorOf(kanan));
        QCOMPARE(kosong->height(), 22);
        // A message hides the right-hand element until it is cleared again.
        kosong->aturPesan(QStringLiteral("Tersimpan"));
        QCOMPARE(kosong->keadaan(), BarStatus::Keadaan::sukses);
        QVERIFY(!kanan->isVisible());
        kosong->aturPesan(QString());
        QCOMPARE(kosong->pesanTampil(), QString());
        QVERIFY(kanan->isVisible());
    }

    void paginasiNomor_data()
    {
        QTest::addColumn<int>("jumlah");
        QTest::addColumn<int>("halaman");
        QTest::addColumn<QString>("nomor");
        // halaman is zero-based: index 3 is page 4, shown with its neighbours 3 and 5, the first
        // and last pages, and "…" for the gaps.
        QTest::newRow("10 di 3") << 10 << 3 << "1 … 3 4 5 … 10";
        QTest::newRow("0") << 0 << 0 << "";
        QTest::newRow("1") << 1 << 0 << "1";
    }
    void paginasiNomor()
    {
        QFETCH(int, jumlah);
        QFETCH(int, halaman);
        QFETCH(QString, nomor);
        std::vector<int> ke;
        auto* p = _jendela.pasang(new Paginasi({.halaman = halaman, .jumlahHalaman = jumlah,
                             .saatHalaman = [&](int i) { ke.push_back(i); }, .saatUkuran = [](int) {}}),
            700);
        QCOMPARE(p->teksNomor(), nomor);
        // With at most one page, both chevrons are disabled: arrow cursor, and clicks report
        // nothing.
        if (jumlah <= 1) {
            // Both chevrons disabled: arrow cursor, clicks do nothing.
            for (int i = 0; i < 2; ++i) {
                Sorot* panah = kotakPager(p, QStringLiteral("kotakIkon"), i);
                QVERIFY(panah);
                QCOMPARE(panah->cursor().shape(), Qt::ArrowCursor);
                QTest::mouseClick(panah, Qt::LeftButton);
            }
            QVERIFY(ke.empty());
        }
    }

    void paginasiKlik()
    {
        std::vector<int> ke, ukuran;
        // Index 9 of 10 pages is the last page. ujung adds first and last chevrons, four icon
        // boxes in all.
        auto* p = _jendela.pasang(new Paginasi({.halaman = 9, .jumlahHalaman = 10, .saatHalaman = [&](int i) { ke.push_back(i); },
                             .ukuran = 25, .saatUkuran = [&](int u) { ukuran.push_back(u); }, .ujung = true}),
            800);
        QCOMPARE(p->teksNomor(), QStringLiteral("1 … 7 8 9 10"));
        // Page boxes: 15 25 50 (sizes), then 1 7 8 9 10.
        QTest::mouseClick(kotakPager(p, QStringLiteral("kotakHalaman"), 2), Qt::LeftButton);
        QTest::mouseClick(kotakPager(p, QStringLiteral("kotakHalaman"), 4), Qt::LeftButton);
        QTest::mouseClick(kotakPager(p, QStringLiteral("kotakHalaman"), 7), Qt::LeftButton);
        // first, previous, next (disabled), last (disabled)
        for (int i = 0; i < 4; ++i)
            QTest::mouseClick(kotakPager(p, QStringLiteral("kotakIkon"), i), Qt::LeftButton);
        QCOMPARE(ukuran, std::vector<int>{50});
        // First gives 0 and previous gives 8, because the page is still 9. Next and last report
        // nothing.
        QCOMPARE(ke, (std::vector<int>{6, 9, 0, 8}));
        // The owner redraws the pager from inside its click.
        Paginasi::Param q{.jumlahHalaman = 10, .ujung = true};
        q.saatHalaman = [&](int i) {
            ke.push_back(i);
            q.halaman = i;
            p->atur(q);
        };
        p->atur(q);
        // Runs pending deleteLater deletions, so boxes the redraw replaced are gone before
        // kotakPager indexes the children.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::mouseClick(kotakPager(p, QStringLiteral("kotakHalaman"), 6), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        // Box 6 reports index 3, and after the owner's redraw the pager centres on that page.
        QCOMPARE(ke.back(), 3);
        QCOMPARE(p->teksNomor(), QStringLiteral("1 … 3 4 5 … 10"));
        // Every page and icon box is 20 pixels high.
        for (const char* nama : {"kotakHalaman", "kotakIkon"})
            for (QWidget* s : p->findChildren<QWidget*>(QLatin1String(nama)))
                QCOMPARE(s->height(), 20);
    }

    // ---------------------------------------------------------------- small rules

    void aturanKecil()
    {
        // Dashes are 3 long with 3 gaps: length 10 gives {0,3},{6,9}, and at length 8 the last
        // dash is cut at 8.
        QCOMPARE(putus::potonganGaris(10), (std::vector<std::pair<double, double>>{{0, 3}, {6, 9}}));
        QCOMPARE(putus::potonganGaris(8), (std::vector<std::pair<double, double>>{{0, 3}, {6, 8}}));
        Lencana mono({.teks = QStringLiteral("X"), .pad = {5, 1, 5, 2}, .mono = true});
        // In mono style the top and bottom pads, 1 and 2, are evened to 1.5 each.
        QCOMPARE(mono.padTampil(), QMarginsF(5, 1.5, 5, 1.5));
        // The share is held to 0..1: 130 gives 1.0 and -5 gives 0.0.
        QCOMPARE(BatangKecil(130, Qt::red).porsi(), 1.0);
        QCOMPARE(BatangKecil(-5, Qt::red).porsi(), 0.0);
        // The side padding is 10 at a width of 1365 and 14 at 1366.
        QCOMPARE(Statistik::padSisi(1365), 10);
        QCOMPARE(Statistik::padSisi(1366), 14);
        // The raise is 0 for the mono font and 2 for the plain one.
        QCOMPARE(dasar::angkat(kit::mono(12)), 0);
        QCOMPARE(dasar::angkat(kit::t(12)), 2);
        const std::unique_ptr<Teks> biasa(ringkas::tx2(QStringLiteral("a"), kit::t(12)));
        const std::unique_ptr<Teks> renggang(ringkas::tx2(QStringLiteral("a"), kit::denganTinggi(kit::t(12), 1.4)));
        // The default line height is 1.2, and denganTinggi sets it to 1.4.
        QCOMPARE(*biasa->gaya().tinggi, 1.2);
        QCOMPARE(*renggang->gaya().tinggi, 1.4);
    }

    // An info cell's value: two lines at the most, the rest cut (and told
    // as cut); asked to be whole, it wraps over as many lines as it needs
    // and its row grows with it.
    void selInfoNilaiUtuh_data()
    {
        QTest::addColumn<bool>("utuh");
        QTest::newRow("dua baris") << false;
        QTest::newRow("utuh") << true;
    }
    void selInfoNilaiUtuh()
    {
        QFETCH(bool, utuh);
        const QString nama = QStringLiteral("CV Sumber Jaya Motor Original Suku Cadang Resmi Kualitas Utama");
        auto* sel = new SelInfo(QStringLiteral("Supplier"), nama);
        if (utuh)
            sel->nilaiUtuh();
        auto* wadah = new QWidget;
        auto* l = new QVBoxLayout(wadah);
        l->setContentsMargins(0, 0, 0, 0);
        auto* kisi =
            new KisiInfo(2, {sel, new SelInfo(QStringLiteral("Kontak"), QStringLiteral("0214600000"))});
        l->addWidget(kisi);
        l->addStretch(1);
        _jendela.pasang(wadah, 280);
        wadah->resize(280, 400);
        QStringList potong;
        // Records every text reported as cut; the guard on the next line removes the listener.
        teks_potong::dengarkan([&](const QWidget*, const QString& t, double, double) { potong << t; });
        const auto berhenti = qScopeGuard([] { teks_potong::dengarkan({}); });
        // The cell's second Teks is its value.
        Teks* nilai = sel->findChildren<Teks*>().at(1);
        // Waits until the layout has made the value narrower than 140 pixels, too narrow for the
        // name on one line.
        QTRY_VERIFY(nilai->width() > 0 && nilai->width() < 140);
        QApplication::processEvents();
        // Grabbing paints the window, which gives cut texts the chance to be reported.
        wadah->grab();
        const double baris = Teks::tinggiBaris(nilai->gaya());
        if (utuh) {
            QVERIFY2(potong.isEmpty(), qPrintable(potong.join(u'|')));
            // At least four lines tall, with one pixel of slack.
            QTRY_VERIFY(nilai->height() >= 4 * baris - 1);
            QVERIFY(nilai->geometry().bottom() < sel->height());
            QVERIFY(kisi->height() > sel->height() - 1);
        } else {
            QVERIFY(potong.contains(nama));
            // Fewer than three lines: the value is held to two and reported as cut.
            QVERIFY(nilai->height() < 3 * baris);
        }
    }

    // A swapped widget takes the old one's place and alignment; the old one
    // is hidden at once and goes with the next turn of the event loop. A
    // widget that is not in the layout leaves the new one at the end.
    void tukarWidgetDiTempat()
    {
        auto* wadah = _jendela.pasang(new QWidget);
        auto* l = new QHBoxLayout(wadah);
        auto* kiri = new QWidget;
        auto* tengah = new QWidget;
        l->addWidget(kiri);
        // The middle widget sits at index 1 with top alignment, which the new widget must take
        // over.
        l->addWidget(tengah, 0, Qt::AlignTop);
        l->addWidget(new QWidget);
        QTRY_VERIFY(tengah->isVisible());
        // QPointer turns null once the old widget is deleted.
        QPointer<QWidget> lama = tengah;
        auto* baru = new QWidget;
        tukarWidget(l, tengah, baru);
        QCOMPARE(l->count(), 3);
        QCOMPARE(l->indexOf(baru), 1);
        QCOMPARE(l->itemAt(1)->alignment(), Qt::AlignTop);
        QCOMPARE(baru->parentWidget(), wadah);
        // The old widget is hidden at once.
        QVERIFY(!lama->isVisible());
        // It is deleted later, so QTRY waits for the event loop.
        QTRY_VERIFY(!lama);

        // A widget outside the layout, replaced the same way.
        QWidget lepas;
        QPointer<QWidget> lamaLepas = new QWidget(&lepas);
        auto* ujung = new QWidget;
        tukarWidget(l, lamaLepas, ujung);
        // With no place to take, the new widget goes at the end, index 3 after the three widgets
        // already there.
        QCOMPARE(l->indexOf(ujung), 3);
        QTRY_VERIFY(!lamaLepas);
    }
};

// QTEST_MAIN creates the application and runs every private slot in turn.
QTEST_MAIN(TstKontrolDasar)
#include "tst_kontrol_dasar.moc"
