// Layout elements: columns, rows, boxes, gaps, images and unsplittable blocks.
#include "print/pdf/simpul.h"

#include <QMutex>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace pdf {
namespace {

// Offset of a child of size `ukuran` within `ruang` on the cross axis; awal and regang both start
// at 0, because a stretched child is already laid out at the full size.
double geser(Silang s, double ruang, double ukuran)
{
    switch (s) {
    case Silang::tengah: return (ruang - ukuran) / 2;
    case Silang::akhir: return ruang - ukuran;
    case Silang::awal:
    case Silang::regang: break;
    }
    return 0;
}

using Letak = std::vector<std::pair<QPointF, Tata>>;

// Wraps children already laid out at fixed offsets into one Tata; painting draws each child at the
// given point plus its offset, and skips children with no paint function, such as gaps.
Tata gabung(double lebar, double tinggi, Letak letak)
{
    Tata t;
    t.lebar = lebar;
    t.tinggi = tinggi;
    t.lukis = [letak = std::move(letak)](QPainter& p, QPointF di) {
        for (const auto& [pos, anak] : letak)
            if (anak.lukis)
                anak.lukis(p, di + pos);
    };
    return t;
}

// Stacks children top to bottom. With regang alignment each child takes the full width; otherwise
// each takes at most its natural width and is placed by geser.
class SimpulKolom final : public Simpul {
public:
    SimpulKolom(QList<Elemen> anak, Silang rata) : anak_(std::move(anak)), rata_(rata) {}

    double lebarAlami() const override
    {
        double w = 0;
        for (const auto& a : anak_)
            w = std::max(w, a->lebarAlami());
        return w;
    }

    // A height of -1 means no height to fill, so flexible gaps get nothing and the column is
    // exactly as tall as its children.
    Tata tata(double lebar) const override { return tataDalam(lebar, -1); }

    // With a height, the flexible gaps share what the other children leave.
    Tata tataDalam(double lebar, double tinggi) const override
    {
        std::vector<Tata> hasil;
        hasil.reserve(anak_.size());
        double dipakai = 0;
        int isian = 0;
        for (const auto& a : anak_) {
            // A flexible gap is held as an empty slot so that the second pass keeps the same
            // indices as anak_.
            if (a->isian()) {
                ++isian;
                hasil.push_back({});
                continue;
            }
            Tata t = rata_ == Silang::regang ? a->tata(lebar)
                                             : a->tata(std::min(a->lebarAlami(), lebar));
            dipakai += t.tinggi;
            hasil.push_back(std::move(t));
        }
        // Flexible gaps share the leftover height equally: with a height of 100, 70 used by the
        // others and 2 gaps, each gap is 15. If the children already overflow, the gaps are 0.
        const double sisa = isian > 0 && tinggi > dipakai ? (tinggi - dipakai) / isian : 0;
        Letak letak;
        double y = 0;
        for (int i = 0; i < anak_.size(); ++i) {
            if (anak_[i]->isian()) {
                y += sisa;
                continue;
            }
            Tata& t = hasil[static_cast<size_t>(i)];
            const double x = geser(rata_, lebar, t.lebar);
            const double h = t.tinggi;
            letak.emplace_back(QPointF(x, y), std::move(t));
            y += h;
        }
        // The column reports at least the height it was given, so it fills a page or stretched
        // cell even when its children are shorter.
        return gabung(lebar, std::max(y, tinggi), std::move(letak));
    }

    // Only a stretched column dissolves into its children, each split further in its own way, so a
    // page flow can break between them; any other alignment stays one unit because its children's
    // positions depend on the column's shared width.
    void pecahKe(std::vector<Elemen>& keluar, const Elemen& diri) const override
    {
        if (rata_ != Silang::regang) {
            keluar.push_back(diri);
            return;
        }
        for (const auto& a : anak_)
            a->pecahKe(keluar, a);
    }

private:
    QList<Elemen> anak_;
    Silang rata_;
};

class SimpulBaris final : public Simpul {
public:
    SimpulBaris(QList<Sel> anak, Silang rataV) : anak_(std::move(anak)), rataV_(rataV) {}

    // Fixed cells count their set width, all others their content's natural width; flexible cells
    // thus add their natural width here, not their weight.
    double lebarAlami() const override
    {
        double w = 0;
        for (const auto& s : anak_)
            w += s.jenis == Sel::Jenis::tetap ? s.nilai : s.isi->lebarAlami();
        return w;
    }

