#pragma once
// The estimate item editor: the shared item editor over an estimate's lines,
// without discounts, finished lines or stock figures, saving to the estimate.
#include "data/estimasi.h"
#include "screens/wo/dialog_ubah_item.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>

#include <functional>

namespace dialog_ubah_item_estimasi {

// True when the lines were saved; false for "Batal" or Esc. bolehModal lets
// the manual-item dialog take cost and commission.
// pembuka: the opener's reload and the record's stored lines after a save
// whose answer was lost.
QCoro::Task<bool> tampilkanDialogUbahItemEstimasi(QWidget* konteks, EstimasiRuvo estimasi, bool bolehModal,
                                                  dialog_ubah_item::Pembuka pembuka = {});

} // namespace dialog_ubah_item_estimasi
