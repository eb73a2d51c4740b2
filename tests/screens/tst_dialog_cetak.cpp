// The receipt-printer dialog: opened from the cashier's printer status,
// every change saved at once, a saved printer that is gone, the test print
// through a real CUPS queue, and closing from inside the running loop.
#include "data/aturan_printer.h"
#include "print/teks_cetak_uji.h"
#include "screens/kasir/kasir_page.h"
#include "screens/printer/dialog_cetak.h"
#include "services/pencetak.h"
#include "services/pengaturan_cetak.h"
#include "services/printer_mentah.h"
#include "widgets/bar_status.h"
#include "widgets/dialog/overlay.h"
#include "widgets/pilih.h"
#include "widgets/ringkas.h"
#include "widgets/segmen.h"

#include "../widgets/jendela_uji.h"
#include "antrean_cups.h"
#include "kasir_uji.h"
#include "layar_uji.h"

#include <QListWidget>

namespace {

// Replaces the platform's printer list with two fixed names, so the dialog has printers to list
// without any installed queue.
struct PlatformUji : PlatformCetak {
    QStringList printer{QStringLiteral("Kasir 1"), QStringLiteral("Gudang")};
    QCoro::Task<QStringList> daftarPrinter() override { co_return QStringList(printer); }
};

// Reads the receipt settings anew on each call, so each check sees the latest save.
PengaturanCetak setelanStruk() { return pengaturan_cetak::pengaturanUntuk(JenisCetak::struk); }

} // namespace

class TstDialogCetak : public QObject {
    Q_OBJECT
    uji::Jendela jendela;

