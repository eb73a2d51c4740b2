#pragma once
// Who may open what: menu entries, reports and actions, decided from the
// user's permission keys.
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct PenggunaContoh;

namespace akses {

// Report keys with the one permission key each needs, in report order.
const std::vector<std::pair<QString, QString>>& tabelLaporan();

// The owner account passes; an empty list passes; otherwise the user must
// hold at least one of the keys.
bool aksesDiizinkan(const PenggunaContoh& u, const QStringList& kunci);
// A report key outside the table is allowed.
bool bisaLaporan(const PenggunaContoh& u, const QString& laporan);
// At least one report of the table is allowed.
bool adaLaporan(const PenggunaContoh& u);

} // namespace akses
