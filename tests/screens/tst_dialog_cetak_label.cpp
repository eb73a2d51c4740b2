// The barcode-label dialog, driven with real keys and clicks: opened
// without a part, parts added through the search against the sample
// service, counts typed and set by the buttons, the settings by mouse and by
// keyboard alone, a failed print kept open with its red message, and a
// print that closes the dialog with its text.
#include "screens/label/cetak_label_state.h"
#include "screens/label/daftar_label.h"
#include "screens/label/dialog_cetak_label.h"
#include "screens/label/pratinjau_label.h"
#include "services/cetak_label.h"
#include "services/platform_cetak.h"
#include "services/preferensi.h"
#include "services/stok_api.h"
#include "widgets/dialog/overlay.h"
#include "widgets/isian.h"
#include "widgets/kendali_fokus.h"
#include "widgets/paragraf.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"
#include "widgets/tombol.h"

#include "../widgets/jendela_uji.h"
#include "dialog_uji.h"
#include "layanan_sampel.h"
#include "uji.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>

namespace {

// The printers listed, and the raw documents sent.
struct PlatformUjiDialogCetakLabel : PlatformCetak {
    // These two names are what daftarPrinter reports; buka waits until the state's printer list is
    // non-empty before any test goes on.
    QStringList printer{QStringLiteral("Gudang Label"), QStringLiteral("Kasir 1")};
    // Each raw send is recorded as printer name plus bytes, so tests can assert that nothing was
    // sent (empty) or that exactly one document went out.
    QList<std::pair<QString, QByteArray>> mentah;
    QCoro::Task<QStringList> daftarPrinter() override { co_return QStringList(printer); }
    // Records the send and returns std::nullopt, which is the no-error result; cetakMenutupDialog
    // relies on it to get its "dikirim" answer.
    QCoro::Task<std::optional<QString>> kirimDokumenMentah(QString p, QByteArray data) override
    {
        mentah.append({p, data});
        co_return std::nullopt;
    }
};

} // namespace

class TstDialogCetakLabel : public QObject, uji::LayananSampel {
    Q_OBJECT
    uji::Jendela jendela;
    // Non-owning pointer to the platform created in init; ownership passes to
    // PlatformCetak::pasang. Once cleanup installs a plain PlatformCetak, this pointer must not be
    // used.
    PlatformUjiDialogCetakLabel* platform = nullptr;
    // Holds the dialog coroutine from buka until jawaban moves it out; cleanup resets it after the
    // window is closed.
    std::optional<QCoro::Task<std::optional<QString>>> tugas;

    // Looks the dialog content up on every call, because it does not exist before buka or after
    // the dialog closes.
    IsiCetakLabel* isi() { return jendela.get()->findChild<IsiCetakLabel*>(); }
    CetakLabelState* s() { return isi()->state(); }

    template <typename W = QWidget> W* w(const QString& nama)
    {
        // Deferred deletions are flushed first, so a widget rebuilt after a state change is not
        // found under its old name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return uji::tampak::cari<W>(nama);
    }
    void klik(QWidget* x)
    {
        QVERIFY(x);
        // Clicks the centre of the widget, as a user would.
        QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(x->width() / 2, x->height() / 2));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void tekan(QKeyCombination k)
    {
        QWidget* f = QApplication::focusWidget();
        // The key goes to the focused widget, as a real keypress would; the window takes it when
        // nothing has focus.
        QTest::keyClick(f ? f : jendela.get(), k.key(), k.keyboardModifiers());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Runs the stock query to completion with 20 rows, the same request the dialog's search makes.
    QList<PartRuvo> stok(const QString& kata) { return uji::tunggu(stok_api::muatStok(kata, 20)).baris; }
    // Opens the dialog with these parts and waits for both loads.
    void buka(QList<PartRuvo> part)
    {
        // Starts the dialog coroutine without awaiting it; the task is ready only once the dialog
        // closes.
        tugas.emplace(dialog_cetak_label::tampilkanDialogCetakLabel(jendela.get(), std::move(part)));
        // Polls until the dialog content exists and its printers have loaded; the short wait after
        // it lets the other load settle.
        QTRY_VERIFY(isi() && !s()->printer().isEmpty());
        QTest::qWait(50);
    }
    std::optional<QString> jawaban()
    {
        // QTRY_VERIFY returns from its enclosing function on failure, so it is wrapped in a void
        // lambda to be usable inside this helper that returns a value.
        [&] { QTRY_VERIFY(tugas->isReady()); }();
        // Moves the finished task out; tugas is left holding a moved-from task.
        return uji::tunggu(std::move(*tugas));
    }
    Tbl* tombol(const QString& label)
    {
        // Only visible buttons match, so a hidden button with the same label is skipped; returns
        // null when none matches.
        for (Tbl* t : isi()->findChildren<Tbl*>())
            if (t->isVisible() && t->param().label == label)
                return t;
        return nullptr;
    }
    bool tampilParagraf(const QString& awal)
    {
        // Searches every widget in the application, not just the dialog, and matches by prefix, so
        // the rest of the paragraph text is not compared.
        for (QWidget* x : QApplication::allWidgets())
            if (auto* p = qobject_cast<Paragraf*>(x); p && p->isVisible() && p->teks().startsWith(awal))
                return true;
        return false;
    }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLayar(); }

