#pragma once
// The booking service: a page of bookings with its counters, the bookings
// already at a slot, creating and rescheduling a booking, and its status
// changes. Failures of the client and replies of the wrong shape reach the
// caller unchanged.
#include "data/booking.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <optional>
#include <stdexcept>

namespace booking_api {

// The status change sent for a status: "done", "cancel" or "no-show"; a
// booking cannot be sent back to scheduled (std::invalid_argument).
QString aksiStatus(StatusBooking status);

// "/bookings?" with "q" (trimmed, when not blank), "status", "date_from" and
// "date_to" when given, then "page" (from 1) and "page_size".
QString jalurHalaman(const QString& kata, std::optional<StatusBooking> status, std::optional<QDateTime> dari,
                     std::optional<QDateTime> sampai, qint64 halaman, qint64 ukuran);
// "/bookings/slot?date=…&time=…", with "&exclude_id=…" when given.
QString jalurSlot(const QDateTime& tanggal, const QString& jam, std::optional<qint64> kecualiId);
// The reschedule's body: "booking_date", "booking_time" ("" for none),
// "complaint_text" and "note".
Json badanUbahJadwal(const QString& catatan, const std::optional<QString>& jam, const QString& keluhan,
                     const QDateTime& tanggal);

QCoro::Task<HalamanBooking> muatHalamanBooking(QString kata, std::optional<StatusBooking> status,
                                               std::optional<QDateTime> dari, std::optional<QDateTime> sampai,
                                               qint64 halaman, qint64 ukuran);
// One booking as the list shows it, whatever its status and date: the
// list searched for its code, the row of that id taken (GalatBaca when the
// answer holds none).
QCoro::Task<BookingRuvo> muatBooking(qint64 id, QString kode);
// The bookings already at a date and time (advice only).
QCoro::Task<QList<BentrokJam>> cekJamSama(QDateTime tanggal, QString jam, std::optional<qint64> kecualiId);
// POST "/bookings"; the new booking's code.
QCoro::Task<QString> buatBooking(IsianBooking isian);
// PUT "/bookings/{id}".
QCoro::Task<void> ubahJadwalBooking(qint64 id, QString catatan, std::optional<QString> jam, QString keluhan,
                                    QDateTime tanggal);
// POST "/bookings/{id}/{action}" with an empty object. Scheduled fails at
// once without a request.
QCoro::Task<void> ubahStatusBooking(qint64 id, StatusBooking status);

} // namespace booking_api
