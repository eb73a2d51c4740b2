#include "services/booking_api.h"

#include "services/api_klien.h"
#include "services/layanan.h"

namespace booking_api {

QString aksiStatus(StatusBooking status)
{
    switch (status) {
    case StatusBooking::selesai:
        return QStringLiteral("done");
    case StatusBooking::batal:
        return QStringLiteral("cancel");
    case StatusBooking::tidakHadir:
        return QStringLiteral("no-show");
    case StatusBooking::terjadwal:
        break;
    }
    throw std::invalid_argument("Tidak ada aksi ke terjadwal");
}

QCoro::Task<void> ubahStatusBooking(qint64 id, StatusBooking status)
{
    const QString aksi = aksiStatus(status);
    co_await layanan::klienWajib().ambil(QStringLiteral("/bookings/") + QString::number(id) + u'/' + aksi,
                                         QStringLiteral("POST"), Json::object());
}

} // namespace booking_api
