/*
 * Builds the cash-session request bodies and paths and sends them through layanan::klienWajib().
 * The replies are handed to the data types of shift.h for parsing.
 */
#include "services/shift_api.h"

#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/kueri.h"

namespace shift_api {

namespace {
// The history page size, used by jalurRiwayat and so by every history request.
constexpr qint64 ukuranHalaman = 25;
}

Json badanTutupShift(qint64 kasFisik, const QString& catatan)
{
    Json b = Json::object();
    b["closing_cash"] = kasFisik;
    // The note is trimmed once and left out when nothing remains, so a note of "  " sends only
    // closing_cash.
    if (const QString c = catatan.trimmed(); !c.isEmpty())
        b["note"] = json::keStd(c);
    return b;
}

QString jalurRiwayat(qint64 halaman)
{
    return kueri::Pembangun()
        .tambah(QStringLiteral("page"), halaman)
        .tambah(QStringLiteral("page_size"), ukuranHalaman)
        .dengan(QStringLiteral("/cash-sessions"));
}

QCoro::Task<std::optional<ShiftBerjalan>> muatShiftBerjalan()
{
    const Json data = co_await layanan::klienWajib().ambil(QStringLiteral("/cash-sessions/current"));
    // A reply whose data is not an object means no session is running.
    if (!data.is_object())
        co_return std::nullopt;
    co_return ShiftBerjalan::dariJson(data);
}

QCoro::Task<void> tutupShiftKas(qint64 kasFisik, QString catatan)
{
    Json badan = badanTutupShift(kasFisik, catatan);
    co_await layanan::klienWajib().ambil(QStringLiteral("/cash-sessions/close"), QStringLiteral("POST"),
                                         std::move(badan));
}

QCoro::Task<HalamanRiwayatShift> muatRiwayatShift(qint64 halaman)
{
    const Json data = co_await layanan::klienWajib().ambil(jalurRiwayat(halaman));
    // The requested page number goes to dariJson along with the reply.
    co_return HalamanRiwayatShift::dariJson(data, halaman);
}

} // namespace shift_api
