#pragma once
// The list view under the kit's painted lists: no frame, no selection of
// its own (the page state keeps it), no focus, hover tracked for the rows.
#include <QString>

class QListView;

namespace tampilan_daftar {

// seragam: every row has the same height.
QListView* buat(const QString& nama, bool seragam = true);

} // namespace tampilan_daftar
