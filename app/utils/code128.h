#pragma once
// Code 128 symbols of printable ASCII texts, in code sets B and C: the
// symbol values (start, data with set switches, checksum, stop) and the bar
// and space widths the label draws.
#include <QList>
#include <QString>

#include <optional>

// One symbol: bar and space widths in modules, bar first, the stop
// pattern's final bar last; `modul` is their sum (quiet zones not included).
struct Code128 {
    QList<int> lebar;
    int modul = 0;
    bool operator==(const Code128&) const = default;
};

namespace code128 {

// The symbol values of the text, or none when it is empty or holds a
// character outside printable ASCII (32..126).
std::optional<QList<int>> nilaiCode128(const QString& teks);

// The widths of the text's symbol, or none when it cannot be encoded.
std::optional<Code128> code128(const QString& teks);


} // namespace code128
