#pragma once
// The manual-item dialog: a service or part that is not in the catalog,
// typed with its price and quantity (for a part optionally its purchase
// price, for a service optionally the mechanic's commission), answered as
// a manual note line. Nothing is sent anywhere and no stock moves.
#include "data/kasir.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>

#include <optional>

namespace dialog_item_manual {

// bolehKomisi: the commission field is offered for services. None when
// the dialog is closed without adding.
QCoro::Task<std::optional<BarisNota>> tampilkanDialogItemManual(QWidget* konteks, bool bolehKomisi);

} // namespace dialog_item_manual
