// Receiving goods and the supplier-discount and refund dialogs of the
// purchase-order view, inside the shell against the sample service, driven
// by real clicks and keys: a short receipt closed with "tutup", every rest at
// once, refusals before anything is sent, a failed receipt that keeps what
// was typed, a double click, the keyboard way in; each dialog's checks, exact
// bodies, Esc and the barrier, and the page's flash after a recorded one; a
// refusal that goes when the field it speaks of changes.
#include "screens/pembelian/po/dialog_diskon_po.h"
#include "screens/pembelian/po/dialog_kembalikan_po.h"
#include "screens/pembelian/po/dialog_kembalikan_po_state.h"
#include "screens/pembelian/pembelian_page.h"
#include "screens/pembelian/po/po_view.h"
#include "screens/pembelian/po/po_view_state.h"
#include "screens/shell/daftar_halaman.h"
#include "screens/shell/shell.h"
#include "ui_state/kilasan.h"
#include "utils/format.h"
#include "utils/jam.h"
#include "utils/json.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/lencana.h"
#include "widgets/paragraf.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/tombol.h"

#include "klik_uji.h"
#include "layanan_sampel.h"
#include "shell_uji.h"
#include "uji.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>

// Test class that also inherits the sample-service helpers, so server, mulaiMasuk and selesai are
// its own members; each slot builds a fresh shell through bukaSebagian, and cleanup drops that
// shell before the service stops.
class TstPoTerima : public QObject, uji::LayananSampel {
    Q_OBJECT

    std::unique_ptr<Shell> shell;

    // The static_cast holds only because the factory in bukaSebagian builds a PembelianPage for
    // Menu::pembelian; call it only after bukaSebagian and while the shell lives.
    PembelianPage* page() { return static_cast<PembelianPage*>(shell->halaman(Menu::pembelian)); }
    // Every helper reads the view's state through this, so each call resolves it again from the
    // current shell and page.
    PoViewState* s() { return page()->po()->state(); }

