#pragma once
// The stock and catalog service: paged lists of parts, services and
// packages, a part's detail, a package's detail, the reference lists, saving
// parts, services and packages, status switches, deleting a package and
// adjusting stock. Each request has a pure path or body builder beside its
// coroutine. Failures reach the caller unchanged: ApiException from the
// client, GalatBaca for a reply of the wrong shape.
#include "data/stok.h"
#include "utils/json.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

namespace stok_api {

struct OpsiStok {
    int halaman = 1; // counted from 1
    std::optional<qint64> kategoriId{};
    bool kritis = false;
};

// "/stock?" with "q" (trimmed, when not blank), "category_id" (when given),
// "critical=1" (when kritis), "sort=kritis", "page", "page_size".
QString jalurStok(const QString& kata, int ukuran, const OpsiStok& o = {});
// "/master/services?" with "q", "category_id", "page", "page_size".
QString jalurJasa(const QString& kata, int ukuran, int halaman = 1, std::optional<qint64> kategoriId = {});
// "/manage/service-packages?" with "q", "page", "page_size".
QString jalurPaket(int halaman, const QString& kata, int ukuran);

QCoro::Task<HalamanStokRuvo<PartRuvo>> muatStok(QString kata, int ukuran, OpsiStok opsi = {});
QCoro::Task<HalamanStokRuvo<JasaRuvo>> muatJasa(QString kata, int ukuran, int halaman = 1,
                                                std::optional<qint64> kategoriId = {});
QCoro::Task<HalamanStokRuvo<PaketRuvo>> muatPaketKatalog(int halaman, QString kata, int ukuran);

// GET "/stock/{id}".
QCoro::Task<DetailPartRuvo> muatDetailPart(qint64 id);
// GET "/manage/service-packages/{id}", joined with the list row
// (stok::gabungRincianPaket).
QCoro::Task<PaketRuvo> muatRincianPaket(PaketRuvo baris);

// GET "/stock-categories", "/master/categories?type=jasa", "/master/units".
QCoro::Task<QList<RefRuvo>> muatKategoriPart();
QCoro::Task<QList<RefRuvo>> muatKategoriJasa();
QCoro::Task<QList<RefRuvo>> muatSatuan();

struct DataPart {
    std::optional<qint64> id{}; // none: a new part
    QString nama{};
    QString merek{};
    QString barcode{};
    QString sku{};
    QString rak{};
    std::optional<qint64> kategoriId{};
    std::optional<qint64> satuanId{};
    qint64 hargaModal = 0;
    qint64 hargaJual = 0;
    qint64 stokMin = 0;
    qint64 stokAwal = 0; // sent only when creating and above 0
};

struct DataJasa {
    std::optional<qint64> id{};
    QString nama{};
    std::optional<qint64> kategoriId{};
    qint64 hargaMobil = 0;
    qint64 hargaMotor = 0;
    QString komisiTipe = QStringLiteral("persen");
    double komisiNilai = 0;
};

struct DataPaket {
    std::optional<qint64> id{};
    QString nama{};
    QString catatan{};
    qint64 hargaMobil = 0;
    qint64 hargaMotor = 0;
    QList<BarisIsiPaket> isi{};
};

Json badanPart(const DataPart& p);
Json badanJasa(const DataJasa& s);
Json badanPaket(const DataPaket& p);
// {"part_id", "delta", "note" (trimmed, only when not blank)}.
Json badanSesuaikan(qint64 partId, qint64 delta, const QString& catatan);

// The record's id: the given one for an update, the reply's "id" for a new one.
QCoro::Task<qint64> simpanPart(DataPart p);
QCoro::Task<qint64> simpanJasa(DataJasa s);
QCoro::Task<qint64> simpanPaket(DataPaket p);

// DELETE "/manage/service-packages/{id}".
QCoro::Task<void> hapusPaket(qint64 id);
// POST ".../{id}/status" with {}: the new active flag ("is_active" is 1 or true).
QCoro::Task<bool> ubahStatusPart(qint64 id);
QCoro::Task<bool> ubahStatusJasa(qint64 id);
// As above; a reply that is no object counts as active, and "active" stands
// in for an absent "is_active".
QCoro::Task<bool> ubahStatusPaket(qint64 id);
// Reads the status replies above.
bool aktifDariBalasan(const Json& data);
bool aktifPaketDariBalasan(const Json& data);

// POST "/stock/adjust": the part's new stock on hand ("qty", 0 when absent).
QCoro::Task<qint64> sesuaikanStok(qint64 partId, qint64 delta, QString catatan);

} // namespace stok_api
