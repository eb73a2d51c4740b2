#pragma once
// The booking service.
#include "data/booking.h"

#include <QCoroTask>
#include <QString>

#include <stdexcept>

namespace booking_api {

// The status change sent for a status: "done", "cancel" or "no-show"; a
// booking cannot be sent back to scheduled (std::invalid_argument).
QString aksiStatus(StatusBooking status);

// POST "/bookings/{id}/{action}" with an empty object. Scheduled fails at
// once without a request.
QCoro::Task<void> ubahStatusBooking(qint64 id, StatusBooking status);

} // namespace booking_api
