#pragma once
// The stock-transfer service: the list (always its first page of 25) with
// its counters, one transfer, sending, receiving and cancelling, the
// destination branches and the parts with free stock. Each request has a
// pure path or body builder beside its coroutine. Failures reach the caller
// unchanged: ApiException from the client, GalatBaca for a reply of the
// wrong shape.
#include "data/transfer_stok.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace transfer_stok_api {

// One line to send.
struct KirimBaris {
    qint64 partId = 0;
    qint64 qty = 0;
};

// "k=v&…" in the given order, each value encoded as a form query component.
QString kueriPasangan(const QList<std::pair<QString, QString>>& pasangan);
// "/stock-transfers?" with "direction", "status" (each when given), "q"
// (trimmed, when not blank), "page" (1 unless given), "page_size=25".
QString jalurDaftar(const std::optional<QString>& arah, const QString& cari,
                    const std::optional<QString>& status, int halaman = 1);
// "/stock-transfers/pickable-parts?" with "q" (trimmed) when not blank.
QString jalurCariPart(const QString& cari);
// {"to_branch_id", "lines": [{"part_id", "qty"}, …]}.
Json badanKirim(const QList<KirimBaris>& baris, qint64 tujuanId);

QCoro::Task<HalamanTransferStok> muatTransferStok(std::optional<QString> arah, QString cari,
                                                  std::optional<QString> status, int halaman = 1);
// GET "/stock-transfers/{id}".
QCoro::Task<DetailTransferStok> muatDetailTransferStok(qint64 id);
// POST "/stock-transfers": the reply's "transfer_code" (none when the reply
// is no object or holds null).
QCoro::Task<std::optional<QString>> kirimTransferStok(QList<KirimBaris> baris, qint64 tujuanId);
// POST "/stock-transfers/{id}/receive" and ".../cancel" with {}.
QCoro::Task<void> terimaTransferStok(qint64 id);
QCoro::Task<void> batalkanTransferStok(qint64 id);
// GET "/stock-transfers/branches".
QCoro::Task<QList<CabangTujuan>> muatCabangTujuan();
QCoro::Task<QList<PartTransfer>> cariPartTransfer(QString cari);

} // namespace transfer_stok_api
