#pragma once
// Pieces shared by the A4 documents that carry a vehicle or flow over pages:
// the plate badge and the page composition.
#include "print/pdf/dokumen_pdf.h"

#include <QCoroTask>

namespace nota_a4 {

// The plate in white bold on an ink badge with rounded corners.
pdf::Elemen platPil(const QString& plat);

// The document once its fonts are loaded: on one page (the body from the top,
// the footer at the bottom of the page) when `satuHalaman`, else as a flow of
// pages (the body, a gap, then the footer).
QCoro::Task<QByteArray> halamanDokumen(pdf::Format format, QList<pdf::Elemen> isi, pdf::Elemen kaki,
                                        bool satuHalaman);

} // namespace nota_a4
