#pragma once
// The tone a record's label or badge is shown in. The records name it; the
// theme gives its colours (warna::nada in theme/warna_tetap.h).
enum class Nada {
    netral, // grey badge, dark grey text
    redup, // muted: a cancelled record, a date that needs no notice
    sekunder, // secondary text
    samar, // faint text
    info, // blue
    peringatan, // amber
    sukses, // green
    galat, // red
};
