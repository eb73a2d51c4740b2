#pragma once
// The cash-out voucher on dot-matrix paper: as ESC/P text and as the
// dot-matrix PDF, over the given print settings.
#include "data/pengeluaran.h"
#include "print/dm_teks.h"

#include <QByteArray>
#include <QCoroTask>

namespace dokumen_dm_teks {
DokumenDmTeks teksBuktiKasKeluarDotMatrix(const PengeluaranRuvo& p, const QString& alamat,
                                          const QString& namaToko, const QString& telepon,
                                          const PengaturanCetak& atur);
} // namespace dokumen_dm_teks

namespace dokumen_dm {
QCoro::Task<QByteArray> pdfBuktiKasKeluarDotMatrix(PengeluaranRuvo p, QString alamat, QString namaToko,
                                                   QString telepon, PengaturanCetak atur);
} // namespace dokumen_dm
