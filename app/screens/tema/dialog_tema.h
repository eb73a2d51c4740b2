#pragma once
// The colour-theme dialog: the six theme choices, applied at once.
#include "widgets/kit_fwd.h"

#include <QCoroTask>

namespace dialog_tema {

// Shows the dialog over konteks's window; completes when it closes.
QCoro::Task<void> tampilkanDialogTema(QWidget* konteks);

} // namespace dialog_tema
