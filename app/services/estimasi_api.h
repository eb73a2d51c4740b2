#pragma once
// The estimate service: the paged list, one estimate, creating one from an
// intake form, the customer's decision, cancelling, converting into a work
// order, replacing its lines, and the hand-over value that tells the
// estimate page which estimate to select.
#include "data/estimasi.h"
#include "data/ubah_item_wo.h"
#include "data/wo_baru.h"
#include "utils/nilai.h"

#include <QCoroTask>
#include <QString>

#include <optional>

namespace estimasi_api {

// Id of a newly saved estimate; the estimate page consumes it.
Nilai<std::optional<qint64>>& estimasiBaru();

// The work order's body without "eta", "internal_note", "mechanic_id" and
// "symptom_ids", then "valid_until" (when not empty) and "note" (trimmed,
// when not empty).
Json susunBadanEstimasi(const PermintaanWoBaru& p, const std::optional<QString>& berlakuSampai,
                        const QString& catatan);

// POST "/estimates".
QCoro::Task<HasilBuat> buatEstimasi(PermintaanWoBaru p, std::optional<QString> berlakuSampai,
                                    QString catatan);

// "/estimates?status=…&q=…&page=…&page_size=…": status only when given, q
// (trimmed) only when not blank.
QString jalurHalamanEstimasi(qint64 halaman, const QString& cari, std::optional<StatusEstimasi> status,
                             qint64 ukuran);
// GET the list; pages count from 1.
QCoro::Task<HalamanEstimasi> muatHalamanEstimasi(qint64 halaman, QString cari,
                                                 std::optional<StatusEstimasi> status, qint64 ukuran);
// GET "/estimates/{id}" with its lines.
QCoro::Task<EstimasiRuvo> muatDetailEstimasi(qint64 id);

// POST "/estimates/{id}/approve".
QCoro::Task<void> setujuiEstimasi(qint64 id);
// {"reject_reason": …} with the trimmed reason, or {} for a blank one.
Json badanTolak(const QString& alasan);
// POST "/estimates/{id}/reject".
QCoro::Task<void> tolakEstimasi(qint64 id, QString alasan);
// POST "/estimates/{id}/cancel" with {}.
QCoro::Task<void> batalkanEstimasi(qint64 id);
// POST "/estimates/{id}/convert-wo": the new work order's "wo_id" and "wo_code".
QCoro::Task<HasilBuat> jadikanWoEstimasi(qint64 id);
// PUT "/estimates/{id}/items" with {"lines": […]}: the lines replace the estimate's.
QCoro::Task<void> ubahItemEstimasi(qint64 id, QList<BarisUbahItemWo> baris);

} // namespace estimasi_api
