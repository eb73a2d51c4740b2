#pragma once
// The cashier's two discount dialogs: one note line's discount (percent or
// rupiah, removed, or the automatic discount brought back) and the whole
// note's discount (manual, with an optional reason, or a voucher the
// service checks). Without "kasir.update" a manual discount is capped at
// 10 % of what it covers; a voucher is not.
#include "data/kasir.h"
#include "data/kasir_diskon.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>

#include <optional>

namespace dialog_diskon {

// The note discount to keep; none removes it.
struct PilihanDiskon {
    std::optional<DiskonNota> diskon;
};

// None when closed without a choice (Esc, a click outside, "Batal").
QCoro::Task<std::optional<kasir::PilihanDiskonBaris>> tampilkanDialogDiskonBaris(QWidget* konteks, BarisNota baris);
QCoro::Task<std::optional<PilihanDiskon>> tampilkanDialogDiskonNota(
    QWidget* konteks, std::optional<DiskonNota> diskonAwal, qint64 subtotalJasa, qint64 subtotalPart);

} // namespace dialog_diskon
