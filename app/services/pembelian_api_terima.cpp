/*
 * Sends the goods-receipt request and two purchase-order adjustments: a supplier discount and the
 * refund of one payment. Each public coroutine builds its body with a pure builder here. It then
 * hands the path and body to kirim, which POSTs through the session's required client and drops
 * the reply. Reasons are trimmed. The delivery-note number is sent only when it is not blank, and
 * the discrepancy action only when given.
 */
#include "services/pembelian_api_terima.h"

#include "services/api_klien.h"
#include "services/layanan.h"
#include "utils/json.h"

namespace pembelian_api {

namespace {

QString jalurPo(qint64 id)
{
    return QStringLiteral("/purchase-orders/") + QString::number(id);
}

// The path and body are taken by value, so they stay alive across the await; the reply is never
// read.
QCoro::Task<void> kirim(QString jalur, Json badan)
{
    co_await layanan::klienWajib().ambil(jalur, QStringLiteral("POST"), std::move(badan));
}

} // namespace

// Items keep the given order as part_id and qty. sj_no is sent trimmed and only when not blank.
// discrepancy_action is sent only when given, untrimmed.
Json badanTerimaPo(qint64 poId, const QList<BarisTerimaPo>& baris, const QString& noSj,
                   const std::optional<QString>& tindak)
{
    Json items = Json::array();
    for (const BarisTerimaPo& b : baris)
        items.push_back(Json{{"part_id", b.partId}, {"qty", b.qty}});
    Json j = Json::object();
    j["po_id"] = poId;
    j["items"] = std::move(items);
    if (const QString sj = noSj.trimmed(); !sj.isEmpty())
        j["sj_no"] = json::keStd(sj);
    if (tindak)
        j["discrepancy_action"] = json::keStd(*tindak);
    return j;
}

// Unlike a refund, the discount names no account: amount, date and trimmed reason only.
Json badanDiskonPo(const QString& alasan, qint64 jumlah, const QString& tanggal)
{
    Json j = Json::object();
    j["amount"] = jumlah;
    j["paid_at"] = json::keStd(tanggal);
    j["reason"] = json::keStd(alasan.trimmed());
    return j;
}

Json badanKembalikanPo(qint64 akunId, const QString& alasan, qint64 jumlah, const QString& tanggal)
{
    Json j = Json::object();
    j["amount"] = jumlah;
    j["paid_at"] = json::keStd(tanggal);
    j["account_id"] = akunId;
    j["reason"] = json::keStd(alasan.trimmed());
    return j;
}

// The receipt goes to one fixed path; the order is named only by "po_id" in the body.
QCoro::Task<void> terimaBarangPo(qint64 poId, QList<BarisTerimaPo> baris, QString noSj,
                                 std::optional<QString> tindak)
{
    co_await kirim(QStringLiteral("/goods-receipts/receive"), badanTerimaPo(poId, baris, noSj, tindak));
}

QCoro::Task<void> diskonSupplierPo(qint64 poId, QString alasan, qint64 jumlah, QString tanggal)
{
    co_await kirim(jalurPo(poId) + QStringLiteral("/supplier-discount"),
                   badanDiskonPo(alasan, jumlah, tanggal));
}

QCoro::Task<void> kembalikanPembayaranPo(qint64 poId, qint64 bayarId, qint64 akunId, QString alasan,
                                         qint64 jumlah, QString tanggal)
{
    // Example: order 7 and payment 3 give "/purchase-orders/7/payments/3/refund".
    co_await kirim(jalurPo(poId) + QStringLiteral("/payments/") + QString::number(bayarId) +
                       QStringLiteral("/refund"),
                   badanKembalikanPo(akunId, alasan, jumlah, tanggal));
}

} // namespace pembelian_api
