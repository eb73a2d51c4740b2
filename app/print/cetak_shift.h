#pragma once
// The summary of a closed cash shift as monospace text lines for receipt
// paper (and A5 or A4 when chosen for receipts).
#include "data/shift.h"

#include <QStringList>

namespace cetak_shift {

// The summary in `kolom` columns; no line is wider except a value that alone
// is wider than the paper.
QStringList susunRingkasanShift(const RingkasanShift& r, int kolom);

} // namespace cetak_shift
