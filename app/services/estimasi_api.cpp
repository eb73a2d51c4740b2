#include "services/estimasi_api.h"

#include "services/api_klien.h"
#include "services/layanan.h"

namespace estimasi_api {

Nilai<std::optional<qint64>>& estimasiBaru()
{
    static Nilai<std::optional<qint64>> nilai;
    return nilai;
}

Json susunBadanEstimasi(const PermintaanWoBaru& p, const std::optional<QString>& berlakuSampai,
                        const QString& catatan)
{
    Json badan = Json::object();
    const Json wo = p.json();
    for (const auto& [kunci, nilai] : wo.items())
        if (kunci != "eta" && kunci != "internal_note" && kunci != "mechanic_id" && kunci != "symptom_ids")
            badan[kunci] = nilai;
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

} // namespace estimasi_api
