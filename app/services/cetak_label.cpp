// A job of labels to the printer: one PDF page per printed label, or one raw
// stream in the printer's language for the whole job.
#include "services/cetak_label.h"

#include "print/pdf/halaman_gambar.h"
#include "services/platform_cetak.h"
#include "utils/frt.h"

#include <exception>

namespace cetak_label {
namespace {

// Points per millimetre: 72 points to the inch over 25.4 mm to the inch, about 2.835.
constexpr double poinPerMm = 72.0 / 25.4;

// Counts the printed copies, and a negative count adds nothing; copies of 3, -1 and 2 give 5.
int total(const QList<ItemLabel>& item)
{
    int n = 0;
    for (const ItemLabel& i : item)
        n += std::max(0, i.jumlah);
    return n;
}

QString teksDialog()
{
    return QStringLiteral("dialog ") + atur_cetak::namaDialog();
}

// With the PDF language the label pages go through the PDF pipeline with the optional printer.
// Every other language needs a named printer and sends one raw stream.
QCoro::Task<HasilCetak> cetak(QList<ItemLabel> item, PengaturanLabel atur, int n)
{
    const OpsiLabel opsi = atur.opsi();
    if (atur.bahasa == BahasaLabel::pdf) {
        const QByteArray pdf = co_await pdfLabel(item, opsi);
        // Named first: GCC 12 destroys a temporary of an awaited expression twice.
        const QString namaJob = QStringLiteral("Label barcode (") + frt::qtyTeks(n) + QLatin1Char(')');
        const FormatHalaman format = formatLabel(opsi);
        const HasilCetak h = co_await pencetak::cetakPdfSiap(pdf, format, namaJob, atur.printer);
        // A failure comes back with the pipeline's own words; only a success gets the label count
        // put in front.
        if (!h.ok)
            co_return h;
        co_return HasilCetak{true, frt::qtyTeks(n) + QStringLiteral(" label · ") + h.pesan};
    }
    // A raw stream needs a named printer, so the message tells the user it cannot go through the
    // system dialog.
    if (!atur.printer)
        co_return HasilCetak{false,
                             QStringLiteral("Pilih printer label dulu — kirim langsung tidak bisa lewat ") +
                                 teksDialog() + QLatin1Char('.')};
    const QString printer = *atur.printer;
    const QByteArray data = co_await byteLabelLangsung(item, atur);
    const std::optional<QString> galat = co_await PlatformCetak::aktif().kirimDokumenMentah(printer, data);
    // A send error is the platform's text followed by advice to check the printer language or to
    // switch to PDF.
    if (galat)
        co_return HasilCetak{false,
                             *galat + QStringLiteral(" Cek bahasa printer, atau pakai ") +
                                 BahasaLabel(BahasaLabel::pdf).label() + QLatin1Char('.')};
    co_return HasilCetak{true,
                         frt::qtyTeks(n) + QStringLiteral(" label dikirim ke ") + printer + QLatin1Char('.')};
}

} // namespace

QCoro::Task<HasilCetak> cetakLabel(QList<ItemLabel> item, PengaturanLabel atur)
{
    const int n = total(item);
    // An empty job, with no item that has a positive count, fails at once before any drawing or
    // printer is touched.
    if (n == 0)
        co_return HasilCetak{false, QStringLiteral("Belum ada label.")};
    // Any std::exception thrown while drawing or sending becomes a failed result that carries its
    // what() text.
    try {
        co_return co_await cetak(std::move(item), std::move(atur), n);
    } catch (const std::exception& e) {
        co_return HasilCetak{false, QStringLiteral("Gagal mencetak label: ") + QString::fromUtf8(e.what())};
    }
}

FormatHalaman formatLabel(const OpsiLabel& opsi)
{
    // No margin. For example, a 50 × 30 mm label gives about 141.7 × 85.0 points.
    return FormatHalaman{opsi.ukuran.lebarMm * poinPerMm, opsi.ukuran.tinggiMm * poinPerMm, 0};
}

QCoro::Task<QByteArray> pdfLabel(QList<ItemLabel> item, OpsiLabel opsi)
{
    const FormatHalaman f = formatLabel(opsi);
    QList<QImage> gambar;
    // halaman holds the index into gambar for each page. Items of 2 and 3 copies give pictures [A,
    // B] and pages [0, 0, 1, 1, 1].
    QList<int> halaman;
    for (const ItemLabel& i : item) {
        if (i.jumlah <= 0)
            continue;
        // Drawn once; its copies are pages that show the same picture.
        gambar << co_await label_cetak::citraLabel(i.data, opsi);
        for (int k = 0; k < i.jumlah; ++k)
            halaman << static_cast<int>(gambar.size()) - 1;
    }
    co_return pdf::halamanGambar(gambar, halaman, QSizeF(f.lebar, f.tinggi));
}

QCoro::Task<QByteArray> byteLabelLangsung(QList<ItemLabel> item, PengaturanLabel atur)
{
    const OpsiLabel opsi = atur.opsi();
    std::optional<int> maks;
    // Only ESC/POS gets a maximum for the raster: 576 on 80 mm paper and 384 otherwise. TSPL and
    // ZPL pass none.
    if (atur.bahasa == BahasaLabel::escpos)
        maks = atur.kertasMm == 80 ? 576 : 384;
    QByteArray b;
    for (const ItemLabel& i : item) {
        if (i.jumlah <= 0)
            continue;
        // Each item is rasterised once, whatever its copy count.
        const RasterLabel r = co_await label_cetak::rasterLabel(i.data, opsi, maks);
        switch (atur.bahasa) {
        case BahasaLabel::tspl:
            b += bungkusTspl(r, atur, i.jumlah);
            break;
        case BahasaLabel::zpl:
            b += bungkusZpl(r, atur, i.jumlah);
            break;
        case BahasaLabel::escpos: {
            const QByteArray blok = bungkusEscPos(r, atur.pemisah);
            for (int k = 0; k < i.jumlah; ++k)
                b += blok;
            break;
        }
        case BahasaLabel::pdf:
            break;
        }
    }
    co_return b;
}

} // namespace cetak_label
