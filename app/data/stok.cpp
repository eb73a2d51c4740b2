/*
 * Reads the catalog's records from the service: parts, services, packages with their components,
 * stock movements, a part's detail and simple id–name references. It writes a package component
 * row back as JSON. It merges a package detail reply with the list row it was opened from. It also
 * phrases a name with its kind word for messages. DetailPartRuvo reads its part from the same
 * object it reads the movements from.
 */
#include "data/stok.h"

#include "data/kas_bank.h"
#include "data/pembelian.h"
#include "utils/bulat.h"

#include <QLocale>

PartRuvo PartRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "PartRuvo");
    PartRuvo p;
    p.id = baca::utuhWajib(j, "id");
    p.sku = baca::teksAtauKosong(j, "sku");
    p.nama = baca::teksAtauKosong(j, "name");
    p.merek = baca::teksAtauKosong(j, "brand");
    p.kategoriId = baca::utuhAtauTiada(j, "category_id");
    p.kategori = baca::teksAtauKosong(j, "category", QStringLiteral("—"));
    p.satuanId = baca::utuhAtauTiada(j, "unit_id");
    p.barcode = baca::teksAtauKosong(j, "barcode");
    // "shelf_location" is read only when "shelf" yields no text at all.
    const auto rak = baca::teks(j, "shelf");
    p.rak = rak ? *rak : baca::teksAtauKosong(j, "shelf_location");
    p.stok = baca::utuh(j, "stock");
    p.stokMin = baca::utuh(j, "min_stock");
    // Without an "available" figure, the whole stock counts as available.
    p.tersedia = baca::utuhAtauTiada(j, "available").value_or(p.stok);
    p.hargaModal = baca::utuh(j, "cost_price");
    p.hargaJual = baca::utuh(j, "sell_price");
    p.konsinyasi = baca::bendera(j, "consignment");
    p.aktif = baca::kecualiFalse(j, "is_active");
    return p;
}

JasaRuvo JasaRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "JasaRuvo");
    JasaRuvo s;
    s.id = baca::utuhWajib(j, "id");
    s.kode = baca::teksAtauKosong(j, "code");
    s.nama = baca::teksAtauKosong(j, "name");
    s.kategoriId = baca::utuhAtauTiada(j, "category_id");
    s.kategori = baca::teksAtauKosong(j, "category", QStringLiteral("—"));
    s.hargaMobil = baca::dibulatkan(j, "price_car");
    s.hargaMotor = baca::dibulatkan(j, "price_moto");
    s.komisiTipe = baca::teksAtauKosong(j, "commission_type", QStringLiteral("persen"));
    s.komisiNilai = baca::riil(j, "commission_value");
    s.aktif = baca::kecualiFalse(j, "is_active");
    return s;
}

QString JasaRuvo::labelKomisi() const
{
    // A nominal commission prints as "Rp " and the whole number without grouping, e.g. "Rp 15000".
    if (komisiTipe == QLatin1String("nominal"))
        return QStringLiteral("Rp ") + QString::number(bulat::utuh(komisiNilai));
    // The shortest decimal form with a point: 10 → "10", 2.5 → "2.5".
    return QString::number(komisiNilai, 'f', QLocale::FloatingPointShortest) + QLatin1Char('%');
}

IsiPaketRuvo IsiPaketRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "IsiPaketRuvo");
    IsiPaketRuvo i;
    i.jasa = baca::samaDengan(j, "type", "jasa");
    i.nama = baca::teksAtauKosong(j, "name");
    i.kode = baca::teks(j, "code");
    i.qty = baca::riil(j, "qty", 1);
    i.refId = baca::utuhAtauTiada(j, "ref_id");
    i.ovMobil = baca::dibulatkanAtauTiada(j, "ov_car");
    i.ovMotor = baca::dibulatkanAtauTiada(j, "ov_moto");
    i.hargaMobil = baca::dibulatkanAtauTiada(j, "price_car");
    i.hargaMotor = baca::dibulatkanAtauTiada(j, "price_moto");
    return i;
}

