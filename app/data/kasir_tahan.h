#pragma once
// Rules of the cashier's work-order queue, customer re-pricing and held
// notes that need no request: the stage labels, a line's item priced anew
// from the wholesale answer, and the lines rebuilt from a held cart.
#include "data/kasir.h"

#include <QList>
#include <QString>

#include <optional>

namespace kasir {

// "Selesai", "Dikerjakan", "Menunggu part" or "Menunggu".
QString labelTahapWo(const QString& tahap);
// Why a work order not ready for payment cannot be billed.
QString pesanWoBelumSiap(const WoAntrean& wo);

// A part line whose price follows the customer's wholesale tiers.
bool bolehHargaUlang(const BarisNota& b);
// The item priced anew from one entry of the wholesale answer ("price",
// "list_price", "default_discount", "tiers"); every other field is kept.
ItemKatalog itemHargaBaru(const ItemKatalog& lama, const Json& entri);

// A held cart's item: its quantity ("qty", 1 when absent), a manual item,
// a package item and its package id.
double qtyItemDraft(const Json& item);
bool manualDraft(const Json& item);
std::optional<qint64> paketDraft(const Json& item);
// The manual line of a held cart.
BarisNota barisManualDraft(const Json& item);
// A discount set by hand comes back as it was held; the automatic one is
// worked out anew.
void terapkanDiskonDraft(BarisNota& b, const Json& item);

// A held note's manual discount beyond what a cashier without
// "kasir.update" may give (10 % of its base).
bool lewatBatasManual(const QList<BarisNota>& baris, const DiskonNota& d);

} // namespace kasir
