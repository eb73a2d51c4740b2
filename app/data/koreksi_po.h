#pragma once
// What changes a purchase order's debt after ordering, besides paying: a
// supplier discount and the refund of an earlier payment. The checks of
// their dialogs (first failing rule wins), the payments a refund may come
// from, and the texts the dialogs show of the order and of a payment.
#include "data/pembelian.h"

#include <QList>
#include <QString>

#include <optional>

namespace koreksi_po {

// The reason needs this many characters once trimmed.
inline constexpr int alasanMinimal = 3;

// The field of a dialog a refusal speaks of.
enum class BidangKoreksi { jumlah, akun, alasan };
struct Tolak {
    QString teks;
    BidangKoreksi bidang;
};

// The refusal of a discount; none when it may be sent.
std::optional<Tolak> tolakDiskon(qint64 jumlah, qint64 sisa, const QString& alasan);
// The refusal of a refund; none when it may be sent.
std::optional<Tolak> tolakKembali(qint64 jumlah, qint64 dapatKembali, std::optional<qint64> akunId,
                                  const QString& alasan);
// Their texts: "" when it may be sent.
QString galatDiskon(qint64 jumlah, qint64 sisa, const QString& alasan);
QString galatKembali(qint64 jumlah, qint64 dapatKembali, std::optional<qint64> akunId, const QString& alasan);

// The payments that can be refunded: not refunds themselves, something
// refundable left; in the order's order.
QList<BayarPo> bisaKembali(const DetailPo& d);
// A payment in the refund's choice: date · account · amount.
QString labelBayar(const BayarPo& b);
// "Tagihan Rp … [· diskon PO sudah …%] · sisa Rp …".
QString teksTagihan(const DetailPo& d);

} // namespace koreksi_po
