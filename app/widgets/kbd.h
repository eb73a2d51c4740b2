#pragma once
// Key-cap hints: mono text in a thin frame with radius 2.
#include "widgets/kit.h"

#include <QWidget>

class KotakTombolKunci : public QWidget {
    Q_OBJECT
public:
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Size and painting, shared with controls that draw a hint inline.
    static QSizeF ukuran(const QString& teks, const kit::Gaya& gaya);
    static void lukis(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya, QColor bingkai);

protected:
    KotakTombolKunci(QString teks, kit::Gaya gaya, QColor bingkai, QWidget* parent);
    void paintEvent(QPaintEvent*) override;

private:
    QString _teks;
    kit::Gaya _gaya;
    QColor _bingkai;
};

// Key hint; terang for dark or accent backgrounds.
class Kbd : public KotakTombolKunci {
    Q_OBJECT
public:
    Kbd(const QString& teks, bool terang = false, QWidget* parent = nullptr);
    static kit::Gaya gaya(bool terang);
    static QColor bingkai(bool terang);
};

// Grey key hint of a given font size.
class KbdAbu : public KotakTombolKunci {
    Q_OBJECT
public:
    KbdAbu(const QString& teks, double ukuran = 10, QWidget* parent = nullptr);
};
