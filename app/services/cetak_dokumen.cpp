#include "services/cetak_dokumen.h"

namespace cetak_dokumen {

QCoro::Task<HasilCetak> cetak(Bentuk bentuk, PengaturanCetak atur, JenisCetak jenis, QString namaJob)
{
    if (atur.kertas == KertasCetak::a4)
        co_return co_await pencetak::cetakPdfA4(std::move(bentuk.a4), jenis, std::move(namaJob));
    if (atur.kertas == KertasCetak::dm)
        co_return co_await pencetak::cetakPdfA4(std::move(bentuk.pdfDm), jenis, std::move(namaJob),
                                                std::move(bentuk.teksDm));
    QStringList baris = bentuk.teks(atur.kertas.kolom());
    co_return co_await pencetak::cetakTeks(std::move(baris), jenis, std::move(namaJob), std::move(atur));
}

} // namespace cetak_dokumen
