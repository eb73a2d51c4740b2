#pragma once
// The service history of the sample service (state:
// sampel.bagian<fake::DataRiwayatServis>()): past work orders of the
// customers' vehicles with their lines, notes, odometer readings and
// warranty claims. Each one is also a work order of the work-order
// endpoints, so that GET /work-orders/{id} finds it.
#include "sampel.h"
#include "utils/json.h"

#include <QList>
#include <QString>

#include <optional>

namespace fake {

struct ServisLengkap {
    int id = 0;
    QString kode;
    QString tahap = QStringLiteral("done");
    std::optional<int> kendaraanId;
    std::optional<int> pelangganId;
    QString plat;
    QString kendaraan;
    bool mobil = false;
    QString pelanggan;
    QString telepon;
    QString keluhan;
    QString mekanik;  // "" for none
    QString masuk;    // ISO date-time with its offset
    std::optional<int> odometer;
    bool garansi = false;
    QString refGaransi;
    QString alasanGaransi;
    Json items = Json::array();  // {"type", "name", "price", "qty", "discount"}
    Json notes = Json::array();  // {"text", "by", "at", "manual"}

    qint64 total() const;
};

struct DataRiwayatServis {
    QList<ServisLengkap> servis;
    int idBarisBerikut = 50000;
};

// Adds a service to the history and to the work orders.
void tambahServis(Sampel& sampel, ServisLengkap s);

} // namespace fake
