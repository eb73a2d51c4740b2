/*
 * Builds the client's user record from a profile object, reading the employee, role, branch, shift
 * and permission members, and derives the names that screens show. A missing employee, role or
 * branch is replaced by one shared empty object, so the member reads that follow find nothing
 * rather than needing checks. pengguna::namaTampil holds the name fallback order that
 * PenggunaContoh::namaTampil and namaTampilSingkat build on.
 */
#include "data/pengguna.h"

#include "data/baca_json.h"

#include <QRegularExpression>

namespace {

// Splits the trimmed text on runs of whitespace. "  Budi  Santoso " gives ["Budi", "Santoso"];
// blank text gives an empty list.
QStringList kata(const QString& s)
{
    static const QRegularExpression spasi(QStringLiteral("\\s+"));
    return s.trimmed().split(spasi, Qt::SkipEmptyParts);
}

// Cuts "08:00:00" to "08:00"; text shorter than five characters is kept as it is.
QString jamPendek(const QString& t) { return t.size() >= 5 ? t.left(5) : t; }

const Json& objekKosong()
{
    // The object is static, so the references taken from it in dariProfil stay valid after this
    // call returns.
    static const Json o = Json::object();
    return o;
}

} // namespace

// The start and end are joined by an en dash.
QString ShiftKerja::jam() const { return mulai + QChar(0x2013) + selesai; }

PenggunaContoh PenggunaContoh::dariProfil(const Json& p)
{
    baca::wajibObjek(p, "profil");
    const Json* karyawanAda = baca::objek(p, "employee");
    const Json& karyawan = karyawanAda ? *karyawanAda : objekKosong();
    const Json* peranAda = baca::objek(p, "role");
    const Json& peran = peranAda ? *peranAda : objekKosong();
    const Json* cabangAda = baca::objek(p, "branch");
    const Json& cabang = cabangAda ? *cabangAda : objekKosong();

    PenggunaContoh u;
    // Only the presence of the employee object counts here, not whether its id can be read.
    u.adaKaryawan = karyawanAda != nullptr;
    if (const Json* izin = baca::daftar(p, "permissions")) {
        for (const Json& k : *izin)
            u.izin.insert(baca::bentukTeks(k));
    }
    u.nama = baca::teksAtauKosong(karyawan, "name").trimmed();
    const QStringList k = kata(u.nama);
    u.namaDepan = k.isEmpty() ? QString() : k.first();
    u.peran = baca::teksAtauKosong(peran, "name", QStringLiteral("Staf")).trimmed();

    const Json* dilindungi = baca::anggota(peran, "is_protected");
    // Only an "is_protected" value whose text form is exactly "1" marks the owner; any other value
    // does not.
    u.pemilik = dilindungi && baca::bentukTeks(*dilindungi) == QLatin1String("1");

    if (const Json* id = baca::anggota(karyawan, "id"))
        u.idKaryawan = baca::bulatDariTeks(baca::bentukTeks(*id));
    if (const Json* id = baca::anggota(p, "id"))
        u.idAkun = baca::bulatDariTeks(baca::bentukTeks(*id));
    u.username = baca::teksAtauKosong(karyawan, "username");
    u.telepon = baca::teksAtauKosong(karyawan, "phone");
    u.namaCabang = baca::teksAtauKosong(cabang, "name");

    const auto hq = cabang.find("is_hq");
    // A branch without "is_hq", or no branch at all, counts as head office.
    u.cabangPusat = hq == cabang.end() || baca::benarAtauSatu(*hq);

    // The role name must contain "kasir" in any case, and the user must also hold
    // "tutup-shift.create".
    u.wajibBukaShift = u.peran.toLower().contains(QLatin1String("kasir"))
        && u.izin.contains(QStringLiteral("tutup-shift.create"));
    u.punyaSesiKas = baca::anggota(p, "cash_session") != nullptr;

    if (const Json* s = baca::objek(p, "shift")) {
        u.shift = ShiftKerja{baca::teksAtau(*s, "name"), jamPendek(baca::teksAtau(*s, "start_time")),
            jamPendek(baca::teksAtau(*s, "end_time"))};
    }
    return u;
}

QString PenggunaContoh::singkat() const
{
    const QStringList k = kata(nama);
    if (k.size() < 2)
        return k.isEmpty() ? QString() : k.first();
    // "Budi Santoso Wijaya" gives "Budi S."; a single word comes back as it is.
    return k.at(0) + u' ' + k.at(1).left(1) + u'.';
}

QString PenggunaContoh::namaTampil() const
{
    return pengguna::namaTampil(nama, username, akunPemilik() || pemilik, peran);
}

QString PenggunaContoh::namaTampilSingkat() const
{
    // A blank name leaves namaTampil's login or role, unshortened.
    return nama.trimmed().isEmpty() ? namaTampil() : singkat();
}

bool PenggunaContoh::bisaGantiCabang() const
{
    // The owner account has no employee record, so it never gets the branch switch, whatever its
    // permissions.
    return idKaryawan.has_value() && izin.contains(QStringLiteral("switch-cabang.read"));
}

PenggunaContoh PenggunaContoh::denganCabang(const QString& nama, bool pusat) const
{
    // Works on a copy and leaves this record unchanged.
    PenggunaContoh u = *this;
    u.namaCabang = nama;
    u.cabangPusat = pusat;
    return u;
}

namespace pengguna {

QString namaTampil(const QString& nama, const QString& login, bool pemilik, const QString& peran)
{
    // Returns the first of name and login that is not blank, trimmed. A name of " " with login
    // "budi" gives "budi".
    for (const QString& t : {nama, login})
        if (!t.trimmed().isEmpty())
            return t.trimmed();
    return pemilik ? QStringLiteral("Pemilik") : peran.trimmed();
}

} // namespace pengguna
