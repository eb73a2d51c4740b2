/*
 * Tests keyboard navigation over result lists. PanahHasil keeps a highlighted index over a row
 * count, and geserDaftar steps through a string list by a predicate. PanahFokus routes Up, Down
 * and Enter from a line edit to a PanahHasil, NavDaftar forwards arrows to callbacks, and
 * EnterAksi runs a dialog's Enter action. The Kotak fixture wires a line edit, a PanahFokus and a
 * PanahHasil into a shown window, and the tests check indexes, berubah signals, taken rows and
 * returnPressed counts.
 */
#include "widgets/enter_aksi.h"
#include "widgets/nav_daftar.h"
#include "widgets/panah_fokus.h"
#include "widgets/panah_hasil.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// A search box over a result list of `jumlah` rows.
struct Kotak {
    QWidget jendela;
    PanahHasil hasil;
    // Read through a lambda on each key, so a test can shrink it without telling hasil.
    int jumlah = 3;
    // Receives hasil's index each time PanahFokus takes a row on Enter.
    QList<int> diambil;
    QLineEdit* isian = new QLineEdit;
    PanahFokus* fokus;

    // Focus goes to isian last, after the window is shown, so QTest key events sent to it are
    // handled through PanahFokus.
    Kotak()
    {
        fokus = new PanahFokus(&hasil, [this] { return jumlah; }, [this] { diambil << hasil.indeks(); }, isian);
        auto* tata = new QVBoxLayout(&jendela);
        tata->addWidget(fokus);
        hasil.atur(jumlah);
        jendela.show();
        isian->setFocus();
    }
};

void tekanUlang(QWidget* w, Qt::Key k)
{
    // The final true marks the event as auto-repeat, standing in for a held key.
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, QStringLiteral("\r"), true);
    QApplication::sendEvent(w, &e);
}

} // namespace

