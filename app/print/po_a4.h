#pragma once
// A purchase order to a supplier as an A4 PDF.
#include "data/pembelian.h"
#include "data/atur_cetak.h"

#include <QByteArray>
#include <QCoroTask>

namespace nota_a4 {

// The totals printed on a purchase order, computed from its lines.
struct TotalPo {
    qint64 subtotal = 0;
    qint64 diskon = 0;
    qint64 pajak = 0;
    qint64 ongkir = 0;
    qint64 total = 0;
    bool operator==(const TotalPo&) const = default;
};
TotalPo totalPo(const DetailPo& po);

QCoro::Task<QByteArray> pdfPurchaseOrderA4(DetailPo po, QString alamat, QString namaToko, QString telepon,
                                           PengaturanCetak atur);

} // namespace nota_a4
