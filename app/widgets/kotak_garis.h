/*
 * Two widgets that paint a rounded rectangle over their whole area: KotakGaris with a fill and a 1
 * px border, KotakIsi with only the fill. Colours and radius are fixed at construction, and
 * neither has a setter.
 */
#pragma once
// Boxes with a fill and rounded corners around their content.
#include <QColor>
#include <QPainter>
#include <QWidget>

class KotakGaris : public QWidget {
    Q_OBJECT
public:
    KotakGaris(QColor isi, QColor garis, double sudut = 4, QWidget* parent = nullptr)
        : QWidget(parent), _isi(isi), _garis(garis), _sudut(sudut)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(_garis, 1));
        p.setBrush(_isi);
        // Inset by half a pixel so the 1 px antialiased pen falls on whole pixels inside the
        // widget rather than half clipped at its edge.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), _sudut, _sudut);
    }

private:
    QColor _isi, _garis;
    double _sudut;
};

// The box without a border.
class KotakIsi : public QWidget {
    Q_OBJECT
public:
    explicit KotakIsi(QColor isi, double sudut = 4, QWidget* parent = nullptr)
        : QWidget(parent), _isi(isi), _sudut(sudut)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // With no pen there is no border to keep inside, so the full rect is filled.
        p.setPen(Qt::NoPen);
        p.setBrush(_isi);
        p.drawRoundedRect(QRectF(rect()), _sudut, _sudut);
    }

private:
    QColor _isi;
    double _sudut;
};
