#pragma once
// The booking form's content, without widgets: a new booking (a registered
// vehicle found by its plate, or a new vehicle with a new customer) or the
// reschedule of a booking; the day's time slots and the long date of the
// form and the detail panel.
#include "data/booking.h"
#include "data/work_order.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace booking_page {

// "08:00", "08:30" … "17:30": twenty slots.
const QStringList& slotJam();
// The time choice's slots: the day's slots plus the form's own time when it
// is not one of them, in text order.
QStringList slotUntuk(const std::optional<QString>& jam);
// "Sen, 3 Mar 25": weekday (Monday first), day, month and two-digit year.
QString tanggalPanjang(const QDateTime& tanggal);
// Local midnight of a day.
QDateTime tengahMalam(QDate hari);

} // namespace booking_page

struct FormBk {
    std::optional<BookingRuvo> asli; // the booking being rescheduled
    QDateTime tanggal; // local midnight
    std::optional<QString> jam;
    QString keluhan;
    QString catatan;
    QString plat; // in capitals
    QString merek;
    QString model;
    QString tahun; // as typed
    QString nama;
    QString hp;
    bool mobil = false;
    std::optional<qint64> tipeId;
    std::optional<KendaraanDitemukan> kendaraan;

    // A new booking for that day.
    static FormBk baru(QDate hari, bool mobil);
    // The reschedule of a booking: its day, time, complaint and note.
    static FormBk dari(const BookingRuvo& b);

    bool ubahJadwal() const { return asli.has_value(); }
    // What a save still lacks, in order: "No. Polisi", "Nama pelanggan",
    // "No. HP" (a new booking without a registered vehicle) and
    // "Tanggal (tidak boleh sebelum hari ini)" (a day before today, unless a
    // reschedule keeps the booking's own day).
    QStringList kurang(QDate hariIni) const;
    // The new booking's request; the year only when it is a whole number.
    IsianBooking isian() const;
};

// Plates compared with every blank removed, in capitals.
QString platRapat(const QString& plat);
