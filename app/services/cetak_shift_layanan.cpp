/*
 * Prints a closed shift's summary with the receipt (struk) settings. The shop identity is copied
 * into the summary first. Dot-matrix paper then gets the dot-matrix PDF and text builders, and any
 * other paper gets the summary's text lines at the paper's width.
 */
#include "services/cetak_shift_layanan.h"

#include "print/cetak_shift.h"
#include "print/ringkasan_shift_dm.h"
#include "services/identitas_toko.h"

namespace cetak_shift_layanan {

QCoro::Task<HasilCetak> cetakRingkasanShift(RingkasanShift r)
{
    // With no identity the three shop fields stay empty, and the print goes ahead.
    const IdentitasToko toko = (co_await identitas_toko::muat()).value_or(IdentitasToko{});
    r.namaToko = toko.nama;
    r.alamatToko = toko.alamat;
    r.teleponToko = toko.telepon;
    const PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::struk);
    QString namaJob = QStringLiteral("Ringkasan shift");
    std::optional<PengaturanCetak> dengan = atur;
    if (atur.kertas == KertasCetak::dm) {
        pencetak::PembangunPdf pdf = [r, atur] { return dokumen_dm::pdfRingkasanShiftDotMatrix(r, atur); };
        pencetak::PembangunDm teks = [r, atur] {
            return dokumen_dm_teks::teksRingkasanShiftDotMatrix(r, atur);
        };
        co_return co_await pencetak::cetakPdfA4(std::move(pdf), JenisCetak::struk, std::move(namaJob),
                                                std::move(teks), std::move(dengan));
    }
    // A4 paper also takes this text path here.
    QStringList baris = cetak_shift::susunRingkasanShift(r, atur.kertas.kolom());
    co_return co_await pencetak::cetakTeks(std::move(baris), JenisCetak::struk, std::move(namaJob),
                                           std::move(dengan));
}

} // namespace cetak_shift_layanan
