// The closing dialog of a cash session, driven by keys and clicks against
// the sample service: the count per denomination, the two-click close and
// its body, the ways out and the logout they lead to, the summary printed
// through a real CUPS queue, and review pictures of its views.
#include "screens/shell/bar_atas.h"
#include "screens/shell/shell.h"
#include "screens/shift/dialog_shift.h"
#include "services/fon.h"
#include "services/layanan.h"
#include "services/pengaturan_cetak.h"
#include "widgets/dialog/overlay.h"
#include "widgets/isian.h"
#include "widgets/menu_munculan.h"
#include "widgets/paragraf.h"
#include "widgets/ringkas.h"
#include "widgets/stepper.h"
#include "widgets/tombol.h"

#include "antrean_cups.h"
#include "dialog_uji.h"
#include "dokumen_uji.h"
#include "layanan_sampel.h"
#include "layar_uji.h"
#include "poppler_uji.h"
#include "uji.h"
#include "uji_json.h"

#include <QApplication>
#include <QLineEdit>
#include <QMap>
#include <QTest>

// Drives the cash-session closing dialog through real key and mouse events. buka logs in through
// the service, clears the server log so request counts cover only the dialog, opens the dialog on
// a fresh window and waits until its loading view is gone. _jawab records the dialog's boolean
// answer: empty while it is open, true after a close, false for the other ways out. The counting
// helpers find denomination steppers named "pecahan-<value>". init forces empty print settings
// before every slot; cetak replaces them with one settings entry for a test CUPS queue.
class TstDialogTutupShift : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<QWidget> _jendela;
    // Reset in each buka; tests poll it with QTRY_COMPARE against std::optional<bool>.
    std::optional<bool> _jawab;

    // The dialog opened over a window of the shop's screen, as the
    // afternoon cashier, once its session is loaded.
    QWidget* buka(const QString& pengguna = QStringLiteral("kasir2"))
    {
        // Logging in through layanan gives the dialog an active user. The log is cleared
        // afterwards, so login traffic never enters jumlahTutup or the path checks.
        layanan::selesaiMasuk(masukSebagai(pengguna, QStringLiteral("kasir123")));
        server->bersihkanLog();
        _jendela = std::make_unique<QWidget>();
        uji::tampilkan(*_jendela);
        if (!_jendela->isActiveWindow())
            return nullptr;
        _jawab.reset();
        QCoro::connect(dialog_shift::tampilkanDialogTutupShift(_jendela.get()), _jendela.get(),
                       [this](bool j) { _jawab = j; });
        // Returns null if no route appears or the loading indicator never leaves within the
        // default wait.
        if (!QTest::qWaitFor([this] { return RuteDialog::teratas(_jendela.get()) && !memuat(); }))
            return nullptr;
        return RuteDialog::teratas(_jendela.get());
    }
    bool memuat() const { return uji::tampak::cari(QStringLiteral("tutup-shift-memuat")) != nullptr; }
    QWidget* w(const QString& nama) const { return uji::tampak::cari(nama); }
    Teks* teks(const QString& nama) const { return uji::tampak::cari<Teks>(nama); }
    Tbl* tombol(const QString& nama) const { return uji::tampak::cari<Tbl>(nama); }
    QLineEdit* editor(const QString& nama) const
    {
        auto* kotak = uji::tampak::cari<KotakIsian>(nama);
        // Gives null when the field is not shown or its editor is not a QLineEdit.
        return kotak ? qobject_cast<QLineEdit*>(kotak->editor()) : nullptr;
    }
    void klik(QWidget* x) const
    {
        QVERIFY(x);
        QTest::mouseClick(x, Qt::LeftButton, {}, x->rect().center());
    }
    // A click on the plus (or minus) of a denomination's stepper.
    void langkah(qint64 nilai, bool tambah) const
    {
        auto* s = uji::tampak::cari<StepperQtyKetik>(QStringLiteral("pecahan-") + QString::number(nilai));
        QVERIFY(s);
        // Presses 6 px inside the right edge for plus and the left edge for minus, at mid height;
        // for a 120 px wide stepper that is x = 114 or x = 6. childAt then picks the button under
        // that point.
        const QPoint titik(tambah ? s->width() - 6 : 6, s->height() / 2);
        klik(s->childAt(titik));
    }
    // A count typed into a denomination's stepper, applied by Tab.
    void ketikJumlah(qint64 nilai, const QString& jumlah) const
    {
        auto* s = uji::tampak::cari<StepperQtyKetik>(QStringLiteral("pecahan-") + QString::number(nilai));
        QVERIFY(s);
        // Focusing and selecting all first makes the typed text replace the current count. Tab
        // then moves focus away, which is what applies the count.
        s->editor()->setFocus();
        s->editor()->selectAll();
        QTest::keyClicks(s->editor(), jumlah);
        QTest::keyClick(s->editor(), Qt::Key_Tab);
    }
    QString teksStepper(qint64 nilai) const
    {
        auto* s = uji::tampak::cari<StepperQtyKetik>(QStringLiteral("pecahan-") + QString::number(nilai));
        // Empty when the stepper is not shown.
        return s ? s->editor()->text() : QString();
    }
    void ketikFisik(const QString& t) const
    {
        QLineEdit* e = editor(QStringLiteral("tutup-shift-fisik"));
        QVERIFY(e);
        e->setFocus();
        // Without selectAll, keyClicks appends to what the field already shows, so "5" after
        // "310.000" becomes 3.100.005.
        QTest::keyClicks(e, t);
    }
    // Counts logged POSTs to the close path; buka cleared the log, so 0 means the dialog sent
    // nothing.
    int jumlahTutup() const { return hitung("POST", "/cash-sessions/close"); }
    // The grid shown, 3 × 100.000 by the plus button and 2 × 5.000 typed.
    void hitung310Ribu() const
    {
        // The link toggles the grid, so it is clicked only when the grid is hidden. 3 × 100.000 +
        // 2 × 5.000 = 310.000 in the counted-cash field.
        if (!w(QStringLiteral("tutup-shift-pecahan")))
            klik(w(QStringLiteral("tutup-shift-tautan-pecahan")));
        QTRY_VERIFY(w(QStringLiteral("tutup-shift-pecahan")));
        for (int i = 0; i < 3; ++i)
            langkah(100000, true);
        ketikJumlah(5000, QStringLiteral("2"));
        QTRY_COMPARE(editor(QStringLiteral("tutup-shift-fisik"))->text(), QStringLiteral("310.000"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }
    void init()
    {
        mulai();
        // Forces empty print settings, so a printer chosen in cetak does not carry into the next
        // slot.
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
    }
    void cleanup()
    {
        _jendela.reset();
        selesai();
    }

    // Counts per banknote by the steppers' buttons and typed counts.
    void hitungPerPecahan()
    {
        QWidget* d = buka();
        QVERIFY(d);
        // The counted-cash field has the focus; the grid opens from its link
        // and widens the box.
        QCOMPARE(QApplication::focusWidget(), editor(QStringLiteral("tutup-shift-fisik")));
        QVERIFY(!w(QStringLiteral("tutup-shift-pecahan")));
        klik(w(QStringLiteral("tutup-shift-tautan-pecahan")));
        QTRY_VERIFY(w(QStringLiteral("tutup-shift-pecahan")));
        // Opening the grid widens the dialog from 480 to 620.
        QTRY_COMPARE(w(QStringLiteral("dialog-tutup-shift"))->width(), 620);

        // The first total appearing moves no stepper.
        QMap<QString, QPoint> tempat;
        // Records each stepper's position in window coordinates before any total appears; there
        // are 10 denominations.
        for (StepperQtyKetik* x : d->window()->findChildren<StepperQtyKetik*>())
            if (x->objectName().startsWith(QLatin1String("pecahan-")))
                tempat.insert(x->objectName(), x->mapTo(x->window(), QPoint()));
        QCOMPARE(tempat.size(), 10);
        for (int i = 0; i < 3; ++i)
            langkah(100000, true);
        QTRY_COMPARE(teksStepper(100000), QStringLiteral("3"));
        // The positions must match after the first per-denomination total appears, so the total
        // label must not shift the grid.
        for (StepperQtyKetik* x : d->window()->findChildren<StepperQtyKetik*>())
            if (tempat.contains(x->objectName()))
                QCOMPARE(x->mapTo(x->window(), QPoint()), tempat.value(x->objectName()));
        ketikJumlah(5000, QStringLiteral("2"));
        QTRY_COMPARE(editor(QStringLiteral("tutup-shift-fisik"))->text(), QStringLiteral("310.000"));
        // The row total for 100.000 is 3 × 100.000.
        QCOMPARE(teks(QStringLiteral("pecahan-total-100000"))->teks(), QStringLiteral("300.000"));
        QCOMPARE(teksStepper(5000), QStringLiteral("2"));
        // Minus at 0 stays 0; twenty typed digits stop at 999 999 (every
        // digit past it refused) and the counted cash is their sum.
        langkah(200, false);
        // Minus at 0 stays at 0.
        QCOMPARE(teksStepper(200), QStringLiteral("0"));
        ketikJumlah(50000, QStringLiteral("99999999999999999999"));
        QTRY_COMPARE(teksStepper(50000), QStringLiteral("999.999"));
        QTRY_COMPARE(editor(QStringLiteral("tutup-shift-fisik"))->text(), QStringLiteral("50.000.260.000"));
        // Typing 0 over the 50.000 count brings the sum back to 310.000.
        ketikJumlah(50000, QStringLiteral("0"));
        QTRY_COMPARE(editor(QStringLiteral("tutup-shift-fisik"))->text(), QStringLiteral("310.000"));

        // Typing in the field clears every count.
        ketikFisik(QStringLiteral("5"));
        // The typed 5 is appended to the formatted "310.000", giving 3.100.005. Editing the field
        // by hand clears every count and blanks the row totals.
        QTRY_COMPARE(editor(QStringLiteral("tutup-shift-fisik"))->text(), QStringLiteral("3.100.005"));
        QCOMPARE(teksStepper(100000), QStringLiteral("0"));
        QCOMPARE(teks(QStringLiteral("pecahan-total-100000"))->teks(), QString());

        // Hiding the grid keeps the counts; every count back to 0 empties the
        // counted cash: no difference line, no close.
        langkah(1000, true);
        klik(w(QStringLiteral("tutup-shift-tautan-pecahan")));
        QTRY_VERIFY(!w(QStringLiteral("tutup-shift-pecahan")));
        QTRY_COMPARE(w(QStringLiteral("dialog-tutup-shift"))->width(), 480);
        klik(w(QStringLiteral("tutup-shift-tautan-pecahan")));
        QTRY_COMPARE(teksStepper(1000), QStringLiteral("1"));
        langkah(1000, false);
        QTRY_VERIFY(editor(QStringLiteral("tutup-shift-fisik"))->text().isEmpty());
        QVERIFY(!teks(QStringLiteral("tutup-shift-selisih")));
        QVERIFY(tombol(QStringLiteral("tutup-shift-tutup"))->param().mati);
    }

    void selisih_data()
    {
        QTest::addColumn<QString>("ketik");
        QTest::addColumn<QString>("selisih");
        QTest::addColumn<QRgb>("warna");
        // The sample session expects 1.960.000 in the drawer.
        QTest::newRow("pas") << "1960000"
                             << "Kas pas" << warna::sukses;
        QTest::newRow("kurang") << "1955000"
                                << "Kurang Rp 5.000" << warna::galat;
        QTest::newRow("lebih") << "1965000"
                               << "Lebih Rp 5.000" << warna::peringatan;
        // No amount: the field stays blank, no difference, no close.
        QTest::newRow("huruf") << "abc"
                               << "" << QRgb(0);
        // The backspace removes the 5 again.
        QTest::newRow("dikosongkan") << "5\b"
                                     << "" << QRgb(0);
        // After the field has been cleared, letters and the dot are still refused.
        QTest::newRow("huruf setelah dikosongkan") << "5\bxy."
                                                   << "" << QRgb(0);
    }
    void selisih()
    {
        QFETCH(QString, ketik);
        QFETCH(QString, selisih);
        QFETCH(QRgb, warna);
        QVERIFY(buka());
        ketikFisik(ketik);
        // With no amount, the disabled button ignores both a click and Enter: the label stays
        // unarmed and no POST is sent.
        if (selisih.isEmpty()) {
            QCOMPARE(editor(QStringLiteral("tutup-shift-fisik"))->text(), QString());
            QVERIFY(!teks(QStringLiteral("tutup-shift-selisih")));
            QVERIFY(tombol(QStringLiteral("tutup-shift-tutup"))->param().mati);
            klik(tombol(QStringLiteral("tutup-shift-tutup")));
            QTest::keyClick(editor(QStringLiteral("tutup-shift-fisik")), Qt::Key_Return);
            QCOMPARE(tombol(QStringLiteral("tutup-shift-tutup"))->param().label,
                     QStringLiteral("Tutup Shift"));
            QCOMPARE(jumlahTutup(), 0);
            return;
        }
        QTRY_VERIFY(teks(QStringLiteral("tutup-shift-selisih")));
        QCOMPARE(teks(QStringLiteral("tutup-shift-selisih"))->teks(), selisih);
        QCOMPARE(teks(QStringLiteral("tutup-shift-selisih"))->gaya().c, kit::rgba(warna));
        // Any amount, matched or not, enables the close button.
        QVERIFY(!tombol(QStringLiteral("tutup-shift-tutup"))->param().mati);
    }

    // The first click sends nothing and arms; a changed count disarms; the
    // second click sends the count and the trimmed note. Once closed, every
    // way out answers true.
    void tutupDuaKlik_data()
    {
        QTest::addColumn<QString>("catatan");
        QTest::addColumn<QString>("badan");
        QTest::addColumn<bool>("lewatEsc");
        QTest::newRow("catatan, Selesai") << " selisih receh "
                                          << R"({"closing_cash":310000,"note":"selisih receh"})" << false;
        QTest::newRow("catatan kosong, Esc") << "   "
                                             << R"({"closing_cash":310000})" << true;
    }
    void tutupDuaKlik()
    {
        QFETCH(QString, catatan);
        QFETCH(QString, badan);
        QFETCH(bool, lewatEsc);
        QVERIFY(buka());
        ketikFisik(QStringLiteral("300000"));
        Tbl* tutup = tombol(QStringLiteral("tutup-shift-tutup"));
        // The first click only arms the button: its label changes and no POST is sent.
        klik(tutup);
        QTRY_COMPARE(tutup->param().label, QStringLiteral("Klik lagi: tutup shift"));
        QCOMPARE(jumlahTutup(), 0);
        // A changed count asks for two clicks again.
        ketikFisik(QStringLiteral("0"));
        QTRY_COMPARE(tutup->param().label, QStringLiteral("Tutup Shift"));
        hitung310Ribu();
        klik(tutup);
        QTRY_COMPARE(tutup->param().label, QStringLiteral("Klik lagi: tutup shift"));
        // A changed note keeps it armed.
        QLineEdit* isiCatatan = editor(QStringLiteral("tutup-shift-catatan"));
        isiCatatan->setFocus();
        QTest::keyClicks(isiCatatan, catatan);
        // Editing the note does not disarm the button, so the next click sends.
        QCOMPARE(tutup->param().label, QStringLiteral("Klik lagi: tutup shift"));
        klik(tutup);
        QTRY_VERIFY(w(QStringLiteral("tutup-shift-hasil")));
        QCOMPARE(jumlahTutup(), 1);
        QCOMPARE(QString::fromUtf8(server->log().last().badan), badan);
        Teks* label = nullptr;
        // The first Teks found in the result's difference row is taken as its label. 310.000
        // against the expected 1.960.000 is a shortfall, hence "kurang".
        for (Teks* t : w(QStringLiteral("tutup-shift-hasil-selisih"))->findChildren<Teks*>())
            if (!label)
                label = t;
        QCOMPARE(label->teks(), QStringLiteral("Selisih (kurang)"));
        // The result view is on screen, but the dialog has not answered yet; only leaving it
        // answers.
        QVERIFY(!_jawab);
        if (lewatEsc)
            QTest::keyClick(RuteDialog::teratas(_jendela.get())->isi(), Qt::Key_Escape);
        else
            klik(tombol(QStringLiteral("tutup-shift-selesai")));
        QTRY_COMPARE(_jawab, std::optional<bool>(true));
    }

    // Enter in the counted-cash field is the close button: twice closes.
    void enterDuaKali()
    {
        QVERIFY(buka());
        ketikFisik(QStringLiteral("1960000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(tombol(QStringLiteral("tutup-shift-tutup"))->param().label,
                     QStringLiteral("Klik lagi: tutup shift"));
        QCOMPARE(jumlahTutup(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(w(QStringLiteral("tutup-shift-hasil")));
        // Enter acts on the close button, so two Enters send just the typed amount with no note.
        QCOMPARE(server->log().last().json(), (Json{{"closing_cash", 1960000}}));
    }

    void gagalTutup()
    {
        QVERIFY(buka());
        ketikFisik(QStringLiteral("1960000"));
        // The scripted 500 makes the close request fail.
        server->skrip("POST", "/cash-sessions/close",
                      fake::Balasan::galat(500, QStringLiteral("galat"), QStringLiteral("Gangguan server.")));
        Tbl* tutup = tombol(QStringLiteral("tutup-shift-tutup"));
        klik(tutup);
        klik(tutup);
        QTRY_VERIFY(w(QStringLiteral("tutup-shift-galat")));
        QVERIFY(!w(QStringLiteral("tutup-shift-hasil")));
        // After the failure the button is disarmed again and the typed count is kept, so a retry
        // needs two clicks.
        QCOMPARE(tutup->param().label, QStringLiteral("Tutup Shift"));
        QCOMPARE(editor(QStringLiteral("tutup-shift-fisik"))->text(), QStringLiteral("1.960.000"));
        // Batal leaves with false.
        klik(tombol(QStringLiteral("tutup-shift-batal")));
        QTRY_COMPARE(_jawab, std::optional<bool>(false));
    }

    void tanpaShift()
    {
        // User "kasir" has no open session, so the dialog shows its no-session view without the
        // counted-cash field.
        QVERIFY(buka(QStringLiteral("kasir")));
        QVERIFY(w(QStringLiteral("tutup-shift-tanpa")));
        QVERIFY(!w(QStringLiteral("tutup-shift-fisik")));
        klik(tombol(QStringLiteral("tutup-shift-tutup-dialog")));
        QTRY_COMPARE(_jawab, std::optional<bool>(false));
    }

    // From the user menu: "Batal" keeps the user, a closed session logs out.
    void keluarSetelahTutup()
    {
        const PenggunaContoh u =
            layanan::selesaiMasuk(masukSebagai(QStringLiteral("kasir2"), QStringLiteral("kasir123")));
        // A full shell at 1366 × 768, opened on the history menu, whose top bar holds the user
        // menu.
        auto shell = std::make_unique<Shell>(u, Menu::riwayat);
        shell->resize(1366, 768);
        shell->show();
        QVERIFY(QTest::qWaitForWindowExposed(shell.get()));
        const auto bukaMenu = [&] {
            QTest::mouseClick(shell->barAtas()->chip(), Qt::LeftButton);
            MenuMunculan* m = shell->barAtas()->menuPengguna();
            QVERIFY(m);
            // The menu row is found by the index of its label, so the rows and labels must stay in
            // the same order.
            QTest::mouseClick(m->baris().at(m->label().indexOf(QStringLiteral("Tutup shift…"))),
                              Qt::LeftButton);
            QTRY_VERIFY(RuteDialog::teratas(shell.get()) &&
                        uji::tampak::cari(QStringLiteral("tutup-shift-fisik")));
        };
        bukaMenu();
        // Batal closes the dialog without logging the user out.
        klik(uji::tampak::cari<Tbl>(QStringLiteral("tutup-shift-batal")));
        QTRY_VERIFY(!RuteDialog::teratas(shell.get()));
        QVERIFY(layanan::penggunaAktif().nilai());
        QCOMPARE(hitung("POST", "/auth/logout"), 0);

        bukaMenu();
        auto* fisik = qobject_cast<QLineEdit*>(
            uji::tampak::cari<KotakIsian>(QStringLiteral("tutup-shift-fisik"))->editor());
        fisik->setFocus();
        QTest::keyClicks(fisik, QStringLiteral("1960000"));
        QTest::keyClick(fisik, Qt::Key_Return);
        // Two Enters arm the button and then close the session.
        QTest::keyClick(fisik, Qt::Key_Return);
        QTRY_VERIFY(uji::tampak::cari(QStringLiteral("tutup-shift-hasil")));
        // Leaving the result view after a close makes the shell log out: one logout POST, and no
        // active user.
        QTest::keyClick(RuteDialog::teratas(shell.get())->isi(), Qt::Key_Escape);
        QTRY_COMPARE(hitung("POST", "/auth/logout"), 1);
        QTRY_VERIFY(!layanan::penggunaAktif().nilai());
    }

    // The summary printed on receipt paper through a real CUPS queue: the
    // roll text of 58 mm (raw, or as a PDF job named for it), the dot-matrix
    // text on dot-matrix paper; a typed amount has no count of banknotes.
    void cetak_data()
    {
        QTest::addColumn<int>("kertas");
        QTest::addColumn<bool>("teksLangsung");
        // Each row gives the paper kind and whether raw text goes to the queue instead of a PDF.
        QTest::newRow("58 mm teks") << int(KertasCetak::mm58) << true;
        QTest::newRow("58 mm PDF") << int(KertasCetak::mm58) << false;
        QTest::newRow("dot matrix teks") << int(KertasCetak::dm) << true;
    }
    void cetak()
    {
        QFETCH(int, kertas);
        QFETCH(bool, teksLangsung);
        UJI_PERLU_CUPS();
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        // The receipt settings point at the test queue and are forced as the only entry.
        PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::struk);
        a.kertas = KertasCetak(static_cast<KertasCetak::Nilai>(kertas));
        a.teksLangsung = teksLangsung;
        a.printer = antrean.nama();
        PetaPengaturanCetak peta;
        peta[JenisCetak::struk] = a;
        pengaturan_cetak::pengaturanCetak().aturPaksa(peta);

        QVERIFY(buka());
        // 1.955.000 against the expected 1.960.000 gives a 5.000 shortfall to print.
        ketikFisik(QStringLiteral("1955000"));
        klik(tombol(QStringLiteral("tutup-shift-tutup")));
        klik(tombol(QStringLiteral("tutup-shift-tutup")));
        QTRY_VERIFY(w(QStringLiteral("tutup-shift-hasil")));
        klik(tombol(QStringLiteral("tutup-shift-cetak")));
        // The label shows the job in progress and returns once the queue has finished one job.
        QTRY_COMPARE(tombol(QStringLiteral("tutup-shift-cetak"))->param().label, QStringLiteral("Mencetak…"));
        QVERIFY(antrean.tungguSelesai(1));
        QTRY_COMPARE(tombol(QStringLiteral("tutup-shift-cetak"))->param().label,
                     QStringLiteral("Cetak Ringkasan"));
        const QString pesan = uji::tampak::cari<Paragraf>(QStringLiteral("tutup-shift-pesan-cetak"))->teks();
        QVERIFY2(pesan.startsWith(QStringLiteral("Dikirim ke ") + antrean.nama()), qPrintable(pesan));

        const QByteArray data = antrean.data();
        // Only a PDF job carries the "%PDF" marker; its text is extracted from that offset, since
        // the job data may have bytes before it.
        QCOMPARE(data.contains("%PDF"), !teksLangsung);
        const QString t =
            teksLangsung ? QString::fromLatin1(data) : poppler_uji::teks(data.mid(data.indexOf("%PDF")));
        QVERIFY2(t.contains(QStringLiteral("Agus Setiawan")), qPrintable(t));
        // A typed amount prints no banknote count section.
        QVERIFY(!t.contains(QStringLiteral("RINCIAN HITUNG FISIK")));
        // Dot-matrix output is checked only for its expected-cash heading.
        if (a.kertas == KertasCetak::dm) {
            QVERIFY(t.contains(QStringLiteral("KAS DIHARAPKAN")));
            return;
        }
        // Raw text pads the label and the amount into one line; the PDF is checked only for the
        // label.
        QVERIFY(t.contains(teksLangsung ? QStringLiteral("Selisih (KURANG)       -Rp 5.000")
                                        : QStringLiteral("Selisih (KURANG)")));
        QVERIFY(t.contains(QStringLiteral("-Rp 5.000")));
        // A separator of exactly 32 dashes matches the line width of 58 mm text.
        QVERIFY2(t.contains(QString(32, u'-')) && !t.contains(QString(33, u'-')), qPrintable(t));
        // The lines of the text, those with printer commands aside.
        if (teksLangsung)
            for (const QString& b : t.split(QLatin1Char('\n')))
                QVERIFY2(b.size() <= 32 || std::any_of(b.begin(), b.end(), [](QChar c) { return c < u' '; }),
                         qPrintable(b));
        if (!teksLangsung)
            QCOMPARE(antrean.atributJobTerakhir("job-name"), QStringLiteral("Ringkasan shift"));
    }

    // Review pictures: the count with its banknote grid, and the result.
    void tangkapan()
    {
        QVERIFY(buka());
        hitung310Ribu();
        // The pause lets layout and painting settle before the picture is taken.
        QTest::qWait(300);
        QVERIFY(
            dokumen_uji::simpanTangkapan(_jendela->grab().toImage(), QStringLiteral("tutup_shift_hitung")));
        // Two clicks close the session with the 310.000 count.
        klik(tombol(QStringLiteral("tutup-shift-tutup")));
        klik(tombol(QStringLiteral("tutup-shift-tutup")));
        QTRY_VERIFY(w(QStringLiteral("tutup-shift-hasil")));
        QTest::qWait(300);
        QVERIFY(
            dokumen_uji::simpanTangkapan(_jendela->grab().toImage(), QStringLiteral("tutup_shift_hasil")));
    }
};

UJI_MAIN_CUPS(TstDialogTutupShift, QApplication)
#include "tst_dialog_tutup_shift.moc"
