#include "screens/booking/tampilan_booking.h"

#include "theme/warna_tetap.h"

namespace tampilan_booking {

std::pair<QColor, QColor> warnaStatus(StatusBooking s)
{
    switch (s) {
    case StatusBooking::selesai:
        return {QColor::fromRgba(warna::hijau90), QColor::fromRgba(warna::sukses)};
    case StatusBooking::batal:
        return {QColor::fromRgba(warna::abu85), QColor::fromRgba(warna::abu605)};
    case StatusBooking::tidakHadir:
        return {QColor::fromRgba(warna::jingga90), QColor::fromRgba(warna::peringatan)};
    case StatusBooking::terjadwal:
        break;
    }
    return {QColor::fromRgba(warna::biru55), QColor::fromRgba(warna::biru555)};
}

} // namespace tampilan_booking
