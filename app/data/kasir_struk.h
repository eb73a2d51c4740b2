#pragma once
// The receipt record of the cashier's note: after a sale with its answer,
// or as an estimate (no answer: no number, no deposit, no payment).
#include "data/bayar_nota.h"
#include "data/kasir_aturan.h"
#include "data/struk.h"

#include <QDateTime>

namespace kasir {

struct SumberStruk {
    const NotaKasir& nota;
    const std::optional<TokoKasir>& toko;
    const PilihanBayar& pilihan;
    RingkasBayar ringkas;
    TotalNota total;
    QString kasir;
    QDateTime waktu;
};

DataStruk susunStruk(const SumberStruk& s, const HasilBayar* hasil);

} // namespace kasir
