#pragma once
// Swapping one widget of a layout for a freshly built one.
#include "widgets/kit_fwd.h"

// Puts `baru` in the place of `lama` in `l`, with the old place's alignment.
// The layout's item for the old widget is freed here; the old widget is
// hidden at once and deleted later, since the click that led here may still
// be running in it. When `lama` is not in `l`, `baru` is added at the end.
void tukarWidget(QLayout* l, QWidget* lama, QWidget* baru);
