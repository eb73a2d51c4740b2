#pragma once
// The login panel's decorative background: three cog wheels turning slowly
// (one turn of the big wheel in 240 s) and a dot grid, in translucent white
// and the palette's darkest accent. It ignores the pointer.
#include <QPainterPath>
#include <QPointF>
#include <QWidget>

class QVariantAnimation;

class LatarRodaGigi : public QWidget {
    Q_OBJECT
public:
    static constexpr int putaranMs = 240'000;

    // With a parent it fills the parent and stays beneath its other children.
    explicit LatarRodaGigi(QWidget* parent = nullptr);
    QVariantAnimation* animasi() const { return _putar; }
    // The animation's value, 0 to 1.
    double nilai() const;

    // One wheel as a closed path with its hole (even-odd fill): n teeth
    // around c between root radius ri and outer radius ro, turned by p.
    static QPainterPath roda(int n, QPointF c, double ri, double ro, double rh, double p);
    // Paints the whole background for the value v on an area w by h.
    static void lukis(QPainter& g, double w, double h, double v);

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    static constexpr double langkahLukis = 100.0 / putaranMs; // a tenth of a second

    QVariantAnimation* _putar;
    double _dilukis = -1;
};
