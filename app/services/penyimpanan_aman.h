#pragma once
// The secure key-value storage of the operating system (the user's keyring),
// behind a small interface so that the token store can be tested with an
// in-memory store. There is no plain-text fallback: when the keyring cannot
// be reached, every operation fails with PenyimpananAmanGagal.
#include <QCoroTask>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>

// The secure storage could not be reached or refused the operation.
class PenyimpananAmanGagal : public std::runtime_error {
public:
    explicit PenyimpananAmanGagal(const QString& detail);
    // Text for the user, without the technical detail.
    static QString pesanUmum();
};

class PenyimpananAman {
public:
    virtual ~PenyimpananAman() = default;
    // The value of a key; none when the key holds nothing.
    virtual QCoro::Task<std::optional<QString>> baca(QString kunci) = 0;
    // Replaces the value of a key; completes when written.
    virtual QCoro::Task<void> tulis(QString kunci, QString nilai) = 0;
    // Removes a key; a key that holds nothing is not an error.
    virtual QCoro::Task<void> hapus(QString kunci) = 0;
};

namespace penyimpanan_aman {

// The name under which the program's entries are kept in the keyring.
inline constexpr const char* layananBawaan = "Ovra POS";

// The keyring of the current user (qtkeychain), entries filed under `layanan`.
std::shared_ptr<PenyimpananAman> keyring(QString layanan = QString::fromLatin1(layananBawaan));

} // namespace penyimpanan_aman
