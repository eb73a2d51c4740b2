#pragma once
// The item editor as a dialog: the lines of one work order (or estimate)
// with quantities, line discounts and removal, catalog additions, and the
// save.
#include "data/ubah_item_wo.h"
#include "data/work_order.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>

#include <functional>

namespace dialog_ubah_item {

// The opener's reload of the record, awaited after a save whose answer was
// lost (the editor stays open with the error).
using MuatUlang = std::function<QCoro::Task<void>()>;

// True when the editor saved the lines; false for "Batal", Esc or any
// other close. A click outside does not close it.
QCoro::Task<bool> tampilkanDialogUbahItem(QWidget* konteks, WoRuvo wo, bool bisaDiskon, bool bolehModal,
                                          MuatUlang muatUlang = {});
// The same over any lines; an estimate's lines get the estimate's editor.
QCoro::Task<bool> tampilkan(QWidget* konteks, SumberUbahItem sumber, bool bisaDiskon, bool bolehModal,
                            MuatUlang muatUlang = {});

} // namespace dialog_ubah_item
