#pragma once
// The close-shift dialog of the cash session.
#include "widgets/kit_fwd.h"

#include <QCoroTask>

namespace dialog_shift {

// Shows the dialog over konteks's window (a click outside does not close
// it); true when the cash session was closed.
QCoro::Task<bool> tampilkanDialogTutupShift(QWidget* konteks);

} // namespace dialog_shift
