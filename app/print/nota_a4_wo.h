#pragma once
// The work order on A4: letterhead, customer/vehicle/job data, the
// complaint, the jobs and parts with estimated amounts and tick boxes, the
// shop's inspection and condition check-lists, the mechanic's notes box, the
// disclaimer and three signature lines. One page when it fits, else a flow.
#include "data/atur_cetak.h"
#include "data/work_order.h"
#include "print/pdf/dokumen_pdf.h"

#include <QCoroTask>
#include <QStringList>

namespace nota_a4 {

QCoro::Task<QByteArray> pdfPerintahKerjaA4(WoRuvo wo, QString alamatToko, QStringList kondisi, QString namaToko,
                                           QStringList pemeriksaan, QString teleponToko, PengaturanCetak atur);

} // namespace nota_a4
