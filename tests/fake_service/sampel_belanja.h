/*
 * Holds the sample service's direct-purchase state. Each purchase carries its lines and attached
 * proofs and reports its own amounts, while DataBelanja keeps the purchase list, the paying
 * accounts with their balances, the units and the counters for the next purchase and attachment
 * ids.
 */
#pragma once
// The direct purchases of the sample service (state:
// sampel.bagian<fake::DataBelanja>()): purchases of every status, purpose
// and fund source with their lines and proofs, the paying accounts and the
// units (modul_belanja).
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace fake {

struct BarisBelanjaSampel {
    std::optional<int> partId;
    std::optional<int> satuanId;
    QString nama;
    QString satuan;
    qint64 qty = 0;
    qint64 harga = 0;
    bool manual = false;
};

struct LampiranBelanjaSampel {
    int id = 0;
    QString nama;
    qint64 ukuran = 0;
};

struct BelanjaSampel {
    int id = 0;
    QString kode;
    QString status = QStringLiteral("draft");
    QString keperluan = QStringLiteral("stok");
    QString toko;
    QString noNota;
    QString sumber = QStringLiteral("kas");
    QString catatan;
    QString oleh;
    std::optional<int> akunId;
    QString pencairan;
    QDateTime waktu;
    qint64 ongkir = 0;
    qint64 pembulatan = 0;
    QList<BarisBelanjaSampel> baris;
    QList<LampiranBelanjaSampel> lampiran;

    // Sums qty × harga over the lines: lines of 3 × 15000 and 1 × 20000 give 65000. An empty
    // purchase gives 0.
    qint64 subtotal() const
    {
        qint64 n = 0;
        for (const auto& b : baris)
            n += b.qty * b.harga;
        return n;
    }
    // Adds the shipping cost and the rounding to the line subtotal; both are signed qint64 values
    // and start at 0.
    qint64 total() const { return subtotal() + ongkir + pembulatan; }
};

struct AkunBelanjaSampel {
    int id;
    QString jenis;
    QString nama;
    qint64 saldo;
};

struct DataBelanja {
    QList<BelanjaSampel> daftar; // newest first
    QList<AkunBelanjaSampel> akun{{11, QStringLiteral("cash"), QStringLiteral("Kas Kecil Bengkel"), 150000},
                                  {12, QStringLiteral("cash"), QStringLiteral("Kas Toko"), 2500000},
                                  {13, QStringLiteral("bank"), QStringLiteral("BCA Operasional"), 45000000}};
    QList<std::pair<int, QString>> satuan{{1, QStringLiteral("pcs")},   {2, QStringLiteral("liter")},
                                          {3, QStringLiteral("botol")}, {4, QStringLiteral("set")},
                                          {5, QStringLiteral("meter")}, {6, QStringLiteral("kg")}};
    // The next purchase id and the next attachment id to hand out, both starting at 1.
    int idBerikut = 1;
    int idLampiran = 1;
};

} // namespace fake
