/*
 * Prints work orders. The order is reloaded from the service, the work-order settings pick the
 * paper, and the shop identity (plus the print check-lists on A4) is loaded before the form is
 * built and sent. Dot-matrix paper gets a PDF with its text form, A4 gets a PDF alone, and other
 * paper gets text lines at its width. cetakWoBaruBilaPerlu wraps this for a newly created order
 * and turns any failure into a result.
 */
#include "services/cetak_wo_layanan.h"

#include "print/dokumen_dm_wo.h"
#include "print/nota_a4_wo.h"
#include "print/wo_teks.h"
#include "services/galat_halaman.h"
#include "services/kasir_api.h"
#include "services/layanan.h"
#include "services/wo_api.h"
#include "utils/catatan.h"

#include <QLoggingCategory>

namespace cetak_wo_layanan {

namespace {

// The name held for the active shop with no address or phone, replaced by
// the shop's own record when "/shop" answers.
QCoro::Task<TokoKasir> identitasToko()
{
    TokoKasir toko;
    toko.nama = layanan::namaTokoAktif().nilai();
    // A failed load is logged and swallowed, so the identity never stops a print.
    try {
        toko = co_await kasir_api::muatTokoKasir();
    } catch (const std::exception& e) {
        qCWarning(catatan::cetakWo) << "identitas toko tidak termuat:" << e.what();
    }
    co_return toko;
}

} // namespace

QCoro::Task<HasilCetak> cetakWoLengkap(WoRuvo wo)
{
    try {
        // A failed reload is only logged, and the caller's copy is printed.
        wo = co_await wo_api::muatDetailWo(wo.id);
    } catch (const std::exception& e) {
        qCWarning(catatan::cetakWo) << "WO" << wo.id
                                    << "tidak termuat ulang, dicetak seperti adanya:" << e.what();
    }
    const PengaturanCetak atur = pengaturan_cetak::pengaturanUntuk(JenisCetak::wo);
    const QString namaJob = wo.kode;

    if (atur.kertas == KertasCetak::dm) {
        const TokoKasir toko = co_await identitasToko();
        // Named before the wait: a lambda temporary in a co_await expression
        // is destroyed twice by this compiler.
        pencetak::PembangunPdf pdf = [wo, toko, atur] {
            return dokumen_dm::pdfPerintahKerjaDotMatrix(wo, toko.alamat, toko.nama, toko.telepon, atur);
        };
        pencetak::PembangunDm teks = [wo, toko, atur] {
            return dokumen_dm_teks::teksPerintahKerjaDotMatrix(wo, toko.alamat, toko.nama, toko.telepon, atur);
        };
        co_return co_await pencetak::cetakPdfA4(std::move(pdf), JenisCetak::wo, namaJob, std::move(teks), atur);
    }
    if (atur.kertas == KertasCetak::a4) {
        // A failure to load the check-lists is not caught here, and that exception ends the print.
        const ChecklistCetak daftar = co_await wo_api::muatChecklistCetak();
        const TokoKasir toko = co_await identitasToko();
        pencetak::PembangunPdf pdf = [wo, toko, daftar, atur] {
            return nota_a4::pdfPerintahKerjaA4(wo, toko.alamat, daftar.kondisi, toko.nama, daftar.pemeriksaan,
                                               toko.telepon, atur);
        };
        // {} is an empty text builder, so A4 sends only the PDF.
        co_return co_await pencetak::cetakPdfA4(std::move(pdf), JenisCetak::wo, namaJob, {}, atur);
    }
    const TokoKasir toko = co_await identitasToko();
    QStringList baris = cetak_wo::susunWoTeks(wo, toko.alamat, atur.kertas.kolom(), toko.nama, toko.telepon, atur);
    co_return co_await pencetak::cetakTeks(std::move(baris), JenisCetak::wo, namaJob, atur);
}

QCoro::Task<std::optional<HasilCetak>> cetakWoBaruBilaPerlu(qint64 id, bool paksa)
{
    // When printing is not forced and not automatic, nothing is loaded or printed.
    if (!paksa && !pengaturan_cetak::pengaturanUntuk(JenisCetak::wo).otomatis)
        co_return std::nullopt;
    // A failure in the load, the check-list or the print becomes a failed result with the page's
    // error text.
    try {
        WoRuvo wo = co_await wo_api::muatDetailWo(id);
        co_return co_await cetakWoLengkap(std::move(wo));
    } catch (...) {
        co_return HasilCetak{false, QStringLiteral("WO tersimpan, tetapi gagal dicetak: ")
                                        + galat_halaman::teks(std::current_exception())};
    }
}

} // namespace cetak_wo_layanan
