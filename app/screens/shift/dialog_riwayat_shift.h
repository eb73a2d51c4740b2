#pragma once
// The history of the user's cash sessions.
#include "widgets/kit_fwd.h"

#include <QCoroTask>

namespace dialog_riwayat_shift {

// Shows the dialog over konteks's window; completes when it closes.
QCoro::Task<void> tampilkanDialogRiwayatShift(QWidget* konteks);

} // namespace dialog_riwayat_shift
