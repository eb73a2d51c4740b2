#pragma once
// The work-order item editor as a dialog: the lines of one work order with
// quantities, line discounts and removal, catalog additions, and the save.
#include "data/work_order.h"

#include <QCoroTask>

class QWidget;

namespace dialog_ubah_item {

// True when the editor saved the lines; false for "Batal", Esc or any
// other close. A click outside does not close it.
QCoro::Task<bool> tampilkanDialogUbahItem(QWidget* konteks, WoRuvo wo, bool bisaDiskon, bool bolehModal);

} // namespace dialog_ubah_item