    Tata tata(double lebar) const override
    {
        // Fixed cells first, then natural ones in what is left, then the
        // flexible ones share the rest by weight.
        std::vector<double> lebarSel(static_cast<size_t>(anak_.size()), 0);
        double sisa = lebar;
        double bobot = 0;
        for (int i = 0; i < anak_.size(); ++i) {
            const Sel& s = anak_[i];
            if (s.jenis == Sel::Jenis::tetap) {
                lebarSel[static_cast<size_t>(i)] = s.nilai;
                sisa -= s.nilai;
            } else if (s.jenis == Sel::Jenis::fleks) {
                bobot += s.nilai;
            }
        }
        for (int i = 0; i < anak_.size(); ++i) {
            const Sel& s = anak_[i];
            if (s.jenis != Sel::Jenis::alami)
                continue;
            // A natural cell never takes more than what remains, and it gets 0 once fixed cells
            // have used up the row. With a width of 200, a fixed 50, a natural 80, and flexible
            // cells of weight 1 and 3, the widths are 50, 80, 17.5 and 52.5.
            const double w = std::clamp(s.isi->lebarAlami(), 0.0, std::max(0.0, sisa));
            lebarSel[static_cast<size_t>(i)] = w;
            sisa -= w;
        }
        for (int i = 0; i < anak_.size(); ++i) {
            const Sel& s = anak_[i];
            if (s.jenis == Sel::Jenis::fleks && bobot > 0)
                lebarSel[static_cast<size_t>(i)] = std::max(0.0, sisa) * s.nilai / bobot;
        }

        std::vector<Tata> hasil;
        double tinggi = 0;
        // The first pass finds the row's height as that of its tallest cell.
        for (int i = 0; i < anak_.size(); ++i) {
            hasil.push_back(anak_[i].isi->tata(lebarSel[static_cast<size_t>(i)]));
            tinggi = std::max(tinggi, hasil.back().tinggi);
        }
        Letak letak;
        double x = 0;
        for (int i = 0; i < anak_.size(); ++i) {
            const double w = lebarSel[static_cast<size_t>(i)];
            // With regang, each cell is laid out again at the row height so that boxes and columns
            // stretch to it; otherwise the first pass's result is reused and only shifted
            // vertically.
            Tata t = rataV_ == Silang::regang ? anak_[i].isi->tataDalam(w, tinggi)
                                              : std::move(hasil[static_cast<size_t>(i)]);
            const double y = geser(rataV_, tinggi, t.tinggi);
            letak.emplace_back(QPointF(x, y), std::move(t));
            x += w;
        }
        return gabung(lebar, tinggi, std::move(letak));
    }

private:
    QList<Sel> anak_;
    Silang rataV_;
};

// A box: an optional fixed or minimum size, outer margin (luar), inner padding (dalam), per-side
// borders, a background and rounded corners around one content element.
class SimpulKotak final : public Simpul {
public:
    SimpulKotak(Elemen isi, GayaKotak g) : isi_(std::move(isi)), g_(std::move(g)) {}

    double lebarAlami() const override
    {
        // A fixed width ignores the content entirely; only the outer margin is added.
        if (g_.lebar)
            return *g_.lebar + g_.luar.lebar();
        return (isi_ ? isi_->lebarAlami() : 0) + tepi().lebar() + g_.luar.lebar();
    }

    double lebarUtuh() const override
    {
        if (g_.lebar)
            return *g_.lebar + g_.luar.lebar();
        return (isi_ ? isi_->lebarUtuh() : 0) + tepi().lebar() + g_.luar.lebar();
    }

    Tata tata(double lebar) const override { return tataDalam(lebar, -1); }

