#pragma once
// The cash-out voucher as one designed A4 page.
#include "data/pengeluaran.h"
#include "data/atur_cetak.h"

#include <QByteArray>
#include <QCoroTask>

namespace nota_a4 {
QCoro::Task<QByteArray> pdfBuktiKasKeluarA4(PengeluaranRuvo p, QString alamat, QString namaToko,
                                            QString telepon, PengaturanCetak atur);
} // namespace nota_a4
