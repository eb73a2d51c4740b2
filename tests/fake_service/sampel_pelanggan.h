#pragma once
// The customer master data of the sample service (state:
// sampel.bagian<fake::DataPelanggan>()): tiers, customers, their vehicles
// with service intervals, and past services for the service history.
#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>

namespace fake {

struct TierSampel {
    int id = 0;
    QString nama;
    double persen = 0;
};

struct PelangganMaster {
    int id = 0;
    QString kode;
    QString nama;
    QString telepon;
    int tierId = 1;
    QString jenis = QStringLiteral("individu");
    QString alamat;
    QString catatan;
    bool aktif = true;
    int kunjungan = 0;
    qint64 belanja = 0;
    QString terakhir;  // ISO date-time or empty
    qint64 piutang = 0;
};

struct KendaraanMaster {
    int id = 0;
    std::optional<int> pemilikId;
    QString plat;
    bool mobil = false;
    QString merek;
    QString model;
    std::optional<int> tahun;
    int odometer = 0;
    QString catatan;
    int interval = 0;     // km between services; 0 = none
    int odoTerakhir = 0;  // km at the last service

    int sisa() const { return odoTerakhir + interval - odometer; }
    bool jatuhTempo() const { return interval > 0 && sisa() <= 0; }
};

struct ServisSampel {
    int id = 0;
    QString kode;
    QString tahap;
    int kendaraanId = 0;
    int pelangganId = 0;
    QString keluhan;
    std::optional<QString> mekanik;
    QString masuk;
    qint64 total = 0;
};

struct DataPelanggan {
    DataPelanggan();  // the sample data
    QList<TierSampel> tier;
    QList<PelangganMaster> pelanggan;  // oldest first
    QList<KendaraanMaster> kendaraan;
    QList<ServisSampel> servis;
    static constexpr int idKendaraanAwal = 500;  // ids below are the sample's own vehicles
    int idPelangganBerikut = 100;
    int idKendaraanBerikut = idKendaraanAwal;

    // Adds n generated customers, each with one motorcycle.
    void tambahContoh(int n);

    PelangganMaster* cariPelanggan(int id);
    KendaraanMaster* cariKendaraan(int id);
    QString namaTier(int id) const;
    bool jatuhTempo(const PelangganMaster& p) const;
    Json pelangganJson(const PelangganMaster& p) const;
    Json kendaraanJson(const KendaraanMaster& k) const;
    Json servisJson(const ServisSampel& s) const;
};

} // namespace fake
