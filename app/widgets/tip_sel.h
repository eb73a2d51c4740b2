#pragma once
// One-line texts cut with an ellipsis when too long, the whole text then
// shown as the tooltip of the cell or widget that cuts it: codes, names
// and amounts in list cells and rows of one height. A view or widget that
// paints such texts asks for the tip on a tooltip event: it is painted once
// more, unseen, and the cut text under the pointer is the tip.
#include "widgets/kit.h"
#include "widgets/kit_fwd.h"

#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

namespace tip_sel {

// Paints teks on one line of r, cut with an ellipsis when too long (the
// cell's tip then); not reported as a cut text.
void lukis(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya, Qt::Alignment rata);

// Paints a name on one line of r when it fits, else broken at blanks over
// two lines (Teks::lukisBungkus); when two lines hold it neither in width
// nor in height, the rest is cut with an ellipsis and the whole is the
// cell's tip.
void lukisBungkus(QPainter& p, const QRectF& r, const QString& teks, const kit::Gaya& gaya,
                  Qt::Alignment rata);

// Shows the tips of v's cells: `opsi` fills the view's item options
// (QAbstractItemView::initViewItemOption, which only the view may call).
void pasang(QAbstractItemView* v, std::function<void(QStyleOptionViewItem*)> opsi);

// Shows the tips of the texts w paints itself with lukis or lukisBungkus
// (its children not included).
void pasang(QWidget* w);

} // namespace tip_sel
