#pragma once
// Reads PDF bytes back with poppler's command-line tools, for tests.
#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <stdexcept>

namespace poppler_uji {

// Runs a poppler tool on the bytes (written to a temporary file) and answers
// its standard output; `argumen` come before the file name, `sesudah` after.
inline QString jalankan(const QString& alat, const QByteArray& pdf, QStringList argumen = {},
                        const QStringList& sesudah = {})
{
    QTemporaryFile berkas(QDir::temp().filePath(QStringLiteral("uji_pdf_XXXXXX.pdf")));
    if (!berkas.open())
        throw std::runtime_error("berkas sementara");
    berkas.write(pdf);
    berkas.flush();
    argumen << berkas.fileName() << sesudah;
    QProcess p;
    p.start(alat, argumen);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        throw std::runtime_error((alat + QStringLiteral(" gagal: ") + QString::fromUtf8(p.readAllStandardError())).toStdString());
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline QString info(const QByteArray& pdf, const QString& kunci)
{
    const QRegularExpression re(QStringLiteral("^%1:\\s*(.*)$").arg(QRegularExpression::escape(kunci)),
                                QRegularExpression::MultilineOption);
    return re.match(jalankan(QStringLiteral("pdfinfo"), pdf)).captured(1).trimmed();
}

inline int jumlahHalaman(const QByteArray& pdf) { return info(pdf, QStringLiteral("Pages")).toInt(); }

inline QSizeF ukuranHalaman(const QByteArray& pdf)
{
    const auto m = QRegularExpression(QStringLiteral("([\\d.]+) x ([\\d.]+) pts")).match(info(pdf, QStringLiteral("Page size")));
    return QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble());
}

// The text of one page (from 1), or of all pages when 0, kept in its layout.
inline QString teks(const QByteArray& pdf, int halaman = 0)
{
    QStringList a{QStringLiteral("-layout")};
    if (halaman > 0)
        a << QStringLiteral("-f") << QString::number(halaman) << QStringLiteral("-l") << QString::number(halaman);
    return jalankan(QStringLiteral("pdftotext"), pdf, a, {QStringLiteral("-")});
}

// Font lines of pdffonts (without its two header lines).
inline QStringList font(const QByteArray& pdf)
{
    QStringList baris = jalankan(QStringLiteral("pdffonts"), pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return baris.mid(2);
}

// One page (from 1) rendered in grey at the given resolution.
inline QImage gambar(const QByteArray& pdf, int halaman, int dpi)
{
    QTemporaryDir dir;
    const QString awalan = dir.filePath(QStringLiteral("hal"));
    jalankan(QStringLiteral("pdftoppm"), pdf,
             {QStringLiteral("-gray"), QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), QString::number(halaman),
              QStringLiteral("-l"), QString::number(halaman), QStringLiteral("-singlefile")},
             {awalan});
    return QImage(awalan + QStringLiteral(".pgm"));
}

struct Kata {
    int halaman = 0;  // from 1
    QString teks;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    double tinggi() const { return yMax - yMin; }
};

// Every word with its box in points from the page's top-left corner.
inline QList<Kata> kata(const QByteArray& pdf)
{
    const QString html = jalankan(QStringLiteral("pdftotext"), pdf, {QStringLiteral("-bbox")}, {QStringLiteral("-")});
    static const QRegularExpression re(QStringLiteral(
        "<page |<word xMin=\"([\\d.-]+)\" yMin=\"([\\d.-]+)\" xMax=\"([\\d.-]+)\" yMax=\"([\\d.-]+)\">([^<]*)</word>"));
    QList<Kata> hasil;
    int halaman = 0;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++halaman;
            continue;
        }
        Kata k;
        k.halaman = halaman;
        k.xMin = m.captured(1).toDouble();
        k.yMin = m.captured(2).toDouble();
        k.xMax = m.captured(3).toDouble();
        k.yMax = m.captured(4).toDouble();
        k.teks = m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        hasil.push_back(k);
    }
    return hasil;
}

// Every word with this text.
inline QList<Kata> semua(const QList<Kata>& daftar, const QString& teks)
{
    QList<Kata> hasil;
    for (const Kata& k : daftar)
        if (k.teks == teks)
            hasil.push_back(k);
    return hasil;
}

// The first word with this text, or a word with page 0 when there is none.
inline Kata cari(const QList<Kata>& daftar, const QString& teks)
{
    for (const Kata& k : daftar)
        if (k.teks == teks)
            return k;
    return {};
}

} // namespace poppler_uji
