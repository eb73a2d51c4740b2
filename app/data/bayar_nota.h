#pragma once
// The payment side of a note: deposits used, the amount left, tendered and
// change, the bank fee in force and whether the note can be paid now.
#include "data/kasir.h"

#include <QList>
#include <QString>

#include <optional>

// What the cashier chose and typed for paying one note.
struct PilihanBayar {
    MetodeBayar metode = MetodeBayar::tunai;
    std::optional<qint64> dibayar;  // none: exactly the amount left
    std::optional<AkunBank> akun;
    std::optional<MesinEdc> mesin;
    bool kredit = false;
    bool bankLain = false;
    std::optional<QString> teksPotongan;  // none: the default fee
    QString digitKartu;
    QString kodeApproval;
    qint64 hariTempo = 30;
    bool pakaiDp = true;
    std::optional<QList<BarisBayar>> campuran;
};

// The amounts of a note's payment, derived from its total.
struct RingkasBayar {
    qint64 total = 0;
    qint64 dpTersedia = 0;
    qint64 dpDipakai = 0;
    qint64 sisa = 0;      // left after the deposits
    qint64 diterima = 0;  // tendered: typed, else the amount left
    qint64 kembali = 0;   // below 0: a shortfall

    static RingkasBayar hitung(qint64 total, const QList<UangMuka>& dp, const PilihanBayar& p);
};

namespace bayar_nota {

// The default bank-fee percent of the chosen method for an amount.
double potonganBawaan(const PilihanBayar& p, qint64 jumlah);
// The typed fee cannot be read or lies outside 0 .. 10 (a blank text is valid).
bool potonganSalah(const std::optional<QString>& teks);
// The fee percent sent with the sale: none when nothing was typed, else the
// typed number, 0 when it cannot be read.
std::optional<double> potonganKirim(const std::optional<QString>& teks);
// The fee in whole rupiah for an amount at a percent.
qint64 potongan(qint64 jumlah, double persen);

// Whether the note can be paid: lines, a total above 0, no sale running,
// and the chosen method (or the mixed rows) settling the amount left.
bool bisaBayar(const RingkasBayar& r, const PilihanBayar& p, bool adaBaris, bool membayar, bool adaPelanggan);

// "Tunai", "QRIS", "Kartu", "Transfer", "Tempo".
QString labelPanel(MetodeBayar m);
// The label of a mixed-payment row, with its detail in brackets.
QString labelBaris(const BarisBayar& b);

} // namespace bayar_nota