class TstPanahHasil : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "-" stands for no result. Moves past either end give nothing rather than wrapping. With no
    // current item, Down starts at the first and Up at the last. A step of 5 from "a" is clamped
    // to "c".
    void geserDaftar_data()
    {
        QTest::addColumn<QStringList>("daftar");
        QTest::addColumn<QString>("kini");
        QTest::addColumn<int>("langkah");
        QTest::addColumn<QString>("hasil"); // "-" = none
        const QStringList abc{"a", "b", "c"};
        QTest::newRow("kosong") << QStringList() << "" << 1 << "-";
        QTest::newRow("turun") << abc << "a" << 1 << "b";
        QTest::newRow("naik") << abc << "b" << -1 << "a";
        QTest::newRow("turun di akhir") << abc << "c" << 1 << "-";
        QTest::newRow("naik di awal") << abc << "a" << -1 << "-";
        QTest::newRow("tanpa pilihan turun") << abc << "x" << 1 << "a";
        QTest::newRow("tanpa pilihan naik") << abc << "x" << -1 << "c";
        QTest::newRow("lompat dijepit") << abc << "a" << 5 << "c";
    }
    void geserDaftar()
    {
        QFETCH(QStringList, daftar);
        QFETCH(QString, kini);
        QFETCH(int, langkah);
        QFETCH(QString, hasil);
        const auto r = panah_hasil::geserDaftar(daftar, [&](const QString& s) { return s == kini; }, langkah);
        QCOMPARE(r.value_or(QStringLiteral("-")), hasil);
    }

    void pindahDijepitTanpaPutar()
    {
        PanahHasil h;
        QSignalSpy berubah(&h, &PanahHasil::berubah);
        h.turun();
        h.naik();
        // With no rows both moves keep -1 and emit nothing.
        QCOMPARE(h.indeks(), -1);
        QCOMPARE(berubah.count(), 0);

        // The index is already -1, so setting the count emits no berubah.
        h.atur(3);
        QCOMPARE(berubah.count(), 0);
        // From -1, Up goes to the first row, not the last.
        h.naik();
        QCOMPARE(h.indeks(), 0);
        h.reset();
        h.turun();
        QCOMPARE(h.indeks(), 0);
        for (int i = 0; i < 3; ++i)
            h.turun();
        QCOMPARE(h.indeks(), 2);
        // 0 → reset → 0, 1, 2; the last Down changes nothing.
        QCOMPARE(berubah.count(), 5);
        h.naik();
        QCOMPARE(h.indeks(), 1);
    }

    // sinkron clamps the index to the new count (4 becomes 1 with two rows, -1 with none) and
    // emits nothing. atur clears the highlight and emits only when the index actually changes.
    void sinkronSaatDaftarMenyusut()
    {
        PanahHasil h;
        h.atur(5);
        for (int i = 0; i < 5; ++i)
            h.turun();
        QCOMPARE(h.indeks(), 4);
        QSignalSpy berubah(&h, &PanahHasil::berubah);
        h.sinkron(2);
        QCOMPARE(h.indeks(), 1);
        QCOMPARE(h.jumlah(), 2);
        h.sinkron(0);
        QCOMPARE(h.indeks(), -1);
        QCOMPARE(berubah.count(), 0);
        // A new list clears the highlight; only a real change notifies.
        h.sinkron(3);
        h.turun();
        berubah.clear();
        h.atur(3);
        QCOMPARE(h.indeks(), -1);
        QCOMPARE(berubah.count(), 1);
        h.atur(3);
        QCOMPARE(berubah.count(), 1);
    }

    void kunciDipakaiUlang()
    {
        PanahHasil h;
        QWidget baris;
        h.kunci(3).pasang(&baris);
        for (int i = 0; i < 40; ++i)
            h.kunci(i);
        // 40 keys is within 5 rows plus 50, so atur keeps key 3 and the widget attached to it.
        h.atur(5);
        QCOMPARE(h.kunci(3).baris.data(), &baris);
        for (int i = 0; i < 60; ++i)
            h.kunci(i);
        h.atur(5); // 60 keys > 5 rows + 50: forgotten
        QVERIFY(!h.kunci(3).baris);
    }

    void tombolKotakPencarian()
    {
        Kotak k;
        QSignalSpy kirim(k.isian, &QLineEdit::returnPressed);
        // Enter without a highlight is the box's own submit.
        QTest::keyClick(k.isian, Qt::Key_Return);
        QCOMPARE(kirim.count(), 1);
        QVERIFY(k.diambil.isEmpty());

        QTest::keyClick(k.isian, Qt::Key_Down);
        QTest::keyClick(k.isian, Qt::Key_Down);
        QCOMPARE(k.hasil.indeks(), 1);
        // Keypad Enter takes highlighted row 1 and does not reach the box's returnPressed.
        QTest::keyClick(k.isian, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(k.diambil, QList<int>{1});
        QCOMPARE(kirim.count(), 1);
        // A held Enter does not take a second row.
        tekanUlang(k.isian, Qt::Key_Return);
        QCOMPARE(k.diambil, QList<int>{1});

        // Left, Right, Home, End leave the highlight alone.
        for (Qt::Key t : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
            QTest::keyClick(k.isian, t);
        QCOMPARE(k.hasil.indeks(), 1);
        // Typing drops the highlight and reaches the box.
        QTest::keyClick(k.isian, Qt::Key_B);
        QCOMPARE(k.hasil.indeks(), -1);
        QCOMPARE(k.isian->text(), QStringLiteral("b"));
        // Up from no highlight goes to row 0; Backspace then drops the highlight and still edits
        // the box.
        QTest::keyClick(k.isian, Qt::Key_Up);
        QCOMPARE(k.hasil.indeks(), 0);
        QTest::keyClick(k.isian, Qt::Key_Backspace);
        QCOMPARE(k.hasil.indeks(), -1);
        QCOMPARE(k.isian->text(), QString());
    }

    void enterSetelahDaftarMenyusut()
    {
        Kotak k;
        QSignalSpy kirim(k.isian, &QLineEdit::returnPressed);
        QTest::keyClick(k.isian, Qt::Key_Down);
        QTest::keyClick(k.isian, Qt::Key_Down);
        QTest::keyClick(k.isian, Qt::Key_Down);
        QCOMPARE(k.hasil.indeks(), 2);
        // The owner's list now has 2 rows but has not told the controller.
        k.jumlah = 2;
        // Index 2 is outside the two rows now reported, so Enter takes no row and falls through to
        // the box's submit.
        QTest::keyClick(k.isian, Qt::Key_Return);
        QVERIFY(k.diambil.isEmpty());
        QCOMPARE(kirim.count(), 1);
        // The next move brings the highlight back inside the list.
        QTest::keyClick(k.isian, Qt::Key_Down);
        // Down from the stale index 2 clamps to the last row, 1; with zero rows it falls back to
        // -1.
        QCOMPARE(k.hasil.indeks(), 1);
        k.jumlah = 0;
        QTest::keyClick(k.isian, Qt::Key_Down);
        QCOMPARE(k.hasil.indeks(), -1);
    }

    // 20 rows of 30 pixels in a 120-pixel area; each row is attached to its key so PanahHasil can
    // scroll to it.
    void gulirKeBarisTersorot()
    {
        PanahHasil h;
        QScrollArea area;
        auto* isi = new QWidget;
        auto* tata = new QVBoxLayout(isi);
        tata->setSpacing(0);
        tata->setContentsMargins(0, 0, 0, 0);
        for (int i = 0; i < 20; ++i) {
            auto* baris = new QWidget;
            baris->setFixedHeight(30);
            tata->addWidget(baris);
            h.kunci(i).pasang(baris);
        }
        area.setWidget(isi);
        area.setWidgetResizable(true);
        area.resize(200, 120);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        h.atur(20);
        QScrollBar* bar = area.verticalScrollBar();
        // The viewport height is used rather than 120, since the area's frame takes some of it.
        const int tinggi = area.viewport()->height();
        h.turun();
        QTest::qWait(20);
        // Row 0 is already visible, so the first Down does not scroll.
        QCOMPARE(bar->value(), 0);
        for (int i = 0; i < 9; ++i)
            h.turun();
        // Row 9's lower edge (300) comes up to the view's lower edge.
        QTRY_COMPARE(bar->value(), 300 - tinggi);
        // Moving up does not scroll back.
        for (int i = 0; i < 9; ++i)
            h.naik();
        // The wait gives any scroll back a chance to happen before the offset is compared.
        QTest::qWait(100);
        QCOMPARE(bar->value(), 300 - tinggi);
    }

    // geser keeps kini when geserDaftar returns nothing, so the third Down at "c" leaves it at
    // "c". Typed text passes through to the line edit, and NavDaftar takes no focus itself.
    void navDaftar()
    {
        QWidget jendela;
        const QStringList daftar{"a", "b", "c"};
        QString kini = QStringLiteral("a");
        auto geser = [&](int langkah) {
            if (auto n = panah_hasil::geserDaftar(daftar, [&](const QString& s) { return s == kini; }, langkah))
                kini = *n;
        };
        auto* isian = new QLineEdit;
        auto* nav = new NavDaftar([&] { geser(1); }, [&] { geser(-1); }, isian);
        (new QVBoxLayout(&jendela))->addWidget(nav);
        jendela.show();
        QTest::keyClick(isian, Qt::Key_Down);
        QTest::keyClick(isian, Qt::Key_Down);
        QTest::keyClick(isian, Qt::Key_Down);
        QCOMPARE(kini, QStringLiteral("c"));
        QTest::keyClick(isian, Qt::Key_Up);
        QCOMPARE(kini, QStringLiteral("b"));
        QTest::keyClicks(isian, QStringLiteral("x1"));
        QCOMPARE(isian->text(), QStringLiteral("x1"));
        QCOMPARE(kini, QStringLiteral("b"));
        QCOMPARE(nav->focusPolicy(), Qt::NoFocus);
    }

    void enterAksi()
    {
        QWidget jendela;
        int enter = 0;
        auto* isi = new QWidget;
        auto* isian = new QLineEdit(isi);
        // The true argument is the autofocus the later comment relies on; the line edit sits
        // inside the wrapped content.
        auto* aksi = new EnterAksi([&] { ++enter; }, true, isi);
        (new QVBoxLayout(&jendela))->addWidget(aksi);
        jendela.show();
        QVERIFY(QTest::qWaitForWindowActive(&jendela));
        // Autofocus: Enter works before anything is clicked.
        QCOMPARE(QApplication::focusWidget(), aksi);
        QTest::keyClick(aksi, Qt::Key_Return);
        QCOMPARE(enter, 1);
        isian->setFocus();
        // Keypad Enter from a focused child also runs the action.
        QTest::keyClick(isian, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(enter, 2);
        // With a modifier it is not the dialog's Enter.
        QTest::keyClick(isian, Qt::Key_Return, Qt::ControlModifier);
        QCOMPARE(enter, 2);
    }

    // With no action, EnterAksi does not take focus and Enter reaches the line edit's own
    // returnPressed.
    void enterAksiTanpaAksi()
    {
        QWidget jendela;
        auto* isian = new QLineEdit;
        auto* aksi = new EnterAksi(nullptr, true, isian);
        (new QVBoxLayout(&jendela))->addWidget(aksi);
        jendela.show();
        QVERIFY(QTest::qWaitForWindowActive(&jendela));
        QSignalSpy kirim(isian, &QLineEdit::returnPressed);
        QVERIFY(QApplication::focusWidget() != aksi);
        isian->setFocus();
        QTest::keyClick(isian, Qt::Key_Return);
        QCOMPARE(kirim.count(), 1);
    }

    void panahFokusMenangDariEnterAksi()
    {
        // A search list inside a dialog with an Enter action: a highlighted
        // row takes Enter, else the dialog does.
        QWidget jendela;
        int enterDialog = 0;
        PanahHasil hasil;
        QList<int> diambil;
        auto* isian = new QLineEdit;
        // The count lambda is fixed at 2, and EnterAksi wraps the PanahFokus so both see the same
        // Enter.
        auto* fokus = new PanahFokus(&hasil, [] { return 2; }, [&] { diambil << hasil.indeks(); }, isian);
        auto* aksi = new EnterAksi([&] { ++enterDialog; }, false, fokus);
        (new QVBoxLayout(&jendela))->addWidget(aksi);
        hasil.atur(2);
        jendela.show();
        QVERIFY(QTest::qWaitForWindowActive(&jendela));
        isian->setFocus();
        QTest::keyClick(isian, Qt::Key_Return);
        QCOMPARE(enterDialog, 1);
        QTest::keyClick(isian, Qt::Key_Down);
        QTest::keyClick(isian, Qt::Key_Return);
        QCOMPARE(diambil, QList<int>{0});
        QCOMPARE(enterDialog, 1);
    }
};

QTEST_MAIN(TstPanahHasil)
#include "tst_panah_hasil.moc"
