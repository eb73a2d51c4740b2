/*
 * Builds the paths and bodies for the endpoints under "/stock-transfers" and runs them on the
 * shared API client. Query strings come from kueriPasangan over ordered key-value pairs, so the
 * order of appends in jalurDaftar is the order in the URL. Each coroutine awaits one request and
 * reads the reply with a dariJson or baca::daftarRekaman reader; receive and cancel discard the
 * reply.
 */
#include "services/transfer_stok_api.h"

#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/kueri.h"

namespace transfer_stok_api {

namespace {

const QString akar = QStringLiteral("/stock-transfers");

} // namespace

QString kueriPasangan(const QList<std::pair<QString, QString>>& pasangan)
{
    QStringList bagian;
    // Only values are encoded; keys are written as given, so they must already be query-safe.
    for (const auto& [k, v] : pasangan)
        bagian << k + u'=' + kueri::enkode(v);
    return bagian.join(u'&');
}

QString jalurDaftar(const std::optional<QString>& arah, const QString& cari,
                    const std::optional<QString>& status, int halaman)
{
    QList<std::pair<QString, QString>> p;
    // Example: arah "in", no status, cari " oli ", halaman 2 gives
    // "/stock-transfers?direction=in&q=oli&page=2&page_size=25".
    if (arah)
        p.append({QStringLiteral("direction"), *arah});
    if (status)
        p.append({QStringLiteral("status"), *status});
    if (const QString q = cari.trimmed(); !q.isEmpty())
        p.append({QStringLiteral("q"), q});
    p.append({QStringLiteral("page"), QString::number(halaman)});
    // The page size is fixed at 25 and callers cannot change it.
    p.append({QStringLiteral("page_size"), QStringLiteral("25")});
    return akar + u'?' + kueriPasangan(p);
}

QString jalurCariPart(const QString& cari)
{
    QList<std::pair<QString, QString>> p;
    if (const QString q = cari.trimmed(); !q.isEmpty())
        p.append({QStringLiteral("q"), q});
    // With a blank term the path ends in a bare "?", because kueriPasangan of no pairs is empty.
    return akar + QStringLiteral("/pickable-parts?") + kueriPasangan(p);
}

Json badanKirim(const QList<KirimBaris>& baris, qint64 tujuanId)
{
    Json lines = Json::array();
    for (const KirimBaris& b : baris)
        lines.push_back(Json{{"part_id", b.partId}, {"qty", b.qty}});
    return Json{{"to_branch_id", tujuanId}, {"lines", std::move(lines)}};
}

QCoro::Task<HalamanTransferStok> muatTransferStok(std::optional<QString> arah, QString cari,
                                                  std::optional<QString> status, int halaman)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurDaftar(arah, cari, status, halaman));
    co_return HalamanTransferStok::dariJson(data);
}

QCoro::Task<DetailTransferStok> muatDetailTransferStok(qint64 id)
{
    const Json data = co_await layanan::klienWajib().ambil(kueri::jalurId(akar, id));
    co_return DetailTransferStok::dariJson(data);
}

QCoro::Task<std::optional<QString>> kirimTransferStok(QList<KirimBaris> baris, qint64 tujuanId)
{
    const Json data =
        co_await layanan::klienWajib().ambil(akar, QStringLiteral("POST"), badanKirim(baris, tujuanId));
    // If the reply is not an object, or transfer_code is missing or null, no code is returned; the
    // send has already succeeded by then.
    if (!data.is_object())
        co_return std::nullopt;
    const auto it = data.find("transfer_code");
    if (it == data.end() || it->is_null())
        co_return std::nullopt;
    // A code of any other type fails with GalatBaca naming the field instead of being dropped.
    if (!it->is_string())
        throw GalatBaca(QStringLiteral("transfer_code"));
    co_return json::keQ(it->get_ref<const std::string&>());
}

QCoro::Task<void> terimaTransferStok(qint64 id)
{
    co_await layanan::klienWajib().ambil(kueri::jalurId(akar, id) + QStringLiteral("/receive"),
                                         QStringLiteral("POST"), Json::object());
}

QCoro::Task<void> batalkanTransferStok(qint64 id)
{
    co_await layanan::klienWajib().ambil(kueri::jalurId(akar, id) + QStringLiteral("/cancel"),
                                         QStringLiteral("POST"), Json::object());
}

QCoro::Task<QList<CabangTujuan>> muatCabangTujuan()
{
    const Json data = co_await layanan::klienWajib().ambil(akar + QStringLiteral("/branches"));
    co_return baca::daftarRekaman<CabangTujuan>(data);
}

QCoro::Task<QList<PartTransfer>> cariPartTransfer(QString cari)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurCariPart(cari));
    co_return baca::daftarRekaman<PartTransfer>(data);
}

} // namespace transfer_stok_api
