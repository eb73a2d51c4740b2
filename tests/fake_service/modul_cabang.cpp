// The branches of the sample shop and the switch of a user's active branch,
// with a supervisor account that may switch.
#include "auth.h"
#include "sampel_cabang.h"
#include "sampel_pengguna.h"

namespace fake {
namespace {

// Only a user with a nonzero idKaryawan who also holds "switch-cabang.read" may switch. A user
// with idKaryawan 0 is refused even with that permission.
bool bolehGanti(const PenggunaSampel& u)
{
    return u.idKaryawan && u.izin.contains(QStringLiteral("switch-cabang.read"));
}

// The answer is d.daftar(u), the same list GET /me/branches returns, so the client sees the new
// active branch at once. A null branch_id clears the user's entry in d.aktif. An integer id that
// d.cari finds stores it under the user's id.
Balasan ganti(DataCabang& d, const Permintaan& p, PenggunaSampel& u)
{
    if (!bolehGanti(u))
        return Balasan::galat(403, "forbidden", "Anda tidak berhak mengganti cabang.");
    const Json body = p.json();
    // A body that is not an object or has no branch_id gives 422. A branch_id that is present but
    // null is valid and means clearing.
    if (!body.is_object() || !body.contains("branch_id"))
        return Balasan::galat(422, "validation_error", "branch_id wajib diisi.");
    const Json& id = body["branch_id"];
    if (id.is_null()) {
        d.aktif.remove(u.id);
    } else if (!id.is_number_integer() || !d.cari(id.get<int>())) {
        return Balasan::galat(404, "not_found", "Cabang tidak ditemukan.");
    } else {
        d.aktif.insert(u.id, id.get<int>());
    }
    return Balasan::data(d.daftar(u));
}

void pasangModulCabang(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataCabang>();
    auto& pengguna = sampel.bagian<DataPengguna>();
    // The supervisor is added only when no user named "supervisor" exists, so a sample that
    // already has one gets no duplicate.
    if (!pengguna.cari(QStringLiteral("supervisor"))) {
        PenggunaSampel s;
        s.id = 4;
        s.username = QStringLiteral("supervisor");
        s.telepon = QStringLiteral("081200000004");
        s.password = QStringLiteral("super123");
        s.nama = QStringLiteral("Dewi Anggraini");
        s.peran = QStringLiteral("Supervisor");
        s.idKaryawan = 14;
        s.izin = QStringList{QStringLiteral("switch-cabang.read"), QStringLiteral("wo.read"),
            QStringLiteral("stok.read"), QStringLiteral("pelanggan.read"), QStringLiteral("riwayat-transaksi.read"),
            QStringLiteral("lap-ringkasan.read"), QStringLiteral("tutup-shift.read")};
        s.namaCabang = QStringLiteral("Bengkel Maju Jaya Pusat");
        pengguna.daftar.push_back(s);
        tambahCatatanSampel(QStringLiteral("Akun supervisor (boleh ganti cabang): supervisor (atau 081200000004) / super123"));
    }
    // The lambdas keep d by reference, so the sample's DataCabang must outlive the server's
    // routes.
    Auth::rute(server, sampel, "GET", "/me/branches",
        [&d](const Permintaan&, PenggunaSampel& u) { return Balasan::data(d.daftar(u)); });
    Auth::rute(server, sampel, "PUT", "/me/active-branch",
        [&d](const Permintaan& p, PenggunaSampel& u) { return ganti(d, p, u); });
}

// The module is installed under the name "cabang" through pasangModulCabang.
const DaftarModul daftarModulCabang("cabang", &pasangModulCabang);

} // namespace
} // namespace fake
