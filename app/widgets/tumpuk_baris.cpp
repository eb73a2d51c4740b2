#include "widgets/tumpuk_baris.h"

#include <algorithm>

TumpukBaris::TumpukBaris(int tinggiBaris, QWidget* parent) : TataButir(parent), _tinggi(tinggiBaris)
{
    setContentsMargins(0, 0, 0, 0);
}

// The widest row's hint; the height of the shown rows.
QSize TumpukBaris::ukuran(QSize (QLayoutItem::*hint)() const) const
{
    int w = 0, n = 0;
    for (QLayoutItem* it : _item) {
        if (it->isEmpty())
            continue;
        w = std::max(w, (it->*hint)().width());
        ++n;
    }
    const QMargins m = contentsMargins();
    return {w + m.left() + m.right(), n * _tinggi + m.top() + m.bottom()};
}

QSize TumpukBaris::sizeHint() const { return ukuran(&QLayoutItem::sizeHint); }

QSize TumpukBaris::minimumSize() const { return ukuran(&QLayoutItem::minimumSize); }

QSize TumpukBaris::maximumSize() const { return {QLAYOUTSIZE_MAX, minimumSize().height()}; }

void TumpukBaris::setGeometry(const QRect& r)
{
    QLayout::setGeometry(r);
    const QRect isi = r.marginsRemoved(contentsMargins());
    int y = isi.top();
    for (QLayoutItem* it : _item) {
        if (it->isEmpty())
            continue;
        it->setGeometry(QRect(isi.left(), y, isi.width(), _tinggi));
        y += _tinggi;
    }
}
