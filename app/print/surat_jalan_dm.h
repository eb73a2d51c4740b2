#pragma once
// The delivery note of a stock transfer on dot-matrix paper: as ESC/P text
// and as the dot-matrix PDF, over the given print settings.
#include "data/transfer_stok.h"
#include "print/dm_teks.h"

#include <QByteArray>
#include <QCoroTask>

namespace dokumen_dm_teks {
DokumenDmTeks teksSuratJalanDotMatrix(const DetailTransferStok& t, const QString& alamat,
                                      const QString& namaToko, const QString& telepon,
                                      const PengaturanCetak& atur);
} // namespace dokumen_dm_teks

namespace dokumen_dm {
QCoro::Task<QByteArray> pdfSuratJalanDotMatrix(DetailTransferStok t, QString alamat, QString namaToko,
                                               QString telepon, PengaturanCetak atur);
} // namespace dokumen_dm
