#pragma once
// Barcode labels to the printer: the user's label settings in the preference
// store ("label.<setting>"), and a job of labels with their copies as a PDF
// (to a printer or the system print dialog) or as one raw TSPL, ZPL or
// ESC/POS raster stream to the chosen printer.
//
//   const PengaturanLabel atur = co_await cetak_label::muatPengaturanLabel();
//   HasilCetak h = co_await cetak_label::cetakLabel({{data, 2}}, atur);
#include "data/atur_label.h"
#include "print/label_cetak.h"
#include "services/pencetak.h"

#include <QByteArray>
#include <QCoroTask>
#include <QList>

// One entry of a job: a label and its copies (0 or less prints nothing).
struct ItemLabel {
    DataLabel data;
    int jumlah = 0;
};

namespace cetak_label {

// The stored settings, corrected; the defaults when the store cannot be
// read. Never fails.
QCoro::Task<PengaturanLabel> muatPengaturanLabel();
// Writes every setting in turn; a failed write ends the save quietly.
QCoro::Task<void> simpanPengaturanLabel(PengaturanLabel atur);

// Prints the job; failures come back as a HasilCetak that is not ok.
QCoro::Task<HasilCetak> cetakLabel(QList<ItemLabel> item, PengaturanLabel atur);

// The label's page: its millimetres in points, no margins.
FormatHalaman formatLabel(const OpsiLabel& opsi);
// One page per printed label, each the label's picture filling the page.
QCoro::Task<QByteArray> pdfLabel(QList<ItemLabel> item, OpsiLabel opsi);
// The whole job in the settings' printer language (TSPL, ZPL or ESC/POS).
QCoro::Task<QByteArray> byteLabelLangsung(QList<ItemLabel> item, PengaturanLabel atur);

// One label in each language (TSPL and ZPL carry the copies themselves;
// ESC/POS is one block per copy).
QByteArray bungkusTspl(const RasterLabel& r, const PengaturanLabel& atur, int salinan);
QByteArray bungkusZpl(const RasterLabel& r, const PengaturanLabel& atur, int salinan);
QByteArray bungkusEscPos(const RasterLabel& r, PemisahLabel pemisah);

// A millimetre value as the printer reads it: "40", "2.5".
QString teksMm(double v);

} // namespace cetak_label
