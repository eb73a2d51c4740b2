#pragma once
// Bookings: the status of an appointment.
#include <QString>

enum class StatusBooking { terjadwal, selesai, batal, tidakHadir };
