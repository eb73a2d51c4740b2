#pragma once
// Declarative page elements of the PDF documents. Every length is in points.
// Elements are immutable and cheap to copy; a layout builds a tree of them
// and hands it to one of the page compositions of dokumen_pdf.h.
#include <QColor>
#include <QImage>
#include <QList>
#include <QSizeF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace pdf {

class Simpul;
using Elemen = std::shared_ptr<const Simpul>;

// Alignment of the lines of a text within its width.
enum class Rata { kiri, tengah, kanan };

// Placement of a child across a column (horizontally), across a row
// (vertically) or inside a box: stretched, or at its own size at the start,
// centre or end.
enum class Silang { regang, awal, tengah, akhir };

struct Gaya {
    QString keluarga = QStringLiteral("Roboto");
    double ukuran = 10;
    bool tebal = false;
    QColor warna = Qt::black;
    double jarakHuruf = 0;  // added after every character
    double spasiBaris = 0;  // added between wrapped lines
    Rata rata = Rata::kiri;
    bool tanpaCadangan = false;  // no glyphs from other fonts
    bool tanpaBungkus = false;   // lines break only where the text breaks them
    // One line never broken (an amount): where its width is too short it is
    // set smaller on the same baseline, in a line as high as at its size.
    bool utuh = false;
    // A code: its lines break only after its hyphens, never inside a part
    // between them; where a part is wider than the width the code is set
    // smaller, in lines as high as at its size.
    bool kode = false;
};

struct Tepi {
    double kiri = 0, atas = 0, kanan = 0, bawah = 0;
    static Tepi semua(double v) { return {v, v, v, v}; }
    static Tepi hv(double h, double v) { return {h, v, h, v}; }
    double lebar() const { return kiri + kanan; }
    double tinggi() const { return atas + bawah; }
};

// One side of a border; `putus` > 0 draws it as dashes of that length with
// gaps of the same length.
struct Garis {
    double tebal = 0;
    QColor warna = Qt::black;
    double putus = 0;
    bool ada() const { return tebal > 0; }
};

// Designated initialisers read well: {.dalam = Tepi::semua(4), .latar = c}.
struct GayaKotak {
    Tepi luar{};   // margin outside the border
    Tepi dalam{};  // padding inside the border
    std::optional<QColor> latar{};
    Garis atas{}, kanan{}, bawah{}, kiri{};
    double sudut = 0;  // corner radius of the fill and of an all-round border
    std::optional<double> lebar{}, tinggi{}, tinggiMin{};  // outer size
    Silang rataIsi = Silang::regang;   // child across the box
    Silang rataIsiV = Silang::awal;    // child down a taller box
    GayaKotak& garisSemua(const Garis& g) { atas = kanan = bawah = kiri = g; return *this; }
};

// A child of a row with its width: its natural width, a fixed width, or a
// share of what is left.
struct Sel {
    enum class Jenis { alami, tetap, fleks };
    Sel(Elemen e) : isi(std::move(e)) {}  // NOLINT: a bare element is a natural-width cell
    Sel(Elemen e, Jenis j, double n) : isi(std::move(e)), jenis(j), nilai(n) {}
    Elemen isi;
    Jenis jenis = Jenis::alami;
    double nilai = 0;
};

Elemen teks(const QString& isi, const Gaya& gaya);
Elemen kolom(QList<Elemen> anak, Silang rata = Silang::regang);
Elemen baris(QList<Sel> anak, Silang rataV = Silang::awal);
Sel tetap(double lebar, Elemen isi);
Sel fleks(Elemen isi, double bobot = 1);
Elemen kotak(Elemen isi, const GayaKotak& gaya);
Elemen jarak(double tinggi);  // vertical gap in a column
Elemen sela(double lebar);    // horizontal gap in a row
Elemen isian();               // takes the height left on a single page
Elemen gambar(const QImage& gambar, double lebar, double tinggi);
// Free drawing in a box of the given size, origin at its top-left corner.
Elemen lukisan(QSizeF ukuran, std::function<void(QPainter&, QSizeF)> lukis);
// Never split between pages.
Elemen satuBlok(Elemen isi);
// Rows under a header; in a page flow it breaks between rows and repeats the
// header on every page, each part framed by `bingkai` on all sides.
Elemen tabel(QList<Elemen> kepala, QList<Elemen> baris, const Garis& bingkai = {});
// A table row: cells in fixed widths, 0 meaning an equal share of the rest.
Elemen barisKolom(const QList<double>& lebar, const QList<Elemen>& sel, Silang rataV = Silang::awal);

// The columns of one table, shared by all its rows: widths as barisKolom's.
// A growing column is as wide as the widest cell put in it (at its natural
// width) when that is wider than its own width. The growth comes out of the
// share columns down to `sisaMin` each; past that the growing columns only
// get what is left: first as much as their cells show whole at their size
// (a code broken after its hyphens), then the rest towards their natural
// widths. A whole text that still lacks room is set smaller to fit.
class KolomTabel;
using Kolom = std::shared_ptr<KolomTabel>;
Kolom kolomTabel(QList<double> lebar, QList<int> tumbuh, double sisaMin);
// A row in those columns; its cells count towards the growing widths.
Elemen barisKolom(const Kolom& kolom, const QList<Elemen>& sel, Silang rataV = Silang::awal);

} // namespace pdf
