#pragma once
// The plain screens that fill the window in place of the login or the shell
// (the server fault, the start-up failure): a white ground, the window strip
// on top and one column of a fixed width in the middle of the rest.
#include "widgets/kit_fwd.h"

namespace layar_polos {

// Lays `layar` out so; the column's layout, for its content.
QVBoxLayout* susun(QWidget* layar, int lebarKolom);

} // namespace layar_polos
