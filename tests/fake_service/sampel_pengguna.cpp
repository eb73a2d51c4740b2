/*
 * Builds the sample accounts and turns one account into the profile JSON that the login reply and
 * "/me" return. The constructor fills `daftar` with an owner, a morning cashier and an afternoon
 * cashier copied from the morning one. The two lookups return pointers into that deque, which stay
 * valid when accounts are appended at the end. profil reads only the account's own fields, so a
 * change a module makes to a record shows up in the next profile built from it.
 */
#include "sampel_pengguna.h"

namespace fake {

// Optional parts become JSON null instead of being left out: "shift" when the account has none,
// and "cash_session" unless a session is running. "employee" is the only key dropped entirely.
// Both protected flags are written as 1 or 0, not as booleans.
Json PenggunaSampel::profil() const
{
    Json izinJson = Json::array();
    for (const QString& k : izin)
        izinJson.push_back(json::keStd(k));
    Json karyawan = Json::object();
    if (idKaryawan)
        karyawan["id"] = *idKaryawan;
    karyawan["name"] = json::keStd(nama);
    karyawan["username"] = json::keStd(username);
    karyawan["phone"] = json::keStd(telepon);
    Json p{{"id", id}};
    // The owner account has no employee record at all.
    if (idKaryawan)
        p["employee"] = karyawan;
    p["role"] = Json{{"name", json::keStd(peran)}, {"is_protected", pemilik ? 1 : 0}};
    p["branch"] = Json{{"id", idCabang}, {"name", json::keStd(namaCabang)}, {"is_hq", cabangPusat ? 1 : 0}};
    p["shift"] = shift ? Json{{"id", shift->id}, {"name", json::keStd(shift->nama)},
                             {"start_time", json::keStd(shift->mulai)}, {"end_time", json::keStd(shift->selesai)}}
                       : Json();
    p["permissions"] = izinJson;
    p["cash_session"] = sesiKasBerjalan ? Json{{"status", "open"}} : Json();
    return p;
}

namespace {
// Fills only the identity fields and the branch name. Everything else keeps the struct's defaults:
// branch 1 as head office, active, no permissions, no shift, no employee id and no running cash
// session.
PenggunaSampel akunSampelPengguna(int id, const char* username, const char* telepon, const char* password, const char* nama, const char* peran)
{
    PenggunaSampel u;
    u.id = id;
    u.username = QString::fromUtf8(username);
    u.telepon = QString::fromUtf8(telepon);
    u.password = QString::fromUtf8(password);
    u.nama = QString::fromUtf8(nama);
    u.peran = QString::fromUtf8(peran);
    u.namaCabang = QStringLiteral("Bengkel Maju Jaya Pusat");
    return u;
}
} // namespace

DataPengguna::DataPengguna()
{
    // The owner gets no permission keys and no shift. Its role is marked protected through
    // `pemilik`, and without idKaryawan its profile carries no "employee".
    PenggunaSampel pemilik = akunSampelPengguna(1, "pemilik", "081200000001", "pemilik123", "Budi Santoso", "Pemilik");
    pemilik.pemilik = true;
    daftar.push_back(pemilik);

    PenggunaSampel kasir = akunSampelPengguna(2, "kasir", "081200000002", "kasir123", "Rina Lestari", "Kasir");
    kasir.idKaryawan = 12;
    kasir.izin = QStringList{QStringLiteral("kasir.read"), QStringLiteral("kasir.create"), QStringLiteral("kasir.update"),
        QStringLiteral("pelanggan.read"), QStringLiteral("pelanggan.create"), QStringLiteral("riwayat-transaksi.read"),
        QStringLiteral("wo.read"), QStringLiteral("tutup-shift.read"), QStringLiteral("tutup-shift.create")};
    kasir.shift = ShiftSampel{1, QStringLiteral("Pagi"), QStringLiteral("08:00:00"), QStringLiteral("16:00:00")};
    daftar.push_back(kasir);

    // A cashier of the afternoon shift whose cash session is already running.
    PenggunaSampel kasirSiang = kasir;
    // Copying the morning cashier keeps its permissions, role and branch. Only the identity,
    // employee id, shift and running-session flag are overwritten.
    kasirSiang.id = 3;
    kasirSiang.username = QStringLiteral("kasir2");
    kasirSiang.telepon = QStringLiteral("081200000003");
    kasirSiang.password = QStringLiteral("kasir123");
    kasirSiang.nama = QStringLiteral("Agus Setiawan");
    kasirSiang.idKaryawan = 13;
    kasirSiang.sesiKasBerjalan = true;
    kasirSiang.shift = ShiftSampel{2, QStringLiteral("Siang"), QStringLiteral("13:00:00"), QStringLiteral("21:00:00")};
    daftar.push_back(kasirSiang);
}

// Returns the first match in insertion order. The phone test is skipped for accounts without a
// phone, so an empty identity can never match through a phone number.
PenggunaSampel* DataPengguna::cari(const QString& identitas)
{
    for (auto& p : daftar)
        if (p.username.compare(identitas, Qt::CaseInsensitive) == 0 || (!p.telepon.isEmpty() && p.telepon == identitas))
            return &p;
    return nullptr;
}

// Linear search that returns null for an unknown id. When ids are duplicated, the earliest account
// wins.
PenggunaSampel* DataPengguna::denganId(int id)
{
    for (auto& p : daftar)
        if (p.id == id)
            return &p;
    return nullptr;
}

} // namespace fake
