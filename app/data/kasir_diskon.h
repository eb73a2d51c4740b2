#pragma once
// The cashier's discount rules: a line's discount as typed in its dialog,
// the whole-note manual discount, and the cap of a cashier without the
// "kasir.update" permission (10 % of what the discount covers).
#include "data/kasir.h"

#include <QString>

#include <optional>

namespace kasir {

// The answer of the line-discount dialog: a kind ("persen" or "nominal")
// with its value as typed; no kind and no value removes the discount; no
// kind with `pulihkan` brings the automatic discount back.
struct PilihanDiskonBaris {
    std::optional<QString> tipe{};
    double nilai = 0;
    bool pulihkan = false;
    bool operator==(const PilihanDiskonBaris&) const = default;
};

// The typed value of a discount field ("," or "." as decimal mark); 0 when
// it is no number.
double nilaiDiskonTeks(const QString& teks);
// "Potongan Rp 10.000 · baris menjadi Rp 70.000".
QString pratinjauDiskonBaris(const QString& tipe, double nilai, qint64 nilaiBaris);
// Why a line discount cannot be applied, or none.
std::optional<QString> tolakDiskonBaris(const QString& tipe, double nilai, qint64 nilaiBaris, bool izinPenuh);
// Applies the dialog's answer to the line.
void terapkanDiskonBaris(BarisNota& b, const PilihanDiskonBaris& p);

// Why a manual note discount of v (percent or rupiah) on the chosen scope
// cannot be applied, or none.
std::optional<QString> tolakDiskonNota(
    ModeDiskon mode, qint64 v, CakupanDiskon cakupan, qint64 jasa, qint64 part, bool izinPenuh);
// The note discount a manual choice makes.
DiskonNota diskonManual(ModeDiskon mode, qint64 v, CakupanDiskon cakupan, std::optional<qint64> alasanId,
    std::optional<QString> alasanLabel);

} // namespace kasir
