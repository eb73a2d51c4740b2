/*
 * Reads wholesale tiers from JSON and picks a catalogue item's automatic discount: a tier the
 * quantity reaches comes first, else the item's default discount by its type.
 */
#include "data/grosir.h"

#include "data/baca_json.h"
#include "utils/bulat.h"

#include <algorithm>

namespace grosir {

QList<TingkatGrosir> tingkatDariJson(const Json& nilai)
{
    QList<TingkatGrosir> hasil;
    if (!nilai.is_array())
        return hasil;
    for (const Json& t : nilai) {
        const Json* min = baca::anggota(t, "min_qty");
        const Json* persen = baca::anggota(t, "discount_percent");
        // A tier missing either number is skipped without an error.
        if (!min || !persen || !min->is_number() || !persen->is_number())
            continue;
        hasil.append({baca::utuhNilai(*min), persen->get<double>()});
    }
    return hasil;
}

double persenGrosir(const QList<TingkatGrosir>& tingkat, double qty)
{
    std::optional<double> terbaik;
    for (const TingkatGrosir& t : tingkat) {
        // With tiers 5→10% and 10→15%, quantity 12 gives 15, quantity 7 gives 10 and quantity 3
        // gives 0.
        if (static_cast<double>(t.minQty) <= qty)
            terbaik = std::max(terbaik.value_or(t.persen), t.persen);
    }
    return terbaik.value_or(0);
}

std::optional<DiskonOtomatis> diskonOtomatis(const std::optional<QString>& tipe, qint64 hargaDaftar,
    const QList<TingkatGrosir>& tingkat, double nilai, double qty)
{
    const double g = persenGrosir(tingkat, qty);
    // A reached tier wins even when the default discount is larger.
    if (g > 0)
        return DiskonOtomatis{true, g, true};
    // A default of 0, a negative value or NaN gives no discount.
    if (!(nilai > 0))
        return std::nullopt;
    if (tipe == QLatin1String("nominal")) {
        const double perUnit = std::min(nilai, static_cast<double>(hargaDaftar));
        // For example, 5000 per unit on a 4000 item at quantity 3 gives 4000 × 3 = 12000 rupiah
        // for the whole line, marked as an amount.
        return DiskonOtomatis{false, static_cast<double>(bulat::utuh(perUnit * qty)), false};
    }
    // Any other type, none included, is a percent capped at 100.
    return DiskonOtomatis{true, std::min(nilai, 100.0), false};
}

} // namespace grosir
