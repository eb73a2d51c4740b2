/*
 * Paints each cell's text cut to its rectangle. On a help event, it shows the whole text of the
 * first cell, in vector order, that holds the pointer and whose unbroken width exceeds the cell.
 */
#include "widgets/sel_teks.h"

#include "widgets/ringkas.h"

#include <QHelpEvent>
#include <QToolTip>

namespace sel_teks {

void lukis(QPainter& p, const std::vector<SelTeks>& sel)
{
    // Cut on purpose: the tooltip shows the whole text.
    for (const SelTeks& s : sel)
        Teks::lukisRingkasan(p, s.sel, s.teks, s.gaya, s.rata);
}

bool tip(const QHelpEvent* e, QWidget* w, const std::vector<SelTeks>& sel)
{
    for (const SelTeks& s : sel)
        if (s.sel.contains(e->pos()) && Teks::lebarTeks(s.teks, s.gaya) > s.sel.width()) {
            QToolTip::showText(e->globalPos(), s.teks, w, s.sel);
            return true;
        }
    return false;
}

} // namespace sel_teks
