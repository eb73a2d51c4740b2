#pragma once
// The scan dialog: codes typed (or sent by a barcode scanner, which types
// and presses Enter) one after another, each handed to the caller's scan
// routine; the answers stay listed, newest first, until the dialog closes.
#include "widgets/kit_fwd.h"

#include <QCoroTask>
#include <QString>

#include <functional>
#include <utility>

namespace dialog_scan {

// Looks a code up and adds its item; answers whether it was added and the
// text to list. Never fails.
using Pindai = std::function<QCoro::Task<std::pair<bool, QString>>(QString kode)>;

// Completes when the dialog closes ("Selesai", Esc, a click outside).
QCoro::Task<void> tampilkanDialogScan(QWidget* konteks, Pindai pindai);

} // namespace dialog_scan
