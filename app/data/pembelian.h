#pragma once
// Purchase orders as the service sends them, the time readers and number
// helpers of purchasing that many pages share, and the direct-purchase lines that the
// shared non-catalog item dialog makes and takes.
#include "utils/json.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace pembelian {

// A service time (a blank between date and time allowed) in local time.
std::optional<QDateTime> waktuDari(const Json& v);
// waktuDari at local midnight of its day.
std::optional<QDateTime> tanggalSaja(const Json& v);
// None for null, else kas_bank::utuhDari of the value.
std::optional<qint64> utuhOpsionalDari(const Json& v);
// A purchase order's total from its goods value and the row's
// "discount_percent", "tax_percent" and "shipping_cost": the goods value as
// it is when the row has no "discount_percent" member at all. GalatBaca
// when a percent holds anything but a number or null.
qint64 totalDariKomponen(qint64 nilaiBarang, const Json& baris);

} // namespace pembelian

// One ordered line of a purchase order.
struct BarisPo {
    qint64 idPart = 0;
    qint64 qty = 0;
    qint64 diterima = 0;
    qint64 hargaBeli = 0;
    qint64 totalBaris = 0;
    qint64 sisa = 0;
    QString nama;
    QString sku;
    QString satuan;

    static BarisPo dariJson(const Json& j);
    bool operator==(const BarisPo&) const = default;
};

// One payment, refund or supplier discount of a purchase order.
struct BayarPo {
    qint64 id = 0;
    qint64 jumlah = 0;
    qint64 dapatKembali = 0;
    QString tanggal;
    QString akun;
    QString oleh;
    QString alasan;
    bool kembali = false;
    bool diskon = false;

    static BayarPo dariJson(const Json& j);
    // `tanggal` read as a local time; none when empty or unreadable.
    std::optional<QDateTime> waktu() const;
};

// One goods receipt of a purchase order.
struct TerimaPo {
    QString kode;
    QString status;
    std::optional<QDateTime> waktu;
};

// One purchase order with its lines, payments and receipts.
struct DetailPo {
    qint64 id = 0;
    QString kode;
    QString status;
    QString namaPemasok;
    QString catatan;
    QString cabang;
    QString oleh;
    std::optional<qint64> idPemasok;
    std::optional<QString> teleponPemasok;
    std::optional<QString> metode;
    std::optional<QString> eta;
    std::optional<QString> kodePermintaan;
    std::optional<QDateTime> dibuat;
    double diskonPersen = 0;
    double pajakPersen = 0;
    qint64 ongkir = 0;
    qint64 nilaiPesan = 0;
    qint64 nilaiTotal = 0;
    qint64 totalAkhir = 0;
    qint64 sisa = 0;
    std::optional<QString> jatuhTempo;
    std::optional<qint64> terminHari;
    bool bisaBayar = false;
    bool bisaTerima = false;
    bool bisaUbah = false;
    bool bisaHapusDraf = false;
    bool bisaBatal = false;
    bool bisaKembalikan = false;
    bool bisaDiskon = false;
    QList<BarisPo> baris;
    QList<BayarPo> pembayaran;
    QList<TerimaPo> penerimaan;

    // GalatBaca when the reply is no object, "supplier" or "source_pr" is
    // neither null nor an object, a percent is no number, or a list member
    // is not a list of objects.
    static DetailPo dariJson(const Json& j);
    // The sum of the lines' totals.
    qint64 subtotal() const;
    std::optional<QDateTime> etaTanggal() const;
    std::optional<QDateTime> jatuhTempoTanggal() const;
};

// One row of the purchase-order list.
struct PoRuvo {
    qint64 id = 0;
    QString kode;
    QString status;
    QString pemasok;
    QString oleh;
    std::optional<QDateTime> dibuat;
    std::optional<QString> eta;
    std::optional<QString> statusBayar; // "belum", "sebagian", "lunas"
    qint64 jumlahItem = 0;
    // "grand_total", or the goods value with the row's discount, VAT and
    // shipping when the service sent none.
    qint64 totalAkhir = 0;
    qint64 sisa = 0;
    std::optional<QString> jatuhTempo;

