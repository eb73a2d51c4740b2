#pragma once
// A sales note or an estimate by the paper of its kind: the print jobs, and
// the kind's settings read once for the layouts of print/ (the dot-matrix
// form, the A4 form, the ESC/P text and the text receipt).
#include "data/struk.h"
#include "print/dm_teks.h"
#include "services/pencetak.h"
#include "services/pengaturan_cetak.h"

#include <QByteArray>
#include <QCoroTask>

namespace dokumen_dm {

// The dot-matrix form when the paper of the settings is dot-matrix, else the
// A4 form, both over the given settings.
QCoro::Task<QByteArray> pdfNotaSesuaiKertas(DataStruk data, PengaturanCetak atur, bool estimasi = false);
// The settings of the form that a kind's paper chooses for a note or an
// estimate: the kind's own (aturJenis) for the dot-matrix form; for the A4
// form those of the record's own kind, estimasi for an estimate and struk
// for a note, whatever kind printed it (with the printing kind's paper).
PengaturanCetak aturBentukNota(JenisCetak jenis, const PengaturanCetak& aturJenis, bool estimasi);
// The form the kind's current paper chooses, over aturBentukNota's settings.
QCoro::Task<QByteArray> pdfNotaSesuaiKertas(DataStruk data, JenisCetak jenis, bool estimasi = false);

// Prints the record through the pipeline with both forms: raw ESC/P text
// when the kind prints dot-matrix text directly, else the PDF of its paper.
// The settings are the given ones, else the kind's current ones, read once.
QCoro::Task<HasilCetak> cetakNota(DataStruk data, JenisCetak jenis, QString namaJob, bool estimasi = false,
                                  std::optional<PengaturanCetak> atur = std::nullopt);

// Prints the record by the kind's paper, read once: A4 and dot-matrix as
// cetakNota does; receipt paper (58, 80 mm) as the narrow text receipt and
// A5 as the wide one with the amount in words.
QCoro::Task<HasilCetak> cetakSesuaiKertas(DataStruk data, JenisCetak jenis, QString namaJob, bool estimasi = false);

} // namespace dokumen_dm

namespace dokumen_dm_teks {

// The ESC/P text of the record (print/dokumen_dm_teks) over the kind's
// current settings.
DokumenDmTeks teksNotaDotMatrix(const DataStruk& data, JenisCetak jenis, bool estimasi = false);

} // namespace dokumen_dm_teks
