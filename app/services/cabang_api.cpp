#include "services/cabang_api.h"

#include "services/layanan.h"

namespace cabang_api {

Nilai<std::optional<DaftarCabang>>& cabangAktif()
{
    static Nilai<std::optional<DaftarCabang>> nilai;
    return nilai;
}

QCoro::Task<DaftarCabang> muatCabang()
{
    const Json data = co_await layanan::klienWajib().ambil(QStringLiteral("/me/branches"));
    DaftarCabang d = DaftarCabang::dariJson(data);
    cabangAktif().atur(d);
    co_return d;
}

QCoro::Task<DaftarCabang> gantiCabang(std::optional<qint64> idCabang)
{
    Json body = Json::object();
    body["branch_id"] = idCabang ? Json(*idCabang) : Json(nullptr);
    const Json data = co_await layanan::klienWajib().ambil(QStringLiteral("/me/active-branch"), QStringLiteral("PUT"), body);
    DaftarCabang d = DaftarCabang::dariJson(data);
    cabangAktif().atur(d);
    co_return d;
}

} // namespace cabang_api
