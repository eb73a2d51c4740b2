#pragma once
// The delivery note of a stock transfer as an A4 PDF.
#include "data/transfer_stok.h"
#include "data/atur_cetak.h"

#include <QByteArray>
#include <QCoroTask>

namespace nota_a4 {
QCoro::Task<QByteArray> pdfSuratJalanA4(DetailTransferStok t, QString alamat, QString namaToko,
                                        QString telepon, PengaturanCetak atur);
} // namespace nota_a4
