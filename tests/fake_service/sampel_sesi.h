#pragma once
// The shop, its profit signal and the cash sessions of the sample service
// (state: sampel.bagian<fake::DataSesi>()). Tests may change them before a
// request to play another shop.
#include "utils/json.h"

#include <QString>

#include <optional>
#include <vector>

namespace fake {

struct SesiKasSampel {
    int id = 0;
    int idPengguna = 0;
    int idCabang = 1;
    QString namaKasir;
    qint64 kasAwal = 0;
    QString dibuka;                     // ISO 8601 UTC
    std::optional<double> kasPenutupan;  // none while the session runs
    QString ditutup;                    // ISO 8601 UTC; empty while it runs

    Json json() const;
};

struct DataSesi {
    DataSesi();  // the sample shop and its past cash sessions
    Json toko;             // the "data" of GET "/shop"
    bool untung = true;    // "is_profit" of the profit signal
    std::vector<SesiKasSampel> sesiKas;  // oldest first
    int idBerikut = 1;
};

} // namespace fake
