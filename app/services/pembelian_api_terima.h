#pragma once
// The purchase-order requests after ordering, besides paying: receiving
// goods against a delivery note, a supplier discount and the refund of an
// earlier payment. The bodies are built by plain functions (members in a
// fixed order); the replies are not read.
#include "data/terima_po.h"
#include "utils/format.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace pembelian_api {

// "po_id", "items", "sj_no" (trimmed, only when not empty) and
// "discrepancy_action" (only when given).
Json badanTerimaPo(qint64 poId, const QList<BarisTerimaPo>& baris, const QString& noSj,
                   const std::optional<QString>& tindak);
// "amount", "paid_at", "reason" (trimmed).
Json badanDiskonPo(const QString& alasan, qint64 jumlah, const QString& tanggal);
// "amount", "paid_at", "account_id", "reason" (trimmed).
Json badanKembalikanPo(qint64 akunId, const QString& alasan, qint64 jumlah, const QString& tanggal);

// POST "/goods-receipts/receive".
QCoro::Task<void> terimaBarangPo(qint64 poId, QList<BarisTerimaPo> baris, QString noSj,
                                 std::optional<QString> tindak);
// POST ".../supplier-discount"; `tanggal` as format::isoTanggal writes it.
QCoro::Task<void> diskonSupplierPo(qint64 poId, QString alasan, qint64 jumlah, QString tanggal);
// POST ".../payments/{payment id}/refund".
QCoro::Task<void> kembalikanPembayaranPo(qint64 poId, qint64 bayarId, qint64 akunId, QString alasan,
                                         qint64 jumlah, QString tanggal);

} // namespace pembelian_api
