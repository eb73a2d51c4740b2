#pragma once
// The cart of a held note, as the cashier writes it (DraftKasir reads it back).
#include "data/kasir.h"

#include <QList>

#include <optional>

namespace kasir {

// Lines in note order, the manual note discount (a voucher is not kept),
// the vehicle kind and the customer.
Json susunCartDraft(const QList<BarisNota>& baris, const std::optional<DiskonNota>& diskon, bool mobil,
    const std::optional<Pelanggan>& pelanggan);

} // namespace kasir
