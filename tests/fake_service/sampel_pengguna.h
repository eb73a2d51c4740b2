#pragma once
// The sample service's user accounts, shared by every module that needs to
// know who is asking (state: sampel.bagian<fake::DataPengguna>()). Modules
// may add accounts or change their records; the profile sent at login and by
// "/me" is built from them.
#include "utils/json.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <optional>

namespace fake {

// A working shift as the service writes it ("08:00:00").
struct ShiftSampel {
    int id = 0;
    QString nama;
    QString mulai;
    QString selesai;
};

struct PenggunaSampel {
    int id = 0;
    QString username;
    QString telepon;
    QString password;
    QString nama;
    QString peran;                   // role name, e.g. "Kasir"
    bool pemilik = false;            // the role's protected flag
    std::optional<int> idKaryawan;   // none for the owner account, whose profile has no "employee"
    QStringList izin;                // permission keys
    int idCabang = 1;
    QString namaCabang;
    bool cabangPusat = true;
    bool sesiKasBerjalan = false;
    bool aktif = true;               // false: login answers 403 "account_inactive"
    std::optional<ShiftSampel> shift;

    // The profile object of the login reply's "user" member and of "/me".
    Json profil() const;
};

struct DataPengguna {
    DataPengguna();  // the sample accounts
    std::deque<PenggunaSampel> daftar;  // deque: records keep their address

    // By username (any letter case) or phone number; none when unknown.
    PenggunaSampel* cari(const QString& identitas);
    PenggunaSampel* denganId(int id);
};

} // namespace fake
