#pragma once
// The money of a note: line discounts, the customer and whole-note
// discounts, VAT and the amount to pay. Whole rupiah, halves away from zero.
#include "data/kasir.h"

#include <QList>
#include <QString>

#include <optional>

namespace kasir {

// |n| grouped by "." (1234567 → "1.234.567"), no sign, no currency.
QString ribuanTitik(qint64 n);

// Discount of a line of gross `kotor` by kind ("persen": a percent up to 100;
// anything else: rupiah for the whole line), within 0 .. gross.
qint64 potonganBaris(qint64 kotor, const QString& tipe, double nilai);

// A note discount on one base: a percent of it, or rupiah up to the base.
qint64 potonganNota(qint64 dasar, ModeDiskon mode, qint64 nilai);

// One side of a split voucher: 0 below its threshold.
qint64 potonganSisi(qint64 sisi, ModeDiskon mode, qint64 nilai, qint64 minBelanja);

// The base of a whole-note discount by its scope (services, parts or both).
qint64 dasarDiskon(CakupanDiskon cakupan, qint64 jasa, qint64 part);

// The largest manual discount a cashier without "kasir.update" may give on
// a base: 10 % of it, rounded.
qint64 batasDiskonManual(qint64 dasar);

TotalNota hitungNota(const QList<BarisNota>& baris, const std::optional<DiskonNota>& diskon,
    qint64 persenPelanggan, double persenPpn);

} // namespace kasir
