/*
 * Prints a stock transfer's delivery note. It loads the shop identity and the suratJalan settings,
 * then wraps the four forms in builders over copies of the transfer and shop fields. cetak_dokumen
 * builds only the form its paper needs.
 */
#include "services/cetak_surat_jalan_layanan.h"

#include "print/cetak_surat_jalan.h"
#include "print/surat_jalan_a4.h"
#include "print/surat_jalan_dm.h"
#include "services/cetak_dokumen.h"
#include "services/identitas_toko.h"

namespace cetak_surat_jalan_layanan {

QCoro::Task<HasilCetak> cetakSuratJalan(DetailTransferStok t)
{
    const IdentitasToko toko = co_await identitas_toko::muatAtauAktif();
    const QString alamat = toko.alamat, nama = toko.nama, telp = toko.telepon;
    const PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::suratJalan);
    cetak_dokumen::Bentuk bentuk{
        .a4 = [=] { return nota_a4::pdfSuratJalanA4(t, alamat, nama, telp, atur); },
        .pdfDm = [=] { return dokumen_dm::pdfSuratJalanDotMatrix(t, alamat, nama, telp, atur); },
        .teksDm = [=] { return dokumen_dm_teks::teksSuratJalanDotMatrix(t, alamat, nama, telp, atur); },
        .teks =
            [=](int kolom) {
                // The text form takes the column count that cetak_dokumen passes for the paper.
                return cetak_surat_jalan::susunSuratJalan(t, alamat, kolom, nama, telp, atur.isi);
            },
    };
    // The job is named "Surat Jalan " followed by the transfer code.
    QString namaJob = QStringLiteral("Surat Jalan ") + t.kode;
    co_return co_await cetak_dokumen::cetak(std::move(bentuk), atur, JenisCetak::suratJalan,
                                            std::move(namaJob));
}

} // namespace cetak_surat_jalan_layanan
