#include "data/cabang.h"

#include "data/baca_json.h"

#include <cmath>

namespace {

// A number cut to a whole number; 0 when absent or null.
qint64 bulatAtauNol(const Json& obj, const char* kunci)
{
    const Json* v = baca::anggota(obj, kunci);
    if (!v)
        return 0;
    if (v->is_number_integer())
        return v->get<qint64>();
    if (v->is_number_float() && std::isfinite(v->get<double>()))
        return qint64(std::trunc(v->get<double>()));
    throw GalatBaca(QStringLiteral("\"%1\" bukan angka").arg(QLatin1String(kunci)));
}

std::optional<CabangRuvo> cari(const QList<CabangRuvo>& daftar, qint64 id)
{
    for (const CabangRuvo& c : daftar) {
        if (c.id == id)
            return c;
    }
    return std::nullopt;
}

} // namespace

CabangRuvo CabangRuvo::dariJson(const Json& j)
{
    const Json& o = baca::wajibObjek(j, "cabang");
    if (!baca::anggota(o, "id"))
        throw GalatBaca(QStringLiteral("cabang tanpa \"id\""));
    CabangRuvo c;
    c.id = bulatAtauNol(o, "id");
    const Json* kode = baca::anggota(o, "code");
    c.kode = kode ? baca::bentukTeks(*kode) : QString();
    const Json* nama = baca::anggota(o, "name");
    c.nama = nama ? baca::bentukTeks(*nama) : QString();
    const Json* pusat = baca::anggota(o, "is_hq");
    c.pusat = pusat && ((pusat->is_boolean() && pusat->get<bool>()) || baca::bentukTeks(*pusat) == QLatin1String("1"));
    return c;
}

DaftarCabang DaftarCabang::dariJson(const Json& j)
{
    const Json& o = baca::wajibObjek(j, "daftar cabang");
    DaftarCabang d;
    d.idAktif = bulatAtauNol(o, "active_id");
    d.idAsal = bulatAtauNol(o, "home_id");
    if (const Json* daftar = baca::daftar(o, "branches")) {
        for (const Json& c : *daftar)
            d.cabang.append(CabangRuvo::dariJson(c));
    }
    return d;
}

std::optional<CabangRuvo> DaftarCabang::aktif() const { return cari(cabang, idAktif); }
std::optional<CabangRuvo> DaftarCabang::asal() const { return cari(cabang, idAsal); }
