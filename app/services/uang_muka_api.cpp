/*
 * Builds the deposit list path and the refund body, and runs the three deposit requests on the
 * shared API client. Each request awaits one call and reads the reply with HalamanDp::dariJson or
 * DpRuvo::dariJson. No state is kept between calls.
 */
#include "services/uang_muka_api.h"

#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/kueri.h"

namespace uang_muka_api {

QString jalurHalamanDp(qint64 halaman, const QString& cari, std::optional<StatusDp> status, qint64 ukuran)
{
    kueri::Pembangun k;
    // The status filter is added first, as the value's kode(); tambahHalaman then adds the search
    // term, page and page size.
    if (status)
        k.tambah(QStringLiteral("status"), status->kode());
    k.tambahHalaman(cari, halaman, ukuran);
    return k.dengan(QStringLiteral("/deposits"));
}

QCoro::Task<HalamanDp> muatHalamanDp(qint64 halaman, QString cari, std::optional<StatusDp> status,
                                     qint64 ukuran)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurHalamanDp(halaman, cari, status, ukuran));
    co_return HalamanDp::dariJson(data);
}

QCoro::Task<DpRuvo> terimaDp(PermintaanDp permintaan)
{
    const Json data = co_await layanan::klienWajib().ambil(QStringLiteral("/deposits"),
                                                           QStringLiteral("POST"), permintaan.keJson());
    co_return DpRuvo::dariJson(data);
}

Json badanKembalikan(const QString& alasan)
{
    return Json{{"reason", json::keStd(alasan.trimmed())}};
}

QCoro::Task<DpRuvo> kembalikanDp(qint64 id, QString alasan)
{
    // The numeric id goes straight into the path through arg.
    const Json data = co_await layanan::klienWajib().ambil(QStringLiteral("/deposits/%1/refund").arg(id),
                                                           QStringLiteral("POST"), badanKembalikan(alasan));
    co_return DpRuvo::dariJson(data);
}

} // namespace uang_muka_api
