// The system print dialog as a user meets it: it opens without blocking the
// event loop, it is closed from inside the running loop (Esc, or "Print" to
// a file), the print call always comes back, and the next print opens it
// again. Its "print to file" proposes a writable file in the documents
// folder.
#include "services/dialog_cetak_sistem.h"
#include "services/pencetak.h"
#include "services/platform_cetak_ui.h"
#include "uji.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QPointer>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

QPrintDialog* dialogTerbuka()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QPrintDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

// What the user does in the next dialog that opens, run from inside the
// event loop that waits for the print: Esc, or "Print to File (PDF)" and
// Print. Gives up after five seconds (the print then stays open and the
// test fails on its time limit).
void diDalamLoop(std::function<void(QPrintDialog*)> aksi)
{
    static QList<QPointer<QPrintDialog>> sudah;
    auto* pewaktu = new QTimer(qApp);
    pewaktu->setInterval(10);
    auto batas = std::make_shared<QDeadlineTimer>(5000);
    QObject::connect(pewaktu, &QTimer::timeout, pewaktu, [pewaktu, aksi, batas] {
        QPrintDialog* d = dialogTerbuka();
        if (d && sudah.contains(d))
            d = nullptr;
        if (d || batas->hasExpired()) {
            pewaktu->stop();
            pewaktu->deleteLater();
        }
        if (d) {
            sudah << d;
            aksi(d);
        }
    });
    pewaktu->start();
}

void batal(QPrintDialog* d) { QTest::keyClick(d, Qt::Key_Escape); }

void cetakKeBerkas(QPrintDialog* d)
{
    auto* printer = d->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* kotak = d->findChild<QDialogButtonBox*>();
    if (!printer || !kotak) {
        d->reject();  // the check after the print fails; the run goes on
        return;
    }
    printer->setFocus();
    // "Print to File (PDF)" is the last entry.
    QTest::keyClick(printer, Qt::Key_End);
    QTest::mouseClick(kotak->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

QString folderDokumen() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

} // namespace

class TstPlatformCetakUi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        // The documents folder of this run lies in its temporary folder.
        qputenv("HOME", uji::folderSementara().toUtf8());
    }

    void namaBerkas_data()
    {
        QTest::addColumn<QString>("job");
        QTest::addColumn<QString>("berkas");
        QTest::newRow("nota") << "INV/2412/0001" << "INV-2412-0001.pdf";
        QTest::newRow("windows") << "Nota C:\\a*b?\"c<d>|e" << "Nota C--a-b--c-d--e.pdf";
        QTest::newRow("kontrol") << QStringLiteral("a\tb\nc") << "a-b-c.pdf";
        QTest::newRow("kosong") << "  " << "cetak.pdf";
        QTest::newRow("titik") << ".." << "cetak.pdf";
        QTest::newRow("biasa") << "Estimasi" << "Estimasi.pdf";
    }
    void namaBerkas()
    {
        QFETCH(QString, job);
        QFETCH(QString, berkas);
        QCOMPARE(PlatformCetakUi::namaBerkas(job), berkas);
    }

    // The dialog comes from its module beside the application library; a
    // module that is missing, or a library without the dialog's entry point,
    // gives none and a warning instead of a crash.
    void modulDialog_data()
    {
        QTest::addColumn<QString>("jalur");
        QTest::addColumn<QString>("peringatan");
        QTest::newRow("tidak ada") << QStringLiteral("/ovra-tidak-ada/cetak_sistem")
                                   << QStringLiteral("modul dialog cetak tidak bisa dimuat");
        QTest::newRow("tanpa titik masuk") << QStringLiteral("libz.so.1")
                                           << QStringLiteral("modul dialog cetak tanpa titik masuk");
    }
    void modulDialog()
    {
        QFETCH(QString, jalur);
        QFETCH(QString, peringatan);
        QVERIFY(dialog_cetak_sistem::fungsi());
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(peringatan)));
        QVERIFY(!dialog_cetak_sistem::buka(jalur));
    }

    void dialogDitutupDariDalamLoop_data()
    {
        QTest::addColumn<bool>("dicetak");
        QTest::newRow("Esc") << false;
        QTest::newRow("cetak ke berkas") << true;
    }
    void dialogDitutupDariDalamLoop()
    {
        QFETCH(bool, dicetak);
        const QString berkas = QDir(folderDokumen()).filePath(QStringLiteral("INV-2412-0001.pdf"));
        QFile::remove(berkas);
        QString usulan, namaDok, pesanKedua;
        QPageSize::PageSizeId ukuran = QPageSize::Custom;
        diDalamLoop([&, dicetak](QPrintDialog* d) {
            namaDok = d->printer()->docName();
            ukuran = d->printer()->pageLayout().pageSize().id();
            // The dialog is exclusive while it is open.
            pesanKedua = uji::tunggu(pencetak::cetakTeks({QStringLiteral("x")}, JenisCetak::po, QStringLiteral("PO"))).pesan;
            if (auto* e = d->findChild<QLineEdit*>(QStringLiteral("filename")))
                usulan = e->text();
            dicetak ? cetakKeBerkas(d) : batal(d);
        });
        const HasilCetak h = uji::tunggu(pencetak::cetakPdfSiap(
            "%PDF-1.4 isi", pencetak::formatKertas(KertasCetak::a4, false), QStringLiteral("INV/2412/0001"), std::nullopt));
        QCOMPARE(namaDok, QStringLiteral("INV/2412/0001"));
        QCOMPARE(ukuran, QPageSize::A4);
        QCOMPARE(pesanKedua, QStringLiteral("Dialog cetak masih terbuka — selesaikan atau tutup dulu."));
        QCOMPARE(usulan, berkas);
        QVERIFY(!pencetak::dialogTerbuka());
        if (dicetak) {
            QCOMPARE(h, (HasilCetak{true, QStringLiteral("Dikirim ke printer.")}));
            QFile f(berkas);
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The bytes go out as they were made.
            QCOMPARE(f.readAll(), QByteArray("%PDF-1.4 isi"));
        } else {
            QCOMPARE(h, (HasilCetak{false, QStringLiteral("Cetak dibatalkan.")}));
            QVERIFY(!QFile::exists(berkas));
        }

        // The next print opens the dialog again.
        diDalamLoop(&batal);
        QCOMPARE(uji::tunggu(pencetak::cetakPdfSiap("%PDF-1.4", pencetak::formatKertas(KertasCetak::a4, false),
                     QStringLiteral("Label"), std::nullopt)),
            (HasilCetak{false, QStringLiteral("Cetak dibatalkan.")}));
    }
};

QTEST_MAIN(TstPlatformCetakUi)
#include "tst_platform_cetak_ui.moc"
