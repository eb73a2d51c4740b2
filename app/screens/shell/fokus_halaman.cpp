/*
 * Holds the page's focus target through a QPointer, so every check answers false once the widget
 * is gone.
 */
#include "screens/shell/fokus_halaman.h"

void FokusHalaman::aturSaklar(SaklarDetak* s) { _saklar = s; }

bool FokusHalaman::bisaFokus() const
{
    return _w && _w->isVisible() && _w->isEnabled();
}

bool FokusHalaman::punyaFokus() const
{
    return _w && _w->hasFocus();
}

void FokusHalaman::mintaFokus()
{
    if (!bisaFokus())
        return;
    _w->activateWindow();
    _w->setFocus(Qt::OtherFocusReason);
}
