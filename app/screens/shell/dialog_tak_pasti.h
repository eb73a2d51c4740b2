#pragma once
// The list of this user's and branch's kept writes (the writes whose
// answer was lost): each says what was sent, when, and what the screen last
// showed of it, and "Sudah saya periksa" ends it (a kept sale asks first).
// Opened from the leave question, the user menu and the line under the top
// bar; closed with "Tutup" or Esc. Enter ends nothing.
#include <QCoroTask>

class QWidget;

namespace dialog_tak_pasti {

// Opens the list over konteks's window; completes when it is closed.
QCoro::Task<void> tampilkan(QWidget* konteks);

} // namespace dialog_tak_pasti
