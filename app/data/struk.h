#pragma once
// The printable form of one sales note or estimate: everything a receipt or a
// note layout shows, already resolved to texts and whole-rupiah amounts.
#include "data/kasir.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

// One item line.
struct BarisStruk {
    QString nama;
    bool jasa = false;  // a service; else a part or material
    double qty = 1;     // services in steps of 0.1, parts whole
    qint64 harga = 0;   // unit price
    qint64 jumlah = 0;  // price × quantity, less the line discount
    std::optional<QString> labelDiskon;
};

// One row of a mixed payment.
struct BayarCampuranStruk {
    qint64 jumlah = 0;
    QString label;
};

// A note's subtotals and discounts, as the note and its printed form
// both carry them.
struct PotonganNota {
    qint64 subtotalJasa = 0;
    qint64 subtotalPart = 0;
    qint64 diskonOtomatis = 0;
    qint64 diskonManual = 0;
    std::optional<QString> alasanDiskon;
    std::optional<QString> kodeVoucher;
    QString cakupanDiskon = QStringLiteral("all");  // "jasa", "part", "split" or "all"
    qint64 diskonJasa = 0;
    qint64 diskonPart = 0;
};

struct DataStruk : PotonganNota {
    QString namaToko;
    QString alamatToko;
    QString teleponToko;
    QString npwp;
    QString footer;  // one or more lines
    QString noNota;  // "" while the document has no number yet
    std::optional<QString> kodeWo;
    QDateTime waktu;
    QString kasir;
    std::optional<QString> pelanggan;  // none for a walk-in customer
    std::optional<QString> tipePelanggan;
    std::optional<QString> unit;  // vehicle and plate joined by " · "
    std::optional<QString> plat;
    std::optional<qint64> km;
    QList<BarisStruk> baris;
    qint64 ppn = 0;
    double persenPpn = 0;
    qint64 total = 0;
    qint64 uangMuka = 0;
    MetodeBayar metode = MetodeBayar::tunai;
    bool lunasUangMuka = false;
    qint64 dibayar = 0;
    qint64 kembali = 0;
    QString detailMetode;
    QList<BayarCampuranStruk> bayarCampuran;
    QStringList catatanServis;

    // The shop's name, address, phone, tax number and footer; all empty
    // without a shop record.
    void isiToko(const std::optional<TokoKasir>& toko);
    // Whether a layout leaves the tax line out: only for an estimate with
    // neither tax amount nor tax percent.
    bool sembunyikanPpn(bool estimasi) const;
    // The rows that print the whole-note discount.
    QList<QPair<QString, qint64>> barisDiskonManual() const;
    // The vehicle text with the odometer.
    QString unitDenganKm() const;
    // The customer name, or "Pelanggan Umum" for a walk-in customer.
    QString namaPelanggan() const;
};

namespace struk {

// "Tunai", "QRIS", "Kartu Debit/Kredit", "Transfer Bank", "Tempo/Piutang".
QString labelMetode(MetodeBayar metode);
// A line's discount: "Diskon 10% −Rp 15.000" for a percentage, else
// "Diskon −Rp 5.000"; none below 1 rupiah.
std::optional<QString> labelDiskon(qint64 diskon, const std::optional<QString>& tipe, double nilai);

} // namespace struk
