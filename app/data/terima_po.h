#pragma once
// Receiving the goods of a purchase order: the quantities typed per line
// (kept by part id, digits only), what the receipt block shows of them, and
// the check that turns them into the lines sent or refuses them.
#include "data/pembelian.h"

#include <QList>
#include <QMap>
#include <QString>

// A received line as it is sent.
struct BarisTerimaPo {
    qint64 partId = 0;
    qint64 qty = 0;
    bool operator==(const BarisTerimaPo&) const = default;
};

namespace terima_po {

// Typed texts per part id.
using Ketikan = QMap<qint64, QString>;

inline constexpr const char* galatLebih = "Jumlah terima melebihi sisa pesanan";
inline constexpr const char* galatKosong = "Isi jumlah yang diterima";

// The typed number of a line: its text's digits, 0 without an entry or digit.
qint64 angka(const Ketikan& k, const BarisPo& b);
// Over its remaining quantity.
bool lebih(const Ketikan& k, const BarisPo& b);

// What the block shows: the sum typed, and whether a line with something
// typed stays short of its remaining quantity.
struct Ringkas {
    qint64 total = 0;
    bool kurang = false;
    bool operator==(const Ringkas&) const = default;
};
Ringkas ringkas(const QList<BarisPo>& baris, const Ketikan& k);

// The check before sending: the lines to send (those typed above 0, in
// order), the short flag and the sum; or the refusal's text.
struct Periksa {
    QString galat{};
    QList<BarisTerimaPo> baris{};
    bool kurang = false;
    qint64 jumlah = 0;
};
Periksa periksa(const QList<BarisPo>& baris, const Ketikan& k);

// "Terima semua sisa": every line with something remaining, at that quantity.
Ketikan semuaSisa(const QList<BarisPo>& baris);

} // namespace terima_po
