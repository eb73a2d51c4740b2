#pragma once
// The accounts that recently logged in on this computer (at most five,
// newest first), so that the login screen can offer them. Never holds a
// password, token or device id.
#include "utils/json.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

struct AkunTersimpan {
    QString identitas;  // username or phone number as typed, trimmed
    QString nama;
    QString peran;
    bool pemilik = false;
    QDateTime terakhir;  // last successful login

    static std::optional<AkunTersimpan> dariJson(const Json& j);
    Json toJson() const;
    // The name a card shows: the stored name, else the role ("Pemilik" for
    // the owner), as PenggunaContoh::namaTampil (an account saved before
    // names were kept that way may hold none).
    QString namaTampil() const;
    // Up to two upper-case initials of namaTampil(); "?" when it is empty.
    QString inisial() const;
};

namespace akun_tersimpan {

inline constexpr int batas = 5;

QList<AkunTersimpan> muatAkunTersimpan();
// Records a login: the account moves to the front, replacing an entry with
// the same identity in any letter case. An empty identity is not recorded. Returns false when the preference
// file could not be written.
bool catatAkun(AkunTersimpan akun);
bool lupakanAkun(const QString& identitas);

} // namespace akun_tersimpan
