#pragma once
// The expense requests: one page of expenses with the service's figures and
// permission flags, the accounts an expense may be paid from, the
// categories, saving a new or changed expense and deleting one. The service
// refuses a save that would overdraw the account with 409 "low_balance"
// (pembelian_api::saldoKurang); the caller asks the user and saves again
// with the confirm flag set. Failures reach the caller as ApiException (the
// service) or GalatBaca (a reply of the wrong shape).
#include "data/pengeluaran.h"
#include "utils/json.h"

#include <QCoroTask>
#include <QDate>
#include <QList>
#include <QString>

#include <optional>

namespace pengeluaran_api {

// "/expenses?" with "q" (trimmed, only when not blank), "date_from",
// "date_to", "category_id" (each only when given), "page" and "page_size".
QString jalurHalaman(std::optional<QDate> dari, qint64 halaman, const QString& cari,
                     std::optional<qint64> kategoriId, std::optional<QDate> sampai, qint64 ukuran);
// The body of a save, members in the service's order; "confirm_low_balance"
// only when confirmed.
Json badanSimpan(qint64 akunId, qint64 jumlah, qint64 kategoriId, const QString& keterangan,
                 bool konfirmasiSaldoKurang, QDate tanggal);

// GET the list; pages count from 1.
QCoro::Task<HalamanPengeluaran> muatHalamanPengeluaran(std::optional<QDate> dari, qint64 halaman,
                                                       QString cari, std::optional<qint64> kategoriId,
                                                       std::optional<QDate> sampai, qint64 ukuran = 25);
QCoro::Task<QList<AkunKeluar>> muatAkunKeluar();
QCoro::Task<QList<KategoriBiaya>> muatKategoriBiaya();
// POST "/expenses" (no id) or PUT "/expenses/{id}". A change gives its own
// id; a new expense the reply's numeric "id", else none (it is saved all the
// same).
QCoro::Task<std::optional<qint64>> simpanPengeluaran(qint64 akunId, std::optional<qint64> id, qint64 jumlah,
                                                     qint64 kategoriId, QString keterangan,
                                                     bool konfirmasiSaldoKurang, QDate tanggal);
// DELETE "/expenses/{id}".
QCoro::Task<void> hapusPengeluaran(qint64 id);

} // namespace pengeluaran_api
