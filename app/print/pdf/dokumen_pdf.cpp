/*
 * Lays out page elements on one or more pages and paints them into PDF bytes with QPdfWriter. For
 * a flow, potongAlir lays out every element at the content width, opening elements up and
 * splitting tables into a header and rows. Penata then stacks those pieces on pages, whose usable
 * height leaves room for each page's own header and footer, and lukisPdf paints them. satuHalaman
 * lays everything out in one column and falls back to the flow only when that is too high. Each
 * Tata carries its height and its paint function, so painting needs no second layout.
 */
#include "print/pdf/dokumen_pdf.h"

#include "print/pdf/simpul.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <stdexcept>

namespace pdf {
namespace {

// A laid-out piece and its top offset within its page's content area.
struct Tempat {
    double y = 0;
    Tata tata;
};

struct Halaman {
    Tata kepala;
    Tata kaki;
    std::vector<Tempat> isi;
    // The summed height of isi, which is also the y of the next piece placed.
    double tinggiIsi = 0;
};

// A unit of the flow laid out at the page width: a whole element, or a
// table with its header and rows laid out one by one.
struct Potong {
    Tata utuh;
    const SimpulTabel* tabel = nullptr;
    std::vector<Tata> kepala;
    std::vector<Tata> baris;
};

void tambahPotong(const Elemen& e, double lebar, double tinggiMaks, std::vector<Potong>& hasil)
{
    std::vector<Elemen> datar;
    // The element opens itself up through pecahKe into datar before anything is laid out.
    e->pecahKe(datar, e);
    for (const auto& d : datar) {
        Potong p;
        // A table with no rows is laid out whole, like any other element.
        if (const SimpulTabel* t = d->sebagaiTabel(); t && !t->baris().isEmpty()) {
            // Header and rows are laid out inside the frame. A 500-pt width with a 1-pt frame
            // gives 498, and it never goes below 0.
            const double dalam = std::max(0.0, lebar - 2 * t->tebalBingkai());
            p.tabel = t;
            for (const auto& k : t->kepala())
                p.kepala.push_back(k->tata(dalam));
            for (const auto& b : t->baris())
                p.baris.push_back(b->tata(dalam));
        } else {
            p.utuh = d->tata(lebar);
            // A block higher than any page is split after all rather than
            // cut off at the page's edge.
            if (Elemen isi = d->isiBlok(); isi && p.utuh.tinggi > tinggiMaks) {
                // The recursion keeps opening nested blocks until the pieces fit or cannot open
                // further.
                tambahPotong(isi, lebar, tinggiMaks, hasil);
                continue;
            }
        }
        hasil.push_back(std::move(p));
    }
}

std::vector<Potong> potongAlir(const QList<Elemen>& isi, const Format& format)
{
    const double lebar = format.lebar - format.margin.lebar();
    // A free-height format has no page limit, so no block is opened up for its height.
    const double tinggiMaks = format.tinggiBebas() ? Format::tanpaBatas : format.tinggi - format.margin.tinggi();
    std::vector<Potong> hasil;
    for (const auto& e : isi)
        if (e)
            tambahPotong(e, lebar, tinggiMaks, hasil);
    return hasil;
}

Tata tataBagian(const FungsiHalaman& f, int i, int n, double lebar)
{
    // With no function, or when it answers an empty element, the header or footer is an empty Tata
    // of height 0 with no painter.
    if (!f)
        return {};
    Elemen e = f(i, n);
    return e ? e->tata(lebar) : Tata{};
}

class Penata {
public:
    // Penata keeps references to the format and both functions, so it must not outlive the call
    // that made it. jumlah is the page count the headers and footers are built with.
    Penata(const Format& format, const FungsiHalaman& kepala, const FungsiHalaman& kaki, int jumlah)
        : format_(format), kepalaF_(kepala), kakiF_(kaki), jumlah_(jumlah)
    {
        lebar_ = format.lebar - format.margin.lebar();
    }

    std::vector<Halaman> bagi(const std::vector<Potong>& potong)
    {
        // Starting with one page keeps halaman_.back() valid throughout, and an empty flow still
        // gives one page.
        baru();
        for (const Potong& p : potong) {
            if (p.tabel)
                taruhTabel(p);
            else
                taruh(p.utuh);
        }
        return std::move(halaman_);
    }

private:
    double ruang() const
    {
        if (format_.tinggiBebas())
            return Format::tanpaBatas;
        const Halaman& h = halaman_.back();
        return format_.tinggi - format_.margin.tinggi() - h.kepala.tinggi - h.kaki.tinggi;
    }

    double sisa() const { return ruang() - halaman_.back().tinggiIsi; }
    bool kosong() const { return halaman_.back().isi.empty(); }

    void baru()
    {
        const int i = static_cast<int>(halaman_.size()) + 1;
        Halaman h;
        h.kepala = tataBagian(kepalaF_, i, jumlah_, lebar_);
        h.kaki = tataBagian(kakiF_, i, jumlah_, lebar_);
        halaman_.push_back(std::move(h));
    }

    void taruh(Tata t)
    {
        // A piece that does not fit moves to a new page, except on an empty page, where it stays
        // and overflows. Without that, a too-high piece would open empty page after empty page.
        if (t.tinggi > sisa() && !kosong())
            baru();
        Halaman& h = halaman_.back();
        h.isi.push_back({h.tinggiIsi, t});
        h.tinggiIsi += t.tinggi;
    }

