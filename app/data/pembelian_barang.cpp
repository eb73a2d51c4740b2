// The readers of the suppliers and purchasable parts that the order form,
// the low-stock suggestion and the direct-purchase form pick from.
#include "data/baca_json.h"
#include "data/kas_bank.h"
#include "data/pembelian.h"

using kas_bank::anggota;

// Reads one supplier row; the id goes through kas_bank::utuhDari and the name, phone and payment
// terms through kas_bank::teksDari.
PemasokRuvo PemasokRuvo::dariJson(const Json& j)
{
    // The object check comes first, so every member read below works on an object.
    baca::wajibObjek(j, "PemasokRuvo");
    PemasokRuvo p;
    p.id = kas_bank::utuhDari(anggota(j, "id"));
    p.nama = kas_bank::teksDari(anggota(j, "name"));
    p.telepon = kas_bank::teksDari(anggota(j, "phone"));
    p.termin = kas_bank::teksDari(anggota(j, "payment_terms"));
    return p;
}

// Reads one purchasable part; only the last price, last supplier and unit id are kept as optional
// values.
BarangBeli BarangBeli::dariJson(const Json& j)
{
    baca::wajibObjek(j, "BarangBeli");
    BarangBeli b;
    b.id = kas_bank::utuhDari(anggota(j, "id"));
    b.sku = kas_bank::teksDari(anggota(j, "sku"));
    b.nama = kas_bank::teksDari(anggota(j, "name"));
    b.satuan = kas_bank::teksDari(anggota(j, "unit"));
    const Json& stok = anggota(j, "stock");
    // When "stock" comes back null, the row's "stok" member is read instead. For example, a row
    // carrying only "stok": 5 gives a stock of 5.
    b.stok = kas_bank::utuhDari(stok.is_null() ? anggota(j, "stok") : stok);
    b.stokMin = kas_bank::utuhDari(anggota(j, "min_stock"));
    b.hargaBeli = kas_bank::utuhDari(anggota(j, "cost_price"));
    b.hargaTerakhir = pembelian::utuhOpsionalDari(anggota(j, "last_price"));
    b.pemasokTerakhir = kas_bank::teksOpsionalDari(anggota(j, "last_supplier"));
    b.satuanId = pembelian::utuhOpsionalDari(anggota(j, "unit_id"));
    return b;
}

// Reads one page of parts: each element of "rows" becomes a BarangBeli, and the page also carries
// the service's total.
HalamanBarangBeli HalamanBarangBeli::dariJson(const Json& j)
{
    baca::wajibObjek(j, "HalamanBarangBeli");
    HalamanBarangBeli h;
    h.baris = baca::rekamanAnggota<BarangBeli>(j, "rows");
    // The total is taken only when "total" is a number. Any other kind, or a missing member,
    // leaves h.total as the struct initialises it.
    if (const Json& total = anggota(j, "total"); total.is_number())
        h.total = baca::utuhNilai(total);
    return h;
}
