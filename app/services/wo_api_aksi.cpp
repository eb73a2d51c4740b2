// The work-order board's stage actions on the service.
#include "services/api_klien.h"
#include "services/layanan.h"
#include "services/wo_api.h"
#include "utils/bulat.h"

namespace wo_api {

QCoro::Task<void> kirimAksi(qint64 id, QString aksi, std::optional<Json> badan)
{
    co_await layanan::klienWajib().ambil(QStringLiteral("/work-orders/%1/%2").arg(id).arg(aksi), QStringLiteral("POST"),
        badan.value_or(Json::object()));
}

QCoro::Task<void> majuTahapWo(qint64 id) { return kirimAksi(id, QStringLiteral("advance")); }

QCoro::Task<void> mulaiKerjaWo(WoRuvo wo, std::optional<qint64> mekanikId)
{
    if (!wo.mekanikId) {
        if (!mekanikId)
            throw ApiException(400, QStringLiteral("tanpa_mekanik"), QStringLiteral("Pilih mekanik dulu."));
        co_await tugaskanMekanikWo(wo.id, *mekanikId);
    }
    co_await majuTahapWo(wo.id);
}

QCoro::Task<void> tungguPartWo(qint64 id, QString alasan)
{
    const QString teks = alasan.trimmed().isEmpty() ? QStringLiteral("Menunggu part") : alasan.trimmed();
    return kirimAksi(id, QStringLiteral("hold"), Json{{"reason", teks.toStdString()}});
}

QCoro::Task<void> batalkanWo(qint64 id, QString alasan)
{
    return kirimAksi(id, QStringLiteral("cancel"), Json{{"reason", alasan.trimmed().toStdString()}});
}

QCoro::Task<void> tugaskanMekanikWo(qint64 id, qint64 mekanikId)
{
    return kirimAksi(id, QStringLiteral("assign-mechanic"), Json{{"mechanic_id", mekanikId}});
}

QCoro::Task<qint64> selesaikanKlaimGaransiWo(qint64 id)
{
    const Json data = co_await layanan::klienWajib().ambil(
        QStringLiteral("/work-orders/%1/finish-warranty").arg(id), QStringLiteral("POST"), Json::object());
    if (data.is_object() && data.contains("amount") && data["amount"].is_number())
        co_return bulat::utuh(data["amount"].get<double>());
    co_return 0;
}

QCoro::Task<void> centangItemWo(qint64 id, qint64 idBaris)
{
    return kirimAksi(id, QStringLiteral("items/%1/toggle").arg(idBaris));
}

QCoro::Task<void> kirimCatatanWo(qint64 id, QString teks)
{
    return kirimAksi(id, QStringLiteral("notes"), Json{{"note", teks.trimmed().toStdString()}});
}

QCoro::Task<void> ubahKeluhanWo(qint64 id, QString teks)
{
    Json badan = Json::object();
    badan["complaint_text"] = teks.trimmed().toStdString();
    co_await layanan::klienWajib().ambil(
        QStringLiteral("/work-orders/%1/complaint").arg(id), QStringLiteral("PUT"), std::move(badan));
}

QCoro::Task<void> ubahOdometerWo(qint64 id, qint64 km)
{
    Json badan = Json::object();
    badan["odometer"] = km;
    co_await layanan::klienWajib().ambil(
        QStringLiteral("/work-orders/%1/odometer").arg(id), QStringLiteral("PUT"), std::move(badan));
}

} // namespace wo_api
