#pragma once
// The one-line text cells of a painted list row: a text that does not fit
// its cell is cut with an ellipsis, and its whole text is the cell's
// tooltip.
#include "widgets/kit.h"

#include <QRect>
#include <QString>

#include <vector>

class QHelpEvent;
class QPainter;
class QWidget;

struct SelTeks {
    QRect sel;
    QString teks;
    kit::Gaya gaya;
    Qt::Alignment rata = Qt::AlignLeft;
};

namespace sel_teks {

void lukis(QPainter& p, const std::vector<SelTeks>& sel);
// Shows the whole text of the cut cell under the event's position as the
// tooltip of w; false when no cut cell is there.
bool tip(const QHelpEvent* e, QWidget* w, const std::vector<SelTeks>& sel);

} // namespace sel_teks
