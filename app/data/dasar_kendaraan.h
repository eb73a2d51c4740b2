#pragma once
// What every record of a vehicle carries, whichever reply or request it
// belongs to: its plate, kind, brand, model, year and odometer.
#include "utils/json.h"

#include <QString>

#include <optional>

struct DasarKendaraan {
    QString plat;
    bool mobil = false;
    QString merek;
    QString model;
    std::optional<qint64> tahun;
    qint64 odometer = 0;

    // "plate", "kind" ("mobil" or another), "brand", "model", "year" and
    // "odometer" of a vehicle object; GalatBaca for a member of the wrong kind.
    static DasarKendaraan dariJson(const Json& j);
};
