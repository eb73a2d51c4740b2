/*
 * Builds the service-history page path from the page, page size and filters, and fetches one page
 * through the service client, parsing it with HalamanServis::dariJson.
 */
#include "services/riwayat_servis_api.h"

#include "data/pembelian.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/format.h"
#include "utils/kueri.h"

#include <stdexcept>

namespace riwayat_servis_api {
QString jalurHalamanServis(int halaman, std::optional<qint64> kendaraanId, std::optional<QString> tahap, int ukuran,
    const OpsiServis& o)
{
    kueri::Pembangun q;
    q.tambah(QStringLiteral("page"), halaman);
    q.tambah(QStringLiteral("page_size"), ukuran);
    // detail=1 goes only when rinci is set, which it is by default; warranty=1 likewise goes only
    // when garansi is set.
    if (o.rinci)
        q.tambah(QStringLiteral("detail"), QStringLiteral("1"));
    // The search word is trimmed before it is added.
    q.tambahBila(QStringLiteral("q"), o.kata.trimmed());
    if (tahap)
        q.tambah(QStringLiteral("stage"), *tahap);
    if (o.garansi)
        q.tambah(QStringLiteral("warranty"), QStringLiteral("1"));
    // Each optional filter is added only when it holds a value, and the dates go in ISO form.
    if (kendaraanId)
        q.tambah(QStringLiteral("vehicle_id"), *kendaraanId);
    if (o.pelangganId)
        q.tambah(QStringLiteral("customer_id"), *o.pelangganId);
    if (o.mekanikId)
        q.tambah(QStringLiteral("mechanic_id"), *o.mekanikId);
    if (o.dari)
        q.tambah(QStringLiteral("date_from"), format::isoTanggal(*o.dari));
    if (o.sampai)
        q.tambah(QStringLiteral("date_to"), format::isoTanggal(*o.sampai));
    return q.dengan(QStringLiteral("/service-history"));
}

QCoro::Task<HalamanServis> muatHalamanServis(int halaman, std::optional<qint64> kendaraanId,
    std::optional<QString> tahap, int ukuran, OpsiServis opsi)
{
    ApiKlien* klien = layanan::klien();
    // The client is looked up directly, and a missing one raises std::logic_error instead of
    // sending the request.
    if (!klien)
        throw std::logic_error("layanan belum disiapkan");
    co_return HalamanServis::dariJson(
        co_await klien->ambil(jalurHalamanServis(halaman, kendaraanId, std::move(tahap), ukuran, opsi)));
}

} // namespace riwayat_servis_api