    IsiDialogCetak* isi() { return uji::cari<IsiDialogCetak>(jendela.get(), QStringLiteral("dialogCetak")); }
    // Deleted widgets are flushed first, then the first visible widget of that name is returned,
    // or null.
    QWidget* w(const QString& nama)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        for (QWidget* x : jendela.get()->findChildren<QWidget*>(nama))
            if (x->isVisible())
                return x;
        return nullptr;
    }
    void klik(QWidget* x)
    {
        QVERIFY(x);
        QTest::mouseClick(x, Qt::LeftButton, {}, QPoint(x->width() / 2, x->height() / 2));
        // A click can replace widgets, so the ones it discarded are cleared at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Opens the dialog and waits for the printer list.
    QCoro::Task<void> buka() { return dialog_cetak::tampilkanDialogCetak(jendela.get()); }

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void init()
    {
        // Each test starts with the two-printer platform and settings forced to their empty state.
        PlatformCetak::pasang(std::make_unique<PlatformUji>());
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
        QVERIFY(jendela.buka({900, 640}));
    }

    void cleanup()
    {
        jendela.tutup();
        // Puts the plain platform back so that later code sees the real printer list.
        PlatformCetak::pasang(std::make_unique<PlatformCetak>());
    }

    void gantiLangsungTersimpan()
    {
        // The task finishes only when the dialog closes, which the checks at its end rely on.
        auto t = buka();
        QTRY_VERIFY(isi()->printer().has_value());
        // A saved printer that is no longer installed stays listed and chosen.
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk,
                                                            setelanStruk().salin({.printer = QStringLiteral("Printer Lama")})));
        auto* pilih = qobject_cast<PilihDasar*>(w(QStringLiteral("pilihPrinter")));
        QCOMPARE(pilih->teksTampil(), QStringLiteral("Printer Lama (tidak terdeteksi)"));
        // The first option removes the printer.
        klik(pilih);
        auto* daftar = QApplication::activePopupWidget()->findChild<QListWidget*>();
        QCOMPARE(daftar->item(0)->text(), QStringLiteral("Tanya setiap kali (dialog cetak ") + atur_cetak::namaDialog() + ")");
        // The four options are: ask every time, the two platform printers, and the saved printer
        // that is missing.
        QCOMPARE(daftar->count(), 4);
        daftar->setCurrentRow(0);
        QTest::keyClick(daftar, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY(!setelanStruk().printer);
        // Paper: A5 stays, with its 70 columns at the next test print.
        auto* kertas = qobject_cast<SegmenDasar*>(w(QStringLiteral("kertas")));
        // Segment 3 of the paper choice is A5, which is saved at once.
        klik(kertas->segmen().at(3));
        QCOMPARE(setelanStruk().kertas, KertasCetak(KertasCetak::a5));
        klik(w(QStringLiteral("otomatis")));
        QVERIFY(!setelanStruk().otomatis);
        klik(w(QStringLiteral("otomatis")));
        QVERIFY(setelanStruk().otomatis);
        // "Tutup" closes from inside the running loop.
        klik(w(QStringLiteral("tutup")));
        QTRY_VERIFY(t.isReady());
        QVERIFY(!RuteDialog::teratas(jendela.get()));
    }

    // Prints through a real CUPS queue with the real platform, so the bytes that arrive can be
    // checked exactly.
    void cetakUjiLewatCups58()
    {
        UJI_PERLU_CUPS();
        PlatformCetak::pasang(std::make_unique<PlatformCetak>());
        uji::AntreanCups antrean;
        QVERIFY(antrean.siapkan());
        PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::struk);
        a.printer = antrean.nama();
        // In direct-text mode the bytes go to the queue as they are; the message reports this with
        // "(teks)".
        a.teksLangsung = true;
        a.salinan = 3;
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, a));
        auto t = buka();
        QTRY_VERIFY(isi()->printer().has_value());
        klik(w(QStringLiteral("cetakUji")));
        QVERIFY(antrean.tungguSelesai(1));
        const QByteArray data = antrean.data();
        // Either line ending is accepted for the title line.
        QVERIFY(data.contains("       CETAK UJI OVRAPOS\n") || data.contains("       CETAK UJI OVRAPOS\r\n"));
        // A rule of exactly 32 dashes, and never 33, ties the test print to the 58 mm receipt's
        // width.
        QVERIFY(data.contains(QByteArray(32, '-')));
        QVERIFY(!data.contains(QByteArray(33, '-')));
        // The queue must receive exactly the bytes byteThermal makes from the test lines and these
        // settings.
        QCOMPARE(data, printer_mentah::byteThermal(printer_page::barisUjiStruk(a), a, JenisCetak::struk));
        QTRY_COMPARE(isi()->pesan(), QStringLiteral("Dikirim ke %1 (teks).").arg(antrean.nama()));
        // A click on the barrier closes it.
        QTest::mouseClick(RuteDialog::teratas(jendela.get()), Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(t.isReady());
    }

    // The cashier's printer status opens the dialog; what it saves shows in
    // the status at once.
    void dariStatusKasir()
    {
        // The cashier page brings its own window, so the test's own window is closed first.
        jendela.tutup();
        uji::KasirUji u;
        QVERIFY(u.siapkan());
        u.buka();
        QWidget* status = uji::cari<QWidget>(u.page.get(), QStringLiteral("statusPrinter"));
        QVERIFY(status);
        QTest::mouseClick(status, Qt::LeftButton);
        RuteDialog* rute = RuteDialog::teratas(u.page.get());
        QVERIFY(rute);
        auto* dlg = uji::cari<IsiDialogCetak>(rute, QStringLiteral("dialogCetak"));
        QVERIFY(dlg);
        QTRY_VERIFY(dlg->printer().has_value());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto* pilih = uji::cari<PilihDasar>(rute, QStringLiteral("pilihPrinter"));
        QTest::mouseClick(pilih, Qt::LeftButton);
        auto* daftar = QApplication::activePopupWidget()->findChild<QListWidget*>();
        daftar->setCurrentRow(0);
        QTest::keyClick(daftar, Qt::Key_Return);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // Escape closes the dialog from the focused widget.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!RuteDialog::teratas(u.page.get()));
        u.buangLama();
        // The status is looked up again instead of reusing the earlier pointer.
        QWidget* baru = uji::cari<QWidget>(u.page.get(), QStringLiteral("statusPrinter"));
        QStringList teks;
        for (const Teks* t : baru->findChildren<Teks*>())
            teks << t->teks();
        // The status is a single text: with no printer set it shows the system dialog, the 58 mm
        // paper and automatic printing.
        QCOMPARE(teks, QStringList{QStringLiteral("Printer: dialog ") + atur_cetak::namaDialog()
                                   + QStringLiteral(" · Thermal 58 mm · otomatis")});
        u.tutup();
    }
};

UJI_MAIN_CUPS(TstDialogCetak, QApplication)
#include "tst_dialog_cetak.moc"
