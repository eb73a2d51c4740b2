#pragma once
// The purchase orders of the sample service as the purchase-order modules
// share them: lines, payments (refunds and supplier discounts among them),
// receipts, the order with its figures, and the payable accounts.
#include "fake_server.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <algorithm>
#include <cmath>
#include <optional>

namespace fake {

struct BarisPoSampel {
    int partId = 0;
    QString nama;
    QString sku;
    QString satuan = QStringLiteral("pcs");
    qint64 qty = 0;
    qint64 diterima = 0;
    qint64 harga = 0;
    qint64 hargaTerima = 0; // 0: as ordered
    qint64 hargaBaris() const { return hargaTerima ? hargaTerima : harga; }
};

struct BayarSampel {
    int id = 0;
    qint64 jumlah = 0;
    QString tanggal;
    QString akun;
    QString oleh;
    QString alasan;
    bool kembali = false;
    bool diskon = false;
    qint64 dikembalikan = 0; // of a payment: refunded since

    // What of a payment the supplier can still pay back.
    qint64 dapatKembali() const { return kembali || diskon ? 0 : std::max<qint64>(0, jumlah - dikembalikan); }
};

struct TerimaSampel {
    QString kode;
    QString status;
    QDateTime waktu;
};

struct PoSampel {
    int id = 0;
    QString kode;
    QString status;
    std::optional<int> idPemasok;
    QString pemasok;
    QString telepon;
    QString oleh;
    QDateTime dibuat;
    std::optional<QDate> eta;
    QString metode;
    QString catatan;
    QString cabang;
    double diskon = 0;
    double pajak = 0;
    qint64 ongkir = 0;
    std::optional<QDate> jatuhTempo;
    std::optional<int> termin;
    QString permintaan;
    QList<BarisPoSampel> baris;
    QList<BayarSampel> bayar;
    QList<TerimaSampel> terima;

    bool aktif() const { return status != QLatin1String("draft") && status != QLatin1String("cancelled"); }
    qint64 nilaiPesan() const
    {
        qint64 n = 0;
        for (const auto& b : baris)
            n += b.qty * b.harga;
        return n;
    }
    qint64 nilaiTotal() const
    {
        qint64 n = 0;
        for (const auto& b : baris)
            n += b.qty * b.hargaBaris();
        return n;
    }
    qint64 totalAkhir() const
    {
        const qint64 nilai = nilaiTotal();
        const qint64 d = std::llround(double(nilai) * diskon / 100);
        const qint64 p = std::llround(double(nilai - d) * pajak / 100);
        return nilai - d + p + ongkir;
    }
    qint64 dibayar() const
    {
        qint64 n = 0;
        for (const auto& b : bayar)
            n += b.jumlah;
        return n;
    }
    qint64 sisa() const { return aktif() ? std::max<qint64>(0, totalAkhir() - dibayar()) : 0; }
};

struct Akun {
    int id;
    QString jenis;
    QString nama;
    qint64 saldo;
};

struct DataPo {
    QList<PoSampel> daftar; // newest first
    QList<Akun> akun{{1, QStringLiteral("cash"), QStringLiteral("Kas Toko"), 2500000},
                     {2, QStringLiteral("bank"), QStringLiteral("BCA Operasional"), 45000000}};
    int idBerikut = 1;
    int idBayar = 1;
    int idTerima = 4; // the samples hold GR-0001 … GR-0003

    PoSampel* cari(int id)
    {
        for (PoSampel& po : daftar)
            if (po.id == id)
                return &po;
        return nullptr;
    }
};

// 404 for an order id that is not there.
inline Balasan poTidakAda()
{
    return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("PO tidak ditemukan."));
}

} // namespace fake
