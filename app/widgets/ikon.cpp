/*
 * Strokes a handful of line icons on a 24-unit grid that is scaled to any rectangle. lukis is
 * static, so code without an Ikon can draw an icon straight into its own painter. The Ikon widget
 * is a fixed square that calls lukis over its whole rect in its current colour.
 */
#include "widgets/ikon.h"

#include <QPainter>
#include <QPainterPath>

Ikon::Ikon(JenisIkon jenis, int ukuran, QColor warna, QWidget* parent)
    : QWidget(parent), _jenis(jenis), _ukuran(ukuran), _warna(warna)
{
    // The widget stays a square of ukuran in both directions.
    setFixedSize(ukuran, ukuran);
    // Clicks reach whatever lies under the icon.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Ikon::aturWarna(QColor warna)
{
    if (warna == _warna)
        return;
    _warna = warna;
    update();
}

void Ikon::lukis(QPainter& p, const QRectF& r, JenisIkon jenis, QColor warna)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 24 × 24 grid, like the usual icon sets.
    p.translate(r.topLeft());
    // A rectangle that is not square stretches the shape, and the pen width of 2.2 grid units
    // scales with it.
    p.scale(r.width() / 24.0, r.height() / 24.0);
    QPen pen(warna, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Joins the given points into one open polyline; each call here passes two or three points.
    auto garis = [&p](std::initializer_list<QPointF> titik) {
        QPainterPath path;
        auto it = titik.begin();
        path.moveTo(*it);
        for (++it; it != titik.end(); ++it)
            path.lineTo(*it);
        p.drawPath(path);
    };
    switch (jenis) {
    case JenisIkon::cari:
        // A circle of radius 6 around (10, 10), with a handle from near its rim out to (20, 20).
        p.drawEllipse(QPointF(10, 10), 6, 6);
        garis({{14.5, 14.5}, {20, 20}});
        break;
    case JenisIkon::kurang:
        garis({{5, 12}, {19, 12}});
        break;
    case JenisIkon::tambah:
        garis({{5, 12}, {19, 12}});
        garis({{12, 5}, {12, 19}});
        break;
    case JenisIkon::kiri:
        garis({{14.5, 6}, {8.5, 12}, {14.5, 18}});
        break;
    case JenisIkon::kanan:
        garis({{9.5, 6}, {15.5, 12}, {9.5, 18}});
        break;
    case JenisIkon::awal:
        // A left chevron with a bar at its left; akhir mirrors this to the right.
        garis({{16.5, 6}, {10.5, 12}, {16.5, 18}});
        garis({{7, 6}, {7, 18}});
        break;
    case JenisIkon::akhir:
        garis({{7.5, 6}, {13.5, 12}, {7.5, 18}});
        garis({{17, 6}, {17, 18}});
        break;
    case JenisIkon::bukaBawah:
        garis({{6.5, 9.5}, {12, 15}, {17.5, 9.5}});
        break;
    }
    p.restore();
}

void Ikon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    lukis(p, QRectF(rect()), _jenis, _warna);
}
