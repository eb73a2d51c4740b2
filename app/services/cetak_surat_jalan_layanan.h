#pragma once
// Prints the delivery note of a stock transfer in the form its settings ask for.
#include "data/transfer_stok.h"
#include "services/pencetak.h"

namespace cetak_surat_jalan_layanan {

// Loads the shop identity, then prints with the suratJalan settings: the A4
// PDF, the dot-matrix forms, or text lines on receipt and A5 paper.
QCoro::Task<HasilCetak> cetakSuratJalan(DetailTransferStok t);

} // namespace cetak_surat_jalan_layanan
