#include "screens/booking/tampilan_booking.h"

namespace tampilan_booking {

std::pair<QColor, QColor> warnaStatus(StatusBooking s)
{
    switch (s) {
    case StatusBooking::selesai:
        return {QColor::fromRgba(0xFFDCF3E6), QColor::fromRgba(0xFF1D8A52)};
    case StatusBooking::batal:
        return {QColor::fromRgba(0xFFE6E8EC), QColor::fromRgba(0xFF5D636D)};
    case StatusBooking::tidakHadir:
        return {QColor::fromRgba(0xFFFBF0D6), QColor::fromRgba(0xFF946500)};
    case StatusBooking::terjadwal:
        break;
    }
    return {QColor::fromRgba(0xFFE6EEFB), QColor::fromRgba(0xFF2A5BB8)};
}

} // namespace tampilan_booking
