#pragma once
// The logged-in user as the client knows it: built from the profile of
// GET "/me" or from the "user" object of the login reply.
#include "utils/json.h"

#include <QSet>
#include <QString>

#include <optional>

// A working shift; start and end as "HH:mm".
struct ShiftKerja {
    QString nama;
    QString mulai;
    QString selesai;

    // "08:00–16:00"
    QString jam() const;
    bool operator==(const ShiftKerja&) const = default;
};

struct PenggunaContoh {
    QString nama;       // employee name, trimmed
    QString namaDepan;  // first word of the name
    QString peran;      // role name, trimmed; "Staf" when the profile has none
    QString username;
    QString telepon;
    bool wajibBukaShift = false;  // a cashier who must open a cash session
    std::optional<ShiftKerja> shift;
    bool pemilik = false;  // the role's protected flag
    std::optional<qint64> idKaryawan;
    // The account's own id (the profile's "id"); the owner has one too.
    std::optional<qint64> idAkun;
    QString namaCabang;
    bool cabangPusat = true;
    QSet<QString> izin;  // permission keys
    bool punyaSesiKas = false;
    // The profile has an employee record. Only an account without one (the
    // shop owner) passes every permission check; an employee record whose id
    // cannot be read does not make anyone the owner.
    bool adaKaryawan = false;

    // Throws GalatBaca when the profile is not an object or a member has the
    // wrong kind.
    static PenggunaContoh dariProfil(const Json& p);

    // True for the owner account (no employee record).
    bool akunPemilik() const { return !adaKaryawan; }
    // "Budi" or "Budi S." for lists and prints.
    QString singkat() const;
    // The name the screens and prints show for the user (the top bar, the
    // user menu, the saved account, "Dibuat oleh", the cashier on a
    // receipt): see pengguna::namaTampil. The owner account's profile has
    // no employee record, so no name: "Pemilik".
    QString namaTampil() const;
    // namaTampil() short: a name as singkat() gives it; a login name or a
    // role as it is.
    QString namaTampilSingkat() const;
    bool bisaGantiCabang() const;
    PenggunaContoh denganCabang(const QString& nama, bool pusat) const;

    bool operator==(const PenggunaContoh&) const = default;
};

namespace pengguna {

// The employee's name, else the login name, else the role: "Pemilik" for
// the owner, else the role's name. Each trimmed.
QString namaTampil(const QString& nama, const QString& login, bool pemilik, const QString& peran);

} // namespace pengguna
