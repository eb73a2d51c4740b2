// The readers of the suppliers and purchasable parts that the order form,
// the low-stock suggestion and the direct-purchase form pick from.
#include "data/baca_json.h"
#include "data/kas_bank.h"
#include "data/pembelian.h"

using kas_bank::anggota;

PemasokRuvo PemasokRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "PemasokRuvo");
    PemasokRuvo p;
    p.id = kas_bank::_i(anggota(j, "id"));
    p.nama = kas_bank::_s(anggota(j, "name"));
    p.telepon = kas_bank::_s(anggota(j, "phone"));
    p.termin = kas_bank::_s(anggota(j, "payment_terms"));
    return p;
}

BarangBeli BarangBeli::dariJson(const Json& j)
{
    baca::wajibObjek(j, "BarangBeli");
    BarangBeli b;
    b.id = kas_bank::_i(anggota(j, "id"));
    b.sku = kas_bank::_s(anggota(j, "sku"));
    b.nama = kas_bank::_s(anggota(j, "name"));
    b.satuan = kas_bank::_s(anggota(j, "unit"));
    const Json& stok = anggota(j, "stock");
    b.stok = kas_bank::_i(stok.is_null() ? anggota(j, "stok") : stok);
    b.stokMin = kas_bank::_i(anggota(j, "min_stock"));
    b.hargaBeli = kas_bank::_i(anggota(j, "cost_price"));
    b.hargaTerakhir = pembelian::_iN(anggota(j, "last_price"));
    b.pemasokTerakhir = kas_bank::_sN(anggota(j, "last_supplier"));
    b.satuanId = pembelian::_iN(anggota(j, "unit_id"));
    return b;
}

HalamanBarangBeli HalamanBarangBeli::dariJson(const Json& j)
{
    baca::wajibObjek(j, "HalamanBarangBeli");
    HalamanBarangBeli h;
    h.baris = baca::rekamanAnggota<BarangBeli>(j, "rows");
    if (const Json& total = anggota(j, "total"); total.is_number())
        h.total = baca::utuhNilai(total);
    return h;
}
