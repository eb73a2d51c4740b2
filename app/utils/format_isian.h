#pragma once
// Input formatters: each turns a text field's new value into the value the
// field keeps, or refuses it so that the field keeps what it showed. The
// line-edit glue lives with the widgets.
#include "utils/bulat.h"

#include <QString>

#include <functional>
#include <limits>

struct NilaiIsian {
    QString teks;
    int kursor = 0; // cursor position
    int jangkar = 0; // other end of the selection (== kursor when collapsed)
    bool ditolak = false; // the change is refused: the field keeps its text

    bool operator==(const NilaiIsian&) const = default;

    // The change refused.
    static NilaiIsian tolak()
    {
        NilaiIsian n;
        n.ditolak = true;
        return n;
    }
};

using PemformatIsian = std::function<NilaiIsian(const NilaiIsian&)>;

namespace format_isian {

// Keeps the characters for which boleh holds; the cursor and the selection
// stay between the same characters.
NilaiIsian saring(const NilaiIsian& baru, const std::function<bool(QChar)>& boleh);

} // namespace format_isian

// The largest number a number field takes: a change whose digits read past
// it is refused, whatever else the text holds, so that a field never shows a
// number it cannot read. Amount fields stop at twelve digits
// (Rp 999.999.999.999); counts and quantities at maksJumlah, or their own
// limit.
class BatasAngka {
public:
    static constexpr qint64 maksUang = bulat::uangMaks;
    static constexpr qint64 maksJumlah = bulat::jumlahMaks;
    // Refuses past maksUang.
    static NilaiIsian terapkan(const NilaiIsian& baru);
    // True when the digits of the text read past maks.
    static bool lewat(const QString& teks, qint64 maks = maksUang);
    // True when the text read as a decimal number ("," or "." as the mark,
    // every other character dropped) passes maks; a text of more than one
    // mark, which reads as no number, by the digits before its first mark.
    static bool lewatDesimal(const QString& teks, double maks);
    // The formatter that refuses past maks.
    static PemformatIsian sampai(qint64 maks);
    // The formatter that refuses a decimal text past maks (lewatDesimal).
    static PemformatIsian sampaiDesimal(double maks);
};

// Thousands grouping while typing: keeps the digits only, writes "." between
// groups of three and puts the cursor at the end; a digit past the largest
// amount is refused (BatasAngka). Read the number back with format::digit.
class FormatRibuan {
public:
    static NilaiIsian terapkan(const NilaiIsian& baru);
};

// Capitals while typing; the selection stays where it was.
class HurufBesar {
public:
    static NilaiIsian terapkan(const NilaiIsian& baru);
};

// A phone number as typed: digits, blanks, "-" and one "+" at the very
// start; every other character is dropped, and a change that puts a "+"
// anywhere else is refused.
class FormatTelepon {
public:
    static NilaiIsian terapkan(const NilaiIsian& baru);
};