    // The purchasing page with the partly received order selected.
    void bukaSebagian()
    {
        // The shell opens on purchasing as the owner user; the factory lambda is asked for a page
        // per menu, at a 1366×768 window.
        shell = uji::tampilkan(std::make_unique<Shell>(uji::pemilik(), Menu::pembelian, nullptr,
                                                       [](Menu m, FokusHalaman* f) -> QWidget* {
                                                           // Only purchasing gets the page under test, built
                                                           // with a 10 ms duration in its options; every other
                                                           // menu comes from the shared page list.
                                                           if (m == Menu::pembelian)
                                                               return new PembelianPage(
                                                                   f, {std::chrono::milliseconds(10)});
                                                           return daftar_halaman::buat(m, f);
                                                       }),
                               {1366, 768});
        // A failure here returns from this helper only; the failure is already recorded for the
        // calling test.
        QVERIFY(shell);
        // Both the loaded list and a shown detail are needed before the rows can be scanned for a
        // status.
        QTRY_VERIFY(!s()->daftar()->memuat() && s()->detail());
        // Every row with status partial is selected in turn, so with several the last one stays
        // selected; with none, the wait below fails.
        for (const PoRuvo& r : s()->daftar()->baris())
            if (r.status == QLatin1String("partial"))
                s()->pilih(r.id);
        // pilih loads the detail in the background; waiting for a partial detail with no load
        // pending keeps the previous order's detail from being read.
        QTRY_VERIFY(s()->detail() && s()->detail()->status == QLatin1String("partial") &&
                    !s()->memuatDetail());
        // The payment block's accounts are in before a test scripts them.
        QTRY_VERIFY(s()->akun() && !s()->akun()->isEmpty());
        // Clears the request log so kiriman and the POST checks see only what the test itself
        // sends, not the loading above.
        server->bersihkanLog();
    }
    // Finds a shown widget under the shell by objectName; tests treat a null result as the widget
    // being absent.
    QWidget* w(const QString& nama) { return uji::terlihat(shell.get(), nama); }
    void klik(const QString& nama) { uji::klikTerlihat(shell.get(), nama); }
    // A name may belong to a Paragraf or a Teks; either way the plain text comes back, and an
    // empty string when neither is found.
    QString teksDi(const QString& nama)
    {
        if (auto* p = qobject_cast<Paragraf*>(w(nama)))
            return p->teks();
        auto* t = qobject_cast<Teks*>(w(nama));
        return t ? t->teks() : QString();
    }
    QString pesan()
    {
        // The flash message of the view's state, shared by successes and failures.
        const QString p = s()->kilasan()->pesan();
        // Error messages carry one leading marker that mid(1) drops, so tests compare the bare
        // text in both cases.
        return Kilasan::adalahGalat(p) ? p.mid(1) : p;
    }
    // Null when the name is not a KotakIsian or its editor is not a QLineEdit.
    QLineEdit* editor(const QString& nama)
    {
        auto* k = qobject_cast<KotakIsian*>(w(nama));
        return k ? qobject_cast<QLineEdit*>(k->editor()) : nullptr;
    }
    // Types into a field as a user does: click, select all, the keys.
    void ketik(const QString& nama, const QString& teks)
    {
        // Clearing with Ctrl+A and Backspace instead of setText lets the field's own filters and
        // change handlers see a user's edit; keyClicks then types one character at a time so masks
        // such as digits only, thousands marks or upper case act per key.
        QLineEdit* e = editor(nama);
        QVERIFY2(e, qPrintable(nama));
        QTest::mouseClick(e, Qt::LeftButton);
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, teks);
    }
    // Picks the option at that row of an open drop-down, by keys.
    void pilihBaris(const QString& nama, int baris)
    {
        // The click opens the drop-down; its list lives in the active popup, found in the same
        // wait that sees the popup appear.
        klik(nama);
        QListWidget* daftar = nullptr;
        QTRY_VERIFY(QApplication::activePopupWidget() &&
                    (daftar = QApplication::activePopupWidget()->findChild<QListWidget*>()));
        // Steps one row per key toward the target, in whichever direction is needed.
        while (daftar->currentRow() < baris)
            QTest::keyClick(daftar, Qt::Key_Down);
        while (daftar->currentRow() > baris)
            QTest::keyClick(daftar, Qt::Key_Up);
        // Return commits the choice; waiting for the popup to close makes the next step read the
        // new value.
        QTest::keyClick(daftar, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }
    // POST requests whose path ends with the given tail, in the order the log holds them.
    QList<fake::Permintaan> kiriman(const QByteArray& akhir)
    {
        QList<fake::Permintaan> out;
        for (const fake::Permintaan& p : server->log())
            if (p.method == "POST" && p.jalur.endsWith(akhir))
                out << p;
        return out;
    }
    // Today's date in ISO form, as the dialogs send it in paid_at.
    static QString hariIni() { return format::isoTanggal(jam::sekarang()); }
    // The texts of the receipt row that holds part id's field.
    QStringList barisTerima(qint64 id)
    {
        // The quantity field's name carries the part id, e.g. qtyTerima:2 for part 2.
        QWidget* f = w(QStringLiteral("qtyTerima:%1").arg(id));
        QStringList out;
        if (!f)
            return out;
        // Walks up from the field to its row container and collects every Teks in it; the list
        // stays empty when the field or the row is missing.
        for (QWidget* x = f; x; x = x->parentWidget())
            if (x->objectName() == QLatin1String("barisTerimaPo")) {
                for (Teks* t : x->findChildren<Teks*>())
                    out << t->teks();
                break;
            }
        return out;
    }
    // Points into the current detail, which is replaced when the order reloads, so tests look a
    // line up again after each reload instead of keeping the pointer.
    const BarisPo* barisPo(qint64 id)
    {
        for (const BarisPo& b : s()->detail()->baris)
            if (b.idPart == id)
                return &b;
        return nullptr;
    }

private Q_SLOTS:
    // Screen setup runs once for the whole class.
    void initTestCase() { uji::siapkanLayar(); }
    // Each test starts with a fresh service and sign-in.
    void init() { mulaiMasuk(1); }
    void cleanup()
    {
        // The shell goes first so its pages stop using the service before selesai ends it.
        shell.reset();
        selesai();
    }

    // Receives part of one line, is refused twice for going over the rest, then closes the order
    // with the rest not coming.
    void terimaSebagianLaluTutup()
    {
        bukaSebagian();
        // A copy, because the state's detail is replaced after the receipt; its kode and id are
        // used in the checks at the end.
        const DetailPo d = *s()->detail();
        const BarisPo* oli = barisPo(2);
        // Part 2: 10 ordered, 4 received, so 6 are left; that 6 is the hint below and the limit
        // that 7 goes over.
        QVERIFY(oli && oli->qty == 10 && oli->diterima == 4);
        // The receipt block appears only after the button is pressed.
        QVERIFY(!w(QStringLiteral("blokTerimaPo")));
        klik(QStringLiteral("tombolTerimaBarang"));
        QTRY_VERIFY(w(QStringLiteral("blokTerimaPo")));
        // While receiving, the status badge reads PENERIMAAN and the print, delete/cancel and
        // receive buttons are hidden.
        QCOMPARE(qobject_cast<Lencana*>(w(QStringLiteral("statusPo")))->teks(), QStringLiteral("PENERIMAAN"));
        QVERIFY(!w(QStringLiteral("tombolCetakPo")) && !w(QStringLiteral("tombolHapusBatalPo")));
        QVERIFY(!w(QStringLiteral("tombolTerimaBarang")));
        // Ordered, received, and the rest as the field's hint; a line with
        // nothing left takes no input.
        const QStringList oliTeks = barisTerima(2);
        // Joined with bars so a failure shows every text of the row.
        QVERIFY2(oliTeks.contains(QStringLiteral("10")) && oliTeks.contains(QStringLiteral("4")),
                 qPrintable(oliTeks.join(u'|')));
        QCOMPARE(editor(QStringLiteral("qtyTerima:2"))->placeholderText(), QStringLiteral("6"));
        // Part 6 has nothing left: a check mark as hint and a read-only field.
        QCOMPARE(editor(QStringLiteral("qtyTerima:6"))->placeholderText(), QStringLiteral("✓"));
        QVERIFY(editor(QStringLiteral("qtyTerima:6"))->isReadOnly());
        QCOMPARE(teksDi(QStringLiteral("catatanTerima")), QStringLiteral("Isi jumlah yang datang"));

        // 7 of 6 left: red, refused, nothing sent.
        ketik(QStringLiteral("qtyTerima:2"), QStringLiteral("7"));
        auto* kotak = qobject_cast<KotakIsian*>(w(QStringLiteral("qtyTerima:2")));
        // The frame turns red before any click, from the typed value alone.
        QTRY_COMPARE(kotak->warnaBingkai(), kit::rgba(0xFFD8323A));
        klik(QStringLiteral("tombolSimpanPenerimaan"));
        // The refusal shows under the block and no receive request goes out.
        QTRY_COMPARE(teksDi(QStringLiteral("galatAksiPo")),
                     QStringLiteral("Jumlah terima melebihi sisa pesanan"));
        QVERIFY(kiriman("/goods-receipts/receive").isEmpty());

        // An overlong count stops at 999999: still over what is left, never
        // read as nothing typed.
        ketik(QStringLiteral("qtyTerima:2"), QString(20, u'9'));
        // Twenty nines are cut to six digits, and the state holds the same six-digit text as the
        // field.
        QCOMPARE(editor(QStringLiteral("qtyTerima:2"))->text(), QStringLiteral("999999"));
        QCOMPARE(s()->qtyTerima().value(2), QStringLiteral("999999"));
        // The typed total with its thousands marks.
        QTRY_VERIFY2(QRegularExpression(QStringLiteral("^\\d{1,3}(\\.\\d{3})+ unit akan masuk stok$"))
                         .match(teksDi(QStringLiteral("catatanTerima")))
                         .hasMatch(),
                     qPrintable(teksDi(QStringLiteral("catatanTerima"))));
        // 999999 is still more than the 6 left, so the same refusal follows.
        klik(QStringLiteral("tombolSimpanPenerimaan"));
        QTRY_COMPARE(teksDi(QStringLiteral("galatAksiPo")),
                     QStringLiteral("Jumlah terima melebihi sisa pesanan"));
        QVERIFY(kiriman("/goods-receipts/receive").isEmpty());

        // 4: short, so the rest needs a choice; letters are dropped.
        QVERIFY(!w(QStringLiteral("blokSelisihTerima")));
        // The letter is dropped as typed; 4 of 6 leaves a shortfall of 2, which brings up the
        // choice of what to do with the rest.
        ketik(QStringLiteral("qtyTerima:2"), QStringLiteral("4x"));
        QCOMPARE(editor(QStringLiteral("qtyTerima:2"))->text(), QStringLiteral("4"));
        QTRY_VERIFY(w(QStringLiteral("blokSelisihTerima")));
        QCOMPARE(teksDi(QStringLiteral("catatanTerima")), QStringLiteral("4 unit akan masuk stok"));
        // The default choice keeps the order open for the rest.
        QCOMPARE(qobject_cast<PilihDasar*>(w(QStringLiteral("pilihTindakSelisih")))->teksTampil(),
                 QStringLiteral("Sisanya menyusul (PO tetap terbuka)"));
        // Row 1 of the drop-down is the choice stored as tutup.
        pilihBaris(QStringLiteral("pilihTindakSelisih"), 1);
        QCOMPARE(s()->tindakSelisih(), QStringLiteral("tutup"));
        QCOMPARE(qobject_cast<PilihDasar*>(w(QStringLiteral("pilihTindakSelisih")))->teksTampil(),
                 QStringLiteral("Tutup PO — sisa tidak akan datang"));
        ketik(QStringLiteral("noSjTerima"), QStringLiteral("sj-12"));
        // The delivery note is upper-cased as it is typed.
        QCOMPARE(editor(QStringLiteral("noSjTerima"))->text(), QStringLiteral("SJ-12"));

        klik(QStringLiteral("tombolSimpanPenerimaan"));
        // The flash names the units added and the order's code.
        QTRY_COMPARE(pesan(), QStringLiteral("Stok bertambah 4 unit dari ") + d.kode);
        const auto k = kiriman("/goods-receipts/receive");
        QCOMPARE(k.size(), 1);
        // Only lines with a typed quantity go in items, so part 6 and untouched lines are absent;
        // sj_no and discrepancy_action follow.
        QCOMPARE(k[0].badan,
                 QStringLiteral(R"({"po_id":%1,"items":[{"part_id":2,"qty":4}],"sj_no":"SJ-12",)"
                                R"("discrepancy_action":"tutup"})")
                     .arg(d.id)
                     .toUtf8());
        // Receipt mode ends and the order comes back from the service, closed.
        QTRY_VERIFY(!w(QStringLiteral("blokTerimaPo")));
        // Closing the rest makes the reloaded order received, though part 2 now has 4 + 4 = 8 of
        // its 10.
        QTRY_COMPARE(s()->detail()->status, QStringLiteral("received"));
        QCOMPARE(barisPo(2)->diterima, 8);
        QVERIFY(s()->galatAksi().isEmpty());
    }

    // Fills every rest with one link, then sends once despite a double click.
    void terimaSemuaSisaSekaliKirim()
    {
        bukaSebagian();
        const DetailPo d = *s()->detail();
        klik(QStringLiteral("tombolTerimaBarang"));
        // Nothing typed: refused before sending.
        klik(QStringLiteral("tombolSimpanPenerimaan"));
        QTRY_COMPARE(teksDi(QStringLiteral("galatAksiPo")), QStringLiteral("Isi jumlah yang diterima"));
        // The 3 typed for part 4 is overwritten by the link below, which puts each line's full
        // rest in its field.
        ketik(QStringLiteral("qtyTerima:4"), QStringLiteral("3"));
        klik(QStringLiteral("tautanTerimaSemuaSisa"));
        // Every line with something left, at its rest; 8 + 4 + 6.
        QTRY_COMPARE(editor(QStringLiteral("qtyTerima:4"))->text(), QStringLiteral("8"));
        QCOMPARE(editor(QStringLiteral("qtyTerima:7"))->text(), QStringLiteral("4"));
        QCOMPARE(editor(QStringLiteral("qtyTerima:2"))->text(), QStringLiteral("6"));
        QCOMPARE(editor(QStringLiteral("qtyTerima:6"))->text(), QString());
        // The note sums the typed quantities: 8 + 4 + 6 = 18.
        QCOMPARE(teksDi(QStringLiteral("catatanTerima")), QStringLiteral("18 unit akan masuk stok"));
        // Nothing short, so no choice for the rest is shown.
        QVERIFY(!w(QStringLiteral("blokSelisihTerima")));
        // A delivery note of blanks is not sent; a double click sends once.
        ketik(QStringLiteral("noSjTerima"), QStringLiteral("   "));
        // Two quick clicks on save; the single request below shows the second is ignored.
        uji::klikGanda(w(QStringLiteral("tombolSimpanPenerimaan")), [] {});
        QTRY_COMPARE(pesan(), QStringLiteral("Stok bertambah 18 unit dari ") + d.kode);
        QTRY_COMPARE(s()->detail()->status, QStringLiteral("received"));
        const auto k = kiriman("/goods-receipts/receive");
        QCOMPARE(k.size(), 1);
        // Items follow the order of the lines on screen, the same order the Tab chain uses in
        // denganKeyboard.
        QCOMPARE(k[0].badan,
                 QStringLiteral(R"({"po_id":%1,"items":[{"part_id":4,"qty":8},{"part_id":7,"qty":4},)"
                                R"({"part_id":2,"qty":6}]})")
                     .arg(d.id)
                     .toUtf8());
        // Fully received: no more "Terima Barang".
        QTRY_VERIFY(!s()->memproses());
        QVERIFY(!w(QStringLiteral("tombolTerimaBarang")));
    }

    // A refused receipt keeps what was typed; leaving keeps only the choice for the rest.
    void gagalTetapMenerima()
    {
        bukaSebagian();
        klik(QStringLiteral("tombolTerimaBarang"));
        // 2 of 6 is short, so the choice drop-down appears and tutup can be picked.
        ketik(QStringLiteral("qtyTerima:2"), QStringLiteral("2"));
        pilihBaris(QStringLiteral("pilihTindakSelisih"), 1);
        // The next receive POST gets a 422 whose message is shown as is.
        server->skrip("POST", "/goods-receipts/receive",
                      fake::Balasan::galat(422, QStringLiteral("validation_error"),
                                           QStringLiteral("Nomor surat jalan sudah dipakai.")));
        klik(QStringLiteral("tombolSimpanPenerimaan"));
        QTRY_COMPARE(teksDi(QStringLiteral("galatAksiPo")),
                     QStringLiteral("Nomor surat jalan sudah dipakai."));
        // Still receiving but no longer saving, with the typed 2 kept and no success flash.
        QVERIFY(s()->menerima() && !s()->menyimpan());
        QCOMPARE(editor(QStringLiteral("qtyTerima:2"))->text(), QStringLiteral("2"));
        QVERIFY(pesan().isEmpty());
        // "Batal" drops the quantities but the choice of "tutup" stays for
        // the next receipt of the same order.
        klik(QStringLiteral("tombolBatalTerima"));
        // Leaving receipt mode also clears the error line and brings the print button back.
        QTRY_VERIFY(!w(QStringLiteral("blokTerimaPo")));
        QVERIFY(s()->galatAksi().isEmpty());
        QVERIFY(w(QStringLiteral("tombolCetakPo")));
        klik(QStringLiteral("tombolTerimaBarang"));
        QTRY_VERIFY(w(QStringLiteral("blokTerimaPo")));
        // Reopening starts with empty quantities, yet the tutup choice remains.
        QCOMPARE(editor(QStringLiteral("qtyTerima:2"))->text(), QString());
        QCOMPARE(s()->tindakSelisih(), QStringLiteral("tutup"));
        // Another order resets it.
        s()->gerak(1);
        // Moving to the next order leaves receipt mode, and the choice returns to susulan.
        QTRY_VERIFY(!s()->menerima());
        QCOMPARE(s()->tindakSelisih(), QStringLiteral("susulan"));
    }

    // The whole receipt done from the keyboard, with one mouse click on save.
    void denganKeyboard()
    {
        bukaSebagian();
        // "Terima Barang" is in the Tab chain; Space presses it and the first
        // field that takes a quantity gets the focus.
        auto* kunci = qobject_cast<KendaliFokus*>(w(QStringLiteral("tombolTerimaBarang"))->parentWidget());
        QVERIFY(kunci);
        kunci->setFocus();
        QTest::keyClick(kunci, Qt::Key_Space);
        QTRY_VERIFY(w(QStringLiteral("blokTerimaPo")));
        // Focus lands on part 4, the first line that takes a quantity.
        QTRY_COMPARE(QApplication::focusWidget(), editor(QStringLiteral("qtyTerima:4")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("8"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // The line with nothing left is skipped.
        QTRY_COMPARE(QApplication::focusWidget(), editor(QStringLiteral("qtyTerima:7")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6"));
        // The third value lands in part 2's entry of the state.
        QCOMPARE(s()->qtyTerima().value(2), QStringLiteral("6"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // After the last quantity field Tab reaches the delivery note.
        QCOMPARE(QApplication::focusWidget(), editor(QStringLiteral("noSjTerima")));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("sj-9"));
        // Enter in the delivery note saves nothing; the button does.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Waiting until idle lets any request from the Enter reach the log before the check that
        // none went out.
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(kiriman("/goods-receipts/receive").isEmpty());
        QVERIFY(s()->menerima());
        klik(QStringLiteral("tombolSimpanPenerimaan"));
        QTRY_VERIFY(pesan().startsWith(QStringLiteral("Stok bertambah 18 unit dari ")));
        QCOMPARE(kiriman("/goods-receipts/receive").size(), 1);
        // The body carries the note upper-cased as typed.
        QVERIFY(kiriman("/goods-receipts/receive")[0].badan.contains(R"("sj_no":"SJ-9")"));
    }

    // ---- Supplier discount ----

    void diskonPeriksaLaluKirim()
    {
        // The discount dialog's checks in order: over the balance, short reason, a click outside,
        // then a sound value.
        bukaSebagian();
        DetailPo d = *s()->detail();
        // The dialog gets this edited copy, not the state's detail, so its header and limit use a
        // balance of 100.000 and a 2.5% discount.
        d.sisa = 100000;
        d.diskonPersen = 2.5;
        // The returned task ends when the dialog closes: true after a discount is recorded, false
        // after a cancel.
        auto tugas = dialog_diskon_po::tampilkanDialogDiskonPo(shell.get(), d);
        QTRY_VERIFY(w(QStringLiteral("isiDiskonPo")));
        QVERIFY(teksDi(QStringLiteral("tagihanDiskonPo"))
                    .contains(QStringLiteral(" · diskon PO sudah 2.5% · sisa Rp 100.000")));
        ketik(QStringLiteral("jumlahDiskonPo"), QStringLiteral("150000"));
        // The amount field adds dot thousands marks as digits are typed.
        QCOMPARE(editor(QStringLiteral("jumlahDiskonPo"))->text(), QStringLiteral("150.000"));
        klik(QStringLiteral("tombolCatatDiskonPo"));
        // 150.000 is over the 100.000 balance, so nothing is sent.
        QTRY_COMPARE(teksDi(QStringLiteral("galatDiskonPo")),
                     QStringLiteral("Diskon melebihi sisa tagihan (Rp 100.000)"));
        ketik(QStringLiteral("jumlahDiskonPo"), QStringLiteral("100000"));
        ketik(QStringLiteral("alasanDiskonPo"), QStringLiteral("ab"));
        klik(QStringLiteral("tombolCatatDiskonPo"));
        // Two letters are under the three a reason needs.
        QTRY_COMPARE(teksDi(QStringLiteral("galatDiskonPo")), QStringLiteral("Isi alasan (minimal 3 huruf)"));
        // A click on the barrier closes nothing.
        QTest::mouseClick(shell.get(), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(w(QStringLiteral("isiDiskonPo")));
        QVERIFY(kiriman("/supplier-discount").isEmpty());
        ketik(QStringLiteral("alasanDiskonPo"), QStringLiteral("abc"));
        klik(QStringLiteral("tombolCatatDiskonPo"));
        // The task must end true once the discount is recorded.
        QVERIFY(uji::tunggu(std::move(tugas)));
        const auto k = kiriman("/supplier-discount");
        QCOMPARE(k.size(), 1);
        // The path carries the order id; the body has the plain amount, today's date and the
        // reason.
        QCOMPARE(k[0].jalur, QStringLiteral("/purchase-orders/%1/supplier-discount").arg(d.id).toUtf8());
        QCOMPARE(
            k[0].badan,
            QStringLiteral(R"({"amount":100000,"paid_at":"%1","reason":"abc"})").arg(hariIni()).toUtf8());
        QTRY_VERIFY(!w(QStringLiteral("isiDiskonPo")));
    }

    // Enter in either dialog does what its button does, wherever it opened
    // the keyboard (the amount, the payment's choice) and in each field: a
    // refusal shows the same line, a sound value is recorded and the
    // dialog closes.
    void dialogLewatEnter_data()
    {
        // Runs each case once for the discount dialog and once for the refund dialog.
        QTest::addColumn<bool>("diskon");
        QTest::addColumn<QString>("awal"); // the line of Enter before anything is typed
        QTest::addColumn<QString>("lebih"); // the line of an amount past what is allowed
        // The discount dialog opens with no amount, so Enter first asks for one.
        QTest::newRow("diskon") << true << QStringLiteral("Isi jumlah diskon")
                                << QStringLiteral("Diskon melebihi sisa tagihan (Rp 100.000)");
        // The refund amount starts at the whole refundable sum, so Enter first asks for a reason.
        QTest::newRow("kembali") << false << QStringLiteral("Isi alasan (minimal 3 huruf)")
                                 << QStringLiteral("Jumlah melebihi yang bisa dikembalikan (Rp 100.000)");
    }
    // Enter in the first focused field, the amount and the reason, checked in the same order a
    // button press would be.
    void dialogLewatEnter()
    {
        QFETCH(bool, diskon);
        QFETCH(QString, awal);
        QFETCH(QString, lebih);
        bukaSebagian();
        DetailPo d = *s()->detail();
        // Both limits set to 100.000 so the over-limit line names the same sum in both dialogs;
        // the refund case edits the first payment, which must exist.
        d.sisa = 100000;
        d.pembayaran[0].dapatKembali = 100000;
        auto tugas = diskon ? dialog_diskon_po::tampilkanDialogDiskonPo(shell.get(), d)
                            : dialog_kembalikan_po::tampilkanDialogKembalikanPo(shell.get(), d);
        const QString isi = diskon ? QStringLiteral("isiDiskonPo") : QStringLiteral("isiKembalikanPo");
        const QString jumlah = diskon ? QStringLiteral("jumlahDiskonPo") : QStringLiteral("jumlahKembaliPo");
        const QString alasan = diskon ? QStringLiteral("alasanDiskonPo") : QStringLiteral("alasanKembaliPo");
        const QString galat = diskon ? QStringLiteral("galatDiskonPo") : QStringLiteral("galatKembaliPo");
        const QByteArray jalur = diskon ? QByteArray("/supplier-discount") : QByteArray("/refund");
        QTRY_VERIFY(w(isi));
        // The refund dialog gets its first focus once its accounts are shown.
        if (!diskon) // its accounts come first
            QTRY_VERIFY(w(QStringLiteral("pilihAkunKembaliPo")));
        // Focus must already be inside the dialog when it opens, so Enter goes to it without a
        // click.
        QVERIFY(QApplication::focusWidget() && w(isi)->isAncestorOf(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(teksDi(galat), awal);
        ketik(jumlah, QStringLiteral("150000"));
        QTest::keyClick(editor(jumlah), Qt::Key_Return);
        QTRY_COMPARE(teksDi(galat), lebih);
        ketik(jumlah, QStringLiteral("100000"));
        ketik(alasan, QStringLiteral("ab"));
        QTest::keyClick(editor(alasan), Qt::Key_Return);
        QTRY_COMPARE(teksDi(galat), QStringLiteral("Isi alasan (minimal 3 huruf)"));
        // Wait until idle before checking nothing went out for the refused entries.
        QVERIFY(uji::tungguMenganggur());
        QVERIFY(kiriman(jalur).isEmpty());
        ketik(alasan, QStringLiteral("abc"));
        QTest::keyClick(editor(alasan), Qt::Key_Return);
        // Enter with sound values records and ends the task with true.
        QVERIFY(uji::tunggu(std::move(tugas)));
        QCOMPARE(kiriman(jalur).size(), 1);
        QTRY_VERIFY(!w(isi));
    }

    // Esc and the cancel button, each for both dialogs.
    void dialogDitutup_data()
    {
        QTest::addColumn<bool>("esc");
        QTest::addColumn<bool>("diskon");
        QTest::newRow("diskon Esc") << true << true;
        QTest::newRow("diskon Batal") << false << true;
        QTest::newRow("kembali Esc") << true << false;
        QTest::newRow("kembali Batal") << false << false;
    }
    // Closing either dialog records nothing, even with a sound reason typed.
    void dialogDitutup()
    {
        QFETCH(bool, esc);
        QFETCH(bool, diskon);
        bukaSebagian();
        const DetailPo d = *s()->detail();
        auto tugas = diskon ? dialog_diskon_po::tampilkanDialogDiskonPo(shell.get(), d)
                            : dialog_kembalikan_po::tampilkanDialogKembalikanPo(shell.get(), d);
        const QString isi = diskon ? QStringLiteral("isiDiskonPo") : QStringLiteral("isiKembalikanPo");
        QTRY_VERIFY(w(isi));
        // A reason that would pass the check, so the close is not blocked by invalid input.
        ketik(diskon ? QStringLiteral("alasanDiskonPo") : QStringLiteral("alasanKembaliPo"),
              QStringLiteral("abcd"));
        if (esc)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        else
            klik(diskon ? QStringLiteral("tombolBatalDiskonPo") : QStringLiteral("tombolBatalKembaliPo"));
        // A closed dialog ends its task with false.
        QVERIFY(!uji::tunggu(std::move(tugas)));
        QTRY_VERIFY(!w(isi));
        // No POST of any kind went out.
        for (const fake::Permintaan& p : server->log())
            QVERIFY2(p.method != "POST", p.jalur.constData());
    }

    // A refusal of what was typed goes as soon as the field it speaks of
    // changes, and stays while another field does: in both dialogs, the
    // receipt and the payment, with real clicks and keys.
    void galatHilangSaatIsianBerubah_data()
    {
        // Each row: where the form is, what is typed, the refused field, the button, the error
        // widget and its text, an unrelated field, and a value that fixes the refused field.
        QTest::addColumn<QString>("tempat"); // the dialog or block
        QTest::addColumn<QStringList>("awal"); // field, text: typed first
        QTest::addColumn<QStringList>("salah"); // field, text: refused
        QTest::addColumn<QString>("tombol");
        QTest::addColumn<QString>("galat");
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QStringList>("lain"); // another field, text: the refusal stays
        QTest::addColumn<QString>("ubah"); // the refused field, typed again
        // The discount limit comes from the 100.000 balance set in the test.
        const QString lebihDiskon = QStringLiteral("Diskon melebihi sisa tagihan (Rp 100.000)");
        const QString alasan = QStringLiteral("Isi alasan (minimal 3 huruf)");
        QTest::newRow("diskon: jumlah")
            << QStringLiteral("diskon") << QStringList{}
            << QStringList{QStringLiteral("jumlahDiskonPo"), QStringLiteral("150000")}
            << QStringLiteral("tombolCatatDiskonPo") << QStringLiteral("galatDiskonPo") << lebihDiskon
            << QStringList{QStringLiteral("alasanDiskonPo"), QStringLiteral("potongan")}
            << QStringLiteral("100000");
        QTest::newRow("diskon: alasan")
            << QStringLiteral("diskon")
            << QStringList{QStringLiteral("jumlahDiskonPo"), QStringLiteral("100000")}
            << QStringList{QStringLiteral("alasanDiskonPo"), QStringLiteral("ab")}
            << QStringLiteral("tombolCatatDiskonPo") << QStringLiteral("galatDiskonPo") << alasan
            << QStringList{QStringLiteral("jumlahDiskonPo"), QStringLiteral("90000")}
            << QStringLiteral("abc");
        // 250.000 is over the 200.000 still refundable on the first payment.
        QTest::newRow("kembali: jumlah")
            << QStringLiteral("kembali") << QStringList{}
            << QStringList{QStringLiteral("jumlahKembaliPo"), QStringLiteral("250000")}
            << QStringLiteral("tombolKembalikanUangPo") << QStringLiteral("galatKembaliPo")
            << QStringLiteral("Jumlah melebihi yang bisa dikembalikan (Rp 200.000)")
            << QStringList{QStringLiteral("alasanKembaliPo"), QStringLiteral("ab")}
            << QStringLiteral("150000");
        QTest::newRow("kembali: alasan")
            << QStringLiteral("kembali") << QStringList{}
            << QStringList{QStringLiteral("alasanKembaliPo"), QStringLiteral("ab")}
            << QStringLiteral("tombolKembalikanUangPo") << QStringLiteral("galatKembaliPo") << alasan
            << QStringList{QStringLiteral("jumlahKembaliPo"), QStringLiteral("150000")}
            << QStringLiteral("abc");
        // 7 is over part 2's rest of 6; 6 is the fix.
        QTest::newRow("terima: qty") << QStringLiteral("terima") << QStringList{}
                                     << QStringList{QStringLiteral("qtyTerima:2"), QStringLiteral("7")}
                                     << QStringLiteral("tombolSimpanPenerimaan")
                                     << QStringLiteral("galatAksiPo")
                                     << QStringLiteral("Jumlah terima melebihi sisa pesanan")
                                     << QStringList{QStringLiteral("noSjTerima"), QStringLiteral("SJ-77")}
                                     << QStringLiteral("6");
        // The payment block's limit depends on the order's debt, so only the start of the line is
        // compared.
        QTest::newRow("bayar: nominal")
            << QStringLiteral("bayar") << QStringList{}
            << QStringList{QStringLiteral("nominalBayarPo"), QStringLiteral("999999999")}
            << QStringLiteral("tombolBayarPo") << QStringLiteral("galatAksiPo")
            << QStringLiteral("Nominal melebihi sisa hutang (")
            << QStringList{QStringLiteral("catatanBayarPo"), QStringLiteral("transfer")}
            << QStringLiteral("1000");
    }
    // One refusal, an edit elsewhere that keeps it, then an edit in the refused field that clears
    // it.
    void galatHilangSaatIsianBerubah()
    {
        QFETCH(QString, tempat);
        QFETCH(QStringList, awal);
        QFETCH(QStringList, salah);
        QFETCH(QString, tombol);
        QFETCH(QString, galat);
        QFETCH(QString, pesan);
        QFETCH(QStringList, lain);
        QFETCH(QString, ubah);
        bukaSebagian();
        // The edited copy reaches only the dialogs; the receipt and payment rows check against the
        // page's own order.
        DetailPo d = *s()->detail();
        d.sisa = 100000;
        d.pembayaran[0].jumlah = 500000;
        d.pembayaran[0].dapatKembali = 200000;
        // Only the dialog rows have a task to end.
        std::optional<QCoro::Task<bool>> tugas;
        if (tempat == QLatin1String("diskon"))
            tugas = dialog_diskon_po::tampilkanDialogDiskonPo(shell.get(), d);
        else if (tempat == QLatin1String("kembali"))
            tugas = dialog_kembalikan_po::tampilkanDialogKembalikanPo(shell.get(), d);
        else if (tempat == QLatin1String("terima"))
            klik(QStringLiteral("tombolTerimaBarang"));
        // The refused field being shown means the dialog or block is ready.
        QTRY_VERIFY(w(salah[0]));
        if (tempat == QLatin1String("kembali"))
            QTRY_VERIFY(w(QStringLiteral("pilihAkunKembaliPo")));
        // A sound value typed first, so the refusal is about the field under test.
        if (!awal.isEmpty())
            ketik(awal[0], awal[1]);
        ketik(salah[0], salah[1]);
        klik(tombol);
        QTRY_VERIFY(w(galat));
        // startsWith so the payment row's variable sum in parentheses does not matter.
        QVERIFY2(teksDi(galat).startsWith(pesan), qPrintable(teksDi(galat)));
        // Another field: the refusal does not speak of it.
        ketik(lain[0], lain[1]);
        // A short wait to let any clearing happen before the line is checked still there.
        QTest::qWait(20);
        QVERIFY2(w(galat) && teksDi(galat).startsWith(pesan), qPrintable(lain[0]));
        // One key in the refused field takes the line away.
        ketik(salah[0], ubah);
        // The error widget is gone, and the view's own error text is empty too.
        QTRY_VERIFY(!w(galat));
        QCOMPARE(s()->galatAksi(), QString());
        for (const fake::Permintaan& p : server->log())
            QVERIFY2(p.method != "POST", p.jalur.constData());
        // Dialog rows close with Esc, which ends the task with false.
        if (tugas) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(!uji::tunggu(std::move(*tugas)));
        }
    }

    // The discount dialog opened from the order's own panel button.
    void diskonDariPanel()
    {
        bukaSebagian();
        const DetailPo d = *s()->detail();
        klik(QStringLiteral("tombolDiskonPo"));
        QTRY_VERIFY(w(QStringLiteral("isiDiskonPo")));
        ketik(QStringLiteral("jumlahDiskonPo"), QStringLiteral("25000"));
        ketik(QStringLiteral("alasanDiskonPo"), QStringLiteral("potongan harga"));
        klik(QStringLiteral("tombolCatatDiskonPo"));
        QTRY_COMPARE(pesan(), QStringLiteral("Diskon dari ") + d.namaPemasok + QStringLiteral(" tercatat"));
        // The reloaded order's balance is 25.000 lower.
        QTRY_COMPARE(s()->detail()->sisa, d.sisa - 25000);
        QCOMPARE(kiriman("/supplier-discount").size(), 1);
        QVERIFY(!w(QStringLiteral("isiDiskonPo")));
    }

    // ---- Refund ----

    void kembaliPeriksaLaluKirim()
    {
        // The refund dialog's limit, default amount and account, the over-limit refusal and the
        // exact request.
        bukaSebagian();
        DetailPo d = *s()->detail();
        // A payment of 500.000 of which 200.000 can still come back.
        d.pembayaran[0].jumlah = 500000;
        d.pembayaran[0].dapatKembali = 200000;
        auto tugas = dialog_kembalikan_po::tampilkanDialogKembalikanPo(shell.get(), d);
        QTRY_VERIFY(w(QStringLiteral("isiKembalikanPo")));
        QCOMPARE(teksDi(QStringLiteral("maksimalKembaliPo")),
                 QStringLiteral("Maksimal bisa dikembalikan Rp 200.000"));
        // The amount starts at the full 200.000 still refundable.
        QCOMPARE(editor(QStringLiteral("jumlahKembaliPo"))->text(), QStringLiteral("200.000"));
        QTRY_VERIFY(w(QStringLiteral("pilihAkunKembaliPo")));
        QCOMPARE(qobject_cast<PilihDasar*>(w(QStringLiteral("pilihAkunKembaliPo")))->teksTampil(),
                 QStringLiteral("Kas Toko"));
        ketik(QStringLiteral("jumlahKembaliPo"), QStringLiteral("250000"));
        klik(QStringLiteral("tombolKembalikanUangPo"));
        QTRY_COMPARE(teksDi(QStringLiteral("galatKembaliPo")),
                     QStringLiteral("Jumlah melebihi yang bisa dikembalikan (Rp 200.000)"));
        // Another payment, and back: the whole refundable amount again.
        pilihBaris(QStringLiteral("pilihBayarKembaliPo"), 0);
        // Picking a payment puts its full refundable sum back, replacing the 250.000 typed.
        QTRY_COMPARE(editor(QStringLiteral("jumlahKembaliPo"))->text(), QStringLiteral("200.000"));
        klik(QStringLiteral("tombolKembalikanUangPo"));
        QTRY_COMPARE(teksDi(QStringLiteral("galatKembaliPo")),
                     QStringLiteral("Isi alasan (minimal 3 huruf)"));
        // No refund request yet after both refusals.
        QVERIFY(kiriman("/refund").isEmpty());
        ketik(QStringLiteral("alasanKembaliPo"), QStringLiteral("supplier tidak punya barangnya"));
        klik(QStringLiteral("tombolKembalikanUangPo"));
        QVERIFY(uji::tunggu(std::move(tugas)));
        const auto k = kiriman("/refund");
        QCOMPARE(k.size(), 1);
        // The path carries both the order id and the payment id.
        QCOMPARE(k[0].jalur,
                 QStringLiteral("/purchase-orders/%1/payments/%2/refund")
                     .arg(d.id)
                     .arg(d.pembayaran[0].id)
                     .toUtf8());
        // The body holds the amount, today's date, the chosen account and the reason.
        QCOMPARE(k[0].badan,
                 QStringLiteral(R"({"amount":200000,"paid_at":"%1","account_id":1,)"
                                R"("reason":"supplier tidak punya barangnya"})")
                     .arg(hariIni())
                     .toUtf8());
    }

    void akunKembali_data()
    {
        // An empty value makes the accounts request fail instead of returning data.
        QTest::addColumn<QByteArray>("akun"); // the accounts' reply; "" for a failure
        QTest::addColumn<QString>("tampil");
        QTest::addColumn<QString>("galat");
        // With a bank listed before a cash account, the cash account is still the default shown.
        QTest::newRow("bank dulu, lalu kas")
            << QByteArray(
                   R"([{"id":5,"type":"bank","name":"BRI"},{"id":9,"type":"cash","name":"Kas Kecil"}])")
            << "Kas Kecil"
            << "Isi alasan (minimal 3 huruf)";
        // With no cash account the bank is the default.
        QTest::newRow("tanpa kas") << QByteArray(R"([{"id":5,"type":"bank","name":"BRI"}])") << "BRI"
                                   << "Isi alasan (minimal 3 huruf)";
        // A failed load shows a note instead of the drop-down, and saving asks for an account
        // before the reason.
        QTest::newRow("gagal dimuat") << QByteArray() << "Belum ada akun kas/bank aktif."
                                      << "Pilih akun tujuan uang kembali";
    }
    void akunKembali()
    {
        QFETCH(QByteArray, akun);
        QFETCH(QString, tampil);
        bukaSebagian();
        // The reason is missing in every case; without an account that is
        // asked first.
        server->skrip("GET", "/purchase-orders/accounts",
                      akun.isEmpty()
                          ? fake::Balasan::galat(500, QStringLiteral("server_error"), QStringLiteral("x"))
                          : fake::Balasan::data(Json::parse(akun.toStdString())));
        // This dialog uses the state's own detail, unedited.
        auto tugas = dialog_kembalikan_po::tampilkanDialogKembalikanPo(shell.get(), *s()->detail());
        QTRY_VERIFY(w(QStringLiteral("isiKembalikanPo")));
        if (akun.isEmpty()) {
            QTRY_COMPARE(teksDi(QStringLiteral("infoAkunKembaliPo")), tampil);
        } else {
            QTRY_VERIFY(w(QStringLiteral("pilihAkunKembaliPo")));
            QCOMPARE(qobject_cast<PilihDasar*>(w(QStringLiteral("pilihAkunKembaliPo")))->teksTampil(),
                     tampil);
        }
        klik(QStringLiteral("tombolKembalikanUangPo"));
        QFETCH(QString, galat);
        QTRY_COMPARE(teksDi(QStringLiteral("galatKembaliPo")), galat);
        // Falls back to the shell when nothing has focus.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : shell.get(),
                        Qt::Key_Escape);
        // Closed without recording, so the task ends false.
        QVERIFY(!uji::tunggu(std::move(tugas)));
    }

    // The refund dialog opened from the panel, sent with a double click.
    void kembaliDariPanel()
    {
        bukaSebagian();
        const DetailPo d = *s()->detail();
        klik(QStringLiteral("tombolKembalikanPo"));
        QTRY_VERIFY(w(QStringLiteral("pilihAkunKembaliPo")));
        ketik(QStringLiteral("jumlahKembaliPo"), QStringLiteral("100000"));
        ketik(QStringLiteral("alasanKembaliPo"), QStringLiteral("barang kosong"));
        uji::klikGanda(w(QStringLiteral("tombolKembalikanUangPo")), [] {});
        QTRY_COMPARE(pesan(),
                     QStringLiteral("Uang kembali dari ") + d.namaPemasok + QStringLiteral(" tercatat"));
        // A refund adds its 100.000 back to the reloaded balance, and only one request went out.
        QTRY_COMPARE(s()->detail()->sisa, d.sisa + 100000);
        QCOMPARE(kiriman("/refund").size(), 1);
    }
};

// Builds the application object and runs every private slot with its data rows.
QTEST_MAIN(TstPoTerima)
#include "tst_po_terima.moc"