    Tata tataDalam(double lebar, double tinggiLuar) const override
    {
        const Tepi t = tepi();
        // Without a fixed width, the box fills what it is given minus its outer margin, never
        // going below 0.
        const double lebarKotak = g_.lebar ? *g_.lebar : std::max(0.0, lebar - g_.luar.lebar());
        const double lebarIsi = std::max(0.0, lebarKotak - t.lebar());
        Tata isi;
        if (isi_) {
            isi = g_.rataIsi == Silang::regang ? isi_->tata(lebarIsi)
                                               : isi_->tata(std::min(isi_->lebarAlami(), lebarIsi));
        }
        // The height is either fixed or content plus padding and borders, then raised to the
        // minimum. It is also stretched to the outer height less the margins, but only when it is
        // not fixed and a height was given; tata passes -1 to skip this.
        double tinggiKotak = g_.tinggi ? *g_.tinggi : isi.tinggi + t.tinggi();
        if (g_.tinggiMin)
            tinggiKotak = std::max(tinggiKotak, *g_.tinggiMin);
        if (!g_.tinggi && tinggiLuar > 0)
            tinggiKotak = std::max(tinggiKotak, tinggiLuar - g_.luar.tinggi());
        // Content is placed inside the padding and borders, aligned horizontally in the inner
        // width and vertically in the inner height.
        const QPointF posIsi(t.kiri + geser(g_.rataIsi, lebarIsi, isi.lebar),
                             t.atas + geser(g_.rataIsiV, tinggiKotak - t.tinggi(), isi.tinggi));

        Tata hasil;
        hasil.lebar = lebarKotak + g_.luar.lebar();
        hasil.tinggi = tinggiKotak + g_.luar.tinggi();
        // The style and the laid-out content are copied into the paint closure, so painting does
        // not reach back into the node.
        const GayaKotak g = g_;
        hasil.lukis = [g, isi = std::move(isi), posIsi, lebarKotak, tinggiKotak](QPainter& p, QPointF di) {
            const QRectF r(di + QPointF(g.luar.kiri, g.luar.atas), QSizeF(lebarKotak, tinggiKotak));
            lukisBingkai(p, g, r);
            if (isi.lukis)
                isi.lukis(p, r.topLeft() + posIsi);
        };
        return hasil;
    }

private:
    // Inner padding grows by the thickness of each side that has a border, so content never lies
    // under a border band.
    Tepi tepi() const
    {
        Tepi t = g_.dalam;
        t.kiri += g_.kiri.ada() ? g_.kiri.tebal : 0;
        t.atas += g_.atas.ada() ? g_.atas.tebal : 0;
        t.kanan += g_.kanan.ada() ? g_.kanan.tebal : 0;
        t.bawah += g_.bawah.ada() ? g_.bawah.tebal : 0;
        return t;
    }

    static bool sama(const Garis& a, const Garis& b)
    {
        return a.tebal == b.tebal && a.warna == b.warna && a.putus == b.putus;
    }

    // The background is painted first so that the borders lie over it.
    static void lukisBingkai(QPainter& p, const GayaKotak& g, const QRectF& r)
    {
        const bool bulat = g.sudut > 0;
        if (g.latar) {
            p.setPen(Qt::NoPen);
            p.setBrush(*g.latar);
            if (bulat)
                p.drawRoundedRect(r, g.sudut, g.sudut);
            else
                p.drawRect(r);
            p.setBrush(Qt::NoBrush);
        }
        // Four sides count as one outline only when their thickness, colour and dash length all
        // match.
        const bool sekeliling = sama(g.atas, g.kanan) && sama(g.atas, g.bawah) && sama(g.atas, g.kiri);
        if (bulat && sekeliling && g.atas.ada()) {
            const double h = g.atas.tebal / 2;
            QPen pena(g.atas.warna, g.atas.tebal);
            if (g.atas.putus > 0)
                pena.setDashPattern({g.atas.putus / g.atas.tebal, g.atas.putus / g.atas.tebal});
            p.setPen(pena);
            // The stroke is inset by half its thickness so its outer edge lies on r, and the
            // radius shrinks by the same amount so the outer curve follows the background's
            // corner.
            p.drawRoundedRect(r.adjusted(h, h, -h, -h), std::max(0.0, g.sudut - h), std::max(0.0, g.sudut - h));
            return;
        }
        // Mixed or square borders are drawn side by side as bands centred half a thickness inside
        // r; rounded corners are then not followed by the borders.
        if (g.atas.ada())
            lukisGaris(p, g.atas, {r.left(), r.top() + g.atas.tebal / 2}, {r.right(), r.top() + g.atas.tebal / 2});
        if (g.bawah.ada())
            lukisGaris(p, g.bawah, {r.left(), r.bottom() - g.bawah.tebal / 2}, {r.right(), r.bottom() - g.bawah.tebal / 2});
        if (g.kiri.ada())
            lukisGaris(p, g.kiri, {r.left() + g.kiri.tebal / 2, r.top()}, {r.left() + g.kiri.tebal / 2, r.bottom()});
        if (g.kanan.ada())
            lukisGaris(p, g.kanan, {r.right() - g.kanan.tebal / 2, r.top()}, {r.right() - g.kanan.tebal / 2, r.bottom()});
    }

