#pragma once
// Dashed frames and lines: dashes 3 long with gaps 3 long.
#include "theme/warna_tetap.h"
#include <QColor>
#include <QWidget>

#include <utility>
#include <vector>

namespace putus {
// Dashes along the rounded outline of r (radius 2, 0.5 inward), following the corners.
void lukisBingkai(QPainter& p, const QRectF& r, QColor warna);
// Dashes along y = 0.5 from x = 0 to lebar: [0, 3), [6, 9), … the last cut to lebar.
void lukisGaris(QPainter& p, double lebar, QColor warna);
// The x ranges of the dashes of a line lebar wide.
std::vector<std::pair<double, double>> potonganGaris(double lebar);
} // namespace putus

// Draws its child and then, over it, a dashed frame.
class KotakPutus : public QWidget {
    Q_OBJECT
public:
    KotakPutus(QWidget* anak, QColor warna = QColor::fromRgba(warna::garis), QWidget* parent = nullptr);
    // Repaints only when the colour changes.
    void aturWarna(QColor warna);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    class Lapisan;
    Lapisan* _lapisan;
    QColor _warna;
};

// A dashed line as wide as available and 1 high.
class GarisPutus : public QWidget {
    Q_OBJECT
public:
    explicit GarisPutus(QColor warna = QColor::fromRgba(warna::teks), QWidget* parent = nullptr);
    void aturWarna(QColor warna);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor _warna;
};
