#pragma once
// The rules of a return on a past note: what is still returnable per line,
// what the customer paid for a returned quantity (the line discount, the
// note's discounts and the VAT included), what replacement parts cost, and
// how the difference is settled against the open receivable.
#include "data/riwayat.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace retur {

// A note that is not void with some quantity still returnable.
bool bisaRetur(const NotaRiwayat& nota);
// The quantity of line `posisi` not yet returned (one decimal for a service
// line, whole for a part).
double sisaRetur(const NotaRiwayat& nota, int posisi);
// The share of a line's amount that the note's tier and note discounts took
// away, for a service line (jasa) or a part line.
double rasioDiskonJenis(const NotaRiwayat& nota, bool jasa);
// What the customer paid for `qty` of line `posisi`.
qint64 nilaiReturItem(const NotaRiwayat& nota, int posisi, double qty);
// A replacement quantity at its unit price with the note's VAT.
qint64 nilaiPenggantiItem(qint64 harga, double qty, double persenPpn);

// How a return's difference is settled.
struct Penyelesaian {
    qint64 net = 0; // returned value less replacements
    qint64 kreditPiutang = 0; // taken off the open receivable
    qint64 kas = 0; // refunded (> 0) or paid extra (< 0)
};
Penyelesaian selesaikan(qint64 nilaiDiretur, qint64 nilaiPengganti, qint64 sisaPiutang);

// The accounts money can move through: the cash drawer first, then the
// bank accounts ("BCA 123").
QList<std::pair<qint64, QString>> pilihanAkun(std::optional<qint64> akunKasId, const QList<AkunBank>& bank);

} // namespace retur
