#pragma once
// The customer-deposit requests: one page of the branch's deposits with its
// figures and permission flags, receiving a deposit and refunding one. The
// cashier's view of the deposits a sale may use is kasir_api::muatUangMuka.
// Failures reach the caller as ApiException (the service) or GalatBaca (a
// reply of the wrong shape).
#include "data/uang_muka.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace uang_muka_api {

// "/deposits?status=…&q=…&page=…&page_size=…": status only when given, q
// (trimmed) only when not blank.
QString jalurHalamanDp(qint64 halaman, const QString& cari, std::optional<StatusDp> status, qint64 ukuran);
// GET the list; pages count from 1.
QCoro::Task<HalamanDp> muatHalamanDp(qint64 halaman, QString cari, std::optional<StatusDp> status,
                                     qint64 ukuran = 25);
// POST "/deposits": the new deposit, with its code and held state.
QCoro::Task<DpRuvo> terimaDp(PermintaanDp permintaan);
// {"reason": the trimmed reason}
Json badanKembalikan(const QString& alasan);
// POST "/deposits/{id}/refund": the refunded deposit.
QCoro::Task<DpRuvo> kembalikanDp(qint64 id, QString alasan);

} // namespace uang_muka_api
