#pragma once
// The cashier's receipt record of a sale or an estimate, and its hand-off
// to the print service by the kind's paper.
#include "data/kasir.h"
#include "data/struk.h"
#include "services/pencetak.h"

#include <QCoroTask>

class KasirPage;

class StrukKasir {
public:
    // The record of the page's note: after a sale with its answer, or as an
    // estimate (no answer: no number, no deposit, no payment).
    static DataStruk susun(const KasirPage& page, const HasilBayar* hasil, const TotalNota& t);
    // Prints the record by the kind's paper: a laid-out note on A4 and
    // dot-matrix paper, the receipt text on thermal paper and A5.
    static QCoro::Task<HasilCetak> cetak(DataStruk data, JenisCetak jenis, QString namaJob, bool estimasi);
};
