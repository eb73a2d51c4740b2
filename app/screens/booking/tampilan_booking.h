#pragma once
// The colours of a booking's status, shared by the row badge and the detail
// badge.
#include "data/booking.h"

#include <QColor>

#include <utility>

namespace tampilan_booking {

// Fill and text colour of a status badge.
std::pair<QColor, QColor> warnaStatus(StatusBooking s);

} // namespace tampilan_booking