    Elemen isi_;
    GayaKotak g_;
};

// An empty spacer: it paints nothing, takes whatever width it is offered, and keeps its own
// height. The isian flag lets a column treat it as a flexible gap.
class SimpulJarak final : public Simpul {
public:
    SimpulJarak(double lebar, double tinggi, bool isian) : lebar_(lebar), tinggi_(tinggi), isian_(isian) {}
    double lebarAlami() const override { return lebar_; }
    Tata tata(double lebar) const override { return {lebar, tinggi_, {}}; }
    bool isian() const override { return isian_; }

private:
    double lebar_, tinggi_;
    bool isian_;
};

// A fixed-size drawing; the width it is offered is ignored.
class SimpulLukisan final : public Simpul {
public:
    SimpulLukisan(QSizeF ukuran, std::function<void(QPainter&, QSizeF)> lukis)
        : ukuran_(ukuran), lukis_(std::move(lukis))
    {
    }
    double lebarAlami() const override { return ukuran_.width(); }
    Tata tata(double) const override
    {
        return {ukuran_.width(), ukuran_.height(), [u = ukuran_, f = lukis_](QPainter& p, QPointF di) {
                    // The painter is moved to the element's top-left so the function draws from
                    // (0, 0), and save/restore keeps that translation from reaching later
                    // painting.
                    p.save();
                    p.translate(di);
                    f(p, u);
                    p.restore();
                }};
    }

private:
    QSizeF ukuran_;
    std::function<void(QPainter&, QSizeF)> lukis_;
};

// Lays out exactly like its content; it differs only in keeping the base pecahKe, so a page flow
// receives it as one unit, and in exposing its content through isiBlok.
class SimpulBlok final : public Simpul {
public:
    explicit SimpulBlok(Elemen isi) : isi_(std::move(isi)) {}
    double lebarAlami() const override { return isi_->lebarAlami(); }
    Tata tata(double lebar) const override { return isi_->tata(lebar); }
    Elemen isiBlok() const override { return isi_; }

private:
    Elemen isi_;
};

} // namespace

// Column widths shared by all rows of one table. Columns with a width above 0 are fixed and may
// grow; columns of 0 share the rest of the row.
class KolomTabel {
public:
    KolomTabel(QList<double> lebar, QList<int> tumbuh, double sisaMin)
        : lebar_(std::move(lebar)), tumbuh_(std::move(tumbuh)), sisaMin_(sisaMin)
    {
    }

    // Records each row's cells in the growing columns. The needed widths are cached on first use,
    // so rows recorded after the first layout do not change them.
    void catat(const QList<Elemen>& sel)
    {
        for (int i : std::as_const(tumbuh_))
            if (i < sel.size() && sel[i])
                sel_.push_back({i, sel[i]});
    }

