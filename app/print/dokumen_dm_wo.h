#pragma once
// The work order on 9.5-inch continuous forms: as dot-matrix text (ESC/P)
// and as the dot-matrix-shaped PDF. Both share one sequence of blocks: the
// letterhead, the data pairs, the complaint, the jobs and parts with a
// SELESAI column, and the signatures. No amounts.
#include "data/atur_cetak.h"
#include "data/work_order.h"
#include "print/dm_teks.h"

#include <QByteArray>
#include <QCoroTask>

namespace dokumen_dm_teks {

DokumenDmTeks teksPerintahKerjaDotMatrix(const WoRuvo& wo, const QString& alamatToko, const QString& namaToko,
                                         const QString& teleponToko, const PengaturanCetak& atur);

} // namespace dokumen_dm_teks

namespace dokumen_dm {

QCoro::Task<QByteArray> pdfPerintahKerjaDotMatrix(WoRuvo wo, QString alamatToko, QString namaToko,
                                                  QString teleponToko, PengaturanCetak atur);

} // namespace dokumen_dm
