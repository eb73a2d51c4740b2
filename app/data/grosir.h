#pragma once
// Wholesale tiers and the automatic discount of a catalog item: the best
// tier that the quantity reaches, otherwise the item's default discount.
#include "data/kasir.h"
#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>

namespace grosir {

// Tier objects ({"min_qty", "discount_percent"}) of a list; anything else
// is skipped, a value that is no list gives none. Not sorted.
QList<TingkatGrosir> tingkatDariJson(const Json& nilai);

// The largest percent among the tiers that the quantity reaches; 0 when none.
double persenGrosir(const QList<TingkatGrosir>& tingkat, double qty);

// A reached tier wins; else the default discount ("nominal": rupiah per unit,
// at most the list price, for the whole line; otherwise a percent up to 100).
std::optional<DiskonOtomatis> diskonOtomatis(const std::optional<QString>& tipe, qint64 hargaDaftar,
    const QList<TingkatGrosir>& tingkat, double nilai, double qty);

} // namespace grosir
