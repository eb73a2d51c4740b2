#pragma once
// Sends an office document (voucher, delivery note) in the form that the
// paper of its settings asks for: the A4 PDF on A4; the dot-matrix PDF with
// its ESC/P text form on dot-matrix paper; text lines of the paper's width
// on receipt and A5 paper.
#include "services/pencetak.h"

#include <functional>

namespace cetak_dokumen {

struct Bentuk {
    pencetak::PembangunPdf a4;
    pencetak::PembangunPdf pdfDm;
    pencetak::PembangunDm teksDm;
    std::function<QStringList(int kolom)> teks;
};

QCoro::Task<HasilCetak> cetak(Bentuk bentuk, PengaturanCetak atur, JenisCetak jenis, QString namaJob);

} // namespace cetak_dokumen
