// The printer settings page as the shop uses it: choosing kinds, papers,
// printers and switches with the mouse and the keyboard, saving with
// Ctrl+S, the test page (through a real CUPS queue), the preview, and the
// settings another screen saved while the page was hidden.
#include "print/teks_cetak_uji.h"
#include "screens/printer/printer_page.h"
#include "screens/printer/printer_page_state.h"
#include "screens/shell/fokus_halaman.h"
#include "services/fon.h"
#include "services/pencetak.h"
#include "services/pengaturan_cetak.h"
#include "services/preferensi.h"
#include "services/printer_mentah.h"
#include "widgets/bar_status.h"
#include "widgets/paragraf.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"

#include "antrean_cups.h"
#include "layar_uji.h"
#include "poppler_uji.h"
#include "sesi_uji.h"

#include <QDir>
#include <QLabel>
#include <QRegularExpression>
#include <QListWidget>

namespace {

// The platform as the tests want it: a fixed printer list, a print dialog
// that prints at once, and a record of what it was given.
struct PlatformUjiPrinterPage : PlatformCetak {
    // The page lists one entry more than this field holds (buka waits for 1 + muatan()), and row 0
    // is not one of these names: pilihPrinter(1) picks "Kasir 1". tampilLagiMemuatUlang appends to
    // it while the page is hidden.
    QStringList printer{QStringLiteral("Kasir 1")};
    // Each PDF handed to the print dialog, in call order; cetakUjiSatuSalinan counts it to prove
    // the test page went through the dialog.
    QList<QByteArray> dialog;
    // Each PDF sent straight to a named printer; filled once a printer is chosen, as
    // cetakUjiSatuSalinan shows after pilihPrinter(1).
    QList<QByteArray> langsung;
    // Returns a copy of the list at call time, so names added later only reach the page when it
    // asks again, as it does on being shown.
    QCoro::Task<QStringList> daftarPrinter() override { co_return QStringList(printer); }
    // Ignores the printer name and page format and always reports success, so only the PDF bytes
    // are checked.
    QCoro::Task<bool> cetakLangsung(QString, QByteArray pdf, QString, FormatHalaman) override
    {
        langsung << pdf;
        co_return true;
    }
    QCoro::Task<bool> cetakDialog(QByteArray pdf, QString, FormatHalaman) override
    {
        dialog << pdf;
        co_return true;
    }
};

// The first Teks of each segment, in segment order; the preview copy segment is compared by these
// labels.
QStringList labelSegmen(SegmenDasar* s)
{
    QStringList l;
    for (QWidget* w : s->segmen())
        l << uji::cari<Teks>(w)->teks();
    return l;
}

// Gathers the visible text of every Teks and QLabel below akar. isVisibleTo(akar) leaves out
// widgets hidden inside the subtree, so a hidden tax line drops out of the list.
QStringList semuaTeks(QWidget* akar)
{
    QStringList l;
    for (QWidget* w : akar->findChildren<QWidget*>())
        if (auto* t = qobject_cast<Teks*>(w); t && t->isVisibleTo(akar))
            l << t->teks();
        else if (auto* t = qobject_cast<QLabel*>(w); t && t->isVisibleTo(akar))
            l << t->text();
    return l;
}

} // namespace

class TstPrinterPage : public QObject {
    Q_OBJECT
    uji::SesiUji sesi;
    // Handed to each page built here; buka asks it for focus so Ctrl+S from the focused widget
    // reaches the page.
    FokusHalaman fokus;
    // Destroyed in cleanup before the session ends and before the real platform is put back.
    std::unique_ptr<PrinterPage> page;
    // Points at the object PlatformCetak owns after pasang. It is null while the real platform is
    // installed, which makes muatan() 0.
    PlatformUjiPrinterPage* platform = nullptr;

    PrinterPageState* s() { return page->state(); }

    // Builds and shows a fresh page, then waits for the footer from the service and for the
    // printer list to be complete before any test clicks.
    void buka()
    {
        page = std::make_unique<PrinterPage>(&fokus);
        uji::tampilkan(*page);
        fokus.mintaFokus();
        QTRY_VERIFY(s()->footerServer().has_value());
        // One fixed entry plus the test platform's printers, e.g. 1 + 1 = 2 with only "Kasir 1".
        QTRY_COMPARE(int(s()->daftar().size()), 1 + muatan());
    }
    int muatan() { return platform ? int(platform->printer.size()) : 0; }

