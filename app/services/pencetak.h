#pragma once
// The print pipeline: the one way from a finished document to a printer.
// Text lines, a PDF builder (with an optional dot-matrix text form) or ready
// PDF bytes go out by the kind's settings as raw ESC/P or ESC/POS text, as a
// PDF to a named printer, or through the system print dialog. Every road ends
// in a HasilCetak; nothing is thrown to the caller.
#include "print/dm_teks.h"
#include "services/pengaturan_cetak.h"
#include "services/platform_cetak.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct HasilCetak {
    bool ok = false;
    QString pesan;
    bool operator==(const HasilCetak&) const = default;
};

namespace pencetak {

using PembangunPdf = std::function<QCoro::Task<QByteArray>()>;
using PembangunDm = std::function<DokumenDmTeks()>;
using PembuatByte = std::function<QByteArray()>;

// Monospace text lines with the given settings, else the kind's current ones.
QCoro::Task<HasilCetak> cetakTeks(QStringList baris, JenisCetak jenis, QString namaJob,
                                  std::optional<PengaturanCetak> atur = std::nullopt);
// A layout that exists as PDF and, optionally, as dot-matrix text, with the
// given settings (the ones its builders were made with), else the kind's
// current ones.
QCoro::Task<HasilCetak> cetakPdfA4(PembangunPdf bangun, JenisCetak jenis, QString namaJob,
                                   PembangunDm teksDm = {}, std::optional<PengaturanCetak> atur = std::nullopt);
// Ready PDF bytes, one copy, to the named printer or through the dialog.
QCoro::Task<HasilCetak> cetakPdfSiap(QByteArray pdf, FormatHalaman format, QString namaJob,
                                     std::optional<QString> printer);
// The installed printers, sorted; empty when listing fails.
QCoro::Task<QStringList> daftarPrinter();

// Whether the system print dialog is open now.
bool dialogTerbuka();

// The page format of a paper.
FormatHalaman formatKertas(KertasCetak kertas, bool dmPenuh);
// The monospace PDF of text lines.
QCoro::Task<QByteArray> susunPdf(QStringList baris, KertasCetak kertas, bool dmPenuh, QString margin,
                                  double skala);
QCoro::Task<HasilCetak> kirimTeks(PembuatByte pembuat, PengaturanCetak atur);

} // namespace pencetak
