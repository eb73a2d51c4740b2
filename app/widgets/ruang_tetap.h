#pragma once
// A dialog's error line that keeps its room whether it is shown, hidden or
// empty, so that the dialog does not change height when an error appears.
#include "widgets/kit_fwd.h"

namespace ruang_tetap {

// Keeps the room of `baris` lines of t's style; gives t back. A wrapping
// text (two-line mode) keeps at least that room and grows with the lines
// of a longer message.
Teks* tahan(Teks* t, int baris = 1);

} // namespace ruang_tetap
