#pragma once
// Direct purchases as the service sends them (the list with its counters,
// one purchase with its lines and proofs), the line in the form it is sent
// in, and the labels of their codes.
#include "data/pembelian.h"
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace belanja {

// The code tables, in the order the filters and switches show them.
const QList<std::pair<QString, QString>>& keperluan();
const QList<std::pair<QString, QString>>& sumber();
// "Draf", "Diposting"; a code outside a table is its own label.
QString labelStatus(const QString& kode);
QString labelKeperluan(const QString& kode);
QString labelSumber(const QString& kode);
QString labelPencairan(const QString& kode);

} // namespace belanja

// One proof of a purchase (a photo or a PDF of the shop's receipt).
struct LampiranBelanja {
    qint64 id = 0;
    QString nama;

    static LampiranBelanja dariJson(const Json& j);
    bool operator==(const LampiranBelanja&) const = default;
};

// One direct purchase with its lines and proofs. Subtotal and total are
// the service's own figures.
struct DetailBelanja {
    qint64 id = 0;
    QString kode;
    QString status; // "draft", "posted"
    QString keperluan; // "stok", "operasional", "wo"
    QString toko;
    QString noNota;
    QString sumber; // "kas", "transfer", "pribadi"
    QString catatan;
    QString dibeliOleh;
    std::optional<qint64> akunId;
    std::optional<QString> akun; // the paying account's name
    std::optional<QString> statusPencairan;
    std::optional<QDateTime> waktu;
    qint64 ongkir = 0;
    qint64 pembulatan = 0; // may be negative
    qint64 subtotal = 0;
    qint64 total = 0;
    QList<BarisBelanja> baris;
    QList<LampiranBelanja> lampiran;

    // GalatBaca when the reply is no object or a line or proof is no object.
    static DetailBelanja dariJson(const Json& j);
    bool draf() const { return status == QLatin1String("draft"); }
    // A draft that the form may change (not one made for a work order).
    bool bisaUbah() const { return draf() && keperluan != QLatin1String("wo"); }
};

// One row of the direct-purchase list.
struct BelanjaRuvo {
    qint64 id = 0;
    qint64 jumlahItem = 0;
    qint64 total = 0;
    QString kode;
    QString status;
    QString keperluan;
    QString toko;
    QString oleh;
    std::optional<QDateTime> waktu;

    static BelanjaRuvo dariJson(const Json& j);
};

// The counters of a list answer; all zero before the first one.
struct KpiBelanja {
    qint64 total = 0;
    qint64 draf = 0;
    qint64 diposting = 0;
    qint64 nilai = 0; // the posted amount

    // Null gives zeros; GalatBaca for anything but an object.
    static KpiBelanja dariJson(const Json& v);
    bool operator==(const KpiBelanja&) const = default;
};

// One page of the direct-purchase list.
struct HalamanBelanja {
    QList<BelanjaRuvo> baris;
    qint64 total = 0; // matching purchases over all pages
    KpiBelanja kpi;

    // GalatBaca when "rows" is missing or no list of objects, or "total"
    // is present and no number.
    static HalamanBelanja dariJson(const Json& j);
};

// A line as it is sent: a catalog part by its id, else an item by name.
struct BarisKirimBelanja {
    std::optional<qint64> partId;
    std::optional<qint64> satuanId;
    std::optional<QString> namaManual;
    qint64 qty = 0;
    qint64 hargaBeli = 0;

    // "part_id" or "manual_name", "unit_id" when known, "qty", "cost_price".
    Json json() const;
};
