/*
 * Paints a band's fill and its optional one-pixel top and bottom lines; tepi adds one pixel of
 * margin per present line so that content clears them.
 */
#include "widgets/pita.h"

#include <QPainter>

Pita::Pita(QColor isi, Garis garis, QWidget* parent) : QWidget(parent), _isi(isi), _garis(garis) {}

QMargins Pita::tepi(QMargins pad) const
{
    return pad + QMargins(0, _garis.atas ? 1 : 0, 0, _garis.bawah ? 1 : 0);
}

void Pita::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), _isi);
    if (_garis.atas)
        p.fillRect(QRect(0, 0, width(), 1), *_garis.atas);
    if (_garis.bawah)
        p.fillRect(QRect(0, height() - 1, width(), 1), *_garis.bawah);
}
