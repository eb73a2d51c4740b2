#pragma once
// Customer deposits (uang muka): money taken before the bill exists, for a
// work order, a registered customer or a walk-in payer, held until the
// cashier applies it to a sale or it is refunded. The records of the
// deposits list, the body of a new deposit, and the texts that the list,
// the detail and the refund question share.
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class StatusDp {
public:
    enum Nilai { dipegang, terpakai, dikembalikan };
    constexpr StatusDp(Nilai n = dipegang) : _n(n) {}
    constexpr operator Nilai() const { return _n; }
    // The wire code: "active", "applied", "refunded".
    QString kode() const;
    // "Dipegang", "Terpakai", "Dikembalikan".
    QString label() const;
    // The state of exactly that code; dipegang for none and any other text.
    static StatusDp dariKode(const std::optional<QString>& kode);
    static const QList<StatusDp>& semua();

private:
    Nilai _n;
};

// One deposit.
struct DpRuvo {
    qint64 id = 0;
    qint64 jumlah = 0;
    qint64 potonganMdr = 0; // the bank's QRIS charge booked for it
    QString kode;
    QString metode; // "cash", "transfer" or "qris"
    StatusDp status;
    std::optional<QString> kodeWo;
    std::optional<QString> plat;
    std::optional<QString> atasNama;
    std::optional<QString> akun; // the receiving bank account; none for cash
    std::optional<QString> catatan;
    std::optional<QString> diterimaOleh;
    std::optional<QString> kodeNota; // the sale it paid
    std::optional<QString> alasanKembali;
    std::optional<QDateTime> diterimaPada; // local time
    std::optional<double> persenMdr;
    bool mdrDibalik = false; // the QRIS charge was reversed at the refund

    // GalatBaca when the value is no object, "id" is no number, an amount
    // or the percent is present and no number, "status" is present and no
    // text, or "wo_id" / "customer_id" is present and no number.
    static DpRuvo dariJson(const Json& j);
};

// The branch's deposit figures as the service computes them.
struct RingkasanDp {
    qint64 jumlahDipegang = 0;
    qint64 totalDipegang = 0;
    qint64 totalDiterima = 0;
    qint64 totalDikembalikan = 0;

    // The "kpi" object; all zero for none. GalatBaca for a figure that is
    // present and no number.
    static RingkasanDp dariJson(const Json* kpi);
};

// One page of the deposits list.
struct HalamanDp {
    QList<DpRuvo> baris;
    qint64 total = 0;
    RingkasanDp ringkasan;
    // Each only for the JSON value true.
    bool bisaTerima = false;
    bool bisaKembalikan = false;

    // GalatBaca when the reply, "kpi" or "can" has the wrong kind, or any
    // row fails; nothing partial is returned.
    static HalamanDp dariJson(const Json& j);
};

// A new deposit as it is sent.
struct PermintaanDp {
    std::optional<QString> namaPenitip;
    QString catatan;
    qint64 jumlah = 0;
    std::optional<double> persenMdr; // sent only with "qris"
    QString metode = QStringLiteral("cash");
    std::optional<qint64> pelangganId;
    std::optional<qint64> rekeningId;
    std::optional<qint64> woId;

    // "amount", "method", then "bank_account_id", "wo_id", "customer_id",
    // "payer_name" (trimmed), "note" (trimmed) and "mdr_percent" where given.
    Json keJson() const;
};

namespace uang_muka {

// "Transfer", "QRIS", and "Tunai" for every other method.
QString labelMetode(const QString& metode);
// The receive time as "5 Mar 09:05" ("5 Mar 24 09:05" in another year), or
// "—".
QString teksDiterima(const std::optional<QDateTime>& waktu, std::optional<QDateTime> acuan = std::nullopt);
// The refund question: its title and its message.
QString judulKembalikan(const DpRuvo& dp);
QString pesanKembalikan(const DpRuvo& dp);
// The detail's QRIS line; none without a charge.
std::optional<QString> teksPotonganQris(const DpRuvo& dp);

} // namespace uang_muka
