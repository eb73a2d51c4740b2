#pragma once
// Sample data of the booking endpoints: a week of bookings around the day
// the service starts, in every status, with two bookings at one slot today.
// State: sampel.bagian<DataBooking>().
#include "fake_server.h"

#include <QDate>
#include <QList>
#include <QString>

namespace fake {

struct BookingSampel {
    int id = 0;
    QString kode;
    QDate tanggal;
    QString jam; // "" for no time
    QString plat;
    QString merek;
    QString model;
    QString pelanggan;
    QString hp;
    QString keluhan;
    QString catatan;
    QString status = QStringLiteral("scheduled");
    int kendaraanId = 0; // a registered vehicle, 0 for none

    Json json() const;
};

struct DataBooking {
    QList<BookingSampel> booking;
    int idBerikut = 1;

    BookingSampel* cari(int id);
};

} // namespace fake
