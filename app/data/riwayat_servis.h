#pragma once
// The service history: the shop's work orders read as past services, with
// the counters the service returns over everything a filter matches.
#include "data/ringkas_wo.h"
#include "utils/json.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace riwayat_servis {

// The history's label of a work-order stage code ("ready" reads "Siap bayar").
QString labelTahapServis(const std::optional<QString>& tahap);

} // namespace riwayat_servis

struct ServisRiwayat : RingkasWo {
    QString keluhan;
    std::optional<QString> mekanik;
    QDateTime masuk;
    qint64 total = 0;
    qint64 jumlahItem = 0;
    std::optional<qint64> kendaraanId;
    std::optional<qint64> pelangganId;
    std::optional<qint64> km;
    bool garansi = false;
    QStringList namaJasa;
    qint64 jumlahPart = 0;
    bool adaCatatan = false;

    bool batal() const { return tahap == QLatin1String("cancelled"); }
    QString label() const { return riwayat_servis::labelTahapServis(tahap); }

    static ServisRiwayat dariJson(const Json& j);
};

struct KpiRiwayatServis {
    qint64 aktif = 0;
    qint64 selesai = 0;
    qint64 batal = 0;
    qint64 garansi = 0;
    qint64 total = 0;
    qint64 kendaraan = 0;
    qint64 pelanggan = 0;
    qint64 totalNilai = 0;

    static KpiRiwayatServis dariJson(const Json* j);
};

struct HalamanServis {
    QList<ServisRiwayat> baris;
    qint64 total = 0;
    KpiRiwayatServis kpi;

    static HalamanServis dariJson(const Json& data);
};

namespace riwayat_servis {

// The work text of a list row: the service names joined by ", " and
// "+N part" when there are parts; "N item" when the row came without lines.
QString teksPekerjaan(const ServisRiwayat& s);

// The history's periods, in the order offered, and how many days each goes
// back from today ("Semua": no period).
inline const QStringList periode{QStringLiteral("7 hari"), QStringLiteral("30 hari"), QStringLiteral("90 hari"),
    QStringLiteral("Semua")};
// First and last day of a period that ends today; none for "Semua" (and
// for an unknown label).
std::optional<std::pair<QDate, QDate>> rentang(const QString& periode, QDate hariIni);

// The vehicle's earlier service for a selected one: the first row, in the
// order given, that is another service and did not come in later.
std::optional<ServisRiwayat> servisSebelumnya(const QList<ServisRiwayat>& baris, const ServisRiwayat& terpilih);
// Kilometres since the earlier service; none when a reading is missing or
// the earlier one is higher.
std::optional<qint64> jarakKm(std::optional<qint64> kmSekarang, const ServisRiwayat& sebelumnya);

} // namespace riwayat_servis
