/*
 * Tests the modal dialog layer. Each test opens a dialog with dialog::buka<int> over a fresh
 * window, drives it with keys and clicks, then awaits the returned task through uji::tunggu. The
 * task should yield 42 when the OK button answers, or an empty optional when the dialog closes
 * without an answer. RuteDialog::teratas and RuteDialog::dari find the barrier that covers the
 * window, and the tests check that clicks, focus and Esc reach it before anything on the page
 * beneath. init opens the window and cleanup destroys it, and initTestCase must run first to set
 * up the environment and fonts.
 */
#include "services/fon.h"
#include "jendela_uji.h"
#include "uji.h"

#include "widgets/dialog/overlay.h"
#include "widgets/isian.h"
#include "widgets/kotak_modal.h"
#include "widgets/pilih.h"
#include "widgets/tombol.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Counts the key presses that reach a widget.
class HitungTombol : public QObject {
    Q_OBJECT
public:
    int tekan = 0;

protected:
    // Returning false lets every event carry on to the watched widget, so the filter only counts
    // and never changes what the field receives.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++tekan;
        return false;
    }
};

// A dialog with a text field and an "OK" button that answers 42.
struct DialogContoh {
    // isi is what dialog::buka shows; isian and ok point inside it, so tests can check focus and
    // click the button.
    QWidget* isi;
    Isian* isian;
    Tbl* ok;
};

DialogContoh buatDialog()
{
    auto* badan = new QWidget;
    auto* l = new QVBoxLayout(badan);
    auto* isian = new Isian({.teks = QStringLiteral("abc")});
    l->addWidget(isian);
    auto* ok = new Tbl({.label = QStringLiteral("OK")});
    // The callback has to capture ok, which exists only after construction, so the button is set
    // up a second time and the label is passed again alongside it.
    ok->atur({.label = QStringLiteral("OK"), .saatTekan = [ok] { dialog::jawab(ok, 42); }});
    l->addWidget(ok);
    return {new KotakModal({.lebar = 300, .anak = badan}), isian, ok};
}

void escMulai(QWidget* w) { QTest::keyPress(w, Qt::Key_Escape); }

// The fourth flag marks the event as an auto-repeat, the way a held key repeats. sendEvent
// delivers it to w at once, without waiting for the event loop.
void escUlang(QWidget* w)
{
    QKeyEvent ulang(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(w, &ulang);
}

} // namespace

class TstDialogOverlay : public QObject {
    Q_OBJECT

