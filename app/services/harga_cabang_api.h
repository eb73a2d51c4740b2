#pragma once
// The per-branch values of parts and services: load them with the head
// office's master values, and save the active branch's overrides (the
// service takes the branch from the session). Failures reach the caller
// unchanged: ApiException from the client, GalatBaca for a reply of the
// wrong shape.
#include "data/harga_cabang.h"
#include "data/tarif_cabang_paket.h"

#include <QCoroTask>
#include <QList>

namespace harga_cabang_api {

// "/master/parts/{id}/branch-overrides", "/master/services/{id}/branch-overrides".
QString jalur(bool untukPart, qint64 id);

QCoro::Task<HargaCabang> muatHargaCabangPart(qint64 id);
QCoro::Task<HargaCabang> muatHargaCabangJasa(qint64 id);
// PUT with the body and the wholesale tiers (harga_cabang::badanPart).
QCoro::Task<void> simpanHargaCabangPart(qint64 id, Json badan, QList<TingkatCabang> tingkat, bool penuh);
// PUT with the body unchanged.
QCoro::Task<void> simpanHargaCabangJasa(qint64 id, Json badan);

// GET "/manage/service-packages/{id}/branch-prices".
QCoro::Task<TarifCabangPaket> muatTarifCabangPaket(qint64 id);
// PUT there: the tariffs (none: null) and, when given, the items.
QCoro::Task<void> simpanTarifCabangPaket(qint64 id, std::optional<QList<ItemHargaCabangPaket>> item,
                                         std::optional<qint64> mobil, std::optional<qint64> motor);

} // namespace harga_cabang_api