    // The widths at a row's width: share columns stay 0. The growing
    // columns first grow towards what their cells show whole at their
    // size (a code broken after its hyphens), then with what is left
    // towards their whole cells (a code on one line).
    QList<double> lebarUntuk(double lebar) const
    {
        const auto [utuh, alami] = lebarPerlu();
        double tetap = 0;
        int bagi = 0;
        for (int i = 0; i < lebar_.size(); ++i) {
            tetap += lebar_[i];
            bagi += lebar_[i] > 0 ? 0 : 1;
        }
        // The space available for growth is what remains after the fixed widths, with sisaMin kept
        // back for each share column.
        double ruang = std::max(0.0, lebar - tetap - bagi * sisaMin_);
        QList<double> hasil = lebar_;
        // Two passes: first towards the whole-part widths, then towards the natural widths. If not
        // enough space is left, each pass grows every column by the same fraction of its
        // shortfall.
        for (const QList<double>* perlu : {&utuh, &alami}) {
            double tambah = 0;
            for (int i = 0; i < hasil.size(); ++i)
                tambah += std::max(0.0, (*perlu)[i] - hasil[i]);
            if (tambah <= 0)
                continue;
            // Example: widths {40, 30, 0}, column 0 growing, sisaMin 20, row 150 gives ruang 60.
            // With a whole width of 60 and a natural width of 100, pass one adds 20 and pass two
            // adds 40, giving {100, 30, 0}. With ruang 30 instead, pass two adds only 10 of its
            // 40, giving 70.
            const double porsi = std::min(1.0, ruang / tambah);
            for (int i = 0; i < hasil.size(); ++i)
                hasil[i] += std::max(0.0, (*perlu)[i] - hasil[i]) * porsi;
            ruang -= tambah * porsi;
        }
        return hasil;
    }

private:
    // Each column's own width, or its widest cell's when that is wider:
    // as its cells show whole at their size, and on their natural widths.
    std::pair<QList<double>, QList<double>> lebarPerlu() const
    {
        // The lock guards the lazily filled cache, since the const layout calls may run at the
        // same time.
        QMutexLocker terkunci(&kunci_);
        if (!perlu_) {
            QList<double> utuh = lebar_, alami = lebar_;
            for (const auto& [i, e] : sel_)
                if (i < alami.size() && alami[i] > 0) {
                    utuh[i] = std::max(utuh[i], e->lebarUtuh());
                    alami[i] = std::max(alami[i], e->lebarAlami());
                }
            perlu_ = {utuh, alami};
        }
        return *perlu_;
    }

    QList<double> lebar_;
    QList<int> tumbuh_;
    double sisaMin_;
    std::vector<std::pair<int, Elemen>> sel_;
    mutable QMutex kunci_;
    mutable std::optional<std::pair<QList<double>, QList<double>>> perlu_;
};

namespace {

// A table row whose column widths are worked out again at each width it is laid out in, from the
// table's shared KolomTabel, so every row of a table gets the same columns.
class SimpulBarisKolom final : public Simpul {
public:
    SimpulBarisKolom(Kolom kolom, QList<Elemen> sel, Silang rataV)
        : kolom_(std::move(kolom)), sel_(std::move(sel)), rataV_(rataV)
    {
    }
    // 1e7 points stands for an unlimited width, so growing columns reach their full natural
    // widths.
    double lebarAlami() const override { return barisPada(1e7)->lebarAlami(); }
    Tata tata(double lebar) const override { return barisPada(lebar)->tata(lebar); }

private:
    Elemen barisPada(double lebar) const { return barisKolom(kolom_->lebarUntuk(lebar), sel_, rataV_); }

    Kolom kolom_;
    QList<Elemen> sel_;
    Silang rataV_;
};

} // namespace

// Flat caps keep each band exactly between a and b, so sides that meet at a corner do not stick
// out past it.
void lukisGaris(QPainter& p, const Garis& g, QPointF a, QPointF b)
{
    QPen pena(g.warna, g.tebal, Qt::SolidLine, Qt::FlatCap);
    if (g.putus > 0)
        pena.setDashPattern({g.putus / g.tebal, g.putus / g.tebal});
    p.setPen(pena);
    p.drawLine(a, b);
}

SimpulTabel::SimpulTabel(QList<Elemen> kepala, QList<Elemen> baris, Garis bingkai)
    : kepala_(std::move(kepala)), baris_(std::move(baris)), bingkai_(std::move(bingkai))
{
}

double SimpulTabel::lebarAlami() const
{
    double w = 0;
    for (const auto& e : kepala_)
        w = std::max(w, e->lebarAlami());
    for (const auto& e : baris_)
        w = std::max(w, e->lebarAlami());
    // The frame is added on both sides.
    return w + 2 * tebalBingkai();
}

Tata SimpulTabel::tata(double lebar) const
{
    // Header and rows are laid out inside the frame, at the width minus both frame thicknesses.
    const double dalam = std::max(0.0, lebar - 2 * tebalBingkai());
    std::vector<Tata> k, b;
    for (const auto& e : kepala_)
        k.push_back(e->tata(dalam));
    for (const auto& e : baris_)
        b.push_back(e->tata(dalam));
    return susun(k, b, lebar);
}

