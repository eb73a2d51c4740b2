#pragma once
// Sample data of the work-order endpoints. The work orders themselves are
// the cashier's (DataKasir::antrean), so that the board and the cashier's
// queue see one set; this adds what only the board reads (complaint,
// check-in, notes, warranty, …), the mechanics, symptoms, vehicles, the
// print check-lists, created estimates and bookings marked done.
// State: sampel.bagian<DataWo>().
#include "fake_server.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

namespace fake {

struct MekanikSampel {
    int id = 0;
    QString nama;
    QString ketersediaan;
    QString catatan;
};

struct DataWo {
    QList<MekanikSampel> mekanik;
    Json gejala = Json::array();
    Json kendaraan = Json::array(); // the plate lookup's vehicles
    QHash<int, Json> tambahan; // work-order id → members only the board reads
    QList<Json> estimasi; // bodies of created estimates, with their "id" and "code"
    QSet<int> bookingSelesai; // bookings marked done
    int idEstimasiBerikut = 1;

    const MekanikSampel* cariMekanik(const QString& nama) const;
};

} // namespace fake
