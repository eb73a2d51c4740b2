// A label rendered as a picture or a 1-bit raster, on a worker thread.
#include "print/label_cetak.h"

#include "print/pdf/font_pdf.h"
#include "utils/latar.h"

#include <QPainter>

#include <stdexcept>

namespace label_cetak {
namespace {

// The faces the labels are set in, registered on this (the calling) thread
// before any drawing on a worker; throws when one cannot be read.
void siapkanFont()
{
    font_pdf::muat(QStringLiteral("IBMPlexSans-Bold.ttf"));
    font_pdf::muat(QStringLiteral("JetBrainsMono-SemiBold.ttf"));
}

} // namespace

QImage lukisCitra(const DataLabel& data, const OpsiLabel& opsi, QSize ukuran)
{
    QImage citra(ukuran, QImage::Format_ARGB32_Premultiplied);
    if (citra.isNull())
        throw std::runtime_error("gambar label tidak bisa dibuat");
    citra.fill(Qt::white);
    QPainter p(&citra);
    gambarLabel(p, QSizeF(ukuran), data, opsi);
    p.end();
    return citra;
}

RasterLabel keRaster(const QImage& citra)
{
    const QImage rgba = citra.convertToFormat(QImage::Format_RGBA8888);
    RasterLabel r;
    r.lebar = rgba.width();
    r.tinggi = rgba.height();
    r.bytePerBaris = (r.lebar + 7) / 8;
    r.data = QByteArray(r.bytePerBaris * r.tinggi, '\0');
    char* keluar = r.data.data();
    for (int y = 0; y < r.tinggi; ++y) {
        const uchar* px = rgba.constScanLine(y);
        char* baris = keluar + y * r.bytePerBaris;
        for (int x = 0; x < r.lebar; ++x, px += 4) {
            const int terang = (30 * px[0] + 59 * px[1] + 11 * px[2]) / 100;
            if (terang < 128 && px[3] >= 128)
                baris[x / 8] = static_cast<char>(baris[x / 8] | (0x80 >> (x % 8)));
        }
    }
    return r;
}

QCoro::Task<QImage> citraLabel(DataLabel data, OpsiLabel opsi)
{
    siapkanFont();
    // Named first: GCC 12 destroys a temporary of an awaited expression twice.
    auto kerja = [data, opsi] { return lukisCitra(data, opsi, opsi.titik()); };
    co_return co_await latar::jalankan(std::move(kerja));
}

QCoro::Task<RasterLabel> rasterLabel(DataLabel data, OpsiLabel opsi, std::optional<int> maksLebar)
{
    siapkanFont();
    const QSize t = opsi.titik();
    QSize ukuran = t;
    if (maksLebar && *maksLebar < t.width() && t.width() > 0) {
        // Scaled by maks / W, each side rounded down (exactly, in whole numbers).
        ukuran =
            QSize(*maksLebar, static_cast<int>(static_cast<qint64>(t.height()) * *maksLebar / t.width()));
    }
    auto kerja = [data, opsi, ukuran] { return keRaster(lukisCitra(data, opsi, ukuran)); };
    co_return co_await latar::jalankan(std::move(kerja));
}

} // namespace label_cetak
