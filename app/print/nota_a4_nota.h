#pragma once
// A sales note or an estimate as a designed A4 page.
#include "data/atur_cetak.h"
#include "data/struk.h"
#include "print/pdf/elemen.h"

#include <QByteArray>
#include <QCoroTask>

namespace nota_a4 {

// The A4 form of a note, or with `estimasi` of an estimate, over the given
// print settings (margin, small print and content switches).
QCoro::Task<QByteArray> pdfNotaA4(DataStruk data, bool estimasi, PengaturanCetak atur);

// The payment lines of a note, one per line.
QString teksBayar(const DataStruk& data);

} // namespace nota_a4
