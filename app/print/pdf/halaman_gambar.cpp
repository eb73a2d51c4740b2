/*
 * Builds a whole PDF 1.4 file in memory, one picture per page. Each QImage becomes a grey,
 * Flate-compressed image object followed by a content stream that stretches it over the page. Each
 * entry of `halaman` becomes a page object that points at one such pair, so a picture shown on
 * many pages is stored only once. Objects go through a lambda that records each object's byte
 * offset, and those offsets then make up the cross-reference table and trailer.
 */
#include "print/pdf/halaman_gambar.h"

#include <stdexcept>

namespace pdf {
namespace {

QByteArray angka(double v)
{
    // Three decimals keep page sizes that fall between whole points, so a 40 mm width is written
    // as 113.386 and not rounded.
    return QByteArray::number(v, 'f', 3);
}

QByteArray aliran(const QByteArray& kamus, const QByteArray& isi)
{
    // /Length is the byte count of the stream's content alone, without the newlines that frame it.
    return "<< " + kamus + " /Length " + QByteArray::number(isi.size()) + " >>\nstream\n" + isi +
        "\nendstream";
}

} // namespace

QByteArray halamanGambar(const QList<QImage>& gambar, const QList<int>& halaman, QSizeF ukuran)
{
    // Numbers: 1 catalogue, 2 page tree, then per picture its image and its
    // content, then the pages.
    QByteArray data("%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    // Byte offset of each object, in object-number order; index k holds object k+1.
    QList<qsizetype> letak;
    // An object's number is its position in `letak`, so objects must be appended in exactly the
    // planned order or every reference below points at the wrong object.
    const auto objek = [&](const QByteArray& isi) {
        letak << data.size();
        data += QByteArray::number(letak.size()) + " 0 obj\n" + isi + "\nendobj\n";
        return static_cast<int>(letak.size());
    };
    const int nGambar = static_cast<int>(gambar.size());
    // Page numbers are known before any page exists: with 2 pictures, objects 3/4 and 5/6 are
    // their image and content pairs, and the first page is object 7.
    const int pertamaHalaman = 3 + 2 * nGambar;
    QByteArray kids;
    for (int i = 0; i < halaman.size(); ++i)
        kids += QByteArray::number(pertamaHalaman + i) + " 0 R ";
    objek("<< /Type /Catalog /Pages 2 0 R >>");
    objek("<< /Type /Pages /Kids [ " + kids + "] /Count " + QByteArray::number(halaman.size()) + " >>");
    const QByteArray w = angka(ukuran.width());
    const QByteArray h = angka(ukuran.height());
    for (const QImage& g : gambar) {
        const QImage abu = g.convertToFormat(QImage::Format_Grayscale8);
        QByteArray piksel;
        // Rows are copied width bytes at a time from each scan line, which drops any padding
        // QImage keeps at the end of a line; an 8-bit grey image has one byte per pixel.
        piksel.reserve(qsizetype(abu.width()) * abu.height());
        for (int y = 0; y < abu.height(); ++y)
            piksel.append(reinterpret_cast<const char*>(abu.constScanLine(y)), abu.width());
        // qCompress puts the length before the zlib stream.
        const QByteArray zlib = qCompress(piksel, 6).mid(4);
        objek(aliran("/Type /XObject /Subtype /Image /Width " + QByteArray::number(abu.width()) +
                         " /Height " + QByteArray::number(abu.height()) +
                         " /ColorSpace /DeviceGray /BitsPerComponent 8 /Filter /FlateDecode",
                     zlib));
        // The image XObject fills the unit square, so the cm matrix scales it to w × h points and
        // the picture fills the page whatever its pixel size.
        objek(aliran("", "q " + w + " 0 0 " + h + " 0 0 cm /Im Do Q"));
    }
    for (int i : halaman) {
        // An index with no picture throws before its page is written, and the partly built data is
        // discarded.
        if (i < 0 || i >= nGambar)
            throw std::out_of_range("halaman PDF tanpa gambar");
        // Picture i's image is object 3 + 2i, and its content stream is the next object.
        const QByteArray g = QByteArray::number(3 + 2 * i);
        objek("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + w + ' ' + h +
              "] /Resources << /XObject << /Im " + g + " 0 R >> >> /Contents " +
              QByteArray::number(3 + 2 * i + 1) + " 0 R >>");
    }
    const qsizetype xref = data.size();
    // Entry 0 is the free-list head with generation 65535; every entry is exactly 20 bytes, hence
    // the ten-digit offset and the trailing space before the newline.
    data += "xref\n0 " + QByteArray::number(letak.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype l : letak)
        data += QByteArray::number(l).rightJustified(10, '0') + " 00000 n \n";
    // startxref gives the byte offset of the "xref" keyword taken just before the table was
    // written.
    data += "trailer\n<< /Size " + QByteArray::number(letak.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
        QByteArray::number(xref) + "\n%%EOF\n";
    return data;
}

} // namespace pdf
