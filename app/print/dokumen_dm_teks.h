#pragma once
// A sales note or an estimate as a dot-matrix text document (ESC/P), 80 or
// 96 characters to the line, for 9.5-inch continuous forms.
#include "data/struk.h"
#include "print/dm_teks.h"

namespace dokumen_dm_teks {

// Lays the record out over the given print settings; with `estimasi` as an
// estimate, else as a note. No side effects.
DokumenDmTeks teksNotaDotMatrix(const DataStruk& data, const PengaturanCetak& atur, bool estimasi = false);

} // namespace dokumen_dm_teks
