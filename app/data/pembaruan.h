#pragma once
// The service's answer about the current app version.
#include "utils/json.h"

#include <QString>

#include <optional>

struct InfoPembaruan {
    std::optional<QString> terbaru; // newest version
    bool wajib = false; // this version must be updated
    bool tersedia = false; // a newer version exists
    std::optional<QString> catatan; // release notes, trimmed; none when blank
    std::optional<QString> urlUnduh;

    // Lenient: members of another kind count as absent.
    static InfoPembaruan dariJson(const Json& j);
    bool operator==(const InfoPembaruan&) const = default;
};
