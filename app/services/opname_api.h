#pragma once
// The stock-opname service: the paged list of sessions with its counters,
// one session, saving (create or replace with every row), posting, deleting
// a draft, and the parts a session may take. Each request has a pure path or
// body builder beside its coroutine. Failures reach the caller unchanged:
// ApiException from the client, GalatBaca for a reply of the wrong shape.
#include "data/opname.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace opname_api {

// "/stock-opnames?" with "status" ("draft" for true, "posted" for false;
// none: left out), "page" and "page_size".
QString jalurDaftar(std::optional<bool> draf, int halaman, int ukuran);
// "/stock-opnames/pickable-parts?q=" with the trimmed query, then "&all=1"
// when semua.
QString jalurCariPart(const QString& kueri, bool semua);
// {"count_mode", "note" (trimmed), "items": [{"part_id", "physical_qty"}]}
// with every row, uncounted ones as null.
Json badanSimpan(const QList<BarisOpname>& baris, const QString& catatan, bool hitungRak);

QCoro::Task<HalamanOpname> muatDaftarOpname(std::optional<bool> draf, int halaman, int ukuran);
// GET "/stock-opnames/{id}".
QCoro::Task<DetailOpname> muatDetailOpname(qint64 id);
// POST "/stock-opnames" without an id (the reply's "id"), else PUT
// "/stock-opnames/{id}" (the id given): the session's id.
QCoro::Task<qint64> simpanOpname(QList<BarisOpname> baris, QString catatan, std::optional<qint64> id,
                                 bool hitungRak);
// POST "/stock-opnames/{id}/post" with {}: the reply's "adjusted_count".
QCoro::Task<qint64> postingOpname(qint64 id);
// POST "/stock-opnames/{id}/delete-draft" with {}.
QCoro::Task<void> hapusDrafOpname(qint64 id);
QCoro::Task<QList<PartPilihanOpname>> cariPartOpname(QString kueri, bool semua = false);

} // namespace opname_api
