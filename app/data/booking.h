#pragma once
// Bookings: an appointment of a vehicle at the workshop on a date, with an
// optional time slot, that moves from scheduled to done, cancelled or
// no-show; the page of bookings with its counters, the bookings already at a
// slot and the content of a new booking. Readers fail with GalatBaca on a
// reply of the wrong shape.
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

enum class StatusBooking { terjadwal, selesai, batal, tidakHadir };

namespace status_booking {

// "scheduled", "done", "cancelled", "no_show".
QString kode(StatusBooking s);
// "Terjadwal", "Selesai", "Dibatalkan", "Tidak hadir".
QString label(StatusBooking s);
// The status whose code equals the text exactly; scheduled for anything
// else and for none.
StatusBooking dariKode(const std::optional<QString>& kode);
// "StatusBooking.terjadwal" …; never sent.
QString nama(StatusBooking s);

} // namespace status_booking

struct BookingRuvo {
    qint64 id = 0;
    QString kode;
    QString plat;
    QString kendaraan; // brand and model that are set, joined by a blank
    QString pelanggan;
    QString hp; // cleaned for display: a placeholder number reads empty
    QString keluhan;
    QString catatan;
    QDateTime tanggal; // the booking's day, as the service wrote it
    std::optional<QString> jam; // "HH:MM"
    StatusBooking status = StatusBooking::terjadwal;

    static BookingRuvo dariJson(const Json& j);
};

// The counters that come with every page; cancelled bookings have none of
// their own.
struct KpiBooking {
    qint64 total = 0;
    qint64 terjadwal = 0;
    qint64 selesai = 0;
    qint64 tidakHadir = 0;

    // Total less the other three, held inside 0 .. total.
    qint64 batal() const;
    static KpiBooking dariJson(const Json& j);
    bool operator==(const KpiBooking&) const = default;
};

struct HalamanBooking {
    QList<BookingRuvo> baris;
    qint64 total = 0;
    KpiBooking kpi;

    static HalamanBooking dariJson(const Json& j);
};

// A booking that already holds a slot.
struct BentrokJam {
    QString plat;
    QString pelanggan;

    static BentrokJam dariJson(const Json& j);
    bool operator==(const BentrokJam&) const = default;
};

// The content of a new booking: a registered vehicle by its id, or a new
// vehicle with a new customer.
struct IsianBooking {
    QDateTime tanggal;
    std::optional<QString> jam;
    QString keluhan;
    QString catatan;
    std::optional<qint64> kendaraanId;
    QString plat;
    QString jenis; // "mobil" or "motor"
    QString merek;
    QString model;
    std::optional<qint64> tahun;
    std::optional<qint64> tipeId;
    QString nama;
    QString hp;

    Json keJson() const;
};
