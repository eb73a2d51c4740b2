#pragma once
// The look of selected text in the kit's text inputs: the accent of the
// active theme at 22 % opacity under text that keeps its own colour.
#include "widgets/kit_fwd.h"

#include <QColor>

namespace seleksi_teks {

// Sets the selection colours of w, with teks as the colour of selected text.
void pasang(QWidget* w, QColor teks);
// Keeps w's selection on the accent when the theme changes.
void ikutiTema(QWidget* w);

} // namespace seleksi_teks
