#pragma once
// The cash and bank requests: the accounts and ledger of one account, the
// transfers between accounts, a new transfer and its cancellation. The
// service refuses a transfer or a cancellation that would overdraw an
// account with 409 "low_balance"; the caller asks the user and sends the
// same request again with the confirm flag set.
#include "data/kas_bank.h"
#include "utils/json.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace kas_bank_api {

// "/reports/cash-ledger?account_id=…" with the period, direction ("in" or
// "out") and search (trimmed) when given.
QString jalurMutasi(qint64 akunId, const std::optional<QString>& arah, std::optional<QDate> dari,
                    std::optional<QDate> sampai, const QString& cari);
// "/account-transfers?" with the status ("posted" or "void") when given,
// page `halaman` (from 1) of `ukuran` transfers: by default the first 25.
QString jalurTransfer(const std::optional<QString>& status, int halaman = 1, int ukuran = 25);

// Request bodies, members in the service's order.
Json badanTransfer(qint64 dariId, qint64 keId, qint64 jumlah, qint64 biayaAdmin, QDate tanggal,
                   const QString& catatan, bool konfirmasiSaldoKurang);
Json badanBatal(const QString& alasan, bool lanjutkanSaldoKurang);

// Reply readers; GalatBaca for a reply of the wrong shape. Figures of the
// replies ("kpi", "total", "rows_total") count only when they are numbers.
QList<AkunKas> bacaAkunMutasi(const Json& data);
HasilMutasi bacaMutasi(const Json& data);
HalamanTransfer bacaTransfer(const Json& data);
QList<AkunKas> bacaAkunTransfer(const Json& data);
// The new transfer's id: the whole part of a numeric "id", else none.
std::optional<qint64> bacaIdBaru(const Json& data);

QCoro::Task<QList<AkunKas>> muatAkunMutasi();
QCoro::Task<HasilMutasi> muatMutasi(qint64 akunId, std::optional<QString> arah, std::optional<QDate> dari,
                                    std::optional<QDate> sampai, QString cari);
QCoro::Task<HalamanTransfer> muatTransfer(std::optional<QString> status, int halaman = 1, int ukuran = 25);
QCoro::Task<QList<AkunKas>> muatAkunTransfer();
QCoro::Task<std::optional<qint64>> buatTransfer(qint64 dariId, qint64 keId, qint64 jumlah, qint64 biayaAdmin,
                                                QDate tanggal, QString catatan, bool konfirmasiSaldoKurang);
QCoro::Task<void> batalkanTransfer(qint64 transferId, QString alasan, bool lanjutkanSaldoKurang = false);

} // namespace kas_bank_api
