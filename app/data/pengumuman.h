#pragma once
// Short notices the service publishes for every installation.
#include "utils/json.h"

#include <QString>

#include <optional>

enum class TingkatPengumuman { info, peringatan, penting };

struct Pengumuman {
    qint64 id = 0;
    QString judul;
    std::optional<QString> isi; // trimmed; none when blank
    TingkatPengumuman tingkat = TingkatPengumuman::info;
    qint64 versi = 0;

    // Throws GalatBaca when "id" is missing or no number.
    static Pengumuman dariJson(const Json& j);
    // "<id>_<version>": a closed notice stays closed until its version changes.
    QString kunci() const;
    bool operator==(const Pengumuman&) const = default;
};
