#pragma once
// Input formatters: each turns a text field's new value into the value the
// field keeps. The line-edit glue lives with the widgets.
#include <QString>

#include <functional>

struct NilaiIsian {
    QString teks;
    int kursor = 0;  // cursor position
    int jangkar = 0; // other end of the selection (== kursor when collapsed)

    bool operator==(const NilaiIsian&) const = default;
};

using PemformatIsian = std::function<NilaiIsian(const NilaiIsian&)>;

// Thousands grouping while typing: keeps the digits only, writes "." between
// groups of three and puts the cursor at the end. Read the number back with
// format::digit.
class FormatRibuan {
public:
    static NilaiIsian terapkan(const NilaiIsian& baru);
};

// Capitals while typing; the selection stays where it was.
class HurufBesar {
public:
    static NilaiIsian terapkan(const NilaiIsian& baru);
};
