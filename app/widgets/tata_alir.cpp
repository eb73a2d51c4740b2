/*
 * Places items in rows that wrap. setGeometry and heightForWidth share one pass, tata, which
 * either moves the items or only measures them, so the height reported for a width is the height
 * the items take at that width.
 */
#include "widgets/tata_alir.h"

#include <QWidget>

TataAlir::TataAlir(int jarakH, int jarakV, QWidget* parent) : TataButir(parent), _jarakH(jarakH), _jarakV(jarakV) {}

// The hint is the minimum: the largest item width and height taken separately, plus margins.
QSize TataAlir::sizeHint() const { return minimumSize(); }

QSize TataAlir::minimumSize() const
{
    QSize s;
    for (const QLayoutItem* i : _item)
        s = s.expandedTo(i->minimumSize());
    const QMargins m = contentsMargins();
    return s + QSize(m.left() + m.right(), m.top() + m.bottom());
}

void TataAlir::setGeometry(const QRect& r)
{
    QLayout::setGeometry(r);
    tata(r, true);
}

int TataAlir::heightForWidth(int w) const { return tata(QRect(0, 0, w, 0), false); }

int TataAlir::tata(const QRect& r, bool terapkan) const
{
    const QRect isi = r.marginsRemoved(contentsMargins());
    int x = isi.x(), y = isi.y(), tinggiBaris = 0;
    for (QLayoutItem* i : _item) {
        const QSize s = i->sizeHint();
        // A row breaks only when it already holds an item, so an item wider than the space gets a
        // row of its own. With width 100 and gap 6, items of 60 and 50 put the second at x 66; 66
        // + 50 passes 100, so it wraps.
        if (x > isi.x() && x + s.width() > isi.right() + 1) {
            x = isi.x();
            y += tinggiBaris + _jarakV;
            tinggiBaris = 0;
        }
        if (terapkan)
            i->setGeometry(QRect(QPoint(x, y), s));
        x += s.width() + _jarakH;
        tinggiBaris = std::max(tinggiBaris, s.height());
    }
    // Height from r's top; with no items only the top and bottom margins remain.
    return y + tinggiBaris - r.y() + contentsMargins().bottom();
}
