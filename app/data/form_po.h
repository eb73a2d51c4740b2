#pragma once
// The totals of a purchase order as its form works them out: the lines'
// goods value, the supplier's discount (its percent held to 0 … 100), VAT
// on what is left and the shipping cost. A draft's total is shown by this
// rule rather than the service's figure.
#include "data/pembelian.h"

#include <QList>

#include <utility>

namespace form_po {

struct Hitungan {
    qint64 subtotal = 0;
    qint64 diskon = 0;
    qint64 pajak = 0;
    qint64 total = 0;
    bool operator==(const Hitungan&) const = default;
};

// `baris`: quantity and buying price per line. Rounds half away from zero.
Hitungan hitung(const QList<std::pair<qint64, qint64>>& baris, double diskonPersen, double pajakPersen,
                qint64 ongkir);
// The total of a draft as its form would show it.
qint64 totalDraf(const DetailPo& po);

} // namespace form_po
