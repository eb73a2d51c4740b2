#pragma once
// The platform printing of the running application: the core's printer list
// and direct printing, plus Qt's system print dialog. Installed when the
// application library loads.
#include "services/platform_cetak.h"

#include <QString>
#include <QtGlobal>

class PlatformCetakUi : public PlatformCetak {
public:
    // Opens the dialog without blocking the event loop; the chosen printer
    // gets the PDF bytes unchanged (a chosen file gets them written).
    QCoro::Task<bool> cetakDialog(QByteArray pdf, QString namaJob, FormatHalaman awal) override;

    // The file name "print to file" proposes for a job: characters a file
    // name cannot hold become "-", and ".pdf" is added.
    static QString namaBerkas(const QString& namaJob);
    // That file in the user's documents folder (made when missing).
    static QString berkasBawaan(const QString& namaJob);
#ifdef Q_OS_WIN
    // The spooler's printers as Qt lists them.
    QCoro::Task<QStringList> daftarPrinter() override;
#endif
};
