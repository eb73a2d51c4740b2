#pragma once
// The platform printing of the running application: the core's printer list
// and direct printing, plus Qt's system print dialog. Installed when the
// application library loads.
#include "services/platform_cetak.h"

#include <QtGlobal>

class PlatformCetakUi : public PlatformCetak {
public:
    // Opens the dialog without blocking the event loop; the chosen printer
    // gets the PDF bytes unchanged (a chosen file gets them written).
    QCoro::Task<bool> cetakDialog(QByteArray pdf, QString namaJob, FormatHalaman awal) override;
#ifdef Q_OS_WIN
    // The spooler's printers as Qt lists them.
    QCoro::Task<QStringList> daftarPrinter() override;
#endif
};
