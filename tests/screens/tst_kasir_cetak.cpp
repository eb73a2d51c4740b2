// The receipt with the shop's default settings (58 mm, automatic, no
// printer named) against the sample service, with real keys: the system
// print dialog opens after the sale, is cancelled, opens again from "Cetak
// Struk" and prints to a PDF file in the documents folder.
#include "kasir_uji.h"
#include "poppler_uji.h"

#include "services/pencetak.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

class TstKasirCetak : public QObject {
    Q_OBJECT

    uji::KasirUji u;

    static QPrintDialog* dialogTerbuka()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible())
                return d;
        return nullptr;
    }

    QString statusCetak()
    {
        uji::KasirUji::buangLama();
        auto* t = u.page->findChild<Teks*>(QStringLiteral("statusCetak"));
        return t ? t->teks() : QString();
    }

    // Presses a key in the open dialog from inside the running event loop,
    // the way a user's key arrives.
    static void diDalamLoop(std::function<void(QPrintDialog*)> aksi)
    {
        QTimer::singleShot(0, qApp, [aksi] {
            if (QPrintDialog* d = dialogTerbuka())
                aksi(d);
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        qputenv("HOME", uji::folderSementara().toUtf8());
    }

    void init()
    {
        u = uji::KasirUji();
        QVERIFY(u.siapkan());
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, PengaturanCetak::bawaan(JenisCetak::struk)));
    }

    void cleanup() { u.tutup(); }

    void tanpaPrinterLewatDialogSistem()
    {
        u.buka();
        QCOMPARE(u.page->findChild<Teks*>(QStringLiteral("teksStatusPrinter"))->teks(),
            QStringLiteral("Printer: dialog sistem · Thermal 58 mm · otomatis"));
        u.ketikKode(QStringLiteral("KMP-VARIO-DP"));
        u.tekan(Qt::Key_F12);
        QTRY_VERIFY(u.page->suksesTampil());
        QTRY_VERIFY(dialogTerbuka());
        QCOMPARE(statusCetak(), QStringLiteral("Mengirim ke printer…"));

        diDalamLoop([](QPrintDialog* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QTRY_COMPARE(statusCetak(), QStringLiteral("Cetak dibatalkan."));
        QVERIFY(!dialogTerbuka());
        QVERIFY(!pencetak::dialogTerbuka());

        // "Cetak Struk" opens the dialog again; this time to a file.
        QTest::mouseClick(u.page->findChild<Tbl*>(QStringLiteral("tombolCetakStruk")), Qt::LeftButton);
        QTRY_VERIFY(dialogTerbuka());
        const QString berkas =
            QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("INV-2412-0001.pdf"));
        QCOMPARE(dialogTerbuka()->findChild<QLineEdit*>(QStringLiteral("filename"))->text(), berkas);
        diDalamLoop([](QPrintDialog* d) {
            auto* printer = d->findChild<QComboBox*>(QStringLiteral("printers"));
            printer->setFocus();
            QTest::keyClick(printer, Qt::Key_End);
            QTest::mouseClick(d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        QTRY_COMPARE(statusCetak(), QStringLiteral("Dikirim ke printer."));
        QFile f(berkas);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(poppler_uji::teks(f.readAll()).contains(QStringLiteral("INV/2412/0001")));
        QVERIFY(u.cetakan.isEmpty());
    }
};

QTEST_MAIN(TstKasirCetak)
#include "tst_kasir_cetak.moc"
