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

// Whether a stored held note (DraftKasir) holds the lines and the customer
// of the cart sent: the same lines by sidikBarisDraft, and the same customer
// or none on both.
bool cartSama(const Json& dikirim, const DraftKasir& tersimpan);

} // namespace kasir
