#pragma once
// Customer master data: customers, their vehicles, a customer's or a
// vehicle's past services, the customer tiers and one page of a master list.
// Readers take one JSON object of the service and fail with GalatBaca when a
// row has no numeric "id" or a member has the wrong kind; absent optional
// members take their defaults.
#include "data/dasar_kendaraan.h"
#include "data/halaman_master.h"
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace pelanggan {

// A reply date-time: none when absent, null or not an ISO-8601 date-time
// (a date alone is taken at midnight); else converted to local time.
std::optional<QDateTime> waktuDari(const Json* v);

// The "is_active" flag, read alike in every reply: false and 0 are inactive,
// true and any other number active; absent or null gives `bawaan`.
bool bacaAktif(const Json* v, bool bawaan);

// Brand and model, each kept when it is not blank (as it is, untrimmed),
// joined by one space.
QString gabungUnit(const QString& merek, const QString& model);

} // namespace pelanggan

struct PelangganRuvo {
    qint64 id = 0;
    QString kode;
    QString nama;
    QString telepon;
    qint64 tipeId = 0;
    QString tipe;
    QString jenis;
    QString alamat;
    QString catatan;
    qint64 jumlahKendaraan = 0;
    bool aktif = true;
    qint64 jumlahKunjungan = 0;
    qint64 totalBelanja = 0;
    std::optional<QDateTime> kunjunganTerakhir;
    bool jatuhTempo = false;
    std::optional<QString> platUtama;
    std::optional<QString> unitUtama;
    qint64 piutang = 0;

    static PelangganRuvo dariJson(const Json& j);
};

struct KendaraanRuvo : DasarKendaraan {
    qint64 id = 0;
    std::optional<qint64> pemilikId;
    QString pemilik;
    QString teleponPemilik;
    QString catatan;
    qint64 intervalKm = 0;
    qint64 odoTerakhir = 0;
    qint64 odoBerikut = 0;
    qint64 sisaKm = 0;
    bool jatuhTempo = false;

    // Brand and model, the blank ones left out, joined by one space.
    QString nama() const;
    // "Tanpa interval", "Lewat 250 km" or "1200 km lagi".
    QString labelBerikut() const;

    static KendaraanRuvo dariJson(const Json& j);
};

// How the next-service badge of a vehicle is coloured.
enum class TandaServis { tanpaInterval, lewat, aman, dekat };
TandaServis tandaServis(const KendaraanRuvo& k);

struct RiwayatServisRuvo {
    QString kode;
    std::optional<QString> keluhan;
    std::optional<QString> mekanik;
    std::optional<QDateTime> masuk;
    qint64 total = 0;

    static RiwayatServisRuvo dariJson(const Json& j);
};

struct TipePelangganMaster {
    qint64 id = 0;
    QString nama;
    double persenDiskon = 0;

    static TipePelangganMaster dariJson(const Json& j);
    bool operator==(const TipePelangganMaster&) const = default;
};

// The key figures of a master list ("kpi"): customer answers carry all
// four, vehicle answers "total" and "due". Each is 0 when absent, null or
// not a number (a real is cut to its whole part); no "kpi" object (absent
// or null) gives every figure 0. A page whose "kpi" is of another kind
// fails to read, as any member of the wrong kind does.
struct KpiMaster {
    qint64 total = 0;        // "total"
    qint64 kendaraan = 0;    // "vehicle"
    qint64 piutang = 0;      // "receivable_total"
    qint64 jatuhTempo = 0;   // "due"

    static KpiMaster dariJson(const Json* kpi);
    bool operator==(const KpiMaster&) const = default;
};

using HalamanPelanggan = HalamanMasterRuvo<PelangganRuvo>;
using HalamanKendaraan = HalamanMasterRuvo<KendaraanRuvo>;
