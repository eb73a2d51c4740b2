#pragma once
// The app-wide map of current print settings per document kind, kept in the
// preference store under "cetak.<kind>.<setting>". The records themselves are
// in data/atur_cetak.h.
#include "data/atur_cetak.h"
#include "utils/nilai.h"

#include <QCoroTask>

namespace pengaturan_cetak {

// The current settings of every kind; replaced whole on every change.
Nilai<PetaPengaturanCetak>& pengaturanCetak();

// The kind's current settings (its defaults when the map lacks it).
PengaturanCetak pengaturanUntuk(JenisCetak jenis);

// Reads the saved print settings of every document kind with their defaults
// and publishes them; failures leave the defaults in force.
QCoro::Task<void> muatPengaturanCetak();

// Publishes the kind's new settings at once, then writes them to the store.
// A failed write is not reported; the new settings stay for this run.
QCoro::Task<void> simpanPengaturanCetak(JenisCetak jenis, PengaturanCetak atur);

} // namespace pengaturan_cetak
