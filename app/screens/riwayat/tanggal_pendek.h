#pragma once
// The sales-history page's short date, also used by the service history.
#include <QDate>
#include <QString>

namespace riwayat_page {

// "13 Des": the day without a leading zero and the month's abbreviation.
QString _tglPendek(QDate tanggal);

} // namespace riwayat_page
