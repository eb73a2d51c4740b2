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
    Json data;
    std::optional<ApiException> galat;
    try {
        data = co_await layanan::klienWajib().ambil(QStringLiteral("/me/active-branch"),
                                                    QStringLiteral("PUT"), body);
    } catch (const ApiException& e) {
        galat = e;
    }
    if (galat) {
        // The switch names the branch to show, not a change to make: sent
        // again it does no harm, so a lost answer is a failed connection
        // (its words from terkirim and habisWaktu), never "may be stored".
        if (galat->takPasti) {
            galat->takPasti = false;
            galat->code = QStringLiteral("jaringan");
            galat->message = galat->teksUntukPengguna(QString());
        }
        throw *galat;
    }
    DaftarCabang d = DaftarCabang::dariJson(data);
    cabangAktif().atur(d);
    co_return d;
}

} // namespace cabang_api
