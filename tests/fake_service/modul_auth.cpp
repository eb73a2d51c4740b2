// Login, token refresh with rotating refresh tokens, logout, and the public
// version check of the sample service.
#include "auth.h"

#include "build_config.h"
#include "utils/jam.h"

#include <QRandomGenerator>

namespace fake {
namespace {

// Builds a token from the prefix and 24 bytes of the system random generator written as hex, so
// every token is the prefix plus 48 hex characters.
QString tokenBaru(const char* awalan)
{
    QByteArray b(24, Qt::Uninitialized);
    QRandomGenerator::system()->generate(b.begin(), b.end());
    return QString::fromLatin1(awalan) + QString::fromLatin1(b.toHex());
}

// Both session failures answer 401. The code field tells an unknown token ("token_invalid") apart
// from a stale one ("token_expired").
Balasan tidakValid()
{
    return Balasan::galat(401, QStringLiteral("token_invalid"), QStringLiteral("Sesi tidak valid. Silakan masuk lagi."));
}

Balasan kedaluwarsa()
{
    return Balasan::galat(401, QStringLiteral("token_expired"), QStringLiteral("Sesi sudah berakhir. Silakan masuk lagi."));
}

// An unknown user and a wrong password get the same 401. An inactive account gets 403. On success
// a token pair is issued under a fresh "kel_" family, and the user's profile is added to the
// answer.
Balasan masuk(Sampel& sampel, const Permintaan& p)
{
    const Json badan = p.json();
    const auto identitas = json::teksOpsional(badan.is_object() ? badan.value("identity", Json()) : Json());
    const auto sandi = json::teksOpsional(badan.is_object() ? badan.value("password", Json()) : Json());
    // The identity is trimmed before the emptiness check and the lookup, while the password is
    // checked only for emptiness and compared exactly as sent.
    if (!identitas || !sandi || identitas->trimmed().isEmpty() || sandi->isEmpty())
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Username/nomor HP dan kata sandi wajib diisi."));
    PenggunaSampel* u = sampel.bagian<DataPengguna>().cari(identitas->trimmed());
    if (!u || u->password != *sandi)
        return Balasan::galat(401, QStringLiteral("invalid_credentials"), QStringLiteral("Username/nomor HP atau kata sandi salah."));
    if (!u->aktif)
        return Balasan::galat(403, QStringLiteral("account_inactive"), QStringLiteral("Akun ini sudah dinonaktifkan."));
    Json data = Auth::terbitkan(sampel, u->id, tokenBaru("kel_"));
    data["user"] = u->profil();
    return Balasan::data(data);
}

// Rotation: a valid refresh token is marked used and a new access and refresh pair is issued in
// the same family, so each refresh token serves once. Reuse is checked before expiry, so an
// expired token presented a second time still revokes its family.
Balasan segarkan(Sampel& sampel, const Permintaan& p)
{
    const Json badan = p.json();
    const auto token = json::teksOpsional(badan.is_object() ? badan.value("refresh_token", Json()) : Json());
    auto& auth = sampel.bagian<DataAuth>();
    if (!token || !auth.refresh.contains(*token))
        return tidakValid();
    DataAuth::Refresh& r = auth.refresh[*token];
    if (r.terpakai) {
        // A refresh token used twice: someone else holds a copy. The whole
        // login family is revoked.
        const QString keluarga = r.keluarga;
        // keluarga is a copy taken first because cabut erases the map entry that r refers to.
        Auth::cabut(sampel, keluarga);
        return Balasan::galat(401, QStringLiteral("token_reused"), QStringLiteral("Sesi dipakai di tempat lain. Silakan masuk lagi."));
    }
    if (Auth::sekarangMs(sampel) >= r.kedaluwarsaMs)
        return kedaluwarsa();
    // The used token stays in the map, so a later replay is caught as reuse instead of being
    // answered as unknown.
    r.terpakai = true;
    return Balasan::data(Auth::terbitkan(sampel, r.idPengguna, r.keluarga));
}

void pasang(FakeServer& server, Sampel& sampel)
{
    server.rute("POST", "/auth/login", [&sampel](const Permintaan& p) { return masuk(sampel, p); });
    server.rute("POST", "/auth/refresh", [&sampel](const Permintaan& p) { return segarkan(sampel, p); });
    server.rute("POST", "/auth/logout", [&sampel](const Permintaan& p) {
        const auto hasil = Auth::pengguna(sampel, p);
        if (!hasil)
            return hasil.tolak;
        // pengguna has already confirmed that the bearer token exists, so value() finds its entry.
        // Logging out revokes every access and refresh token of that login family, not just the
        // one sent.
        Auth::cabut(sampel, sampel.bagian<DataAuth>().akses.value(p.bearer()).keluarga);
        return Balasan::data(Json{{"message", "Berhasil keluar."}});
    });
    server.rute("GET", "/app-version", [](const Permintaan&) {
        return Balasan::data(Json{{"latest", build_config::appVersion}, {"must_update", false},
            {"update_available", false}, {"notes", ""}, {"download_url", ""}});
    });

    // For each sample user, adds a note with role, username, phone and password for signing in by
    // hand.
    for (const auto& u : sampel.bagian<DataPengguna>().daftar)
        tambahCatatanSampel(QStringLiteral("Akun %1: %2 (atau %3) / %4")
                                .arg(u.peran.toLower(), u.username, u.telepon, u.password));
}

// A namespace-scope object, built during static initialisation, that hands pasang to DaftarModul
// under the name "auth".
const DaftarModul daftar("auth", &pasang);

} // namespace

// Failures come in this order: a missing or unknown token gives 401 invalid, a token past its
// expiry gives 401 expired, a user id no longer found gives 401 invalid, and an inactive user
// gives 403. On success the result holds the user and an empty rejection.
Auth::Hasil Auth::pengguna(Sampel& sampel, const Permintaan& p)
{
    auto& auth = sampel.bagian<DataAuth>();
    const QString token = p.bearer();
    const auto it = auth.akses.constFind(token);
    if (token.isEmpty() || it == auth.akses.cend())
        return {nullptr, tidakValid()};
    if (Auth::sekarangMs(sampel) >= it->kedaluwarsaMs)
        return {nullptr, kedaluwarsa()};
    PenggunaSampel* u = sampel.bagian<DataPengguna>().denganId(it->idPengguna);
    if (!u)
        return {nullptr, tidakValid()};
    if (!u->aktif)
        return {nullptr, Balasan::galat(403, QStringLiteral("account_inactive"), QStringLiteral("Akun ini sudah dinonaktifkan."))};
    return {u, {}};
}

// The handler runs only for a resolved user; otherwise the rejection from pengguna is answered
// unchanged.
void Auth::rute(FakeServer& server, Sampel& sampel, const QByteArray& method, const QByteArray& pola,
    PenanganPengguna penangan)
{
    server.rute(method, pola, [&sampel, penangan = std::move(penangan)](const Permintaan& p) {
        const auto hasil = pengguna(sampel, p);
        return hasil ? penangan(p, *hasil.pengguna) : hasil.tolak;
    });
}

// Puts a permission check inside the sign-in check. A null izin skips the permission check, so
// only sign-in is required.
void Auth::rute(FakeServer& server, Sampel& sampel, const QByteArray& method, const QByteArray& pola,
                const char* izin, PenanganPengguna penangan)
{
    rute(server, sampel, method, pola,
         [izin, penangan = std::move(penangan)](const Permintaan& p, PenggunaSampel& u) {
             return !izin || boleh(u, izin) ? penangan(p, u) : tolakIzin();
         });
}

// Users without idKaryawan pass every permission; others need the permission name in their izin
// list.
bool Auth::boleh(const PenggunaSampel& u, const char* izin)
{
    return !u.idKaryawan || u.izin.contains(QString::fromLatin1(izin));
}

Balasan Auth::tolakIzin()
{
    return Balasan::galat(403, QStringLiteral("forbidden"), QStringLiteral("Akses ditolak."));
}

// Stores both tokens with user, family and an expiry in ms on the shifted clock, and the refresh
// token starts unused. Example: umurAksesDetik 900 gives an access expiry 900000 ms ahead and
// expires_in 900. The qint64 casts come before the multiply, so large ages do not overflow int.
Json Auth::terbitkan(Sampel& sampel, int idPengguna, const QString& keluarga)
{
    auto& auth = sampel.bagian<DataAuth>();
    const qint64 sekarang = Auth::sekarangMs(sampel);
    const QString akses = tokenBaru("ak_");
    const QString refresh = tokenBaru("rf_");
    auth.akses.insert(akses, {idPengguna, sekarang + qint64(sampel.opsi.umurAksesDetik) * 1000, keluarga});
    auth.refresh.insert(refresh, {idPengguna, sekarang + qint64(sampel.opsi.umurRefreshDetik) * 1000, keluarga, false});
    return Json{{"access_token", json::keStd(akses)}, {"token_type", "Bearer"},
        {"expires_in", sampel.opsi.umurAksesDetik}, {"refresh_token", json::keStd(refresh)}};
}

// The wall clock moved forward by jamMajuDetik seconds. For example, 3600 makes every stored
// expiry arrive one hour early, so expiry can be tested without waiting.
qint64 Auth::sekarangMs(const Sampel& sampel) { return jam::sekarangMs() + qint64(sampel.opsi.jamMajuDetik) * 1000; }

// Removes every access and refresh token carrying the family; an unknown family removes nothing.
void Auth::cabut(Sampel& sampel, const QString& keluarga)
{
    auto& auth = sampel.bagian<DataAuth>();
    auth.akses.removeIf([&](const auto& it) { return it.value().keluarga == keluarga; });
    auth.refresh.removeIf([&](const auto& it) { return it.value().keluarga == keluarga; });
}

} // namespace fake
