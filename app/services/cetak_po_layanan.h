#pragma once
// Prints a purchase order as its A4 form.
#include "data/pembelian.h"
#include "services/pencetak.h"

namespace cetak_po_layanan {

// Loads the shop identity (the order's branch as the shop name when that
// fails) and prints with the po settings, as job "PO <code>".
QCoro::Task<HasilCetak> cetakPurchaseOrder(DetailPo po);

} // namespace cetak_po_layanan
