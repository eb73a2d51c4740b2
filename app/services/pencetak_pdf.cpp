// The monospace PDF of text lines, for papers printed the PDF way.
#include "services/pencetak.h"

#include "print/pdf/dokumen_pdf.h"
#include "print/pdf/font_pdf.h"

#include <optional>

namespace pencetak {
namespace {

std::optional<QString> _fontMono;

const double titikPerMm = 72.0 / 25.4;

// One line in a box of fixed height (empty lines keep it too).
pdf::Elemen barisKotak(const QString& teks, const QString& keluarga, double ukuran, double tinggi)
{
    pdf::Gaya g;
    g.keluarga = keluarga;
    g.ukuran = ukuran;
    g.tanpaBungkus = true;
    return pdf::kotak(pdf::teks(teks, g), {.tinggi = tinggi});
}

QByteArray pdfThermal(const QStringList& baris, KertasCetak kertas, double skala, const QString& keluarga)
{
    const double w = pencetak::formatKertas(kertas, false).lebar;
    const double f = (w - 6 * titikPerMm) / kertas.kolom() / 0.6 * skala;
    const double h = f * 1.18;
    QList<pdf::Elemen> isi;
    for (const QString& b : baris)
        isi << barisKotak(b, keluarga, f, h);
    // The roll runs on past the last line, so that the tear-off leaves it whole.
    isi << pdf::jarak(12 * titikPerMm);
    pdf::Format format;
    format.lebar = w;
    format.tinggi = pdf::Format::tanpaBatas;
    format.margin = pdf::Tepi::semua(3 * titikPerMm);
    return pdf::satuHalaman(format, isi, {});
}

QByteArray pdfDm(const QStringList& baris, bool dmPenuh, const QString& margin, const QString& keluarga)
{
    const double atas = margin == u"s" ? 7.2 : margin == u"l" ? 36.0 : 18.0;
    QList<pdf::Elemen> isi;
    for (const QString& b : baris)
        isi << barisKotak(b, keluarga, 12, 12);
    pdf::Format format;
    format.lebar = 684;
    format.tinggi = dmPenuh ? 792 : 396;
    format.margin = pdf::Tepi{(684.0 - 576.0) / 2, atas, (684.0 - 576.0) / 2, atas};
    return pdf::alirHalaman(format, isi);
}

QByteArray pdfLembar(const QStringList& baris, KertasCetak kertas, const QString& margin, double skala,
                     const QString& keluarga)
{
    const FormatHalaman halaman = pencetak::formatKertas(kertas, false);
    const double m = (margin == u"s" ? 8 : margin == u"l" ? 20 : 14) * titikPerMm;
    pdf::Gaya g;
    g.keluarga = keluarga;
    g.ukuran = (halaman.lebar - 2 * m) / kertas.kolom() / 0.6 * skala;
    g.tanpaBungkus = true;
    QList<pdf::Elemen> isi;
    for (const QString& b : baris)
        isi << pdf::kotak(pdf::teks(b.isEmpty() ? QStringLiteral(" ") : b, g), {.dalam = pdf::Tepi{0, 0, 0, 2}});
    pdf::Format format;
    format.lebar = halaman.lebar;
    format.tinggi = halaman.tinggi;
    format.margin = pdf::Tepi::semua(m);
    return pdf::alirHalaman(format, isi);
}

// A line longer than the paper's columns goes on at the next line, as on a
// text printer; every other line is one line of the page.
QStringList potongKolom(const QStringList& baris, int kolom)
{
    QStringList hasil;
    for (const QString& b : baris) {
        if (b.size() <= kolom || kolom < 1) {
            hasil << b;
            continue;
        }
        for (qsizetype i = 0; i < b.size(); i += kolom)
            hasil << b.mid(i, kolom);
    }
    return hasil;
}


// The family name of the monospace font, loaded from the assets once.
QCoro::Task<QString> muatFontPdf()
{
    if (!_fontMono)
        _fontMono = font_pdf::muat(QStringLiteral("Cousine-Regular.ttf"));
    // A copy: co_return of a plain lvalue would move out of the cache.
    co_return QString(*_fontMono);
}

} // namespace

QCoro::Task<QByteArray> susunPdf(QStringList baris, KertasCetak kertas, bool dmPenuh, QString margin, double skala)
{
    const QString keluarga = co_await muatFontPdf();
    baris = potongKolom(baris, kertas.kolom());
    if (kertas == KertasCetak::dm)
        co_return pdfDm(baris, dmPenuh, margin, keluarga);
    if (kertas.thermal())
        co_return pdfThermal(baris, kertas, skala, keluarga);
    co_return pdfLembar(baris, kertas, margin, skala, keluarga);
}

} // namespace pencetak
