/*
 * Stores the text. A changed text triggers a new layout and a repaint; an equal one does nothing.
 */
#include "widgets/sorot_teks.h"

#include <utility>

SorotTeks::SorotTeks(QString teks, Aksi saatTekan, QWidget* parent) : Sorot(parent), _teks(std::move(teks))
{
    aturSaatTekan(std::move(saatTekan));
}

void SorotTeks::aturTeks(const QString& teks)
{
    if (teks == _teks)
        return;
    _teks = teks;
    updateGeometry();
    update();
}
