/*
 * The core's platform printing uses CUPS for the printer list and the system spooler for PDF and
 * raw jobs. One installed implementation, a plain PlatformCetak at first, is reached through
 * aktif() and replaced through pasang(). Listing and direct printing hand their blocking work to
 * latar::jalankan and await its future.
 */
#include "services/platform_cetak.h"

#include "services/printer_mentah.h"
#include "services/spooler_mentah.h"
#include "utils/latar.h"

#include <QRegularExpression>
#include <QtGlobal>

#include <algorithm>
#include <stdexcept>

#ifndef Q_OS_WIN
#include "services/pustaka_cups.h"
#endif

namespace {

std::unique_ptr<PlatformCetak>& terpasang()
{
    // pasang() destroys the implementation it replaces, so a reference returned by an earlier
    // aktif() must not be kept across it.
    static std::unique_ptr<PlatformCetak> p = std::make_unique<PlatformCetak>();
    return p;
}

QStringList bacaDaftarPrinter()
{
#ifndef Q_OS_WIN
    const pustaka_cups::Fungsi* cups = pustaka_cups::fungsi();
    if (!cups)
        throw std::runtime_error(pustaka_cups::pesanTidakAda().toStdString());
    cups_dest_t* tujuan = nullptr;
    const int n = cups->getDests2(CUPS_HTTP_DEFAULT, &tujuan);
    // An empty list is an error only when CUPS also reports a failing status; otherwise having no
    // printers is a valid empty result.
    if (n == 0 && cups->lastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw std::runtime_error(cups->lastErrorString());
    QStringList nama;
    for (int i = 0; i < n; ++i)
        if (!tujuan[i].instance)
            nama << QString::fromUtf8(tujuan[i].name);
    cups->freeDests(n, tujuan);
    return nama;
#else
    throw std::runtime_error("daftar printer tidak tersedia");
#endif
}

// The size of the PDF's first page from its media box, in points.
std::optional<QSizeF> ukuranPdf(const QByteArray& pdf)
{
    static const QRegularExpression kotak(QStringLiteral("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
    // Only the first MiB is scanned, read as Latin-1 so each byte maps to one character, and the
    // first MediaBox found wins.
    const auto m = kotak.match(QString::fromLatin1(pdf.left(1 << 20)));
    if (!m.hasMatch())
        return std::nullopt;
    // The size is upper-right minus lower-left: [0 0 226.77 600] gives 226.77 x 600 points.
    const QSizeF ukuran(m.captured(3).toDouble() - m.captured(1).toDouble(), m.captured(4).toDouble() - m.captured(2).toDouble());
    if (ukuran.width() <= 0 || ukuran.height() <= 0)
        return std::nullopt;
    return ukuran;
}

bool kirimPdf(const QString& printer, const QByteArray& pdf, const QString& namaJob, const FormatHalaman& format)
{
    // A roll's page is as long as its document.
    const std::optional<QSizeF> halaman =
        format.tanpaUjung() ? ukuranPdf(pdf) : std::optional<QSizeF>(QSizeF(format.lebar, format.tinggi));
    auto sp = SpoolerMentah::buat();
    if (!sp->buka(printer))
        return false;
    bool ok = false;
    // The document is ended even when writing failed, and the printer is closed whenever it was
    // opened. The result is true only if both writing and ending succeeded.
    if (sp->mulaiDokumen(namaJob, SpoolerMentah::Data::pdf, halaman)) {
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

QCoro::Task<bool> PlatformCetak::cetakLangsung(QString printer, QByteArray pdf, QString namaJob, FormatHalaman format)
{
    QFuture<bool> hasil =
        latar::jalankan([printer, pdf, namaJob, format] { return kirimPdf(printer, pdf, namaJob, format); });
    co_return co_await hasil;
}

QCoro::Task<bool> PlatformCetak::cetakDialog(QByteArray, QString, FormatHalaman)
{
    throw std::runtime_error("dialog cetak tidak tersedia");
    co_return false;
}

QCoro::Task<std::optional<QString>> PlatformCetak::kirimDokumenMentah(QString printer, QByteArray data)
{
    return printer_mentah::kirimDokumenMentah(std::move(printer), std::move(data));
}

QCoro::Task<std::optional<QString>> PlatformCetak::kirimMentahPrinter(QString printer, QByteArray data)
{
    return printer_mentah::kirimMentahPrinter(std::move(printer), std::move(data));
}

PlatformCetak& PlatformCetak::aktif() { return *terpasang(); }

void PlatformCetak::pasang(std::unique_ptr<PlatformCetak> platform) { terpasang() = std::move(platform); }
