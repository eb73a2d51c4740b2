#pragma once
// Print settings per document kind.
#include <QCoroTask>

namespace pengaturan_cetak {

// Reads the saved print settings of every document kind with their defaults
// and publishes them; failures leave the defaults in force.
QCoro::Task<void> muatPengaturanCetak();

} // namespace pengaturan_cetak
