#pragma once
// Before the user leaves the shop's work (logs out, switches branch,
// closes the cash session, closes the window) while a sale or a write is
// unknown: a question naming each, staying to check as the default.
#include "ui_state/tanya_tak_pasti.h"

#include <QCoroTask>

class QWidget;

namespace tanya_pergi {

// True at once when nothing is on its way or unknown; else asks over
// konteks's window and is true when the user goes on (false too once
// konteks is gone). "Lihat daftar" opens the list of kept writes, where
// each can be checked off; then it asks again for what is left, and goes
// when nothing is.
QCoro::Task<bool> boleh(QWidget* konteks, tanya_tak_pasti::Pergi pergi);

} // namespace tanya_pergi