    void init()
    {
        mulaiMasuk(1);
        // The test platform is installed before the saved settings are reset, so each test starts
        // with default label settings and this printer list.
        auto p = std::make_unique<PlatformUjiDialogCetakLabel>();
        platform = p.get();
        PlatformCetak::pasang(std::move(p));
        // Tests that need another language or printer save their own settings before calling buka.
        uji::tunggu(cetak_label::simpanPengaturanLabel(PengaturanLabel{}));
        QVERIFY(jendela.buka({1366, 768}));
    }

    void cleanup()
    {
        jendela.tutup();
        tugas.reset();
        PlatformCetak::pasang(std::make_unique<PlatformCetak>());
        selesai();
    }

    void tanpaPart()
    {
        buka({});

        QVERIFY(tampilParagraf(QStringLiteral("Belum ada part. Tekan \"Tambah part\"")));
        QVERIFY(uji::tampak::tampil(QStringLiteral("Pilih part untuk melihat pratinjau.")));
        QVERIFY(uji::tampak::tampil(QStringLiteral("0 label")));
        auto* cetak = w<Tbl>(QStringLiteral("label-cetak"));
        QCOMPARE(cetak->param().label, QStringLiteral("Cetak Label"));
        // With no rows, the print button is disabled.
        QVERIFY(cetak->param().mati);
        // Pressed anyway, by mouse and by key: nothing is sent, nothing changes.
        klik(cetak);
        // Ctrl+P is the keyboard route to printing; like the click, it must do nothing while the
        // button is disabled.
        tekan(Qt::CTRL | Qt::Key_P);
        QVERIFY(!s()->sibuk());
        QVERIFY(uji::tampak::tampil(QStringLiteral("0 label")));
        QVERIFY(platform->mentah.isEmpty());
        // The count buttons are disabled too.
        for (const QString& label : {QStringLiteral("Jumlah sesuai stok"), QStringLiteral("Semua 1 label"),
                                     QStringLiteral("Kosongkan")}) {
            QVERIFY(tombol(label) && tombol(label)->param().mati);
        }
        tekan(Qt::Key_Escape);
        // Esc closes the dialog with no answer, so the task yields nullopt.
        QCOMPARE(jawaban(), std::nullopt);
    }

