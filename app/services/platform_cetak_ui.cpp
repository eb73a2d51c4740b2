#include "services/platform_cetak_ui.h"

#include <QApplication>
#include <QCoroSignal>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <algorithm>
#include <memory>
#include <stdexcept>

QCoro::Task<bool> PlatformCetakUi::cetakDialog(QByteArray pdf, QString namaJob, FormatHalaman awal)
{
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(namaJob);
    printer->setPageLayout(QPageLayout(QPageSize(QSizeF(awal.lebar, awal.tinggi), QPageSize::Point),
                                       QPageLayout::Portrait,
                                       QMarginsF(awal.margin, awal.margin, awal.margin, awal.margin),
                                       QPageLayout::Point));
    QPointer<QPrintDialog> dialog = new QPrintDialog(printer.get(), QApplication::activeWindow());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog->open();
    const int hasil = co_await qCoro(dialog.data(), &QDialog::finished);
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