    // The visible widget of that name (rebuilt parts go later).
    QWidget* w(const QString& nama)
    {
        // Flushes widgets queued for deleteLater, so a part the page rebuilt under the same object
        // name is not found in its old, still visible form.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* x : page->findChildren<QWidget*>(nama))
            if (x->isVisible())
                return x;
        return nullptr;
    }
    void klik(const QString& nama)
    {
        QWidget* x = w(nama);
        QVERIFY2(x, qPrintable(nama));
        // Clicks the middle of the widget, where a segment or chip reacts, not its corner.
        QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(x->width() / 2, x->height() / 2));
        // Flushes again so the next lookup sees the parts the click rebuilt.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void klikSegmen(const QString& nama, int i)
    {
        auto* seg = qobject_cast<SegmenDasar*>(w(nama));
        QVERIFY2(seg, qPrintable(nama));
        // Segments are counted from 0 in display order, so salinan 2 is the third choice, which
        // saves as 3 copies.
        QWidget* x = seg->segmen().at(size_t(i));
        QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(x->width() / 2, x->height() / 2));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens the printer drop-down and picks the entry `turun` rows down.
    void pilihPrinter(int baris)
    {
        klik(QStringLiteral("pilihPrinter"));
        auto* daftar = QApplication::activePopupWidget()->findChild<QListWidget*>();
        QVERIFY(daftar);
        // Starts from row 0 whatever was selected before, so baris counts rows from the top of the
        // list.
        daftar->setCurrentRow(0);
        for (int i = 0; i < baris; ++i)
            QTest::keyClick(daftar, Qt::Key_Down);
        QTest::keyClick(daftar, Qt::Key_Return);
        // Return closes the popup; waiting for that keeps the next click from landing on it.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Returns the text of a Teks, Paragraf or QLabel, and an empty string for any other widget or
    // a missing one.
    QString teks(const QString& nama)
    {
        QWidget* x = w(nama);
        if (auto* t = qobject_cast<Teks*>(x))
            return t->teks();
        if (auto* t = qobject_cast<Paragraf*>(x))
            return t->teks();
        if (auto* t = qobject_cast<QLabel*>(x))
            return t->text();
        return {};
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Environment and fonts are set once for all tests, so text widths in the pages stay the
        // same from run to run.
        uji::siapkanLingkungan();
        fon::muatFon(fon::folderFon());
    }

    void init()
    {
        // The raw pointer stays valid after the move because PlatformCetak now owns the same
        // object.
        auto p = std::make_unique<PlatformUjiPrinterPage>();
        platform = p.get();
        PlatformCetak::pasang(std::move(p));
        // Clears every saved print setting so each test starts from the defaults.
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
        sesi.mulai();
        // Logs in as the owner before any page is built; buka needs the session for the footer and
        // the printer list.
        sesi.masukSebagai(QStringLiteral("pemilik"), QStringLiteral("pemilik123"));
    }

    void cleanup()
    {
        // The page goes first, then a short wait lets its pending work settle before the session
        // ends.
        page.reset();
        QTest::qWait(50);
        sesi.selesai();
        // Puts the real platform back so the next test's init starts from a known state.
        PlatformCetak::pasang(std::make_unique<PlatformCetak>());
        platform = nullptr;
    }

    void poSelaluA4()
    {
        // A purchase order stays on A4: picking 58 mm keeps a4, shows the notice, and raises no
        // unsaved marker because nothing changed.
        buka();
        klik(QStringLiteral("dokumen-po"));
        QCOMPARE(s()->aktif(), QStringLiteral("po"));
        klik(QStringLiteral("kertas-58"));
        QCOMPARE(s()->c().kertas, QStringLiteral("a4"));
        QCOMPARE(teks(QStringLiteral("pesanKertas")), QStringLiteral("Purchase Order selalu dicetak di kertas A4."));
        QVERIFY(!w(QStringLiteral("belumDisimpan")));
        klik(QStringLiteral("kertas-a4"));
        QVERIFY(!w(QStringLiteral("pesanKertas")));
        // po takes no automatic printing; choosing a kind clears the notice.
        QVERIFY(!w(QStringLiteral("saklar-otomatis")));
        // Dot matrix is accepted; moving to kk then clears the notice and shows kk's
        // automatic-print switch.
        klik(QStringLiteral("kertas-dm"));
        klik(QStringLiteral("dokumen-kk"));
        QVERIFY(!w(QStringLiteral("pesanKertas")));
        QCOMPARE(w(QStringLiteral("saklar-otomatis"))->accessibleDescription(),
                 QStringLiteral("Langsung cetak bukti saat pengeluaran dicatat"));
    }

    void strukThermalTanpaPrinter()
    {
        buka();
        klik(QStringLiteral("kertas-80"));
        // The suffix every thermal-only switch gets while no printer is chosen.
        const QString tanpa = QStringLiteral(" — pilih printer dulu (tidak jalan lewat dialog ") + atur_cetak::namaDialog()
            + QLatin1Char(')');
        QCOMPARE(w(QStringLiteral("saklar-potong"))->accessibleDescription(),
                 QStringLiteral("Kirim perintah potong (ESC/POS) setelah tiap salinan") + tanpa);
        QCOMPARE(w(QStringLiteral("saklar-laci"))->accessibleDescription(),
                 QStringLiteral("Denyut laci kas lewat printer setelah struk tercetak") + tanpa);
        // Segment 0 of the mode choice is raw text.
        klikSegmen(QStringLiteral("mode"), 0);
        QCOMPARE(s()->c().mode, QStringLiteral("teks"));
        QCOMPARE(teks(QStringLiteral("petunjukMode")), QStringLiteral("Teks langsung butuh printer dipilih — lewat dialog ")
                                                            + atur_cetak::namaDialog()
                                                            + QStringLiteral(" tetap dicetak sebagai PDF."));
        // With a printer the subtitles lose their warning.
        pilihPrinter(1);
        QCOMPARE(s()->c().printer, QStringLiteral("Kasir 1"));
        QCOMPARE(w(QStringLiteral("saklar-potong"))->accessibleDescription(),
                 QStringLiteral("Kirim perintah potong (ESC/POS) setelah tiap salinan"));
        QVERIFY(teks(QStringLiteral("petunjukMode")).startsWith(QStringLiteral("Teks langsung: huruf bawaan printer (ESC/POS)")));
        // A paper without mode choice hides the mode, A4 shows the margin.
        klik(QStringLiteral("kertas-a4"));
        // A4 offers no mode or dot-matrix form but shows the margin, and the cutter switch is
        // gone.
        QVERIFY(!w(QStringLiteral("mode")) && !w(QStringLiteral("formDm")) && w(QStringLiteral("margin")));
        QVERIFY(!w(QStringLiteral("saklar-potong")));
    }

    void simpanDenganCtrlS()
    {
        buka();
        klik(QStringLiteral("dokumen-wo"));
        // Segment 2 is three copies; together with the dot-matrix paper, both unsaved markers
        // appear.
        klikSegmen(QStringLiteral("salinan"), 2);
        klik(QStringLiteral("kertas-dm"));
        QVERIFY(w(QStringLiteral("belumDisimpan")));
        QVERIFY(w(QStringLiteral("titik-belum-disimpan")));
        // The shortcut goes to the focused widget, which buka set through fokus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTRY_COMPARE(uji::cari<BarStatus>(page.get(), QStringLiteral("barStatus"))->pesanTampil(),
                     QStringLiteral("✓ Pengaturan Work Order disimpan"));
        QVERIFY(!w(QStringLiteral("belumDisimpan")));
        // Each kind saves under its own preference keys, e.g. cetak.wo.salinan = 3 and
        // cetak.wo.kertas = "dm".
        QCOMPARE(Preferensi::instance().bulat(QStringLiteral("cetak.wo.salinan")), std::optional<qint64>(3));
        QCOMPARE(Preferensi::instance().teks(QStringLiteral("cetak.wo.kertas")), std::optional<QString>(QStringLiteral("dm")));
        QCOMPARE(pengaturan_cetak::pengaturanUntuk(JenisCetak::wo).salinan, 3);
        // Other kinds keep what they had.
        QCOMPARE(pengaturan_cetak::pengaturanUntuk(JenisCetak::estimasi), PengaturanCetak::bawaan(JenisCetak::estimasi));
        // Reset brings the saved copy back.
        klikSegmen(QStringLiteral("salinan"), 0);
        QVERIFY(w(QStringLiteral("belumDisimpan")));
        // Reset returns to the saved value (3), not to the default, and drops the unsaved marker.
        klik(QStringLiteral("reset"));
        QCOMPARE(s()->c().salinan, 3);
        QVERIFY(!w(QStringLiteral("belumDisimpan")));
    }