    void tambahLewatPencarian()
    {
        const QList<PartRuvo> kampas = stok(QStringLiteral("kampas"));
        // At least two results are needed: the first is opened with the dialog, and the second is
        // added through the search.
        QVERIFY(kampas.size() >= 2);
        buka({kampas.first()});
        // F2 opens the part search.
        tekan(Qt::Key_F2);
        QTRY_VERIFY(uji::tampak::tampil(QStringLiteral("Tambah part ke daftar label")));
        // Waits until the search dialog holds the focus before typing, so the keystrokes land in
        // its field.
        QTRY_VERIFY(RuteDialog::teratas(jendela.get())->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(uji::tungguMenganggur());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("kampas"));
        // Twenty rows asked for, as the test's own request above.
        QTRY_COMPARE(
            jalurTerkirim().count(QStringLiteral("GET /stock?q=kampas&sort=kritis&page=1&page_size=20")), 2);
        // The count of 2 above is this test's own stok call plus the dialog's search, since both
        // send the same path.
        QVERIFY(uji::tungguMenganggur());
        QTest::qWait(50);
        // The first result is not the part already listed.
        tekan(Qt::Key_Down);
        // Return adds the highlighted result as a new row.
        tekan(Qt::Key_Return);
        QTRY_COMPARE(s()->baris().size(), 2);
        QCOMPARE(s()->baris().at(1).part.id, kampas.at(1).id);
        // The newly added row becomes the selected one.
        QCOMPARE(s()->pilih(), 1);
        // The new row's count field has the focus; the preview shows it.
        QCOMPARE(QApplication::focusWidget(), w<Isian>(QStringLiteral("label-jumlah-1"))->editor());
        QTRY_COMPARE(w<PelukisLabel>(QStringLiteral("label-pratinjau"))->data().nama, kampas.at(1).nama);
        QVERIFY(uji::tampak::tampil(QStringLiteral("2 label")));
        QCOMPARE(w<Tbl>(QStringLiteral("label-cetak"))->param().label, QStringLiteral("Cetak 2 Label"));
    }

