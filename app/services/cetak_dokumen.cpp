/*
 * Picks one of a document's prepared forms by the settings' paper and passes it to the print
 * pipeline. A4 paper gets the A4 builder, dot-matrix paper the dot-matrix PDF with its text
 * builder, and any other paper the lines built for that paper's column count.
 */
#include "services/cetak_dokumen.h"

namespace cetak_dokumen {

QCoro::Task<HasilCetak> cetak(Bentuk bentuk, PengaturanCetak atur, JenisCetak jenis, QString namaJob)
{
    // Arguments are named before the wait: GCC 12 destroys a temporary
    // argument of an awaited coroutine twice.
    std::optional<PengaturanCetak> dengan = atur;
    if (atur.kertas == KertasCetak::a4) {
        // An empty text builder, so the A4 path sends no text form.
        pencetak::PembangunDm tanpaTeks;
        co_return co_await pencetak::cetakPdfA4(std::move(bentuk.a4), jenis, std::move(namaJob),
                                                std::move(tanpaTeks), std::move(dengan));
    }
    if (atur.kertas == KertasCetak::dm)
        co_return co_await pencetak::cetakPdfA4(std::move(bentuk.pdfDm), jenis, std::move(namaJob),
                                                std::move(bentuk.teksDm), std::move(dengan));
    QStringList baris = bentuk.teks(atur.kertas.kolom());
    co_return co_await pencetak::cetakTeks(std::move(baris), jenis, std::move(namaJob), std::move(atur));
}

} // namespace cetak_dokumen