    // The test page takes the working copy unsaved, always one copy.
    void cetakUjiSatuSalinan()
    {
        buka();
        // Three copies are chosen, yet the dialog receives a single PDF.
        klikSegmen(QStringLiteral("salinan"), 2);
        klik(QStringLiteral("cetakUji"));
        QTRY_COMPARE(platform->dialog.size(), 1);
        // Reads the PDF's text through poppler so the printer and paper lines can be matched.
        const QString t = poppler_uji::teks(platform->dialog.first());
        QVERIFY2(t.contains(QStringLiteral("Printer : Dialog ") + atur_cetak::namaDialog()), qPrintable(t));
        QVERIFY(t.contains(QRegularExpression(QStringLiteral("Kertas +: Thermal 58 mm"))));
        // The ruler stays on one line.
        QVERIFY2(t.contains(QStringLiteral("01234567890123456789012345678901\n")), qPrintable(t));
        // With a printer chosen, the test page goes to cetakLangsung instead of the dialog.
        pilihPrinter(1);
        klik(QStringLiteral("cetakUji"));
        QTRY_COMPARE(uji::cari<BarStatus>(page.get(), QStringLiteral("barStatus"))->pesanTampil(),
                     QStringLiteral("✓ Dikirim ke Kasir 1."));
        QCOMPARE(platform->langsung.size(), 1);
        // The test page saves nothing: the receipt settings still equal the defaults.
        QCOMPARE(pengaturan_cetak::pengaturanUntuk(JenisCetak::struk), PengaturanCetak::bawaan(JenisCetak::struk));
    }

