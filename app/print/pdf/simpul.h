#pragma once
// Inside of the page elements: measuring, laying out and painting.
#include "print/pdf/elemen.h"

#include <QPointF>

#include <vector>

namespace pdf {

// An element laid out at one width: its size and how to paint it with its
// top-left corner at a point.
struct Tata {
    double lebar = 0;
    double tinggi = 0;
    std::function<void(QPainter&, QPointF)> lukis;
};

class SimpulTabel;

class Simpul {
public:
    virtual ~Simpul() = default;
    // The width the element takes when nothing limits it.
    virtual double lebarAlami() const = 0;
    // The least width at which it shows at its size without breaking a
    // word it keeps whole: a code's widest part between hyphens; otherwise
    // its natural width.
    virtual double lebarUtuh() const { return lebarAlami(); }
    virtual Tata tata(double lebar) const = 0;
    // Laid out in a given height (a page, or a row whose cells stretch); only
    // columns and boxes use the height.
    virtual Tata tataDalam(double lebar, double /*tinggi*/) const { return tata(lebar); }
    // The units a page flow may put on different pages.
    virtual void pecahKe(std::vector<Elemen>& keluar, const Elemen& diri) const { keluar.push_back(diri); }
    virtual bool isian() const { return false; }
    virtual const SimpulTabel* sebagaiTabel() const { return nullptr; }
    // The content of an unsplittable block.
    virtual Elemen isiBlok() const { return nullptr; }
};

class SimpulTabel : public Simpul {
public:
    SimpulTabel(QList<Elemen> kepala, QList<Elemen> baris, Garis bingkai);
    double lebarAlami() const override;
    Tata tata(double lebar) const override;
    const SimpulTabel* sebagaiTabel() const override { return this; }

    const QList<Elemen>& kepala() const { return kepala_; }
    const QList<Elemen>& baris() const { return baris_; }
    double tebalBingkai() const { return bingkai_.ada() ? bingkai_.tebal : 0; }
    // Header and rows already laid out at the inner width, stacked in a frame.
    Tata susun(const std::vector<Tata>& kepala, const std::vector<Tata>& baris, double lebar) const;

private:
    QList<Elemen> kepala_;
    QList<Elemen> baris_;
    Garis bingkai_;
};

// Paints one border side as a band of its thickness from a to b.
void lukisGaris(QPainter& p, const Garis& g, QPointF a, QPointF b);

} // namespace pdf