    // Rows go on while they fit; the header starts every part of the table.
    void taruhTabel(const Potong& p)
    {
        // The frame is counted twice, once at the top and once at the bottom.
        const double bingkai = 2 * p.tabel->tebalBingkai();
        double tinggiKepala = 0;
        for (const Tata& k : p.kepala)
            tinggiKepala += k.tinggi;
        size_t i = 0;
        while (i < p.baris.size()) {
            // Starts a new page when not even the header and one row fit, unless the page is
            // already empty.
            if (bingkai + tinggiKepala + p.baris[i].tinggi > sisa() && !kosong())
                baru();
            double tinggi = bingkai + tinggiKepala;
            std::vector<Tata> bagian;
            // The do-while always takes at least one row. With sisa 100, a 2-pt frame, a 20-pt
            // header and rows of 30, it takes rows to 52 and then 82, and it stops because 112 >
            // 100.
            do {
                tinggi += p.baris[i].tinggi;
                bagian.push_back(p.baris[i]);
                ++i;
            } while (i < p.baris.size() && tinggi + p.baris[i].tinggi <= sisa());
            // The table's susun rebuilds each part with the header at its top.
            taruh(p.tabel->susun(p.kepala, bagian, lebar_));
        }
    }

    const Format& format_;
    const FungsiHalaman& kepalaF_;
    const FungsiHalaman& kakiF_;
    int jumlah_;
    double lebar_;
    std::vector<Halaman> halaman_;
};

QPageSize ukuranHalaman(double lebar, double tinggi)
{
    return QPageSize(QSizeF(lebar, tinggi), QPageSize::Point, QString(), QPageSize::ExactMatch);
}

QByteArray lukisPdf(const Format& format, const std::vector<Halaman>& halaman)
{
    const Tepi& m = format.margin;
    double tinggi = format.tinggi;
    // A free-height flow has infinite room, so it has one page, as tall as the margins plus that
    // page's header, content and footer.
    if (format.tinggiBebas()) {
        const Halaman& h = halaman.front();
        tinggi = m.tinggi() + h.kepala.tinggi + h.tinggiIsi + h.kaki.tinggi;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("OvraPOS"));
        // At 72 dpi one painter unit is one point, so layout points paint unchanged.
        writer.setResolution(72);
        writer.setPageSize(ukuranHalaman(format.lebar, tinggi));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
        QPainter p;
        if (!p.begin(&writer))
            throw std::runtime_error("PDF tidak bisa dibuat");
        p.setRenderHint(QPainter::Antialiasing);
        bool pertama = true;
        for (const Halaman& h : halaman) {
            // A new page is opened only between pages, because the writer already starts with the
            // first.
            if (!pertama)
                writer.newPage();
            pertama = false;
            if (h.kepala.lukis)
                h.kepala.lukis(p, QPointF(m.kiri, m.atas));
            const double atasIsi = m.atas + h.kepala.tinggi;
            for (const Tempat& t : h.isi)
                if (t.tata.lukis)
                    t.tata.lukis(p, QPointF(m.kiri, atasIsi + t.y));
            if (h.kaki.lukis)
                h.kaki.lukis(p, QPointF(m.kiri, tinggi - m.bawah - h.kaki.tinggi));
        }
        // The painter ends and the writer leaves scope before bytes is returned, so the PDF is
        // complete.
        p.end();
    }
    return bytes;
}

} // namespace

QByteArray alirHalaman(const Format& format, const QList<Elemen>& isi,
                       const FungsiHalaman& kepala, const FungsiHalaman& kaki)
{
    const std::vector<Potong> potong = potongAlir(isi, format);
    // Headers and footers may depend on the page count, and their heights on
    // what they say: page again until the count holds still.
    int jumlah = 1;
    std::vector<Halaman> halaman;
    for (int putaran = 0; putaran < 6; ++putaran) {
        halaman = Penata(format, kepala, kaki, jumlah).bagi(potong);
        const int hasil = static_cast<int>(halaman.size());
        if (hasil == jumlah)
            break;
        jumlah = hasil;
    }
    // When the count never settles, one more pass uses the count the last pass produced.
    if (static_cast<int>(halaman.size()) != jumlah)
        halaman = Penata(format, kepala, kaki, static_cast<int>(halaman.size())).bagi(potong);
    return lukisPdf(format, halaman);
}

QList<Elemen> denganKaki(QList<Elemen> isi, const Elemen& kaki, double jarakKaki)
{
    // Trailing empty elements are dropped so the footer joins real content.
    while (!isi.isEmpty() && !isi.last())
        isi.removeLast();
    if (!kaki)
        return isi;
    QList<Elemen> akhir;
    if (!isi.isEmpty())
        akhir << isi.takeLast();
    if (jarakKaki > 0)
        akhir << jarak(jarakKaki);
    akhir << kaki;
    // The last element, the gap and the footer form one unsplittable block, so the footer never
    // starts a page alone.
    isi << satuBlok(kolom(akhir));
    return isi;
}

QByteArray satuHalaman(const Format& format, const QList<Elemen>& isi, const Elemen& kaki)
{
    QList<Elemen> susunan = isi;
    if (kaki)
        susunan.push_back(kaki);
    const double lebar = format.lebar - format.margin.lebar();
    // -1 means no height limit.
    const double tinggi = format.tinggiBebas() ? -1 : format.tinggi - format.margin.tinggi();
    // Content that one page cannot hold flows on rather than being cut off.
    if (tinggi > 0 && kolom(susunan)->tata(lebar).tinggi > tinggi)
        return alirHalaman(format, denganKaki(isi, kaki));
    // isian goes just before the footer (at the end when there is none) and takes the height left
    // over, pushing the footer to the page bottom.
    susunan.insert(isi.size(), isian());
    Halaman h;
    // tataDalam lays out within the page height, which is what gives isian its remaining space.
    Tata t = kolom(susunan)->tataDalam(lebar, tinggi);
    h.tinggiIsi = t.tinggi;
    h.isi.push_back({0, std::move(t)});
    return lukisPdf(format, {h});
}

} // namespace pdf
