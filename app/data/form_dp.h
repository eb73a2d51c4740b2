#pragma once
// The receipt form of a new customer deposit: what the user chose and typed,
// and the rules over it (the bank's QRIS charge, what is still missing, the
// request it becomes). No widgets; the deposits page holds one while it is
// open.
#include "data/kasir.h"
#include "data/uang_muka.h"
#include "data/work_order.h"

#include <QString>
#include <QStringList>

#include <optional>

struct FormDp {
    QString untuk = QStringLiteral("wo"); // "wo", "pelanggan" or "penitip"
    std::optional<WoRuvo> wo;
    std::optional<Pelanggan> pelanggan;
    QString namaPenitip;
    QString catatan;
    QString metode = QStringLiteral("cash"); // "cash", "transfer" or "qris"
    QString persenTeks; // the QRIS charge percent as typed
    qint64 jumlah = 0;
    std::optional<AkunBank> rekening;
    bool persenDiubah = false;

    // A new method drops a typed percent; cash also drops the account.
    void aturMetode(const QString& m);
    // A new account drops a typed percent.
    void aturRekening(std::optional<AkunBank> akun);
    void ketikPersen(const QString& teks);
    // The digits of the text; 0 when there are none.
    void ketikJumlah(const QString& teks);

    // The typed percent; none when the text is empty or no number.
    std::optional<double> persenDiketik() const;
    // The account's own percent: from its threshold amount up, else 0.
    double persenRekening() const;
    // The percent in effect: a typed text (0 when it is no number), else
    // the account's own. A field typed empty sends no percent, so the
    // service books the account's own charge; the form shows that one too.
    double persenBerlaku() const;
    // The charge in whole rupiah; the deposit's amount is never reduced by it.
    qint64 potongan() const;
    // What the percent field shows, and its hint while it is empty.
    QString teksIsianPersen() const;
    QString petunjukPersen() const;
    // "Tanpa potongan." or the line with the charge and what reaches the account.
    QString teksPotongan() const;
    // The missing items, in the order the form lists them.
    QStringList kurang() const;
    // The request of this form; only the chosen kind's payer is sent (a
    // walk-in payer's name with its blanks folded).
    PermintaanDp permintaan() const;
};
