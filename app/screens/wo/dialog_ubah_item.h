#pragma once
// The item editor as a dialog: the lines of one work order (or estimate)
// with quantities, line discounts and removal, catalog additions, and the
// save.
#include "data/ubah_item_wo.h"
#include "data/work_order.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace dialog_ubah_item {

// What the opener gives for a save whose answer was lost (the editor stays
// open with the error while the outcome is unknown).
struct Pembuka {
    // The reload of the record, awaited after it.
    std::function<QCoro::Task<void>()> muatUlang{};
    // The record with its stored lines as that reload shows them; none
    // when the opener no longer shows it.
    std::function<std::optional<SumberUbahItem>()> tersimpan{};
    // Told the editor's line when that reload showed the lines sent stored:
    // the editor then closes (as after its save, with false: the record is
    // reloaded already) and the opener keeps saying the line.
    std::function<void(const QString& garis)> tersimpanPutus{};
};

// True when the editor saved the lines; false for "Batal", Esc, a save
// shown stored after its lost answer (see Pembuka::tersimpanPutus) or any
// other close. A click outside does not close it.
QCoro::Task<bool> tampilkanDialogUbahItem(QWidget* konteks, WoRuvo wo, bool bisaDiskon, bool bolehModal,
                                          Pembuka pembuka = {});
// The same over any lines; an estimate's lines get the estimate's editor.
QCoro::Task<bool> tampilkan(QWidget* konteks, SumberUbahItem sumber, bool bisaDiskon, bool bolehModal,
                            Pembuka pembuka = {});

} // namespace dialog_ubah_item
