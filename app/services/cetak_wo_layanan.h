#pragma once
// Printing a work order: reloads it, fetches the shop's identity, picks the
// form its paper asks for (text lines, dot-matrix or A4 with check-lists)
// and hands it to the print pipeline.
#include "data/work_order.h"
#include "services/pencetak.h"

#include <QCoroTask>

#include <optional>

namespace cetak_wo_layanan {

// Prints the work order (reloaded when the service answers, else as given)
// in the form of the work-order settings; the job is named with its code.
// The pipeline's result is returned unchanged.
QCoro::Task<HasilCetak> cetakWoLengkap(WoRuvo wo);

// After a work order was created: prints it when `paksa` is set or the
// work-order settings print automatically, else returns nothing at once.
// A failed load or print returns "WO tersimpan, tetapi gagal dicetak: …".
QCoro::Task<std::optional<HasilCetak>> cetakWoBaruBilaPerlu(qint64 id, bool paksa);

} // namespace cetak_wo_layanan
