#pragma once
// A work order as a list row names it: its id, code, stage, plate, vehicle
// and customer.
#include <QString>

struct RingkasWo {
    qint64 id = 0;
    QString kode;
    QString tahap;
    QString plat;
    QString kendaraan;
    QString pelanggan;
};
