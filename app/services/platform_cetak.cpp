#include "services/platform_cetak.h"

#include "services/spooler_mentah.h"
#include "utils/latar.h"

#include <QtGlobal>

#include <algorithm>
#include <stdexcept>

#ifndef Q_OS_WIN
#include <cups/cups.h>
#endif

namespace {

std::unique_ptr<PlatformCetak>& terpasang()
{
    static std::unique_ptr<PlatformCetak> p = std::make_unique<PlatformCetak>();
    return p;
}

QStringList bacaDaftarPrinter()
{
#ifndef Q_OS_WIN
    cups_dest_t* tujuan = nullptr;
    const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &tujuan);
    if (n == 0 && cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw std::runtime_error(cupsLastErrorString());
    QStringList nama;
    for (int i = 0; i < n; ++i)
        if (!tujuan[i].instance)
            nama << QString::fromUtf8(tujuan[i].name);
    cupsFreeDests(n, tujuan);
    return nama;
#else
    throw std::runtime_error("daftar printer tidak tersedia");
#endif
}

bool kirimPdf(const QString& printer, const QByteArray& pdf, const QString& namaJob)
{
    auto sp = SpoolerMentah::buat();
    if (!sp->buka(printer))
        return false;
    bool ok = false;
    if (sp->mulaiDokumen(namaJob, SpoolerMentah::Data::pdf)) {
        const bool tertulis = sp->tulis(pdf);
        ok = sp->akhiriDokumen() && tertulis;
    }
    sp->tutup();
    return ok;
}

} // namespace

QCoro::Task<QStringList> PlatformCetak::daftarPrinter()
{
    QFuture<QStringList> hasil = latar::jalankan(&bacaDaftarPrinter);
    QStringList nama = co_await hasil;
    std::sort(nama.begin(), nama.end());
    co_return nama;
}

QCoro::Task<bool> PlatformCetak::cetakLangsung(QString printer, QByteArray pdf, QString namaJob, FormatHalaman)
{
    QFuture<bool> hasil = latar::jalankan([printer, pdf, namaJob] { return kirimPdf(printer, pdf, namaJob); });
    co_return co_await hasil;
}

QCoro::Task<bool> PlatformCetak::cetakDialog(QByteArray, QString, FormatHalaman)
{
    throw std::runtime_error("dialog cetak tidak tersedia");
    co_return false;
}

PlatformCetak& PlatformCetak::aktif() { return *terpasang(); }

void PlatformCetak::pasang(std::unique_ptr<PlatformCetak> platform) { terpasang() = std::move(platform); }
