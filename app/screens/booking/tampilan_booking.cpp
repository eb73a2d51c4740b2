/*
 * Maps a booking status to its badge's fill and text colours, converting the theme's packed RGBA
 * constants to QColor.
 */
#include "screens/booking/tampilan_booking.h"

#include "theme/warna_tetap.h"

namespace tampilan_booking {

std::pair<QColor, QColor> warnaStatus(StatusBooking s)
{
    switch (s) {
    case StatusBooking::selesai:
        return {QColor::fromRgba(warna::isiSukses), QColor::fromRgba(warna::sukses)};
    case StatusBooking::batal:
        return {QColor::fromRgba(warna::isiRedup), QColor::fromRgba(warna::teksRedup)};
    case StatusBooking::tidakHadir:
        return {QColor::fromRgba(warna::isiPeringatan), QColor::fromRgba(warna::peringatan)};
    case StatusBooking::terjadwal:
        break;
    }
    // Scheduled bookings fall through to the info colours, as does any status value outside the
    // cases listed above.
    return {QColor::fromRgba(warna::isiInfo), QColor::fromRgba(warna::teksInfo)};
}

} // namespace tampilan_booking
