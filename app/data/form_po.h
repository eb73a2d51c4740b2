#pragma once
// The purchase-order form as a record: the supplier, arrival, payment
// method, discount, shipping, VAT and lines being written, with the totals
// (the discount percent held to 0 … 100 for them), the validation message,
// the form made from a loaded draft, putting a picked part in, and the
// low-stock suggestion's choice of parts. A draft's total is shown by this
// rule rather than the service's figure.
#include "data/pembelian.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace form_po {

struct Hitungan {
    qint64 subtotal = 0;
    qint64 diskon = 0;
    qint64 pajak = 0;
    qint64 total = 0;
    bool operator==(const Hitungan&) const = default;
};

// `baris`: quantity and buying price per line. Rounds half away from zero.
Hitungan hitung(const QList<std::pair<qint64, qint64>>& baris, double diskonPersen, double pajakPersen,
                qint64 ongkir);
// The total of a draft as its form would show it.
qint64 totalDraf(const DetailPo& po);
// A percent as the form writes it: 10.0 gives "10", 2.5 gives "2,5".
QString angkaPersen(double v);

// The payment methods the form offers, in order.
const QStringList& metodeBayar();
// The arrival choices: days and label.
const QList<std::pair<int, QString>>& pilihanEta();
inline constexpr qint64 qtyMaks = 99999;

} // namespace form_po

// One line of the form.
struct BarisFormPo {
    qint64 partId = 0;
    QString nama;
    QString sku;
    QString satuan;
    qint64 qty = 0;
    qint64 hargaBeli = 0;
    // The part's stock and minimum when it was picked; none on the lines of
    // a saved draft.
    std::optional<qint64> stok;
    std::optional<qint64> stokMin;
    bool operator==(const BarisFormPo&) const = default;
};

// The purchase order being written.
struct FormPo {
    std::optional<qint64> id; // the draft being changed; none for a new order
    QString kode;
    std::optional<PemasokRuvo> pemasok;
    int etaHari = 2;
    QString metode = QStringLiteral("Tunai");
    QString diskon; // percent as typed, comma or point as decimal mark
    QString catatan;
    qint64 ongkir = 0;
    double pajak = 11; // 0: no VAT
    QList<BarisFormPo> baris;

    // The form of a loaded order, its arrival counted in days from `kini`.
    static FormPo dari(const DetailPo& d, const QDateTime& kini);
    // kini plus etaHari days, as a date.
    QString tanggalEta(const QDateTime& kini) const;
    // The typed discount; 0 when it does not read as a number.
    double diskonPersen() const;
    bool diskonSalah() const;
    // The first validation message; "" when the form may be sent.
    QString galat() const;
    // Whether a line, the subtotal or the total passes the largest amount
    // (bulat::uangMaks): such an order is not saved, not even as a draft.
    bool lewatBatas() const;
    // What a draft needs: every quantity at least 1, the discount in range
    // and the totals within the largest amount.
    bool bolehDraf() const;
    form_po::Hitungan hitung() const;
    // A picked part: one more of it when listed, else a new line that
    // brings its stock to twice its minimum (1 … 99 999).
    void masukkan(const BarangBeli& b);
    // The chosen supplier; payment terms of days make the method "Tempo",
    // other terms turn "Tempo" back to "Tunai".
    void aturPemasok(const PemasokRuvo& p);
    bool operator==(const FormPo&) const = default;
};

namespace form_po {

// What the low-stock suggestion makes of the parts at or below minimum:
// the name of the last supplier of most of them ("" for parts bought from
// no known supplier; on a tie the group listed first) and one line per part
// of that group, refilling it to three times its minimum.
struct Saran {
    QString pemasok;
    QList<BarisFormPo> baris;
};
Saran saran(const QList<BarangBeli>& barang);

} // namespace form_po
