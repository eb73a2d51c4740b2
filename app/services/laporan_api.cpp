/*
 * Builds the report service's request paths and loads each report through the shared client. Each
 * loader turns its range or month into a path, awaits the GET from layanan::klienWajib, and hands
 * the JSON to the matching type's dariJson. Nothing is caught, so client and parse failures reach
 * the caller as thrown.
 */
#include "services/laporan_api.h"

#include "data/pembelian.h"
#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/format.h"
#include "utils/kueri.h"

namespace laporan_api {

namespace {

QString denganRentang(const QString& jalur, const RentangLap& r)
{
    // The range's dates go out as ISO dates under date_from and date_to, after the "?".
    return jalur + QLatin1Char('?') +
        kueri::susun({{QStringLiteral("date_from"), format::isoTanggal(r.dari)},
                      {QStringLiteral("date_to"), format::isoTanggal(r.sampai)}});
}

} // namespace

QString jalurRingkasan(const RentangLap& r)
{
    // The summary sends the range's code, not its dates, unlike the other range reports.
    return QStringLiteral("/reports/summary?") + kueri::susun({{QStringLiteral("range"), r.kode}});
}

QString jalurItemJual(const RentangLap& r)
{
    return denganRentang(QStringLiteral("/reports/item-sales"), r);
}

QString jalurKinerjaMekanik(const QString& bulan)
{
    return QStringLiteral("/reports/mechanic-performance?") +
        kueri::susun({{QStringLiteral("month"), bulan}});
}

QString jalurLabaRugi(const RentangLap& r)
{
    return denganRentang(QStringLiteral("/reports/income-statement"), r);
}

QCoro::Task<RingkasanLap> muatRingkasanLap(RentangLap r)
{
    // Without a client, klienWajib throws before any request is made.
    co_return RingkasanLap::dariJson(co_await layanan::klienWajib().ambil(jalurRingkasan(r)));
}

QCoro::Task<RincianItemLap> muatItemJual(RentangLap r)
{
    co_return RincianItemLap::dariJson(co_await layanan::klienWajib().ambil(jalurItemJual(r)));
}

QCoro::Task<KinerjaMekanikLap> muatKinerjaMekanik(QString bulan)
{
    co_return KinerjaMekanikLap::dariJson(co_await layanan::klienWajib().ambil(jalurKinerjaMekanik(bulan)));
}

QCoro::Task<LabaRugiLap> muatLabaRugi(RentangLap r)
{
    co_return LabaRugiLap::dariJson(co_await layanan::klienWajib().ambil(jalurLabaRugi(r)));
}

QString jalurKasSetoran(const RentangLap& r)
{
    // The same date pair as denganRentang plus fixed paging, written out here because
    // denganRentang takes no extra pairs.
    return QStringLiteral("/reports/cash-sessions?") +
        kueri::susun({{QStringLiteral("date_from"), format::isoTanggal(r.dari)},
                      {QStringLiteral("date_to"), format::isoTanggal(r.sampai)},
                      {QStringLiteral("page"), QStringLiteral("1")},
                      {QStringLiteral("page_size"), QStringLiteral("50")}});
}

QCoro::Task<UmurPiutangLap> muatUmurPiutang()
{
    // Takes no parameters, so the result is the same whatever range the caller shows.
    co_return UmurPiutangLap::dariJson(co_await layanan::klienWajib().ambil(QStringLiteral("/reports/ap-ar-aging")));
}

QCoro::Task<KasSetoranLap> muatKasSetoran(RentangLap r)
{
    co_return KasSetoranLap::dariJson(co_await layanan::klienWajib().ambil(jalurKasSetoran(r)));
}

} // namespace laporan_api
