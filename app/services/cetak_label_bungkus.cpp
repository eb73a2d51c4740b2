// One label's raster in the printer languages: TSPL, ZPL and ESC/POS.
#include "services/cetak_label.h"

#include <cmath>

namespace cetak_label {

// Whole values print without decimals and others with one: 40.0 gives "40" and 2.54 gives "2.5".
QString teksMm(double v)
{
    if (v == std::floor(v))
        return QString::number(static_cast<qint64>(v));
    return QString::number(v, 'f', 1);
}

QByteArray bungkusTspl(const RasterLabel& r, const PengaturanLabel& atur, int salinan)
{
    // The size comes from the settings' label size, not from the raster.
    const UkuranLabel& u = UkuranLabel::pada(atur.ukuran);
    QByteArray b;
    b += "SIZE " + teksMm(u.lebarMm).toLatin1() + " mm," + teksMm(u.tinggiMm).toLatin1() + " mm\r\n";
    b += "GAP " + teksMm(atur.celah).toLatin1() + " mm,0 mm\r\n";
    b += atur.putar ? "DIRECTION 1\r\n" : "DIRECTION 0\r\n";
    b += "REFERENCE 0,0\r\nCLS\r\n";
    b += "BITMAP 0,0," + QByteArray::number(r.bytePerBaris) + ',' + QByteArray::number(r.tinggi) + ",0,";
    // With balik the raster bits are sent as they are; otherwise every byte is inverted before
    // sending.
    if (atur.balik) {
        b += r.data;
    } else {
        // A 0 bit prints black in TSPL.
        QByteArray balik = r.data;
        for (char& c : balik)
            c = static_cast<char>(~c);
        b += balik;
    }
    // The copy count goes into PRINT, so one bitmap serves every copy.
    b += "\r\nPRINT 1," + QByteArray::number(salinan) + "\r\n";
    return b;
}

QByteArray bungkusZpl(const RasterLabel& r, const PengaturanLabel& atur, int salinan)
{
    // The byte count appears twice in ^GFA, followed by the bytes per row. The data is sent as
    // uppercase hex, two characters per byte.
    const QByteArray n = QByteArray::number(r.data.size());
    QByteArray b = "^XA^PW" + QByteArray::number(r.lebar) + "^LL" + QByteArray::number(r.tinggi) + "^LH0,0";
    b += atur.putar ? "^POI" : "^PON";
    b += "^FO0,0^GFA," + n + ',' + n + ',' + QByteArray::number(r.bytePerBaris) + ',';
    b += r.data.toHex().toUpper();
    b += "^FS^PQ" + QByteArray::number(salinan) + "^XZ\r\n";
    return b;
}

QByteArray bungkusEscPos(const RasterLabel& r, PemisahLabel pemisah)
{
    QByteArray b("\x1b\x40\x1b\x61\x01\x1d\x76\x30\x00", 9);
    // The bytes per row and then the height, each as two bytes with the low byte first: 48 gives
    // 0x30 0x00 and 300 gives 0x2C 0x01.
    for (int v : {r.bytePerBaris, r.tinggi}) {
        b += static_cast<char>(v & 0xff);
        b += static_cast<char>((v >> 8) & 0xff);
    }
    b += r.data;
    // The trailer after the raster depends on the separator setting.
    switch (pemisah) {
    case PemisahLabel::jarak:
        b += QByteArray("\x1b\x64\x03", 3);
        break;
    case PemisahLabel::potong:
        b += QByteArray("\x1b\x64\x02\x1d\x56\x42\x00", 7);
        break;
    case PemisahLabel::lompat:
        b += QByteArray("\x1d\x0c", 2);
        break;
    }
    return b;
}

} // namespace cetak_label