    static PoRuvo dariJson(const Json& j);
    std::optional<QDateTime> etaTanggal() const;
    std::optional<QDateTime> jatuhTempoTanggal() const;
};

// The indicators of the purchase-order list; all zero before the first load.
struct KpiPo {
    qint64 total = 0;
    qint64 dipesan = 0;
    qint64 diterima = 0;
    qint64 hutang = 0;
    qint64 nilaiLewat = 0;
    qint64 jumlahLewat = 0;
    qint64 jumlahSegera = 0;
    // "by_status" in the reply's order.
    QList<std::pair<QString, qint64>> perStatus;

    // Null gives the all-zero value; GalatBaca for anything but an object.
    static KpiPo dariJson(const Json& v);
    // The count of one status code; 0 when the reply did not name it.
    qint64 jumlahStatus(const QString& kode) const;
};

// One page of the purchase-order list.
struct HalamanPo {
    QList<PoRuvo> baris;
    qint64 total = 0;
    KpiPo kpi;

    // GalatBaca when "rows" is missing or no list, or "total" no number.
    static HalamanPo dariJson(const Json& j);
};

// A cash or bank account that can pay a purchase.
struct AkunDana {
    qint64 id = 0;
    QString jenis;
    QString nama;
    std::optional<qint64> saldo;

    static AkunDana dariJson(const Json& j);
    bool tunai() const { return jenis == QLatin1String("cash"); }
    bool operator==(const AkunDana&) const = default;
};

// A supplier as the supplier picker offers it.
struct PemasokRuvo {
    qint64 id = 0;
    QString nama;
    QString telepon;
    QString termin; // payment terms as the supplier keeps them, free text

    static PemasokRuvo dariJson(const Json& j);
    bool operator==(const PemasokRuvo&) const = default;
};

// A part that can be bought, with its stock, minimum and what it last cost.
struct BarangBeli {
    qint64 id = 0;
    QString sku;
    QString nama;
    QString satuan; // the unit's name
    qint64 stok = 0;
    qint64 stokMin = 0;
    qint64 hargaBeli = 0; // the catalog's cost price
    std::optional<qint64> hargaTerakhir;
    std::optional<QString> pemasokTerakhir; // the supplier's name
    std::optional<qint64> satuanId;

    // "stock", or "stok" when that is absent or null.
    static BarangBeli dariJson(const Json& j);
    // At or below its minimum.
    bool menipis() const { return stok <= stokMin; }
    // The price a new line of it takes: the last price paid, else the cost.
    qint64 hargaBaru() const { return hargaTerakhir.value_or(hargaBeli); }
    bool operator==(const BarangBeli&) const = default;
};

// One page of the purchasable-part search.
struct HalamanBarangBeli {
    QList<BarangBeli> baris;
    qint64 total = 0; // all matching parts

    // GalatBaca when the reply is no object or "rows" no list of objects.
    static HalamanBarangBeli dariJson(const Json& j);
};

// A unit of measure offered for non-catalog items.
struct SatuanRuvo {
    qint64 id = 0;
    QString nama;

    // GalatBaca when "id" is no number; a "name" of another kind in its
    // text form.
    static SatuanRuvo dariJson(const Json& j);
    bool operator==(const SatuanRuvo&) const = default;
};

// One line of a direct purchase.
struct BarisBelanja {
    std::optional<qint64> partId; // none: an item not yet in the catalog
    std::optional<qint64> satuanId;
    QString nama;
    QString satuan; // the unit's name
    qint64 qty = 0;
    qint64 hargaBeli = 0; // whole rupiah per unit
    bool manual = false; // becomes a new catalog part when posted

    // "manual" only for the JSON value true.
    static BarisBelanja dariJson(const Json& j);
    bool operator==(const BarisBelanja&) const = default;
};
