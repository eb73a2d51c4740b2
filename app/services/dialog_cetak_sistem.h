#pragma once
// The system print dialog lives in a module of its own (cetak_sistem, beside
// the application library) so that Qt's print support is not loaded before
// the first frame: it is opened on the first printout that asks for it.
#include "services/platform_cetak.h"

namespace dialog_cetak_sistem {

// Shows the dialog for a PDF; a chosen printer gets it through the
// platform's direct printing, a chosen file gets the bytes written. False
// when the user cancels.
using Fungsi = QCoro::Task<bool> (*)(PlatformCetak* platform, QByteArray pdf, QString namaJob, FormatHalaman awal);

// Opens the module at `jalur` (without the platform's prefix and suffix)
// and takes its dialog; null (logged) when it cannot be loaded or has no
// entry point. The module stays loaded for the rest of the run.
Fungsi buka(const QString& jalur);

// The module beside the application library, opened once on the first call.
Fungsi fungsi();

} // namespace dialog_cetak_sistem
