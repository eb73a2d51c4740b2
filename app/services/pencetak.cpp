/*
 * Routes a print request to a printer. cetakTeks and cetakPdfA4 use direct dot-matrix text when
 * the paper is dot-matrix, text mode is on and a printer is named; cetakTeks also sends raw
 * thermal text when the settings ask for it. Everything else becomes a PDF, which kirimPdf sends
 * to the named printer or through the system dialog. The module-wide flag _dialogTerbuka lets one
 * dialog run at a time, and exceptions become a failed HasilCetak.
 */
#include "services/pencetak.h"

#include "services/printer_mentah.h"
#include "utils/catatan.h"

#include <exception>

namespace pencetak {
namespace {

// Set while the system dialog is awaited and cleared on both the success and the error path, so a
// later print can open the dialog again.
bool _dialogTerbuka = false;

// Points per millimetre (72 / 25.4 ≈ 2.835), so 80 * mm is about 226.8 points.
const double mm = 72.0 / 25.4;

QString pesanGalat(const std::exception& e) { return QStringLiteral("Gagal mencetak: ") + QString::fromUtf8(e.what()); }

// Lowercases only the first character, so a raw-command error reads on inside the success
// sentence; an empty string stays empty.
QString hurufKecilAwal(const QString& s) { return s.isEmpty() ? s : s.at(0).toLower() + s.mid(1); }

QCoro::Task<HasilCetak> lewatDialog(QByteArray pdf, QString namaJob, FormatHalaman awal)
{
    // A second request while a dialog is open is refused, not queued.
    if (_dialogTerbuka)
        co_return HasilCetak{false, QStringLiteral("Dialog cetak masih terbuka — selesaikan atau tutup dulu.")};
    _dialogTerbuka = true;
    try {
        const bool dicetak = co_await PlatformCetak::aktif().cetakDialog(pdf, namaJob, awal);
        _dialogTerbuka = false;
        co_return dicetak ? HasilCetak{true, QStringLiteral("Dikirim ke printer.")}
                          : HasilCetak{false, QStringLiteral("Cetak dibatalkan.")};
    } catch (const std::exception& e) {
        _dialogTerbuka = false;
        co_return HasilCetak{false, pesanGalat(e)};
    }
}

} // namespace

bool dialogTerbuka() { return _dialogTerbuka; }

FormatHalaman formatKertas(KertasCetak kertas, bool dmPenuh)
{
    const double tanpaUjung = std::numeric_limits<double>::infinity();
    switch (kertas) {
    case KertasCetak::mm58: return {58 * mm, tanpaUjung, 0};
    case KertasCetak::mm80: return {80 * mm, tanpaUjung, 0};
    case KertasCetak::dm: return {684, dmPenuh ? 792.0 : 396.0, 0};
    case KertasCetak::a5: return {148 * mm, 210 * mm, 20 * mm};
    case KertasCetak::a4: return {210 * mm, 297 * mm, 20 * mm};
    }
    // Reached only for a value that no case matches; it falls back to A4.
    return {210 * mm, 297 * mm, 20 * mm};
}

namespace {

QCoro::Task<HasilCetak> kirimPdf(QByteArray pdf, PengaturanCetak atur, QString namaJob, JenisCetak jenis,
                                 std::optional<FormatHalaman> format = std::nullopt)
{
    // With no printer named, the dialog path is taken: one job, and no raw commands.
    if (!atur.printer) {
        // A ready document (a label) opens the dialog on its own page; the
        // others on A4.
        const FormatHalaman awal = format.value_or(formatKertas(KertasCetak::a4, false));
        co_return co_await lewatDialog(std::move(pdf), std::move(namaJob), awal);
    }
    const QString printer = *atur.printer;
    try {
        const QStringList terpasang = co_await PlatformCetak::aktif().daftarPrinter();
        // Exact names only: case and spaces count.
        if (!terpasang.contains(printer, Qt::CaseSensitive))
            co_return HasilCetak{false, QStringLiteral("Printer \"%1\" tidak ditemukan. Cek Pengaturan Cetak.").arg(printer)};
        const FormatHalaman f = format.value_or(formatKertas(atur.kertas, atur.dmPenuh));
        bool diterima = false;
        std::optional<QString> galatTambahan;
        // Each copy is a separate job. Example: with salinan 3, a refusal on the second copy stops
        // the loop and reports failure, even though the first copy was printed.
        for (int i = 0; i < atur.salinan; ++i) {
            diterima = co_await PlatformCetak::aktif().cetakLangsung(printer, pdf, namaJob, f);
            if (!diterima)
                break;
            const QByteArray tambahan = printer_mentah::perintahTambahan(atur, jenis, i == 0);
            // After the first raw-command error no more raw commands are sent, but the copies go
            // on. The job still counts as sent, with that error appended to the message.
            if (!tambahan.isEmpty() && !galatTambahan)
                galatTambahan = co_await PlatformCetak::aktif().kirimMentahPrinter(printer, tambahan);
        }
        if (!diterima)
            co_return HasilCetak{false, QStringLiteral("Printer menolak pekerjaan cetak.")};
        if (galatTambahan)
            co_return HasilCetak{true, QStringLiteral("Dikirim ke %1, tetapi %2").arg(printer, hurufKecilAwal(*galatTambahan))};
        co_return HasilCetak{true, QStringLiteral("Dikirim ke %1.").arg(printer)};
    } catch (const std::exception& e) {
        co_return HasilCetak{false, pesanGalat(e)};
    }
}

} // namespace

// Sends to the named printer, or to an empty name when none is set. The bytes are built inside the
// try, so a throwing builder becomes a failed result.
QCoro::Task<HasilCetak> kirimTeks(PembuatByte pembuat, PengaturanCetak atur)
{
    const QString printer = atur.printer.value_or(QString());
    try {
        const QByteArray data = pembuat();
        const std::optional<QString> galat = co_await PlatformCetak::aktif().kirimDokumenMentah(printer, data);
        if (!galat)
            co_return HasilCetak{true, QStringLiteral("Dikirim ke %1 (teks).").arg(printer)};
        // A reported error gets a hint to switch the print mode to PDF.
        co_return HasilCetak{false, *galat + QStringLiteral(" Bila terus gagal, ganti Mode cetak ke PDF di Pengaturan.")};
    } catch (const std::exception& e) {
        co_return HasilCetak{false, pesanGalat(e)};
    }
}

namespace {

QCoro::Task<HasilCetak> kirimTeksDm(DokumenDmTeks dok, PengaturanCetak atur)
{
    const int salinan = atur.salinan;
    const DmTeks mesin(atur);
    // The engine, document and copy count are captured by value; one send carries all copies as
    // mesin.byte builds them.
    PembuatByte pembuat = [mesin, dok, salinan] { return mesin.byte(dok, salinan); };
    co_return co_await kirimTeks(std::move(pembuat), std::move(atur));
}

} // namespace

QCoro::Task<HasilCetak> cetakTeks(QStringList baris, JenisCetak jenis, QString namaJob,
                                  std::optional<PengaturanCetak> aturDiberi)
{
    const PengaturanCetak atur = aturDiberi.value_or(pengaturan_cetak::pengaturanUntuk(jenis));
    // Direct dot-matrix text is tried first and needs a named printer; without one, the lines fall
    // through to the thermal check or the PDF.
    if (atur.kertas == KertasCetak::dm && atur.teksLangsung && atur.printer) {
        // Named first: GCC 12 destroys a temporary argument of an awaited
        // coroutine twice.
        DokumenDmTeks dok = DokumenDmTeks::polos(baris);
        co_return co_await kirimTeksDm(std::move(dok), atur);
    }
    if (atur.thermalTeks()) {
        PembuatByte pembuat = [baris, atur, jenis] { return printer_mentah::byteThermal(baris, atur, jenis); };
        co_return co_await kirimTeks(std::move(pembuat), atur);
    }
    QByteArray pdf;
    try {
        pdf = co_await susunPdf(baris, atur.kertas, atur.dmPenuh, atur.margin, atur.isi.skala());
    } catch (const std::exception& e) {
        co_return HasilCetak{false, pesanGalat(e)};
    }
    co_return co_await kirimPdf(std::move(pdf), atur, std::move(namaJob), jenis);
}

QCoro::Task<HasilCetak> cetakPdfA4(PembangunPdf bangun, JenisCetak jenis, QString namaJob, PembangunDm teksDm,
                                   std::optional<PengaturanCetak> aturDiberi)
{
    const PengaturanCetak atur = aturDiberi.value_or(pengaturan_cetak::pengaturanUntuk(jenis));
    try {
        // The dot-matrix text form is used only when the caller gave a builder for it; otherwise
        // the same settings print the PDF.
        if (atur.kertas == KertasCetak::dm && atur.teksLangsung && atur.printer && teksDm) {
            DokumenDmTeks dok = teksDm();
            co_return co_await kirimTeksDm(std::move(dok), atur);
        }
        QByteArray pdf = co_await bangun();
        co_return co_await kirimPdf(std::move(pdf), atur, std::move(namaJob), jenis);
    } catch (const std::exception& e) {
        co_return HasilCetak{false, pesanGalat(e)};
    }
}

QCoro::Task<HasilCetak> cetakPdfSiap(QByteArray pdf, FormatHalaman format, QString namaJob,
                                     std::optional<QString> printer)
{
    // The po kind's defaults only carry the other settings: the given printer replaces theirs, and
    // the format passed to kirimPdf overrides their paper.
    PengaturanCetak atur = PengaturanCetak::bawaan(JenisCetak::po);
    atur.printer = std::move(printer);
    co_return co_await kirimPdf(std::move(pdf), atur, std::move(namaJob), JenisCetak::po, format);
}

QCoro::Task<QStringList> daftarPrinter()
{
    try {
        co_return co_await PlatformCetak::aktif().daftarPrinter();
    } catch (const std::exception& e) {
        qCWarning(catatan::cetak) << "Listing the printers failed:" << catatan::sebab(e);
        co_return QStringList{};
    }
}

} // namespace pencetak
