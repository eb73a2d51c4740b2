#pragma once
// The sales history of the sample service (state:
// sampel.bagian<fake::DataRiwayat>()): a month of past notes up to the day
// the sample starts, of every status and payment kind, and the sales that
// the cashier records meanwhile. Tests may replace the notes.
#include "utils/json.h"

#include <QDateTime>
#include <QList>

namespace fake {

struct DataRiwayat {
    QList<Json> nota; // as GET "/sales" sends them, in no order
    int jualDiambil = 0; // cashier sales already taken into `nota`
    int idReturBerikut = 1;
    // Fills `nota` with the sample month when it is still empty.
    void isi();
};

// One generated note: `varian` picks its customer, lines and payment kind
// (every kind within a handful of consecutive values).
Json notaSampel(int id, const QDateTime& waktu, int varian);

} // namespace fake