    void cetakUjiLewatCups()
    {
        UJI_PERLU_CUPS();
        // The real platform talks to CUPS, so the test platform is dropped and muatan() would
        // count 0.
        PlatformCetak::pasang(std::make_unique<PlatformCetak>());
        platform = nullptr;
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        page = std::make_unique<PrinterPage>(&fokus);
        uji::tampilkan(*page);
        // The page is built by hand here; the test waits until the prepared queue appears in the
        // page's list.
        QTRY_VERIFY(std::any_of(s()->daftar().begin(), s()->daftar().end(),
                                [&](const printer_page::Printer& p) { return p.id == antrean.nama(); }));
        int baris = 0;
        // Finds the queue's row; the wait above ensures it exists.
        while (s()->daftar().at(size_t(baris)).id != antrean.nama())
            ++baris;
        pilihPrinter(baris);
        // Raw text mode, so the queue receives ESC/POS bytes rather than a PDF.
        klikSegmen(QStringLiteral("mode"), 0);
        klik(QStringLiteral("cetakUji"));
        QVERIFY(antrean.tungguSelesai(1));
        PengaturanCetak atur = s()->c().keAturan();
        // The expected bytes come from the same line builder and thermal encoder the page uses,
        // with the current working copy, and must match the queue byte for byte.
        const QByteArray harap = printer_mentah::byteThermal(printer_page::barisUji(QStringLiteral("struk"), s()->c()), atur,
                                                             JenisCetak::struk);
        QCOMPARE(antrean.data(), harap);
        QVERIFY(harap.contains("           CETAK UJI"));
    }

    void pratinjauSalinanWo()
    {
        buka();
        klik(QStringLiteral("dokumen-wo"));
        // With one copy the preview segment holds a single plain label.
        QCOMPARE(labelSegmen(qobject_cast<SegmenDasar*>(w(QStringLiteral("salinanPratinjau")))),
                 QStringList{QStringLiteral("1 salinan")});
        klikSegmen(QStringLiteral("salinan"), 2);
        // Three copies on dot matrix give each copy a name and a place in the preview.
        klik(QStringLiteral("kertas-dm"));
        QCOMPARE(labelSegmen(qobject_cast<SegmenDasar*>(w(QStringLiteral("salinanPratinjau")))),
                 (QStringList{QStringLiteral("1. Pelanggan"), QStringLiteral("2. Mekanik"), QStringLiteral("3. Arsip")}));
        QCOMPARE(teks(QStringLiteral("barisLembar")), QStringLiteral("Lembar 1/3 · Pelanggan"));
        klikSegmen(QStringLiteral("salinanPratinjau"), 2);
        QCOMPARE(teks(QStringLiteral("barisLembar")), QStringLiteral("Lembar 3/3 · Arsip"));
        // Fewer copies: the choice follows the last one left.
        klikSegmen(QStringLiteral("salinan"), 1);
        QCOMPARE(teks(QStringLiteral("barisLembar")), QStringLiteral("Lembar 2/2 · Mekanik"));
        klikSegmen(QStringLiteral("salinan"), 2);
        QCOMPARE(teks(QStringLiteral("barisLembar")), QStringLiteral("Lembar 3/3 · Arsip"));
        // The paper name, the route ("Dialog" while no printer is chosen) and the form size.
        QCOMPARE(teks(QStringLiteral("infoPratinjau")), QStringLiteral("Dot Matrix · Dialog · ½ form"));
        // Another kind starts at its first copy.
        klik(QStringLiteral("dokumen-struk"));
        QCOMPARE(s()->salinanTerpilih(), 0);
    }

