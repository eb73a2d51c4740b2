#include "services/platform_cetak_ui.h"

#include <QApplication>
#include <QDir>
#include <QFuture>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPromise>
#include <QSaveFile>
#include <QStandardPaths>

#include <QCoroFuture>

#include <algorithm>
#include <memory>
#include <stdexcept>

QString PlatformCetakUi::namaBerkas(const QString& namaJob)
{
    QString nama;
    for (const QChar c : namaJob.trimmed()) {
        // Path separators and what Windows or Linux file names cannot hold.
        const bool terlarang = c.unicode() < 32 || c == u'/' || c == u'\\' || c == u':' || c == u'*' || c == u'?'
            || c == u'"' || c == u'<' || c == u'>' || c == u'|' || c.unicode() == 0x7F;
        nama += terlarang ? QChar(u'-') : c;
    }
    // A name of dots alone would point at a folder.
    if (nama.isEmpty() || std::all_of(nama.cbegin(), nama.cend(), [](QChar c) { return c == u'.'; }))
        nama = QStringLiteral("cetak");
    return nama + QStringLiteral(".pdf");
}

QString PlatformCetakUi::berkasBawaan(const QString& namaJob)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    QDir().mkpath(folder);
    return QDir(folder).filePath(namaBerkas(namaJob));
}

QCoro::Task<bool> PlatformCetakUi::cetakDialog(QByteArray pdf, QString namaJob, FormatHalaman awal)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(namaJob);
    printer->setPageLayout(QPageLayout(QPageSize(QSizeF(awal.lebar, awal.tinggi), QPageSize::Point),
                                       QPageLayout::Portrait,
                                       QMarginsF(awal.margin, awal.margin, awal.margin, awal.margin),
                                       QPageLayout::Point));
    // Over the active window, unless that is a window on its way out (a
    // print dialog just closed): the new dialog would go with it.
    QWidget* induk = QApplication::activeWindow();
    if (induk && (!induk->isVisible() || qobject_cast<QPrintDialog*>(induk)))
        induk = nullptr;
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), induk);
    dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    // "Print to file" proposes a file in the documents folder named after
    // the job; the job name itself may hold slashes ("INV/2412/0001").
    if (auto* berkas = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
        berkas->setText(berkasBawaan(namaJob));

    // The dialog's answer as a future: it resumes this coroutine from the
    // event loop whether the dialog finishes or is destroyed under it (its
    // window closed). A queued slot on the dialog itself would be dropped
    // when the dialog goes first.
    auto janji = std::make_shared<QPromise<int>>();
    janji->start();
    QFuture<int> jawaban = janji->future();
    auto jawab = [janji](int hasil) {
        if (janji->future().isFinished())
            return;
        janji->addResult(hasil);
        janji->finish();
    };
    QObject::connect(dialog.data(), &QDialog::finished, dialog.data(), jawab);
    // The printer outlives the dialog that points at it.
    QObject::connect(dialog.data(), &QObject::destroyed, [jawab, printer] { jawab(QDialog::Rejected); });
    dialog->open();
    const int hasil = co_await jawaban;
    if (dialog) {
        dialog->hide();
        dialog->deleteLater();
    }
    if (hasil != QDialog::Accepted)
        co_return false;

    if (!printer->outputFileName().isEmpty()) {
        QSaveFile berkas(printer->outputFileName());
        if (!berkas.open(QIODevice::WriteOnly) || berkas.write(pdf) != pdf.size() || !berkas.commit())
            throw std::runtime_error("berkas PDF tidak bisa ditulis");
        co_return true;
    }
    const QString nama = printer->printerName();
    bool ok = true;
    for (int i = 0; i < std::max(1, printer->copyCount()) && ok; ++i)
        ok = co_await cetakLangsung(nama, pdf, namaJob, awal);
    co_return ok;
}

#ifdef Q_OS_WIN
QCoro::Task<QStringList> PlatformCetakUi::daftarPrinter()
{
    QStringList nama = QPrinterInfo::availablePrinterNames();
    std::sort(nama.begin(), nama.end());
    co_return nama;
}
#endif

namespace {
// The application library installs its platform printing when it loads.
const bool terpasang = [] {
    PlatformCetak::pasang(std::make_unique<PlatformCetakUi>());
    return true;
}();
} // namespace
