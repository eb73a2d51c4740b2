#pragma once
// Prints the summary of a closed cash shift with the receipt settings.
#include "data/shift.h"
#include "services/pencetak.h"

namespace cetak_shift_layanan {

// Loads the shop identity (without it the summary has no shop lines), then
// prints job "Ringkasan shift": on dot-matrix paper the dot-matrix forms,
// on any other paper the text lines of its width.
QCoro::Task<HasilCetak> cetakRingkasanShift(RingkasanShift r);

} // namespace cetak_shift_layanan
