#pragma once
// The kit's spacing of tables: the gap between the columns of a row and the
// padding at its ends, shared by a list's header and its painted rows.
#include <QMargins>

namespace kit {

// Between the columns of a list row and its header.
inline constexpr int jarakKolom = 8;
// Between the columns of a table with many narrow columns, and of the item
// lines in a detail or form panel.
inline constexpr int jarakKolomRapat = 6;
// At the left and right ends of a list row and its header.
inline constexpr QMargins padBaris{10, 0, 10, 0};

} // namespace kit
