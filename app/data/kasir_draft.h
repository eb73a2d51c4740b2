#pragma once
// The cart of a held note, as the cashier writes it (DraftKasir reads it back).
#include "data/kasir.h"

#include <QList>
#include <QString>

#include <optional>

namespace kasir {

// Lines in note order, the manual note discount (a voucher is not kept),
// the vehicle kind and the customer.
Json susunCartDraft(const QList<BarisNota>& baris, const std::optional<DiskonNota>& diskon, bool mobil,
    const std::optional<Pelanggan>& pelanggan);

// A held cart's lines as one text, whatever their order: a part or a
// service by its id, a manual line by its name and price, each with its
// quantity and its package. Two notes with the same lines give the same
// text; a changed quantity or another item gives another.
QString sidikBarisDraft(const QList<Json>& items);

} // namespace kasir
