#pragma once
// The estimate service: creating an estimate from an intake form, and the
// hand-over value that tells the estimate page which estimate to select.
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

} // namespace estimasi_api
