#pragma once
// The painted charts of the sales summary: the daily revenue bars with
// their scale and day labels, and the stacked bar of the categories.
#include "data/laporan.h"

#include <QColor>
#include <QList>
#include <QTimer>
#include <QWidget>

// The series colour of the i-th entry of a list.
QColor warnaSeri(int i);

class GrafikHarian : public QWidget {
    Q_OBJECT
public:
    static constexpr int lebarSkala = 52;
    static constexpr int tinggiGrafik = 190;
    explicit GrafikHarian(QWidget* parent = nullptr);
    void atur(QList<HariOmzet> hari);
    // A day's bar in the widget's coordinates.
    QRectF batang(int i) const;
    // The scale's three labels, top to bottom.
    QStringList labelSkala() const;
    QSize sizeHint() const override { return {400, tinggiGrafik + 20}; }
    QSize minimumSizeHint() const override { return {200, tinggiGrafik + 20}; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    int _indeksDi(QPointF pos) const;
    void _tampilkanTip();

    QList<HariOmzet> _hari;
    qint64 _terbesar = 0;
    QTimer _tunda;
    int _sorot = -1;
};

class BatangTumpuk : public QWidget {
    Q_OBJECT
public:
    explicit BatangTumpuk(const QList<BagianLap>& bagian, QWidget* parent = nullptr);
    // The width of each segment at the current width.
    QList<double> lebarSegmen() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QList<qint64> _bobot;
};
