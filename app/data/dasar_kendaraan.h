#pragma once
// What every record of a vehicle carries, whichever reply or request it
// belongs to: its plate, kind, brand, model, year and odometer.
#include <QString>

#include <optional>

struct DasarKendaraan {
    QString plat;
    bool mobil = false;
    QString merek;
    QString model;
    std::optional<qint64> tahun;
    qint64 odometer = 0;
};
