#pragma once
// The purchasing service module: the purchase-order list, one order, the
// accounts that pay it, a payment, cancelling an order and deleting a
// draft. Its query strings go through kueri::; its low-balance test also
// serves the money pages, which send a money-out request again with
// "confirm_low_balance" true once the user agrees.
#include "data/pembelian.h"
#include "utils/format.h"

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
QString kueriPasangan(const QList<std::pair<QString, QString>>& pasangan);
// The list's path: page, page size, the trimmed search (when not empty)
// and the status (when given).
QString jalurHalamanPo(int halaman, const QString& cari, const std::optional<QString>& status, int ukuran);
// A payment's body; "confirm_low_balance" only on the confirmed retry.
Json badanBayarPo(qint64 akunId, const QString& catatan, qint64 jumlah, const QString& tanggal,
                  bool lanjutkanSaldoKurang);

QCoro::Task<HalamanPo> muatHalamanPo(int halaman, QString cari, std::optional<QString> status, int ukuran);
QCoro::Task<DetailPo> muatDetailPo(qint64 id);
QCoro::Task<QList<AkunDana>> muatAkunBayarPo();
// `tanggal`: the payment date as format::isoTanggal writes it.
QCoro::Task<void> bayarPo(qint64 id, qint64 akunId, QString catatan, qint64 jumlah, QString tanggal,
                          bool lanjutkanSaldoKurang = false);
QCoro::Task<void> batalkanPo(qint64 id);
QCoro::Task<void> hapusDrafPo(qint64 id);

// The supplier search's path: "q" only for a text that is not blank.
QString jalurCariPemasok(const QString& kata);
// The purchasable-part search's path: "q" (when not blank), "low" (only
// for the parts at or below their minimum) and the page; the service's
// page size applies.
QString jalurBarangPo(const QString& kata, bool rendah, int halaman);
QCoro::Task<QList<PemasokRuvo>> cariPemasok(QString kata);
struct CariBarangPo {
    QString kata{};
    bool rendah = false;
    int halaman = 1;
};
QCoro::Task<HalamanBarangBeli> cariBarangPo(CariBarangPo cari = {});

// A line of an order as it is sent.
struct BarisKirimPo {
    qint64 partId = 0;
    qint64 qty = 0;
    qint64 hargaBeli = 0;
};
// What a new order or a changed draft sends.
struct IsiPo {
    QList<BarisKirimPo> baris;
    QString catatan;
    QString tanggalEta; // "" sends none
    QString metode;
    qint64 ongkir = 0;
    double diskonPersen = 0;
    double pajakPersen = 0;
    std::optional<qint64> idPemasok;
};
// A new order, saved as a draft or sent to the supplier; its id. A reply
// without a numeric "id" is a failure.
QCoro::Task<qint64> buatPo(IsiPo isi, bool draf);
// A draft changed in place, and sent to the supplier with `kirim`.
QCoro::Task<void> ubahDrafPo(qint64 id, IsiPo isi, bool kirim);

} // namespace pembelian_api
