#pragma once
// Pieces shared by the A4 documents that carry a vehicle or flow over pages:
// the plate badge and the two page compositions.
#include "print/pdf/dokumen_pdf.h"

namespace nota_a4 {

// The plate in white bold on an ink badge with rounded corners.
pdf::Elemen _platPil(const QString& plat);

// One page: the body from the top, the footer at the bottom of the page.
QByteArray _halamanTunggal(const pdf::Format& format, const QList<pdf::Elemen>& isi, const pdf::Elemen& kaki);
// A flow of pages: the body, a gap, then the footer.
QByteArray _halamanAlir(const pdf::Format& format, QList<pdf::Elemen> isi, const pdf::Elemen& kaki);

} // namespace nota_a4
