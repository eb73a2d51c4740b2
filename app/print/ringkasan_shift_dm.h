#pragma once
// The summary of a closed cash shift on dot-matrix paper: as ESC/P text and
// as the dot-matrix PDF, over the given (receipt) print settings.
#include "data/shift.h"
#include "print/dm_teks.h"

#include <QByteArray>
#include <QCoroTask>

namespace dokumen_dm_teks {
DokumenDmTeks teksRingkasanShiftDotMatrix(const RingkasanShift& r, const PengaturanCetak& atur);
} // namespace dokumen_dm_teks

namespace dokumen_dm {
QCoro::Task<QByteArray> pdfRingkasanShiftDotMatrix(RingkasanShift r, PengaturanCetak atur);
} // namespace dokumen_dm
