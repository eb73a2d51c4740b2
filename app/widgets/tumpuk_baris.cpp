/*
 * Lays a layout's items out as full-width rows from the top of the content box, each at the list's
 * row height or at its own fixed height when that is taller; hidden items take no room. sizeHint
 * and minimumSize share one walk over the items, and maximumSize pins the height to that minimum
 * so rows are never stretched. urutkan reorders the item list itself and must call invalidate so
 * that Qt places the rows again.
 */
#include "widgets/tumpuk_baris.h"

#include <QWidget>

#include <algorithm>
#include <unordered_map>

TumpukBaris::TumpukBaris(int tinggiBaris, QWidget* parent) : TataButir(parent), _tinggi(tinggiBaris)
{
    setContentsMargins(0, 0, 0, 0);
}

// A row's height: the list's, or the fixed height of a taller row.
int TumpukBaris::tinggiDari(QLayoutItem* it) const
{
    // A widget whose minimum and maximum heights are equal counts as fixed: with a list height of
    // 30, a fixed 48 gives 48 and a fixed 20 still gives 30; an item with no widget gets the list
    // height.
    const QWidget* w = it->widget();
    return w && w->minimumHeight() == w->maximumHeight() ? std::max(_tinggi, w->minimumHeight()) : _tinggi;
}

// The widest row's hint; the height of the shown rows.
QSize TumpukBaris::ukuran(QSize (QLayoutItem::*hint)() const) const
{
    int w = 0, h = 0;
    for (QLayoutItem* it : _item) {
        if (it->isEmpty())
            continue;
        // The member pointer picks sizeHint or minimumSize, so one walk serves both.
        w = std::max(w, (it->*hint)().width());
        h += tinggiDari(it);
    }
    const QMargins m = contentsMargins();
    return {w + m.left() + m.right(), h + m.top() + m.bottom()};
}

QSize TumpukBaris::sizeHint() const { return ukuran(&QLayoutItem::sizeHint); }

QSize TumpukBaris::minimumSize() const { return ukuran(&QLayoutItem::minimumSize); }

QSize TumpukBaris::maximumSize() const { return {QLAYOUTSIZE_MAX, minimumSize().height()}; }

void TumpukBaris::urutkan(const std::vector<QWidget*>& urutan)
{
    std::unordered_map<QWidget*, QLayoutItem*> dari;
    for (QLayoutItem* it : _item)
        if (it->widget())
            dari.emplace(it->widget(), it);
    std::vector<QLayoutItem*> baru;
    baru.reserve(_item.size());
    // Erasing a found widget means a widget named twice in urutan is placed once.
    for (QWidget* w : urutan)
        if (auto i = dari.find(w); i != dari.end()) {
            baru.push_back(i->second);
            dari.erase(i);
        }
    // The rest, and items with no widget, follow in their old relative order.
    for (QLayoutItem* it : _item)
        if (!it->widget() || dari.count(it->widget()))
            baru.push_back(it);
    // An unchanged order returns before invalidate, so nothing is laid out again.
    if (baru == _item)
        return;
    _item = std::move(baru);
    invalidate();
}

void TumpukBaris::setGeometry(const QRect& r)
{
    QLayout::setGeometry(r);
    const QRect isi = r.marginsRemoved(contentsMargins());
    int y = isi.top();
    for (QLayoutItem* it : _item) {
        if (it->isEmpty())
            continue;
        const int tinggi = tinggiDari(it);
        it->setGeometry(QRect(isi.left(), y, isi.width(), tinggi));
        y += tinggi;
    }
}
