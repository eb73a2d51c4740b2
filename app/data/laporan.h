#pragma once
// Texts shared by the reports and the cash-session documents.
#include <QString>

namespace laporan {

// "cash" gives "Tunai", "qris" "QRIS", "card" and "debit" "Kartu", ...; an
// empty code "—"; any other code itself with its first letter in upper case.
QString labelMetodeBayar(const QString& kode);

} // namespace laporan
