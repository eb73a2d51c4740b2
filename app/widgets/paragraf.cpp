/*
 * Lays the text out with QTextLayout whenever a height or a paint is needed, using the same tata
 * routine for both, so the measured height matches what is drawn.
 */
#include "widgets/paragraf.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

Paragraf::Paragraf(QString teks, kit::Gaya gaya, Qt::Alignment rata, double tinggiBaris, QWidget* parent)
    : QWidget(parent), _teks(std::move(teks)), _gaya(std::move(gaya)), _rata(rata), _tinggiBaris(tinggiBaris)
{
    QSizePolicy sp(QSizePolicy::Preferred, QSizePolicy::Preferred);
    sp.setHeightForWidth(true);
    setSizePolicy(sp);
}

void Paragraf::aturTeks(const QString& teks)
{
    if (teks == _teks)
        return;
    _teks = teks;
    updateGeometry();
    update();
}

double Paragraf::tata(QTextLayout& tl, double w) const
{
    QString isi = _teks;
    // Newlines become line separators, so they break lines within the single paragraph of the
    // layout.
    isi.replace(QLatin1Char('\n'), QChar::LineSeparator);
    tl.setText(isi);
    tl.setFont(_gaya.font);
    QTextOption opsi;
    opsi.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    opsi.setAlignment(_rata);
    tl.setTextOption(opsi);
    const QFontMetricsF fm(_gaya.font);
    // The line pitch: with tinggiBaris 1.5 and a 12 px font, it is 18 px; with tinggiBaris 0, it
    // is the font's own height.
    const double tinggi = _tinggiBaris > 0 ? _gaya.font.pixelSize() * _tinggiBaris : fm.height();
    double y = 0;
    tl.beginLayout();
    for (QTextLine l = tl.createLine(); l.isValid(); l = tl.createLine()) {
        // At least 1 px, so a zero or negative width still yields lines.
        l.setLineWidth(std::max(1.0, w));
        l.setPosition(QPointF(0, y + (tinggi - fm.height()) / 2));
        y += tinggi;
    }
    tl.endLayout();
    return y;
}

int Paragraf::heightForWidth(int w) const
{
    const QMargins m = contentsMargins();
    QTextLayout tl;
    return int(std::ceil(tata(tl, w - m.left() - m.right()))) + m.top() + m.bottom();
}

QSize Paragraf::sizeHint() const
{
    const int tepi = contentsMargins().left() + contentsMargins().right();
    const int w = std::max(60, int(std::ceil(QFontMetricsF(_gaya.font).horizontalAdvance(_teks)))) + tepi;
    // The preferred width is the unwrapped text width, at least 60 and at most 400 plus the
    // margins; for example, a text 520 px wide is asked to wrap at 400.
    return {std::min(w, 400 + tepi), heightForWidth(std::min(w, 400 + tepi))};
}

QSize Paragraf::minimumSizeHint() const
{
    const int w = 60 + contentsMargins().left() + contentsMargins().right();
    // The minimum is the text wrapped at 60 px, with the height that wrapping needs.
    return {w, heightForWidth(w)};
}

void Paragraf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(_gaya.c);
    QTextLayout tl;
    const QRect isi = contentsRect();
    tata(tl, isi.width());
    tl.draw(&p, isi.topLeft());
}
