#pragma once
// Reads label printer streams back into pictures, from the languages' own
// framing (not from the program's writer), and decodes barcodes in a picture
// with two independent decoders (zbar's zbarimg and zxing-cpp's ZXingReader).
#include "data/atur_label.h"

#include <QByteArray>
#include <QDir>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

namespace baca_label {

// A 1-bit bitmap, rows of `bytePerBaris` bytes from the high bit, as a grey
// picture on a white margin (the decoders want quiet space round it).
inline QImage gambarBit(const QByteArray& data, int bytePerBaris, int lebar, int tinggi, bool nolHitam)
{
    const int tepi = 16;
    QImage g(lebar + 2 * tepi, tinggi + 2 * tepi, QImage::Format_Grayscale8);
    g.fill(255);
    for (int y = 0; y < tinggi; ++y) {
        uchar* baris = g.scanLine(y + tepi) + tepi;
        for (int x = 0; x < lebar; ++x) {
            const bool bit = (static_cast<uchar>(data[y * bytePerBaris + x / 8]) & (0x80 >> (x % 8))) != 0;
            baris[x] = bit != nolHitam ? 0 : 255;
        }
    }
    return g;
}

// Every label of a TSPL ("BITMAP x,y,width bytes,height,mode," + bytes, 0
// black), ZPL ("^PW" width, "^GFA,total,total,row bytes," + hex, 1 black) or
// ESC/POS ("GS v 0 m xL xH yL yH" + bytes, 1 black) stream.
inline QList<QImage> gambarDari(const QByteArray& data, BahasaLabel bahasa)
{
    QList<QImage> hasil;
    if (bahasa == BahasaLabel::tspl) {
        static const QRegularExpression re(QStringLiteral("BITMAP \\d+,\\d+,(\\d+),(\\d+),0,"));
        const QString teks = QString::fromLatin1(data);
        for (auto it = re.globalMatch(teks); it.hasNext();) {
            const auto m = it.next();
            const int b = m.captured(1).toInt();
            const int t = m.captured(2).toInt();
            hasil << gambarBit(data.mid(m.capturedEnd(), b * t), b, b * 8, t, true);
        }
    } else if (bahasa == BahasaLabel::zpl) {
        static const QRegularExpression re(
            QStringLiteral("\\^PW(\\d+)\\^LL(\\d+).*?\\^GFA,(\\d+),\\d+,(\\d+),([0-9A-F]*)\\^FS"));
        for (auto it = re.globalMatch(QString::fromLatin1(data)); it.hasNext();) {
            const auto m = it.next();
            const int b = m.captured(4).toInt();
            const QByteArray bit = QByteArray::fromHex(m.captured(5).toLatin1());
            if (bit.size() != m.captured(3).toInt())
                return {};
            hasil << gambarBit(bit, b, m.captured(1).toInt(), bit.size() / b, false);
        }
    } else if (bahasa == BahasaLabel::escpos) {
        const QByteArray gs("\x1d\x76\x30\x00", 4);
        for (qsizetype i = data.indexOf(gs); i >= 0 && i + 8 <= data.size(); i = data.indexOf(gs, i + 1)) {
            const auto u = [&](qsizetype k) { return static_cast<uchar>(data[i + 4 + k]); };
            const int b = u(0) | u(1) << 8;
            const int t = u(2) | u(3) << 8;
            hasil << gambarBit(data.mid(i + 8, b * t), b, b * 8, t, false);
            i += 8 + b * t - 1;
        }
    }
    return hasil;
}

// A rendered page as a label printer's head prints it: every pixel black or
// white (a grey under 128 is black), on the same white margin.
inline QImage satuBit(const QImage& halaman)
{
    const QImage abu = halaman.convertToFormat(QImage::Format_Grayscale8);
    QImage g(abu.width() + 32, abu.height() + 32, QImage::Format_Grayscale8);
    g.fill(255);
    for (int y = 0; y < abu.height(); ++y)
        for (int x = 0; x < abu.width(); ++x)
            g.scanLine(y + 16)[x + 16] = abu.constScanLine(y)[x] < 128 ? 0 : 255;
    return g;
}

// What zbarimg and ZXingReader read in the picture, in this order; each the
// whole text it printed, trimmed ("" when it found nothing).
inline QStringList dekode(const QImage& gambar)
{
    QTemporaryDir dir;
    const QString berkas = QDir(dir.path()).filePath(QStringLiteral("label.png"));
    gambar.save(berkas);
    QStringList hasil;
    const QList<std::pair<QString, QStringList>> alat{
        {QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), berkas}},
        // zxing-cpp 1.4 can trip an assertion on the downscaled copies it
        // also tries; these pictures are at print size.
        {QStringLiteral("ZXingReader"), {QStringLiteral("-noscale"), QStringLiteral("-bytes"), berkas}}};
    for (const auto& [program, argumen] : alat) {
        QProcess p;
        p.start(program, argumen);
        p.waitForFinished(30000);
        hasil << QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    return hasil;
}

} // namespace baca_label
