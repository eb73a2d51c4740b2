#pragma once
// The hand-off of the cashier's receipt record (a sale or an estimate) to
// the print service by the kind's paper.
#include "data/kasir.h"
#include "data/struk.h"
#include "services/pencetak.h"

#include <QCoroTask>

class StrukKasir {
public:
    // Prints the record by the kind's paper: a laid-out note on A4 and
    // dot-matrix paper, the receipt text on thermal paper and A5.
    static QCoro::Task<HasilCetak> cetak(DataStruk data, JenisCetak jenis, QString namaJob, bool estimasi);
};
