// The system print dialog, in a module of its own: Qt's print support is
// loaded with it on the first printout that asks for the dialog, not with
// the application at start-up. The application library opens it through
// services/dialog_cetak_sistem.h.
#include "services/dialog_cetak_sistem.h"
#include "services/platform_cetak_ui.h"
#include "utils/antrean_cetak.h"

#include <QApplication>
#include <QComboBox>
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

#include <QCoroFuture>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// The machine's queues as the print system reports them.
QList<antrean_cetak::Antrean> antreanMesin()
{
    QList<antrean_cetak::Antrean> antrean;
    for (const QPrinterInfo& p : QPrinterInfo::availablePrinters())
        antrean.append({p.printerName(), p.makeAndModel(), p.isDefault()});
    return antrean;
}

QCoro::Task<bool> cetakDialog(PlatformCetak* platform, QByteArray pdf, QString namaJob, FormatHalaman awal)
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
    // The first choice is never a raw queue (a receipt printer would get
    // the PDF as ESC/POS bytes); with only raw queues it is a PDF file.
    const std::optional<QString> awalAntrean = antrean_cetak::antreanAwal(antreanMesin());
    if (awalAntrean)
        printer->setPrinterName(*awalAntrean);
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), induk);
    dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    if (!awalAntrean)
        if (auto* pilihan = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
            pilihan->setCurrentIndex(pilihan->count() - 1);
    // "Print to file" proposes a file in the documents folder named after
    // the job; the job name itself may hold slashes ("INV/2412/0001").
    if (auto* berkas = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
        berkas->setText(PlatformCetakUi::berkasBawaan(namaJob));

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
        ok = co_await platform->cetakLangsung(nama, pdf, namaJob, awal);
    co_return ok;
}

} // namespace

extern "C" Q_DECL_EXPORT dialog_cetak_sistem::Fungsi ovra_dialog_cetak_sistem() { return &cetakDialog; }
