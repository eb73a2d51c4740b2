#pragma once
// Estimates: a priced offer for a vehicle's service that the customer
// approves, rejects or lets lapse. The records read from the service's
// replies, the list page with its counters, and the printable form of an
// estimate (it prints as a sales note does).
#include "data/kasir.h"
#include "data/struk.h"
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class StatusEstimasi {
public:
    enum Nilai { menunggu, disetujui, ditolak, dibatalkan, jadiWo };
    constexpr StatusEstimasi(Nilai n = menunggu) : _n(n) {}
    constexpr operator Nilai() const { return _n; }
    // The wire code ("pending", "approved", "rejected", "cancelled", "converted").
    QString kode() const;
    // "Menunggu", "Disetujui", "Ditolak", "Dibatalkan", "Jadi WO".
    QString label() const;
    // The state of that code; "menunggu" for any other text and for none.
    static StatusEstimasi dariKode(const std::optional<QString>& kode);
    static const QList<StatusEstimasi>& semua();

private:
    Nilai _n;
};

struct ItemEstimasi {
    bool jasa = false;
    QString nama;
    qint64 harga = 0;  // unit price
    qint64 diskon = 0; // the line's discount in rupiah
    qint64 jumlah = 0; // the service's "net": the line after its discount
    double qty = 1;
    std::optional<QString> tipeDiskon; // "persen" marks a percentage
    double nilaiDiskon = 0;
    std::optional<qint64> id;
    std::optional<qint64> idKatalog;
    std::optional<qint64> idPaket;

    // "Diskon 10% −Rp 5.000", "Diskon −Rp 5.000", or none without a discount.
    std::optional<QString> labelDiskon() const;

    static ItemEstimasi dariJson(const Json& j);
};

struct EstimasiRuvo {
    qint64 id = 0;
    QString kode;
    StatusEstimasi status;
    QString plat;
    QString kendaraan;
    QString pelanggan;
    std::optional<QString> keluhan;
    std::optional<QString> catatan;
    std::optional<QString> berlakuSampai; // the service's text, not parsed
    std::optional<QString> alasanTolak;
    bool kedaluwarsa = false;
    qint64 total = 0;
    std::optional<QDateTime> dibuat; // local time
    QList<ItemEstimasi> item;
    qint64 subtotal = 0;
    qint64 diskon = 0;
    std::optional<QString> telepon;
    std::optional<QString> dibuatOleh;
    std::optional<QString> kodeWo; // the work order made from it
    // What the service allows; the client never derives these itself.
    bool bisaPutuskan = false;
    bool bisaBatal = false;
    bool bisaJadiWo = false;
    bool bisaUbahItem = false;
    std::optional<QString> jenisKendaraan; // "mobil" or "motor"

    static EstimasiRuvo dariJson(const Json& j);
    // The receipt record that the note layouts print; the total is the
    // service's, discounts and tax are left out.
    DataStruk keStruk(const std::optional<TokoKasir>& toko, const QString& namaStaf) const;
};

struct RingkasanEstimasi {
    qint64 total = 0;
    qint64 menunggu = 0;
    qint64 disetujui = 0;
    qint64 nilaiBerpotensi = 0;

    // The "kpi" object; all zero when absent.
    static RingkasanEstimasi dariJson(const Json* kpi);
};

struct HalamanEstimasi {
    QList<EstimasiRuvo> baris;
    qint64 total = 0;
    RingkasanEstimasi ringkasan;

    static HalamanEstimasi dariJson(const Json& j);
};

namespace estimasi {

// Any value as trimmed text; none for null or a blank text.
std::optional<QString> teksRapiDari(const Json& v);
// Null gives 0; a number rounds half away from zero; any other kind fails.
qint64 utuhDari(const Json& v);

} // namespace estimasi