    void pratinjauEstimasiTanpaNpwp()
    {
        buka();
        klik(QStringLiteral("dokumen-est"));
        QWidget* lembar = w(QStringLiteral("lembarA4"));
        // With NPWP on, the sheet shows the 11% tax line and the taxed total: 2,290,000 + 11% =
        // 2,541,900.
        QVERIFY(semuaTeks(lembar).contains(QStringLiteral("PPN 11%")));
        QVERIFY(semuaTeks(lembar).contains(QStringLiteral("2.541.900")));
        // Chips share the object name "chip"; the NPWP one is found by its accessible name among
        // the visible ones.
        for (QWidget* c : page->findChildren<QWidget*>(QStringLiteral("chip")))
            if (c->isVisible() && c->accessibleName() == u"NPWP")
                QTest::mouseClick(c, Qt::LeftButton);
        QCOMPARE(s()->c().npwp, false);
        // Looked up again because the sheet is rebuilt; without the tax the total is the plain
        // 2,290,000.
        lembar = w(QStringLiteral("lembarA4"));
        QVERIFY(!semuaTeks(lembar).contains(QStringLiteral("PPN 11%")));
        QVERIFY(semuaTeks(lembar).contains(QStringLiteral("2.290.000")));
        klik(QStringLiteral("kertas-dm"));
        // The dot-matrix sheet writes the same untaxed total in words.
        QVERIFY(teks(QStringLiteral("terbilang")).contains(QStringLiteral("dua juta dua ratus sembilan puluh ribu"),
                                                            Qt::CaseInsensitive));
        // The shop's footer from the service.
        QVERIFY(semuaTeks(w(QStringLiteral("lembarDm")))
                    .contains(QStringLiteral("Terima kasih atas kepercayaan Anda. Garansi servis 7 hari.")));
    }

    // The receipt dialog saved a printer while the page was hidden: shown
    // again, the page takes it, and a later save keeps it.
    void tampilLagiMemuatUlang()
    {
        buka();
        klik(QStringLiteral("dokumen-wo"));
        // Segment 1 is two copies, left unsaved before the page is hidden.
        klikSegmen(QStringLiteral("salinan"), 1);
        page->hide();
        PengaturanCetak struk = PengaturanCetak::bawaan(JenisCetak::struk);
        struk.printer = QStringLiteral("Kasir 1");
        struk.kertas = KertasCetak::mm80;
        // Saved through the service as another screen would, while the page is hidden.
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, struk));
        platform->printer << QStringLiteral("Gudang");
        // Showing the page again reloads the saved receipt settings but keeps the unsaved
        // work-order draft.
        page->show();
        QCOMPARE(s()->draf().at(QStringLiteral("struk")).printer, QStringLiteral("Kasir 1"));
        QCOMPARE(s()->draf().at(QStringLiteral("wo")).salinan, 2); // unsaved work stays
        // One fixed entry plus "Kasir 1" and "Gudang".
        QTRY_COMPARE(int(s()->daftar().size()), 3);
        klik(QStringLiteral("dokumen-struk"));
        // The reloaded receipt draft equals what is saved, so no unsaved marker.
        QVERIFY(!w(QStringLiteral("belumDisimpan")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(pengaturan_cetak::pengaturanUntuk(JenisCetak::struk).printer, std::optional<QString>(QStringLiteral("Kasir 1")));
        QCOMPARE(pengaturan_cetak::pengaturanUntuk(JenisCetak::struk).kertas, KertasCetak(KertasCetak::mm80));
    }

    // Review pictures of the page for the receipt and the work order.
    void tangkapan()
    {
        buka();
        // Pictures go to a tangkapan folder beside the test binary; the short waits let painting
        // finish before each grab.
        QDir folder(QCoreApplication::applicationDirPath());
        folder.mkpath(QStringLiteral("tangkapan"));
        QVERIFY(folder.cd(QStringLiteral("tangkapan")));
        QTest::qWait(50);
        QVERIFY(page->grab().toImage().save(folder.filePath(QStringLiteral("printer_struk.png"))));
        klik(QStringLiteral("dokumen-wo"));
        QTest::qWait(50);
        QVERIFY(page->grab().toImage().save(folder.filePath(QStringLiteral("printer_wo.png"))));
        klik(QStringLiteral("kertas-dm"));
        klikSegmen(QStringLiteral("salinan"), 2);
        klikSegmen(QStringLiteral("salinanPratinjau"), 1);
        QTest::qWait(50);
        QVERIFY(page->grab().toImage().save(folder.filePath(QStringLiteral("printer_wo_dm.png"))));
    }
};

UJI_MAIN_CUPS(TstPrinterPage, QApplication)
#include "tst_printer_page.moc"