    void jumlahDiketikDanTombol()
    {
        PartRuvo minus = stok(QStringLiteral("kampas")).first();
        // With negative stock, "Jumlah sesuai stok" gives this row 0.
        minus.stok = -3;
        PartRuvo banyak = stok(QStringLiteral("oli")).first();
        // Stock of 1250 is capped at 999 by the same button.
        banyak.stok = 1250;
        buka({minus, banyak});
        klik(tombol(QStringLiteral("Jumlah sesuai stok")));
        QCOMPARE(w<Isian>(QStringLiteral("label-jumlah-0"))->teks(), QStringLiteral("0"));
        QCOMPARE(w<Isian>(QStringLiteral("label-jumlah-1"))->teks(), QStringLiteral("999"));
        // The total is 0 + 999 labels.
        QVERIFY(uji::tampak::tampil(QStringLiteral("999 label")));

        // Typed: 1500 is kept as 999, a cleared field as 0.
        auto* isian = w<Isian>(QStringLiteral("label-jumlah-0"));
        klik(isian);
        // Backspace first removes the 0 the field held, so the typed digits build 1500, which the
        // field holds at 999.
        QTest::keyClick(isian->editor(), Qt::Key_Backspace);
        QTest::keyClicks(isian->editor(), QStringLiteral("1500"));
        QCOMPARE(isian->teks(), QStringLiteral("999"));
        QCOMPARE(s()->baris().at(0).jumlah, 999);
        // Ctrl+A then Backspace clears the whole field.
        QTest::keyClick(isian->editor(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(isian->editor(), Qt::Key_Backspace);
        QCOMPARE(isian->teks(), QString());
        QCOMPARE(s()->baris().at(0).jumlah, 0);
        // The total stays 999, because the cleared row counts as 0 and the other row still has
        // 999.
        QVERIFY(uji::tampak::tampil(QStringLiteral("999 label")));
        // Letters are refused.
        QTest::keyClicks(isian->editor(), QStringLiteral("x2"));
        // The "x" is dropped and only the digit is kept.
        QCOMPARE(isian->teks(), QStringLiteral("2"));

        // Removing the selected last row selects the new last row.
        s()->pilihBaris(1);
        // Clicks the inner widget of row 1's remove control.
        klik(w<BarisPartLabel>(QStringLiteral("label-baris-1"))->silang()->anak());
        QCOMPARE(s()->baris().size(), 1);
        QCOMPARE(s()->pilih(), 0);
        // "Kosongkan" removes every row, bringing back the empty preview text.
        klik(tombol(QStringLiteral("Kosongkan")));
        QVERIFY(s()->baris().isEmpty());
        QVERIFY(uji::tampak::tampil(QStringLiteral("Pilih part untuk melihat pratinjau.")));
    }

    void bahasaLewatMenu()
    {
        buka(stok(QStringLiteral("oli")).mid(0, 1));
        // The resolution choice is present before the change, which proves that choosing ESC/POS
        // removes it.
        QVERIFY(w(QStringLiteral("label-dpi")));
        klik(w(QStringLiteral("label-bahasa")));
        // The language choice opens a popup list of four entries; row 3 is the one checked as
        // ESC/POS below.
        auto* daftar = QApplication::activePopupWidget()->findChild<QListWidget*>();
        QCOMPARE(daftar->count(), 4);
        daftar->setCurrentRow(3);
        QTest::keyClick(daftar, Qt::Key_Return);
        // Return commits the choice and closes the popup.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(s()->atur().bahasa, BahasaLabel::escpos);
        // ESC/POS has no resolution choice; its paper and separator show.
        QVERIFY(!w(QStringLiteral("label-dpi")));
        QVERIFY(w(QStringLiteral("label-kertas")) && w(QStringLiteral("label-pemisah")));
        // Kept for the next opening.
        QTRY_COMPARE(uji::tunggu(cetak_label::muatPengaturanLabel()).bahasa, BahasaLabel::escpos);
        // No printer: the amber note under the language.
        QVERIFY(w(QStringLiteral("label-peringatan-bahasa")));
    }

    void tsplTanpaPrinterGagal()
    {
        // TSPL is saved before buka so the dialog opens in that language with the default printer
        // setting.
        uji::tunggu(
            cetak_label::simpanPengaturanLabel(PengaturanLabel{}.salin({.bahasa = BahasaLabel::tspl})));
        buka(stok(QStringLiteral("oli")).mid(0, 2));
        QVERIFY(w(QStringLiteral("label-peringatan-bahasa")));
        // Printing fails here: the message appears in the footer, the dialog stays open with both
        // rows, and nothing is sent.
        klik(w(QStringLiteral("label-cetak")));
        const QString pesan =
            QStringLiteral("Pilih printer label dulu — kirim langsung tidak bisa lewat dialog sistem.");
        QTRY_VERIFY(uji::tampak::tampil(pesan));
        auto* status = w<Teks>(QStringLiteral("label-pesan"));
        // The message is drawn in the error colour.
        QCOMPARE(status->gaya().c, kit::rgba(warna::galat));
        QVERIFY(platform->mentah.isEmpty());
        QVERIFY(RuteDialog::teratas(jendela.get()));
        QCOMPARE(s()->baris().size(), 2);
    }

    void cetakMenutupDialog()
    {
        // Saving a printer and ESC/POS before opening lets the print go straight to the test
        // platform.
        uji::tunggu(cetak_label::simpanPengaturanLabel(PengaturanLabel{}.salin(
            {.printer = QStringLiteral("Gudang Label"), .bahasa = BahasaLabel::escpos})));
        const QList<PartRuvo> oli = stok(QStringLiteral("oli")).mid(0, 2);
        buka(oli);
        // Counts of 2 and 0 give 2 labels in total, the number in the answer text; the row set to
        // 0 adds none.
        s()->aturJumlah(0, QStringLiteral("2"));
        s()->aturJumlah(1, QStringLiteral("0"));
        tekan(Qt::CTRL | Qt::Key_P);
        QCOMPARE(jawaban(), QStringLiteral("2 label dikirim ke Gudang Label."));
        // One raw document carries the labels.
        QCOMPARE(platform->mentah.size(), 1);
        // A successful print leaves no dialog on top.
        QVERIFY(!RuteDialog::teratas(jendela.get()));
    }

    // Review pictures of a barcode and a QR preview at 1366 × 768, in
    // build/tests/tangkapan/; and the time a settings change takes to
    // repaint the preview (printed, not checked: the machine's load varies).
    void tangkapan()
    {
        buka(stok(QStringLiteral("kampas")).mid(0, 3));
        QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        // cd fails if mkpath could not create the folder, which stops the test before any save.
        QVERIFY(folder.cd(QStringLiteral("tangkapan")));
        QVERIFY(jendela.get()->grab().toImage().save(folder.filePath(QStringLiteral("label_barcode.png"))));
        auto* jenis = w<SegmenDasar>(QStringLiteral("label-jenis"));
        // The second segment switches the code type to QR.
        klik(jenis->segmen().at(1));
        QCOMPARE(s()->atur().jenisKode, JenisKode::qr);
        // The short wait lets the QR preview paint before the window is grabbed.
        QTest::qWait(50);
        QVERIFY(jendela.get()->grab().toImage().save(folder.filePath(QStringLiteral("label_qr.png"))));

        auto* pelukis = w<PelukisLabel>(QStringLiteral("label-pratinjau"));
        QElapsedTimer t;
        QList<double> ms;
        // Two rounds over four sizes give eight timings; each round ends back at size 0.
        for (int putaran = 0; putaran < 2; ++putaran)
            for (int u : {1, 2, 3, 0}) {
                t.start();
                // repaint paints synchronously, unlike update, so the painting falls inside the
                // timed span together with the state change.
                s()->ubah({.ukuran = u});
                pelukis->repaint();
                // Nanoseconds divided by 1e6 give milliseconds; for example, 1 500 000 ns is
                // recorded as 1.5.
                ms << t.nsecsElapsed() / 1e6;
            }
        QStringList teks;
        for (double m : ms)
            teks << QString::number(m, 'f', 1);
        // The timings are only printed, never asserted.
        qInfo("pratinjau digambar ulang setelah ubah ukuran (ms): %s",
              qPrintable(teks.join(QStringLiteral(", "))));
    }

    void jalanPapanKetik()
    {
        // Tab reaches every control; the arrows change a choice, Space
        // ticks a box; Esc closes without an answer.
        buka(stok(QStringLiteral("oli")).mid(0, 2));
        // The dialog opens with the focus in the first count field.
        QCOMPARE(QApplication::focusWidget(), w<Isian>(QStringLiteral("label-jumlah-0"))->editor());
        // Down in a count field selects the next row and moves the focus to that row's count
        // field.
        tekan(Qt::Key_Down);
        QCOMPARE(s()->pilih(), 1);
        QCOMPARE(QApplication::focusWidget(), w<Isian>(QStringLiteral("label-jumlah-1"))->editor());
        // Walk to the size choice and step it right twice.
        const auto fokusPada = [](QWidget* kontrol) {
            auto* k = qobject_cast<KendaliFokus*>(QApplication::focusWidget());
            return k && k->anak() == kontrol;
        };
        auto* ukuran = w(QStringLiteral("label-ukuran"));
        // The 40-press cap stops the loop if the control is never reached; the QVERIFY after it
        // reports that case.
        for (int i = 0; i < 40 && !fokusPada(ukuran); ++i)
            tekan(Qt::Key_Tab);
        QVERIFY(fokusPada(ukuran));
        tekan(Qt::Key_Right);
        tekan(Qt::Key_Right);
        // Two steps to the right land on size 2.
        QCOMPARE(s()->atur().ukuran, 2);
        auto* bengkel = w(QStringLiteral("label-isi-bengkel"));
        // This loop is not checked afterwards; the assertion after Space shows whether the box was
        // reached.
        for (int i = 0; i < 40 && !fokusPada(bengkel); ++i)
            tekan(Qt::Key_Tab);
        tekan(Qt::Key_Space);
        QVERIFY(!s()->atur().bengkel);
        // The preview's options key reflects the new size and the unticked box.
        QCOMPARE(w<PelukisLabel>(QStringLiteral("label-pratinjau"))->opsi().kunci(),
                 QStringLiteral("60 × 40 mm|203|0111|barcode"));
        tekan(Qt::Key_Escape);
        QCOMPARE(jawaban(), std::nullopt);
    }
};

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TstDialogCetakLabel t;
    return QTest::qExec(&t, argc, argv);
}
#include "tst_dialog_cetak_label.moc"