    uji::Jendela _jendela;

private slots:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }

    // A fresh window for every test means no barrier or dialog from an earlier test can still be
    // on top.
    void init() { QVERIFY(_jendela.buka({800, 600})); }
    void cleanup() { _jendela.tutup(); }

    void jawabanSampaiKePemanggil()
    {
        auto d = buatDialog();
        // The task is only awaited after the interactions; the dialog is already up when buka
        // returns, since teratas finds it on the next line.
        auto tugas = dialog::buka<int>(_jendela.get(), d.isi);
        RuteDialog* rute = RuteDialog::teratas(_jendela.get());
        QVERIFY(rute);
        // The barrier covers the window; the dialog sits inside the 24 px frame.
        QCOMPARE(rute->geometry(), _jendela.get()->rect());
        // The dialog's rectangle in window coordinates; with the 800×600 window it must lie within
        // (24, 24) to (776, 576).
        const QRect kotak(d.isi->mapTo(_jendela.get(), QPoint(0, 0)), d.isi->size());
        QVERIFY(_jendela.get()->rect().adjusted(24, 24, -24, -24).contains(kotak));
        // The focus starts in the dialog and Tab keeps it there.
        auto* halaman = new QLineEdit(_jendela.get());
        halaman->show();
        // Added later, the page's widget still lies beneath the barrier.
        QCOMPARE(_jendela.get()->childAt(halaman->geometry().center()), rute);
        QCOMPARE(QApplication::focusWidget(), d.isian->editor());
        // Two Tabs from the field would move past the OK button; the focus must still be inside
        // rute afterwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(RuteDialog::dari(QApplication::focusWidget()), rute);
        QTest::mouseClick(d.ok, Qt::LeftButton);
        const std::optional<int> hasil = uji::tunggu(std::move(tugas));
        QCOMPARE(hasil, std::optional<int>(42));
        QVERIFY(!RuteDialog::teratas(_jendela.get()));
    }

    void ditutupTanpaJawaban_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::newRow("esc") << "esc";
        // (5, 5) lies within the 24 px frame, so the click lands on the barrier and never on the
        // dialog box.
        QTest::newRow("klik penghalang") << "luar";
    }
    void ditutupTanpaJawaban()
    {
        QFETCH(QString, cara);
        auto d = buatDialog();
        auto tugas = dialog::buka<int>(_jendela.get(), d.isi);
        if (cara == QLatin1String("esc"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            QTest::mouseClick(RuteDialog::teratas(_jendela.get()), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<int>());
    }

    void klikLuarDiabaikanBilaDilarang()
    {
        auto d = buatDialog();
        auto tugas = dialog::buka<int>(_jendela.get(), d.isi, {.tutupEsc = true, .tutupLuar = false});
        RuteDialog* rute = RuteDialog::teratas(_jendela.get());
        QTest::mouseClick(rute, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(!rute->selesai());
        // A dialog that is busy refuses Esc too.
        rute->aturBolehTutup([] { return false; });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!rute->selesai());
        rute->aturBolehTutup({});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<int>());
    }

    void escMenutupHanyaYangTeratas()
    {
        auto a = buatDialog();
        auto tugasA = dialog::buka<int>(_jendela.get(), a.isi);
        auto b = buatDialog();
        auto tugasB = dialog::buka<int>(_jendela.get(), b.isi);
        QPointer<RuteDialog> ruteA = RuteDialog::dari(a.isi);
        QPointer<RuteDialog> ruteB = RuteDialog::dari(b.isi);
        QCOMPARE(RuteDialog::teratas(_jendela.get()), ruteB.data());
        // Esc while the field of B has the focus: the field never sees it.
        b.isian->fokuskan();
        QCOMPARE(QApplication::focusWidget(), b.isian->editor());
        HitungTombol hitung;
        b.isian->editor()->installEventFilter(&hitung);
        // A count of 0 proves the barrier consumed Esc before the editor saw it. ruteB may already
        // be deleted, which is why the QPointer test accepts null.
        QTest::keyClick(b.isian->editor(), Qt::Key_Escape);
        QCOMPARE(hitung.tekan, 0);
        QVERIFY(!ruteB || ruteB->selesai());
        QVERIFY(ruteA && !ruteA->selesai());
        QCOMPARE(uji::tunggu(std::move(tugasB)), std::optional<int>());
        QCOMPARE(RuteDialog::teratas(_jendela.get()), ruteA.data());
        QTest::mouseClick(a.ok, Qt::LeftButton);
        QCOMPARE(uji::tunggu(std::move(tugasA)), std::optional<int>(42));
    }

    void escDitahanMenutupSatu()
    {
        auto a = buatDialog();
        auto tugasA = dialog::buka<int>(_jendela.get(), a.isi);
        auto b = buatDialog();
        auto tugasB = dialog::buka<int>(_jendela.get(), b.isi);
        QPointer<RuteDialog> ruteA = RuteDialog::dari(a.isi);
        // The held key goes wherever the focus is at each repeat.
        auto sasaran = [this] { return QApplication::focusWidget() ? QApplication::focusWidget() : _jendela.get(); };
        escMulai(sasaran());
        // Five repeats and then the release must close only B. A stays open, so repeats of one
        // held key never close a second dialog.
        for (int i = 0; i < 5; ++i) {
            escUlang(sasaran());
            QApplication::processEvents();
        }
        QTest::keyRelease(sasaran(), Qt::Key_Escape);
        QCOMPARE(uji::tunggu(std::move(tugasB)), std::optional<int>());
        QVERIFY(ruteA && !ruteA->selesai());
        QCOMPARE(RuteDialog::teratas(_jendela.get()), ruteA.data());
        ruteA->mintaTutup();
        QCOMPARE(uji::tunggu(std::move(tugasA)), std::optional<int>());
    }

    void escTidakLewatDialogDiBawah()
    {
        // A (Esc closes) under B (no Esc): A is not the topmost, nothing closes.
        auto a = buatDialog();
        auto tugasA = dialog::buka<int>(_jendela.get(), a.isi);
        auto b = buatDialog();
        // B ignores Esc, and A must not take the Esc in its place, since only the topmost dialog
        // acts on it.
        auto tugasB = dialog::buka<int>(_jendela.get(), b.isi, {.tutupEsc = false, .tutupLuar = true});
        QPointer<RuteDialog> ruteA = RuteDialog::dari(a.isi);
        QPointer<RuteDialog> ruteB = RuteDialog::dari(b.isi);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(ruteA && !ruteA->selesai());
        QVERIFY(ruteB && !ruteB->selesai());
        ruteB->mintaTutup();
        ruteA->mintaTutup();
        QCOMPARE(uji::tunggu(std::move(tugasB)), std::optional<int>());
        QCOMPARE(uji::tunggu(std::move(tugasA)), std::optional<int>());
    }

    void escMendahuluiPintasanHalaman()
    {
        int pintasan = 0;
        // A window-wide Esc shortcut; the count staying 0 shows the dialog took the key before
        // shortcut handling.
        auto* sc = new QShortcut(QKeySequence(Qt::Key_Escape), _jendela.get());
        connect(sc, &QShortcut::activated, this, [&pintasan] { ++pintasan; });
        auto d = buatDialog();
        auto tugas = dialog::buka<int>(_jendela.get(), d.isi);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<int>());
        QCOMPARE(pintasan, 0);
    }

    void escMenutupMenuDulu()
    {
        // A drop-down menu open in the dialog takes the first Esc.
        auto* pilih = new Pilih<int>({.nilai = 1, .pilihan = {{1, QStringLiteral("Satu")}, {2, QStringLiteral("Dua")}},
            .saatUbah = [](const int&) {}});
        pilih->setFixedWidth(200);
        auto tugas = dialog::buka<int>(_jendela.get(), new KotakModal({.lebar = 300, .anak = pilih}));
        QPointer<RuteDialog> rute = RuteDialog::dari(pilih);
        // The click opens the drop-down popup, which then holds the next Esc.
        QTest::mouseClick(pilih, Qt::LeftButton);
        QVERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // QTRY is used because the popup may close only after further events are processed.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(rute && !rute->selesai());
        // Once the popup is gone the focus may be null, so the key goes to the window instead.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : _jendela.get(), Qt::Key_Escape);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<int>());
    }

    void autofokusDihormati()
    {
        auto* badan = new QWidget;
        auto* l = new QVBoxLayout(badan);
        l->addWidget(new Isian({}));
        // autofokus on the second field wins over the first field, which comes earlier in the
        // layout.
        auto* kedua = new Isian({.autofokus = true});
        l->addWidget(kedua);
        auto tugas = dialog::buka<int>(_jendela.get(), new KotakModal({.anak = badan}));
        QCOMPARE(QApplication::focusWidget(), kedua->editor());
        // Closing from a widget inside the dialog ends the task with no answer.
        dialog::tutup(kedua);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<int>());
    }

    void fokusKembaliSetelahDitutup()
    {
        auto* kolom = new QLineEdit(_jendela.get());
        kolom->show();
        kolom->setFocus();
        QCOMPARE(QApplication::focusWidget(), kolom);
        auto d = buatDialog();
        auto tugas = dialog::buka<int>(_jendela.get(), d.isi);
        QVERIFY(RuteDialog::dari(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        uji::tunggu(std::move(tugas));
        // After closing, focus returns to the field that held it before the dialog opened.
        QCOMPARE(QApplication::focusWidget(), kolom);
    }

    void jendelaHilangSaatDitunggu()
    {
        auto d = buatDialog();
        auto tugas = dialog::buka<int>(_jendela.get(), d.isi);
        QPointer<QWidget> isi(d.isi);
        // Destroying the window deletes the dialog content with it, yet the pending task still
        // finishes, with no value.
        _jendela.tutup();
        QVERIFY(!isi);
        QCOMPARE(uji::tunggu(std::move(tugas)), std::optional<int>());
    }
};

QTEST_MAIN(TstDialogOverlay)
#include "tst_dialog_overlay.moc"
