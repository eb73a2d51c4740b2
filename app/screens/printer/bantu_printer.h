#pragma once
// Small pieces shared by the columns of the printer settings page: the swap
// of a scrolling column's content that keeps the scroll position, and a
// fixed-width text line.
#include "widgets/kit.h"
#include "widgets/kit_fwd.h"

#include "theme/warna_tetap.h"

#include <QColor>

namespace bantu_printer {

// Puts baru in place of the area's content (deleted later: it may be the
// sender of the change) and keeps the vertical scroll position.
void gantiIsi(QScrollArea* area, QWidget* baru);
// A scroll area without a frame over a plain ground.
QScrollArea* areaGulir(QWidget* parent);
// A 1 px line, vertical or horizontal.
QWidget* garis(bool tegak, QColor warna = QColor::fromRgba(warna::garisPanel));

} // namespace bantu_printer
