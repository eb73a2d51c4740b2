/*
 * Decides report access from the user's permission keys. tabelLaporan maps each report key to one
 * permission key. bisaLaporan finds a report's row and hands that key to aksesDiizinkan.
 * adaLaporan asks bisaLaporan about every row in turn.
 */
#include "data/akses.h"

#include "data/pengguna.h"

#include <algorithm>

namespace akses {

const std::vector<std::pair<QString, QString>>& tabelLaporan()
{
    // Built once on the first call and returned by reference, so every caller reads the same rows
    // for the rest of the run.
    static const std::vector<std::pair<QString, QString>> t{
        {QStringLiteral("sum"), QStringLiteral("lap-ringkasan.read")},
        {QStringLiteral("items"), QStringLiteral("lap-rincian-item.read")},
        {QStringLiteral("mech"), QStringLiteral("lap-mekanik.read")},
        {QStringLiteral("pl"), QStringLiteral("lap-laba-rugi.read")},
        {QStringLiteral("ar"), QStringLiteral("lap-utang-piutang.read")},
        {QStringLiteral("cash"), QStringLiteral("lap-kas.read")},
    };
    return t;
}

bool aksesDiizinkan(const PenggunaContoh& u, const QStringList& kunci)
{
    if (u.akunPemilik() || kunci.isEmpty())
        return true;
    return std::any_of(kunci.begin(), kunci.end(), [&u](const QString& k) { return u.izin.contains(k); });
}

bool bisaLaporan(const PenggunaContoh& u, const QString& laporan)
{
    for (const auto& [kunci, izin] : tabelLaporan()) {
        if (kunci == laporan)
            return aksesDiizinkan(u, {izin});
    }
    return true;
}

bool adaLaporan(const PenggunaContoh& u)
{
    const auto& t = tabelLaporan();
    return std::any_of(t.begin(), t.end(), [&u](const auto& baris) { return bisaLaporan(u, baris.first); });
}

} // namespace akses
