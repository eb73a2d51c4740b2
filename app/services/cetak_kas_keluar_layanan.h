#pragma once
// Prints a cash-out voucher in the form its settings ask for.
#include "data/pengeluaran.h"
#include "services/pencetak.h"

namespace cetak_kas_keluar_layanan {

// Loads the shop identity, then prints with the kasKeluar settings: the A4
// PDF, the dot-matrix forms, or text lines on receipt and A5 paper.
QCoro::Task<HasilCetak> cetakBuktiKasKeluar(PengeluaranRuvo p);

} // namespace cetak_kas_keluar_layanan
