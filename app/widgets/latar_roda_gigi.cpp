/*
 * A looping animation moves a value from 0 to 1 once every putaranMs. Its changes trigger repaints
 * only at least a step apart, and paintEvent paints the static lukis for the current value. lukis
 * builds each wheel with roda, and an event filter keeps the widget the size of its parent.
 */
#include "widgets/latar_roda_gigi.h"

#include "theme/tema.h"

#include <QEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

QPointF titik(QPointF c, double sudut, double r)
{
    // The point at angle sudut (radians) and distance r from c.
    return c + r * QPointF(std::cos(sudut), std::sin(sudut));
}

QColor putih(double opasitas)
{
    QColor c(Qt::white);
    c.setAlphaF(float(opasitas));
    return c;
}

// Filled first, then outlined with a 1.6 px pen, so the outline lies over the fill.
void gambar(QPainter& g, const QPainterPath& jalur, QColor isi, QColor garis)
{
    g.setPen(Qt::NoPen);
    g.setBrush(isi);
    g.drawPath(jalur);
    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(garis, 1.6));
    g.drawPath(jalur);
}

} // namespace

LatarRodaGigi::LatarRodaGigi(QWidget* parent) : QWidget(parent), _putar(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("latar-roda-gigi"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    _putar->setStartValue(0.0);
    _putar->setEndValue(1.0);
    _putar->setDuration(putaranMs);
    // A loop count of -1 repeats the animation endlessly.
    _putar->setLoopCount(-1);
    // The big wheel's rim moves under a pixel per tenth of a second: frames
    // in between would repaint the panel for nothing.
    connect(_putar, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        const double n = v.toDouble();
        // langkahLukis is 100/240000 of a turn. Any backward step, as at the loop's wrap from near
        // 1 to 0, repaints at once.
        if (std::abs(n - _dilukis) >= langkahLukis || n < _dilukis) {
            _dilukis = n;
            update();
        }
    });
    _putar->start();
    // Without a parent, geometry and stacking are left to the caller.
    if (parent) {
        // Fills its parent, beneath everything the parent holds.
        parent->installEventFilter(this);
        setGeometry(parent->rect());
        lower();
    }
}

bool LatarRodaGigi::eventFilter(QObject* o, QEvent* e)
{
    // Follows every resize of the parent so it keeps covering it.
    if (o == parentWidget() && e->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(o, e);
}

double LatarRodaGigi::nilai() const
{
    return _putar->currentValue().toDouble();
}

QPainterPath LatarRodaGigi::roda(int n, QPointF c, double ri, double ro, double rh, double p)
{
    // e is the angle each tooth takes; for 26 teeth about 0.242 rad.
    const double e = 2 * pi / n;
    QPainterPath jalur;
    jalur.setFillRule(Qt::OddEvenFill);
    for (int k = 0; k < n; ++k) {
        const double f = k * e + p;
        // One tooth: root at f, up to the outer radius by 0.16e, along the top to 0.5e, down to
        // the root at 0.66e and along it to 0.83e, where the next tooth starts at e.
        const QPointF t[5] = {titik(c, f, ri), titik(c, f + 0.16 * e, ro), titik(c, f + 0.5 * e, ro),
                              titik(c, f + 0.66 * e, ri), titik(c, f + 0.83 * e, ri)};
        for (int i = 0; i < 5; ++i) {
            if (k == 0 && i == 0)
                jalur.moveTo(t[i]);
            else
                jalur.lineTo(t[i]);
        }
    }
    jalur.closeSubpath();
    // With the odd-even rule this circle becomes a hole through the wheel.
    jalur.addEllipse(c, rh, rh);
    return jalur;
}

void LatarRodaGigi::lukis(QPainter& g, double w, double h, double v)
{
    g.setRenderHint(QPainter::Antialiasing);
    // a is the big wheel's angle: one full turn per animation cycle.
    const double a = v * 2 * pi;

    // The big wheel, in the palette's darkest accent.
    const QPointF pusat(0.93 * w, 0.97 * h);
    // Centred near the bottom right corner, so most of the wheel lies outside the widget.
    const double R = 0.46 * h;
    QColor pekat = Tema::aktif().nilai().aksenPekat;
    pekat.setAlphaF(0.22f);
    gambar(g, roda(26, pusat, 0.9 * R, R, 0.22 * R, a), pekat, putih(0.16));

    g.setBrush(Qt::NoBrush);
    g.setPen(QPen(putih(0.10), 1.6));
    g.drawEllipse(pusat, 0.62 * R, 0.62 * R);

    // The small wheel meshes with the big one and turns the other way.
    const double r = 11 * R / 26;
    const double t = pi + 0.1;
    const QPointF pusatKecil = titik(pusat, t, 0.95 * R + 0.94 * r);
    // Expanded, this is a constant plus (t - a)·26/11, so the small wheel turns opposite to the
    // big one at 26/11 of its speed and the teeth stay meshed.
    const double putarKecil = (t + pi) - (1.16 - (t - a) / (2 * pi / 26)) * (2 * pi / 11);
    gambar(g, roda(11, pusatKecil, 0.88 * r, r, 0.28 * r, putarKecil), putih(0.09), putih(0.20));

    const double q = 0.2 * h;
    // The corner wheel turns against the big wheel at 1.4 times its speed and does not mesh with
    // it.
    gambar(g, roda(18, QPointF(0.04 * w, 0.06 * h), 0.89 * q, q, 0.24 * q, -1.4 * a), putih(0.07),
           putih(0.15));

    g.setPen(Qt::NoPen);
    g.setBrush(putih(0.10));
    // A 6 by 4 grid of dots 16 px apart, starting at 0.45 w, 0.1 h.
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 4; ++j)
            g.drawEllipse(QPointF(0.45 * w + 16 * i, 0.1 * h + 16 * j), 1.6, 1.6);
}

void LatarRodaGigi::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    // Records the value painted, so the throttle counts from the last actual paint, whatever
    // caused it.
    _dilukis = nilai();
    lukis(g, width(), height(), _dilukis);
}
