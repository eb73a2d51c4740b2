/*
 * Reads the branch list reply into DaftarCabang and finds its active and home branches in it by
 * id.
 */
#include "data/cabang.h"

#include "data/baca_json.h"

namespace {

std::optional<CabangRuvo> cari(const QList<CabangRuvo>& daftar, qint64 id)
{
    for (const CabangRuvo& c : daftar) {
        // Searches linearly; with duplicate ids the first listed branch wins.
        if (c.id == id)
            return c;
    }
    return std::nullopt;
}

} // namespace

CabangRuvo CabangRuvo::dariJson(const Json& j)
{
    const Json& o = baca::wajibObjek(j, "cabang");
    CabangRuvo c;
    c.id = baca::utuhWajib(o, "id");
    c.kode = baca::teksAtau(o, "code");
    c.nama = baca::teksAtau(o, "name");
    const Json* pusat = baca::anggota(o, "is_hq");
    // An absent is_hq reads as not head office.
    c.pusat = pusat && baca::benarAtauSatu(*pusat);
    return c;
}

DaftarCabang DaftarCabang::dariJson(const Json& j)
{
    const Json& o = baca::wajibObjek(j, "daftar cabang");
    DaftarCabang d;
    d.idAktif = baca::utuh(o, "active_id");
    d.idAsal = baca::utuh(o, "home_id");
    // A missing branches member leaves the list empty, but a single malformed branch fails the
    // whole read.
    if (const Json* daftar = baca::daftar(o, "branches")) {
        for (const Json& c : *daftar)
            d.cabang.append(CabangRuvo::dariJson(c));
    }
    return d;
}

std::optional<CabangRuvo> DaftarCabang::aktif() const { return cari(cabang, idAktif); }
std::optional<CabangRuvo> DaftarCabang::asal() const { return cari(cabang, idAsal); }
