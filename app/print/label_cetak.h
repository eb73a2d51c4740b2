#pragma once
// Barcode labels of parts: the QR symbol that fits a label, the QR layout's
// measures, whether a code will scan at a label size, the drawing of one
// label (banded, compact and QR layouts) and its renderings as a picture or
// a 1-bit raster. Every measure is in dots of the canvas drawn on.
//
//   label_cetak::gambarLabel(p, QSizeF(opsi.titik()), data, opsi);
//   RasterLabel r = co_await label_cetak::rasterLabel(data, opsi, 384);
#include "data/atur_label.h"

#include <QByteArray>
#include <QCoroTask>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

// What one label shows.
struct DataLabel {
    QString toko; // the shop's name
    QString nama; // the part's name
    QString kode; // the part's barcode, else its SKU
    qint64 harga = 0;
    bool operator==(const DataLabel&) const = default;
};

// A QR Code symbol: n × n modules, row by row.
struct SimbolQr {
    int n = 0;
    std::vector<bool> gelap;
    bool modulGelap(int baris, int kolom) const { return gelap[static_cast<std::size_t>(baris * n + kolom)]; }
};

// The error-correction levels the labels use.
enum class LevelQr { m, l };

// A QR symbol with the side of one module in dots (at least 1).
struct QrLabel {
    SimbolQr gambar;
    int modul = 1;
};

// The measures of a QR label, in the unit of the width and height given.
struct PetaQr {
    double tepi = 0;
    double atasToko = 0, tinggiToko = 0;
    double atasNama = 0, tinggiNama = 0;
    double atasArea = 0, tinggiArea = 0;
    double sisiQr = 0;
};

// A 1-bit picture: rows top to bottom, a set bit is a black dot, the first
// dot of a row is the high bit of its first byte, unused low bits are 0.
struct RasterLabel {
    QByteArray data;
    int bytePerBaris = 0;
    int lebar = 0;
    int tinggi = 0;
};

namespace label_cetak {

// The symbol of the text as UTF-8 bytes in byte mode, smallest version;
// none when it does not fit version 40.
std::optional<SimbolQr> buatQr(const QString& teks, LevelQr level);

// The symbol that fits a square of `sisi` dots: level M when its modules
// get 2 dots or more, else L, else the one with the larger modules (M on a
// tie); none for an empty text, a side of 0 or less, or no symbol at all.
std::optional<QrLabel> susunQr(const QString& teks, double sisi);

// The QR layout of a label of that width and height (only the shop name of
// the data is read).
PetaQr petaQr(const OpsiLabel& opsi, const DataLabel& data, double lebar, double tinggi);

// Whether the code will scan at the options' size: true, false (its modules
// would be under 2 dots) or none (nothing that can be encoded).
std::optional<bool> kodeTerbaca(const QString& kode, const OpsiLabel& opsi);

// Draws one label filling (0, 0)–ukuran, black on white.
void gambarLabel(QPainter& p, QSizeF ukuran, const DataLabel& data, const OpsiLabel& opsi);

// The label rendered at that size in pixels.
QImage lukisCitra(const DataLabel& data, const OpsiLabel& opsi, QSize ukuran);
// The 1-bit raster of a rendered image: black where the luminance
// (30 R + 59 G + 11 B) / 100 is under 128 and alpha is 128 or more.
RasterLabel keRaster(const QImage& citra);

// The label rendered at its dot size.
QCoro::Task<QImage> citraLabel(DataLabel data, OpsiLabel opsi);
// The raster of the label at its dot size, scaled down to `maksLebar` dots
// when it is wider.
QCoro::Task<RasterLabel> rasterLabel(DataLabel data, OpsiLabel opsi,
                                     std::optional<int> maksLebar = std::nullopt);

} // namespace label_cetak