Tata SimpulTabel::susun(const std::vector<Tata>& kepala, const std::vector<Tata>& baris, double lebar) const
{
    const double tb = tebalBingkai();
    Letak letak;
    // Header rows first, then body rows, stacked from just below the top frame band and shifted
    // right by its thickness.
    double y = tb;
    for (const auto* daftar : {&kepala, &baris}) {
        for (const Tata& t : *daftar) {
            letak.emplace_back(QPointF(tb, y), t);
            y += t.tinggi;
        }
    }
    // The total height includes both the top and bottom frame bands.
    Tata isi = gabung(lebar, y + tb, std::move(letak));
    if (tb <= 0)
        return isi;
    GayaKotak g;
    g.garisSemua(bingkai_);
    auto lukisIsi = isi.lukis;
    // The frame is painted after the contents so it lies over them; all four sides use the top
    // side's half-thickness as their inset.
    isi.lukis = [lukisIsi, g, lebar, h = isi.tinggi](QPainter& p, QPointF di) {
        lukisIsi(p, di);
        const QRectF r(di, QSizeF(lebar, h));
        const double s = g.atas.tebal / 2;
        lukisGaris(p, g.atas, {r.left(), r.top() + s}, {r.right(), r.top() + s});
        lukisGaris(p, g.bawah, {r.left(), r.bottom() - s}, {r.right(), r.bottom() - s});
        lukisGaris(p, g.kiri, {r.left() + s, r.top()}, {r.left() + s, r.bottom()});
        lukisGaris(p, g.kanan, {r.right() - s, r.top()}, {r.right() - s, r.bottom()});
    };
    return isi;
}

Elemen kolom(QList<Elemen> anak, Silang rata) { return std::make_shared<SimpulKolom>(std::move(anak), rata); }
Elemen baris(QList<Sel> anak, Silang rataV) { return std::make_shared<SimpulBaris>(std::move(anak), rataV); }
// A Sel's nilai is the width for a fixed cell and the weight for a flexible one.
Sel tetap(double lebar, Elemen isi) { return Sel(std::move(isi), Sel::Jenis::tetap, lebar); }
Sel fleks(Elemen isi, double bobot) { return Sel(std::move(isi), Sel::Jenis::fleks, bobot); }
Elemen kotak(Elemen isi, const GayaKotak& gaya) { return std::make_shared<SimpulKotak>(std::move(isi), gaya); }
// jarak is a vertical gap, sela a horizontal one, and isian a zero-size gap that a column
// stretches.
Elemen jarak(double tinggi) { return std::make_shared<SimpulJarak>(0, tinggi, false); }
Elemen sela(double lebar) { return std::make_shared<SimpulJarak>(lebar, 0, false); }
Elemen isian() { return std::make_shared<SimpulJarak>(0, 0, true); }
Elemen satuBlok(Elemen isi) { return std::make_shared<SimpulBlok>(std::move(isi)); }

Elemen lukisan(QSizeF ukuran, std::function<void(QPainter&, QSizeF)> lukis)
{
    return std::make_shared<SimpulLukisan>(ukuran, std::move(lukis));
}

Elemen gambar(const QImage& gambar, double lebar, double tinggi)
{
    return lukisan(QSizeF(lebar, tinggi), [gambar](QPainter& p, QSizeF u) {
        p.drawImage(QRectF(QPointF(0, 0), u), gambar);
    });
}

Elemen tabel(QList<Elemen> kepala, QList<Elemen> baris, const Garis& bingkai)
{
    return std::make_shared<SimpulTabel>(std::move(kepala), std::move(baris), bingkai);
}

Elemen barisKolom(const QList<double>& lebar, const QList<Elemen>& sel, Silang rataV)
{
    QList<Sel> anak;
    for (int i = 0; i < sel.size(); ++i) {
        // Cells beyond the width list, or with a width of 0, become flexible cells with the
        // default weight.
        const double w = i < lebar.size() ? lebar[i] : 0;
        anak.push_back(w > 0 ? tetap(w, sel[i]) : fleks(sel[i]));
    }
    return baris(std::move(anak), rataV);
}

Kolom kolomTabel(QList<double> lebar, QList<int> tumbuh, double sisaMin)
{
    return std::make_shared<KolomTabel>(std::move(lebar), std::move(tumbuh), sisaMin);
}

Elemen barisKolom(const Kolom& kolom, const QList<Elemen>& sel, Silang rataV)
{
    // Each row registers its cells with the shared columns before use, so that it counts towards
    // the widths the rows share.
    kolom->catat(sel);
    return std::make_shared<SimpulBarisKolom>(kolom, sel, rataV);
}

} // namespace pdf
