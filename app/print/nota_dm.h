#pragma once
// A sales note or an estimate as the dot-matrix PDF form: a monospace
// 9.5-inch page in the same words as the ESC/P text (print/isi_nota_dm).
#include "data/atur_cetak.h"
#include "data/struk.h"

#include <QByteArray>
#include <QCoroTask>

namespace dokumen_dm {

// The dot-matrix form over the given settings.
QCoro::Task<QByteArray> pdfNotaDotMatrix(DataStruk data, bool estimasi, PengaturanCetak atur);

} // namespace dokumen_dm
