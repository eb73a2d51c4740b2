#include "utils/format_isian.h"

#include "utils/format.h"

#include <algorithm>

NilaiIsian FormatRibuan::terapkan(const NilaiIsian& baru)
{
    const QString digit = format::hanyaDigit(baru.teks);
    if (digit.isEmpty())
        return NilaiIsian{};
    const QString hasil = format::kelompokkan(digit);
    const int akhir = static_cast<int>(hasil.size());
    return NilaiIsian{hasil, akhir, akhir};
}

NilaiIsian HurufBesar::terapkan(const NilaiIsian& baru)
{
    NilaiIsian hasil{baru.teks.toUpper(), baru.kursor, baru.jangkar};
    // A few letters grow when capitalised (ß becomes SS).
    const int n = static_cast<int>(hasil.teks.size());
    hasil.kursor = std::clamp(hasil.kursor, 0, n);
    hasil.jangkar = std::clamp(hasil.jangkar, 0, n);
    return hasil;
}
