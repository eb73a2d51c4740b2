#pragma once
// The two pickers of the purchase-order form: the supplier (one pick) and
// the purchasable parts (picked again and again until "Selesai"), each row
// as the picker shows it.
#include "data/pembelian.h"
#include "widgets/dialog/dialog_pembelian.h"
#include "widgets/kit_fwd.h"

#include <QCoroTask>

#include <functional>
#include <optional>

namespace pemilih_po {

// Name over phone and payment terms.
ItemCari<PemasokRuvo> itemPemasok(const PemasokRuvo& p);
// Name over code, stock and minimum (a "⚠" and the warning when at or
// below it) and the last supplier; the note is the price a new line takes.
ItemCari<BarangBeli> itemBarang(const BarangBeli& b);

QCoro::Task<std::optional<PemasokRuvo>> pilihPemasok(QWidget* konteks);
QCoro::Task<void> tambahBarang(QWidget* konteks, std::function<bool(const BarangBeli&)> sudahDipilih,
                               std::function<void(const BarangBeli&)> saatPilih);

} // namespace pemilih_po
