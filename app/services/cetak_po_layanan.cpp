/*
 * Prints a purchase order as its A4 PDF with no text form, whatever paper the po settings name.
 * When no identity loads, the order's branch stands as the shop name, with no address or phone.
 */
#include "services/cetak_po_layanan.h"

#include "print/po_a4.h"
#include "services/identitas_toko.h"

namespace cetak_po_layanan {

QCoro::Task<HasilCetak> cetakPurchaseOrder(DetailPo po)
{
    // Named before use: GCC 12 destroys a braced temporary of an awaited
    // expression twice.
    const std::optional<IdentitasToko> dimuat = co_await identitas_toko::muat();
    const IdentitasToko toko = dimuat.value_or(IdentitasToko{po.cabang, {}, {}});
    const PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::po);
    // The builder holds its own copies of the order, the identity and the settings.
    pencetak::PembangunPdf pdf = [po, toko, atur] {
        return nota_a4::pdfPurchaseOrderA4(po, toko.alamat, toko.nama, toko.telepon, atur);
    };
    QString namaJob = QStringLiteral("PO ") + po.kode;
    pencetak::PembangunDm tanpaTeks;
    std::optional<PengaturanCetak> dengan = atur;
    co_return co_await pencetak::cetakPdfA4(std::move(pdf), JenisCetak::po, std::move(namaJob),
                                            std::move(tanpaTeks), std::move(dengan));
}

} // namespace cetak_po_layanan
