/*
 * Builds the paths for the branch values of parts, services and service packages, and sends GET or
 * PUT through the shared client. Replies are parsed into HargaCabang or TarifCabangPaket. Part and
 * service loads share one coroutine and differ only in the flag that picks both the path and the
 * parser's mode.
 */
#include "services/harga_cabang_api.h"

#include "data/isian_harga_cabang.h"
#include "services/api_klien.h"
#include "services/layanan.h"

namespace harga_cabang_api {

namespace {

QCoro::Task<HargaCabang> muat(bool untukPart, qint64 id)
{
    const Json data = co_await layanan::klienWajib().ambil(jalur(untukPart, id));
    co_return HargaCabang::dariJson(data, untukPart);
}

} // namespace

QString jalur(bool untukPart, qint64 id)
{
    return (untukPart ? QStringLiteral("/master/parts/") : QStringLiteral("/master/services/")) +
        QString::number(id) + QStringLiteral("/branch-overrides");
}

QCoro::Task<HargaCabang> muatHargaCabangPart(qint64 id)
{
    // Returns muat's task without awaiting it; the flag and id are by-value coroutine parameters,
    // so they live in muat's own frame.
    return muat(true, id);
}

QCoro::Task<HargaCabang> muatHargaCabangJasa(qint64 id)
{
    return muat(false, id);
}

QCoro::Task<void> simpanHargaCabangPart(qint64 id, Json badan, QList<TingkatCabang> tingkat, bool penuh)
{
    // Only the part save combines the body with the tiers and the full flag; the service save
    // sends its body as given.
    co_await layanan::klienWajib().ambil(jalur(true, id), QStringLiteral("PUT"),
                                         harga_cabang::badanPart(std::move(badan), tingkat, penuh));
}

QCoro::Task<void> simpanHargaCabangJasa(qint64 id, Json badan)
{
    co_await layanan::klienWajib().ambil(jalur(false, id), QStringLiteral("PUT"), std::move(badan));
}

namespace {

QString jalurPaket(qint64 id)
{
    return QStringLiteral("/manage/service-packages/") + QString::number(id) + QStringLiteral("/branch-prices");
}

} // namespace

QCoro::Task<TarifCabangPaket> muatTarifCabangPaket(qint64 id)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurPaket(id));
    co_return TarifCabangPaket::dariJson(data);
}

QCoro::Task<void> simpanTarifCabangPaket(qint64 id, std::optional<QList<ItemHargaCabangPaket>> item,
                                         std::optional<qint64> mobil, std::optional<qint64> motor)
{
    co_await layanan::klienWajib().ambil(jalurPaket(id), QStringLiteral("PUT"),
                                         tarif_cabang_paket::badan(item, mobil, motor));
}

} // namespace harga_cabang_api
