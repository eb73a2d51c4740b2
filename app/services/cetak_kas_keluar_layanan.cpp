/*
 * Prints a cash-out voucher. It loads the shop identity and the kasKeluar settings, then wraps
 * each of the four forms in a builder over copies of the voucher and shop fields. cetak_dokumen
 * calls only the builder that its paper needs.
 */
#include "services/cetak_kas_keluar_layanan.h"

#include "print/cetak_kas_keluar.h"
#include "print/kas_keluar_a4.h"
#include "print/kas_keluar_dm.h"
#include "services/cetak_dokumen.h"
#include "services/identitas_toko.h"

namespace cetak_kas_keluar_layanan {

QCoro::Task<HasilCetak> cetakBuktiKasKeluar(PengeluaranRuvo p)
{
    const IdentitasToko toko = co_await identitas_toko::muatAtauAktif();
    const QString alamat = toko.alamat, nama = toko.nama, telp = toko.telepon;
    const PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::kasKeluar);
    // The amount in words only where the paper is wide enough (A5).
    const bool terbilang = !atur.kertas.thermal();
    // Each builder captures by value, so it holds its own copies of the voucher, the shop fields
    // and the settings whenever the pipeline calls it.
    cetak_dokumen::Bentuk bentuk{
        .a4 = [=] { return nota_a4::pdfBuktiKasKeluarA4(p, alamat, nama, telp, atur); },
        .pdfDm = [=] { return dokumen_dm::pdfBuktiKasKeluarDotMatrix(p, alamat, nama, telp, atur); },
        .teksDm = [=] { return dokumen_dm_teks::teksBuktiKasKeluarDotMatrix(p, alamat, nama, telp, atur); },
        .teks =
            [=](int kolom) {
                return cetak_kas_keluar::susunBuktiKasKeluar(p, alamat, kolom, nama, telp, terbilang,
                                                             atur.isi);
            },
    };
    // The job is named "Bukti " followed by the voucher code made from its id.
    QString namaJob = QStringLiteral("Bukti ") + cetak_kas_keluar::kodeKasKeluar(p.id);
    co_return co_await cetak_dokumen::cetak(std::move(bentuk), atur, JenisCetak::kasKeluar,
                                            std::move(namaJob));
}

} // namespace cetak_kas_keluar_layanan
