#pragma once
// The session's token pair and the machine's device id, kept in the user's
// secure storage. Protection is the storage's; nothing is cached in memory.
#include "utils/json.h"

#include <QCoroTask>
#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

class PenyimpananAman;

// The login or refresh reply did not carry a usable token pair.
class TokenTidakValid : public std::runtime_error {
public:
    explicit TokenTidakValid(const QString& alasan);
};

// One token pair; immutable.
struct TokenPasangan {
    QString akses;          // sent as the bearer token
    QDateTime kedaluwarsa;  // the pair counts as expired from this instant on
    QString refresh;        // sent to "/auth/refresh"

    // From a login or refresh reply's "data": the expiry is the time of
    // receipt + "expires_in" seconds (fraction dropped) - 20 s. Throws
    // TokenTidakValid when a member is missing or mistyped.
    static TokenPasangan dariJson(const Json& data, const QDateTime& diterima);
    // {"a": access, "e": expiry in epoch ms, "r": refresh}
    Json keJson() const;

    bool operator==(const TokenPasangan&) const = default;
};

namespace api_klien {
// A new device id: 16 secure random bytes as 32 lower-case hex digits.
QString buatIdPerangkat();
} // namespace api_klien

class PenyimpananTokenAman {
public:
    static constexpr const char* kunciToken = "zv_token";
    static constexpr const char* kunciPerangkat = "zv_device_uid";

    explicit PenyimpananTokenAman(std::shared_ptr<PenyimpananAman> penyimpanan);

    // Writes the pair; completes when written.
    QCoro::Task<void> simpan(TokenPasangan pasangan);
    // The stored pair, or none. An unreadable value is deleted and reads as
    // none; failures of the storage itself propagate.
    QCoro::Task<std::optional<TokenPasangan>> baca();
    // Deletes the stored pair.
    QCoro::Task<void> hapus();
    // The device id, made and stored on first use.
    QCoro::Task<QString> idPerangkat();

private:
    std::shared_ptr<PenyimpananAman> _penyimpanan;
};
