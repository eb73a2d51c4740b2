#pragma once
// The purchasing service module: the purchase-order list, one order, the
// accounts that pay it, a payment, cancelling an order and deleting a
// draft. Its query strings go through kueri::; its low-balance test also
// serves the money pages, which send a money-out request again with
// "confirm_low_balance" true once the user agrees.
#include "data/pembelian.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <exception>
#include <optional>
#include <utility>

namespace pembelian_api {

// True only for an ApiException with status 409 and code "low_balance".
bool saldoKurang(std::exception_ptr galat);

// "k1=v1&k2=v2": each value query-encoded, the keys as they are, in order.
QString _qs(const QList<std::pair<QString, QString>>& pasangan);
// The list's path: page, page size, the trimmed search (when not empty)
// and the status (when given).
QString jalurHalamanPo(int halaman, const QString& cari, const std::optional<QString>& status, int ukuran);
// A payment's body; "confirm_low_balance" only on the confirmed retry.
Json badanBayarPo(qint64 akunId, const QString& catatan, qint64 jumlah, const QString& tanggal,
                  bool lanjutkanSaldoKurang);

QCoro::Task<HalamanPo> muatHalamanPo(int halaman, QString cari, std::optional<QString> status, int ukuran);
QCoro::Task<DetailPo> muatDetailPo(qint64 id);
QCoro::Task<QList<AkunDana>> muatAkunBayarPo();
// `tanggal`: the payment date as pembelian::isoTanggal writes it.
QCoro::Task<void> bayarPo(qint64 id, qint64 akunId, QString catatan, qint64 jumlah, QString tanggal,
                          bool lanjutkanSaldoKurang = false);
QCoro::Task<void> batalkanPo(qint64 id);
QCoro::Task<void> hapusDrafPo(qint64 id);

} // namespace pembelian_api
