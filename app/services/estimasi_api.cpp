/*
 * Wraps the service's estimate endpoints. Each call builds a path or JSON body, awaits the shared
 * client from layanan::klienWajib and parses the reply into the data types. jalur and kirim
 * compose the "/estimates/{id}/{action}" POSTs behind approve, reject, cancel and convert. Create,
 * list, detail and item replacement call the client directly. No call catches anything, so client
 * and parse failures reach the caller.
 */
#include "services/estimasi_api.h"

#include "services/api_klien.h"
#include "services/layanan.h"
#include "services/wo_api.h"
#include "data/baca_json.h"
#include "utils/kueri.h"

namespace estimasi_api {

Nilai<std::optional<qint64>>& estimasiBaru()
{
    // A function-local static: one value for the whole run, created on the first call and shared
    // by every caller that writes or reads it.
    static Nilai<std::optional<qint64>> nilai;
    return nilai;
}

Json susunBadanEstimasi(const PermintaanWoBaru& p, const std::optional<QString>& berlakuSampai,
                        const QString& catatan)
{
    Json badan = Json::object();
    const Json wo = p.json();
    // Copies every member of the work-order body except the four named ones. For example, a body
    // with "eta" and "customer_id" keeps only "customer_id".
    for (const auto& [kunci, nilai] : wo.items())
        if (kunci != "eta" && kunci != "internal_note" && kunci != "mechanic_id" && kunci != "symptom_ids")
            badan[kunci] = nilai;
    // An absent or empty date leaves "valid_until" out entirely instead of sending an empty
    // string.
    if (berlakuSampai && !berlakuSampai->isEmpty())
        badan["valid_until"] = json::keStd(*berlakuSampai);
    if (!catatan.trimmed().isEmpty())
        badan["note"] = json::keStd(catatan.trimmed());
    return badan;
}

QCoro::Task<HasilBuat> buatEstimasi(PermintaanWoBaru p, std::optional<QString> berlakuSampai, QString catatan)
{
    const Json data = co_await layanan::klienWajib().ambil(
        QStringLiteral("/estimates"), QStringLiteral("POST"), susunBadanEstimasi(p, berlakuSampai, catatan));
    co_return HasilBuat::dariJson(data);
}

namespace {

// With no action the result is "/estimates/7"; with "approve" it is "/estimates/7/approve".
QString jalur(qint64 id, const char* aksi = nullptr)
{
    QString j = QStringLiteral("/estimates/") + QString::number(id);
    if (aksi)
        j += u'/' + QString::fromLatin1(aksi);
    return j;
}

QCoro::Task<Json> kirim(qint64 id, const char* aksi, Json badan)
{
    co_return co_await layanan::klienWajib().ambil(jalur(id, aksi), QStringLiteral("POST"), std::move(badan));
}

} // namespace

QString jalurHalamanEstimasi(qint64 halaman, const QString& cari, std::optional<StatusEstimasi> status,
                             qint64 ukuran)
{
    kueri::Pembangun k;
    if (status)
        k.tambah(QStringLiteral("status"), status->kode());
    k.tambahHalaman(cari, halaman, ukuran);
    return k.dengan(QStringLiteral("/estimates"));
}

QCoro::Task<HalamanEstimasi> muatHalamanEstimasi(qint64 halaman, QString cari,
                                                 std::optional<StatusEstimasi> status, qint64 ukuran)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurHalamanEstimasi(halaman, cari, status, ukuran));
    co_return HalamanEstimasi::dariJson(data);
}

QCoro::Task<EstimasiRuvo> muatDetailEstimasi(qint64 id)
{
    const Json data = co_await layanan::klienWajib().ambil(jalur(id));
    co_return EstimasiRuvo::dariJson(data);
}

QCoro::Task<void> setujuiEstimasi(qint64 id)
{
    co_await kirim(id, "approve", Json::object());
}

Json badanTolak(const QString& alasan)
{
    Json b = Json::object();
    if (!alasan.trimmed().isEmpty())
        b["reject_reason"] = json::keStd(alasan.trimmed());
    return b;
}

QCoro::Task<void> tolakEstimasi(qint64 id, QString alasan)
{
    co_await kirim(id, "reject", badanTolak(alasan));
}

QCoro::Task<void> batalkanEstimasi(qint64 id)
{
    co_await kirim(id, "cancel", Json::object());
}

QCoro::Task<HasilBuat> jadikanWoEstimasi(qint64 id)
{
    const Json data = co_await kirim(id, "convert-wo", Json::object());
    // The reply must be an object; the new work order's id and code are then read into the same
    // HasilBuat that creating an estimate returns.
    baca::wajibObjek(data, "convert-wo");
    co_return HasilBuat{baca::utuhWajib(data, "wo_id"), baca::teksAtauKosong(data, "wo_code")};
}

QCoro::Task<void> ubahItemEstimasi(qint64 id, QList<BarisUbahItemWo> baris)
{
    // Reuses the work-order item body, so estimate lines are sent in the same shape, and uses PUT
    // because the given lines replace the estimate's.
    co_await layanan::klienWajib().ambil(jalur(id, "items"), QStringLiteral("PUT"), wo_api::badanUbahItem(baris));
}

} // namespace estimasi_api
