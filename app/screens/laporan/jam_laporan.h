#pragma once
// The reports page's time of day, also used by the service history.
#include <QDateTime>
#include <QString>

namespace laporan_page {

// "08:05": hour and minute of the 24-hour clock, two digits each.
QString _jam(const QDateTime& waktu);

} // namespace laporan_page
