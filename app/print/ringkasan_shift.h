#pragma once
// The rows that both forms of the shift summary print, the roll text and
// the dot-matrix form: the cash movements, the sales per payment method and
// the counted banknotes and coins.
#include "data/shift.h"

#include <QList>
#include <QString>

namespace ringkasan_shift {

struct Baris {
    QString label;
    QString nilai;
};

// "Kas awal" and "Penjualan tunai", then each movement that is not 0; a
// deduction reads "-" and format::rp of its amount.
QList<Baris> arus(const ShiftBerjalan& s);
// Each payment method whose amount is not 0, in the session's order: its
// label and "Rp " with the grouped amount.
QList<Baris> perMetode(const ShiftBerjalan& s);
// Each counted denomination, the largest first: "100.000 x 3" and the
// grouped total (without "Rp").
QList<Baris> pecahan(const PecahanHitung& pecahan);

} // namespace ringkasan_shift
