// The monospace PDF of text lines, for papers printed the PDF way.
#include "services/pencetak.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <optional>
#include <stdexcept>

namespace pencetak {
namespace {

std::optional<QString> _fontMono;

const double mm = 72.0 / 25.4;

QString berkasAset(const QString& relatif)
{
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& akar : {dir + QStringLiteral("/data/assets"), dir + QStringLiteral("/assets"),
                                QStringLiteral(OVRA_SOURCE_ASSETS_DIR)}) {
        const QString p = QDir(akar).filePath(relatif);
        if (QFile::exists(p))
            return p;
    }
    return QDir(QStringLiteral(OVRA_SOURCE_ASSETS_DIR)).filePath(relatif);
}

QFont fontUkuran(const QString& keluarga, double ukuran)
{
    QFont f(keluarga);
    f.setPointSizeF(ukuran);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

// A writer at 72 units per inch, so that painter units are points.
struct Penulis {
    QBuffer buffer;
    std::optional<QPdfWriter> pdf;
    QPainter painter;

    Penulis(double lebar, double tinggi)
    {
        buffer.open(QIODevice::WriteOnly);
        pdf.emplace(&buffer);
        pdf->setResolution(72);
        pdf->setCreator(QStringLiteral("Ovra POS"));
        pdf->setPageLayout(QPageLayout(QPageSize(QSizeF(lebar, tinggi), QPageSize::Point), QPageLayout::Portrait,
                                       QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        if (!painter.begin(&*pdf))
            throw std::runtime_error("PDF tidak bisa dibuat");
    }

    QByteArray selesai()
    {
        painter.end();
        return buffer.data();
    }
};

void tulisBaris(QPainter& p, double x, double y, double tinggiKotak, const QString& baris)
{
    p.drawText(QRectF(x, y, 100000, tinggiKotak), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, baris);
}

QByteArray pdfThermal(const QStringList& baris, KertasCetak kertas, double skala, const QString& keluarga)
{
    const double w = (kertas == KertasCetak::mm58 ? 58 : 80) * mm;
    const double f = (w - 6 * mm) / kertas.kolom() / 0.6 * skala;
    const double h = f * 1.18;
    const double tinggi = baris.size() * h + 6 * mm + 12 * mm;
    Penulis tulis(w, tinggi);
    tulis.painter.setFont(fontUkuran(keluarga, f));
    const double margin = 3 * mm;
    for (qsizetype i = 0; i < baris.size(); ++i)
        tulisBaris(tulis.painter, margin, margin + i * h, h, baris.at(i));
    return tulis.selesai();
}

QByteArray pdfDm(const QStringList& baris, bool dmPenuh, const QString& marginTeks, const QString& keluarga)
{
    const FormatHalaman fmt = _formatKertas(KertasCetak::dm, dmPenuh);
    const double kiri = (684.0 - 576.0) / 2;
    const double atas = marginTeks == u"s" ? 7.2 : marginTeks == u"l" ? 36.0 : 18.0;
    const double h = 12;
    const int perHalaman = std::max(1, static_cast<int>((fmt.tinggi - 2 * atas) / h));
    Penulis tulis(fmt.lebar, fmt.tinggi);
    tulis.painter.setFont(fontUkuran(keluarga, 12));
    for (qsizetype i = 0; i < baris.size(); ++i) {
        const int baris_i = static_cast<int>(i % perHalaman);
        if (i > 0 && baris_i == 0)
            tulis.pdf->newPage();
        tulisBaris(tulis.painter, kiri, atas + baris_i * h, h, baris.at(i));
    }
    return tulis.selesai();
}

QByteArray pdfLembar(const QStringList& baris, KertasCetak kertas, const QString& marginTeks, double skala,
                     const QString& keluarga)
{
    const FormatHalaman fmt = _formatKertas(kertas, false);
    const double m = (marginTeks == u"s" ? 8 : marginTeks == u"l" ? 20 : 14) * mm;
    const double f = (fmt.lebar - 2 * m) / kertas.kolom() / 0.6 * skala;
    Penulis tulis(fmt.lebar, fmt.tinggi);
    const QFont font = fontUkuran(keluarga, f);
    tulis.painter.setFont(font);
    const double h = QFontMetricsF(font, tulis.pdf.operator->()).height() + 2;
    double y = m;
    for (const QString& b : baris) {
        if (y + h > fmt.tinggi - m && y > m) {
            tulis.pdf->newPage();
            y = m;
        }
        // An empty line keeps its height.
        tulisBaris(tulis.painter, m, y, h, b.isEmpty() ? QStringLiteral(" ") : b);
        y += h;
    }
    return tulis.selesai();
}

} // namespace

QCoro::Task<QString> _font()
{
    if (!_fontMono) {
        QFile f(berkasAset(QStringLiteral("fonts/Cousine-Regular.ttf")));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("font Cousine tidak bisa dibaca");
        const int id = QFontDatabase::addApplicationFontFromData(f.readAll());
        const QStringList keluarga = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || keluarga.isEmpty())
            throw std::runtime_error("font Cousine tidak bisa dimuat");
        _fontMono = keluarga.first();
    }
    co_return *_fontMono;
}

QCoro::Task<QByteArray> _susunPdf(QStringList baris, KertasCetak kertas, bool dmPenuh, QString margin, double skala)
{
    const QString keluarga = co_await _font();
    if (kertas == KertasCetak::dm)
        co_return pdfDm(baris, dmPenuh, margin, keluarga);
    if (kertas.thermal())
        co_return pdfThermal(baris, kertas, skala, keluarga);
    co_return pdfLembar(baris, kertas, margin, skala, keluarga);
}

} // namespace pencetak
