/*
 * Builds the stock-opname paths and request bodies and sends them through the shared client.
 * Loaders turn replies into data types with their dariJson or the baca helpers. Saving picks POST
 * or PUT by whether an id is given, and the detail of a large session is parsed off the calling
 * thread.
 */
#include "services/opname_api.h"

#include "data/baca_json.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/kueri.h"
#include "utils/latar.h"

namespace opname_api {

namespace {

const QString akar = QStringLiteral("/stock-opnames");

} // namespace

QString jalurDaftar(std::optional<bool> draf, int halaman, int ukuran)
{
    // Example: draf true, halaman 2, ukuran 20 adds status=draft, page=2 and page_size=20; with
    // draf empty, only the two paging pairs are added.
    kueri::Pembangun k;
    if (draf)
        k.tambah(QStringLiteral("status"), *draf ? QStringLiteral("draft") : QStringLiteral("posted"));
    k.tambah(QStringLiteral("page"), qint64(halaman)).tambah(QStringLiteral("page_size"), qint64(ukuran));
    return k.dengan(akar);
}

QString jalurCariPart(const QString& kueri, bool semua)
{
    // The query is trimmed and then encoded; the "&all=1" suffix is appended as plain text.
    QString j = akar + QStringLiteral("/pickable-parts?q=") + kueri::enkode(kueri.trimmed());
    if (semua)
        j += QStringLiteral("&all=1");
    return j;
}

Json badanSimpan(const QList<BarisOpname>& baris, const QString& catatan, bool hitungRak)
{
    Json items = Json::array();
    for (const BarisOpname& b : baris)
        items.push_back(Json{{"part_id", b.partId}, {"physical_qty", b.fisik ? Json(*b.fisik) : Json(nullptr)}});
    // hitungRak selects "shelf", otherwise "total".
    return Json{{"count_mode", hitungRak ? "shelf" : "total"},
                {"note", json::keStd(catatan.trimmed())},
                {"items", std::move(items)}};
}

QCoro::Task<HalamanOpname> muatDaftarOpname(std::optional<bool> draf, int halaman, int ukuran)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurDaftar(draf, halaman, ukuran));
    co_return HalamanOpname::dariJson(data);
}

QCoro::Task<DetailOpname> muatDetailOpname(qint64 id)
{
    Json data = co_await layanan::klienWajib().ambil(kueri::jalurId(akar, id));
    // A long session is read into rows (and its JSON freed) on a worker thread.
    const auto baris = data.is_object() ? data.find("items") : data.end();
    // Example: 99 rows, a non-object reply or a missing items array are parsed here; 100 rows or
    // more go to the worker.
    if (baris == data.end() || !baris->is_array() || baris->size() < 100)
        co_return DetailOpname::dariJson(data);
    // The JSON is moved into the task, so this coroutine no longer holds it.
    QFuture<DetailOpname> hasil = latar::jalankan([data = std::move(data)] { return DetailOpname::dariJson(data); });
    co_return co_await hasil;
}

QCoro::Task<qint64> simpanOpname(QList<BarisOpname> baris, QString catatan, std::optional<qint64> id,
                                 bool hitungRak)
{
    Json badan = badanSimpan(baris, catatan, hitungRak);
    if (id) {
        co_await layanan::klienWajib().ambil(kueri::jalurId(akar, *id), QStringLiteral("PUT"),
                                             std::move(badan));
        // The PUT reply is ignored, and the id given is returned.
        co_return *id;
    }
    const Json data = co_await layanan::klienWajib().ambil(akar, QStringLiteral("POST"), std::move(badan));
    // The POST reply must be an object carrying an integer "id"; otherwise the baca helpers throw.
    co_return baca::utuhWajib(baca::wajibObjek(data, "simpan"), "id");
}

QCoro::Task<qint64> postingOpname(qint64 id)
{
    const Json data = co_await layanan::klienWajib().ambil(kueri::jalurId(akar, id) + QStringLiteral("/post"),
                                                           QStringLiteral("POST"), Json::object());
    // The reply must be an object, and "adjusted_count" is read through baca::dibulatkan.
    co_return baca::dibulatkan(baca::wajibObjek(data, "posting"), "adjusted_count");
}

QCoro::Task<void> hapusDrafOpname(qint64 id)
{
    co_await layanan::klienWajib().ambil(kueri::jalurId(akar, id) + QStringLiteral("/delete-draft"),
                                         QStringLiteral("POST"), Json::object());
}

QCoro::Task<QList<PartPilihanOpname>> cariPartOpname(QString kueri, bool semua)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurCariPart(kueri, semua));
    // A null reply gives an empty list instead of a parse failure.
    if (data.is_null())
        co_return QList<PartPilihanOpname>{};
    co_return baca::daftarRekaman<PartPilihanOpname>(data);
}

} // namespace opname_api
