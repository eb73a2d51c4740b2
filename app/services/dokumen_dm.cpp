/*
 * Chooses and prints the form of a sales note or an estimate from the paper in a print kind's
 * settings. The overloads of pdfNotaSesuaiKertas pick the dot-matrix or A4 PDF, and aturBentukNota
 * decides whose settings shape that form. cetakNota gives the print pipeline both a PDF builder
 * and an ESC/P text builder, and the pipeline runs only one of them. cetakSesuaiKertas sends every
 * other paper to the plain text receipt. Settings are read from pengaturan_cetak once per call and
 * then passed down by value.
 */
#include "services/dokumen_dm.h"

#include "print/dokumen_dm_teks.h"
#include "print/nota_a4_nota.h"
#include "print/nota_dm.h"
#include "print/struk_teks.h"

namespace dokumen_dm {

QCoro::Task<QByteArray> pdfNotaSesuaiKertas(DataStruk data, PengaturanCetak atur, bool estimasi)
{
    if (atur.kertas == KertasCetak::dm)
        co_return co_await pdfNotaDotMatrix(std::move(data), estimasi, std::move(atur));
    co_return co_await nota_a4::pdfNotaA4(std::move(data), estimasi, std::move(atur));
}

PengaturanCetak aturBentukNota(JenisCetak jenis, const PengaturanCetak& aturJenis, bool estimasi)
{
    if (aturJenis.kertas == KertasCetak::dm)
        return aturJenis;
    // An estimate's A4 form takes the estimasi kind's settings and a note's takes the struk
    // kind's. For example, a note printed on A4 by another kind gets the struk settings but keeps
    // that kind's paper.
    const JenisCetak sendiri = estimasi ? JenisCetak::estimasi : JenisCetak::struk;
    if (jenis == sendiri)
        return aturJenis;
    // The paper stays the printing kind's: it chose the form.
    PengaturanCetak a = pengaturan_cetak::pengaturanUntuk(sendiri);
    a.kertas = aturJenis.kertas;
    return a;
}

QCoro::Task<QByteArray> pdfNotaSesuaiKertas(DataStruk data, JenisCetak jenis, bool estimasi)
{
    co_return co_await pdfNotaSesuaiKertas(
        std::move(data), aturBentukNota(jenis, pengaturan_cetak::pengaturanUntuk(jenis), estimasi), estimasi);
}

QCoro::Task<HasilCetak> cetakNota(DataStruk data, JenisCetak jenis, QString namaJob, bool estimasi,
                                  std::optional<PengaturanCetak> aturDiberi)
{
    // Given settings win; otherwise the kind's current ones are read here once and captured by
    // both builders, so the PDF and the text cannot disagree.
    const PengaturanCetak atur = aturDiberi.value_or(pengaturan_cetak::pengaturanUntuk(jenis));
    // The builders hold their own copy of the record and the settings; the
    // pipeline runs only the one it needs. They are named before the wait:
    // this compiler destroys a lambda temporary of a co_await expression twice.
    pencetak::PembangunPdf pdf = [data, bentuk = aturBentukNota(jenis, atur, estimasi), estimasi] {
        return pdfNotaSesuaiKertas(data, bentuk, estimasi);
    };
    pencetak::PembangunDm teks = [data, atur, estimasi] {
        return dokumen_dm_teks::teksNotaDotMatrix(data, atur, estimasi);
    };
    co_return co_await pencetak::cetakPdfA4(std::move(pdf), jenis, std::move(namaJob), std::move(teks), atur);
}

QCoro::Task<HasilCetak> cetakSesuaiKertas(DataStruk data, JenisCetak jenis, QString namaJob, bool estimasi)
{
    const PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(jenis);
    // Every other paper falls through to the text receipt, with the column count and a non-thermal
    // flag taken from the paper.
    if (atur.kertas == KertasCetak::a4 || atur.kertas == KertasCetak::dm)
        co_return co_await cetakNota(std::move(data), jenis, std::move(namaJob), estimasi, atur);
    QStringList baris = struk::susunStruk(data, atur.isi, atur.kertas.kolom(), !atur.kertas.thermal(), estimasi);
    co_return co_await pencetak::cetakTeks(std::move(baris), jenis, std::move(namaJob), atur);
}

} // namespace dokumen_dm

namespace dokumen_dm_teks {

DokumenDmTeks teksNotaDotMatrix(const DataStruk& data, JenisCetak jenis, bool estimasi)
{
    return teksNotaDotMatrix(data, pengaturan_cetak::pengaturanUntuk(jenis), estimasi);
}

} // namespace dokumen_dm_teks