PaketRuvo PaketRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "PaketRuvo");
    PaketRuvo p;
    p.id = baca::utuhWajib(j, "id");
    p.kode = baca::teksAtauKosong(j, "code");
    p.nama = baca::teksAtauKosong(j, "name");
    p.hargaMobil = baca::dibulatkan(j, "price_car");
    p.hargaMotor = baca::dibulatkan(j, "price_moto");
    p.tarifCabang = baca::bendera(j, "overridden");
    p.catatan = baca::teks(j, "note");
    p.aktif = baca::kecualiFalse(j, "active");
    // A list row counts its components; the detail lists them.
    if (const Json* items = baca::anggota(j, "items")) {
        // List rows send only a count; a detail reply sends the components, whose number then
        // becomes the count. Without "items" the count keeps its default.
        if (items->is_number()) {
            p.jumlahItem = baca::utuhNilai(*items);
        } else {
            p.isi = baca::daftarRekaman<IsiPaketRuvo>(*items);
            p.jumlahItem = p.isi.size();
        }
    }
    p.terblokir = baca::utuh(j, "blocked");
    p.bisaUbah = baca::bendera(j, "can_edit");
    return p;
}

GerakStokRuvo GerakStokRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "GerakStokRuvo");
    GerakStokRuvo g;
    g.tipe = baca::teksAtauKosong(j, "type", QStringLiteral("penyesuaian"));
    g.qty = baca::utuh(j, "qty");
    g.catatan = baca::teksAtauKosong(j, "note", QStringLiteral("-"));
    g.waktu = pembelian::waktuDari(kas_bank::anggota(j, "created_at"));
    return g;
}

DetailPartRuvo DetailPartRuvo::dariJson(const Json& j)
{
    DetailPartRuvo d;
    // The part's fields and the detail's extra members come from the same object.
    d.part = PartRuvo::dariJson(j);
    d.tertahan = baca::utuh(j, "reserved");
    d.gerak = baca::rekamanAnggota<GerakStokRuvo>(j, "movements");
    return d;
}

RefRuvo RefRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "RefRuvo");
    return RefRuvo{baca::utuhWajib(j, "id"), baca::teksAtauKosong(j, "name")};
}

Json BarisIsiPaket::keJson() const
{
    Json o = Json::object();
    // The id goes under "service_id" or "part_id" depending on the line's type. Absent price
    // overrides are written as null.
    o["item_type"] = jasa ? "jasa" : "part";
    o[jasa ? "service_id" : "part_id"] = refId;
    o["qty"] = qty;
    o["price_car_override"] = json::atauNull(ovMobil);
    o["price_moto_override"] = json::atauNull(ovMotor);
    return o;
}

namespace stok {

PaketRuvo gabungRincianPaket(const PaketRuvo& baris, const Json& balasan)
{
    // The detail reply supplies the components, and its prices are kept as the main prices. The
    // prices shown, the override flag, active and blocked come from the list row. The main prices
    // must be saved before the row's prices overwrite them.
    PaketRuvo p = PaketRuvo::dariJson(balasan);
    p.hargaUtamaMobil = p.hargaMobil;
    p.hargaUtamaMotor = p.hargaMotor;
    p.hargaMobil = baris.hargaMobil;
    p.hargaMotor = baris.hargaMotor;
    p.tarifCabang = baris.tarifCabang;
    p.aktif = baris.aktif;
    p.terblokir = baris.terblokir;
    return p;
}

namespace {

bool diawaliJenis(const QString& jenis, const QString& nama)
{
    const QString n = nama.trimmed();
    // The kind must start the trimmed name, ignoring case, and be followed by its end or a space.
    // With "rak", "Rak A1" matches but "Rakit" does not.
    return n.startsWith(jenis, Qt::CaseInsensitive) &&
        (n.size() == jenis.size() || n.at(jenis.size()).isSpace());
}

} // namespace

QString sebut(const QString& jenis, const QString& nama)
{
    // E.g. kind "rak" with "A1" gives "rak A1", while "Rak A1" is kept as it is.
    return diawaliJenis(jenis, nama) ? nama.trimmed() : jenis + QLatin1Char(' ') + nama.trimmed();
}

QString sebutBaru(const QString& jenis, const QString& nama)
{
    if (diawaliJenis(jenis, nama))
        return nama.trimmed() + QStringLiteral(" baru");
    // The kind gets a capital first letter: "rak" with "A1" gives "Rak baru A1", and "Rak A1"
    // gives "Rak A1 baru".
    return jenis.left(1).toUpper() + jenis.mid(1) + QStringLiteral(" baru ") + nama.trimmed();
}

} // namespace stok
