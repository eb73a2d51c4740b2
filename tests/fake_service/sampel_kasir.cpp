/*
 * Builds the cashier's sample state and turns its entries into the JSON the cashier endpoints
 * reply with. The constructor fills the catalog, packages, customers, deposits, work-order queue,
 * categories, discount reasons, vouchers and payment references. It then patches list prices,
 * default discounts and tiers into chosen items by their position in the list. Prices go through
 * hargaUntuk, which picks the car price where one exists. itemJson and detailPaket also report
 * stock and the quantity ditahan finds in held notes, so a change to draft changes what they
 * report as reserved. detailPaket and hargaAwalBaris look items up by id and dereference the
 * result, so each id they meet must exist in item.
 */
#include "sampel_kasir.h"

#include "data/baca_json.h"
#include "utils/bulat.h"

namespace fake {
namespace {

// Discount objects in the {"type", "value"} shape that diskonBawaan holds: persen gives a
// percentage, nominal an amount.
Json persen(double v) { return Json{{"type", "persen"}, {"value", v}}; }
Json nominal(double v) { return Json{{"type", "nominal"}, {"value", v}}; }
// A wholesale tier entry pairing a minimum quantity with a discount percentage; the items below
// list their tiers in ascending min_qty.
Json tier(int minQty, double persenDiskon) { return Json{{"min_qty", minQty}, {"discount_percent", persenDiskon}}; }

// A part always gets a stock value, even 0 as item 11 has, so itemJson and detailPaket send stock
// and reserved for it. hargaMobil stays empty, so a part costs the same for both vehicle kinds.
ItemSampel partSampelKasir(int id, const char* kode, const char* barcode, const char* nama, const char* grup, const char* jenis,
    qint64 harga, qint64 stok, int kategori, int populer)
{
    ItemSampel it;
    it.id = id;
    it.kode = QString::fromUtf8(kode);
    it.barcode = QString::fromUtf8(barcode);
    it.nama = QString::fromUtf8(nama);
    it.grup = QString::fromUtf8(grup);
    it.jenis = QString::fromUtf8(jenis);
    it.harga = harga;
    it.stok = stok;
    it.kategoriId = kategori;
    it.populer = populer;
    return it;
}

// A service has no stock and no barcode, so its JSON never carries stock or reserved. Category id
// 10 is the only "jasa" category in kategori. hargaMobil, when given, is what hargaUntuk uses for
// cars: item 105 costs 15000 on a motorcycle and 35000 on a car.
ItemSampel jasaSampelKasir(int id, const char* kode, const char* nama, const char* jenis, qint64 harga,
    std::optional<qint64> hargaMobil, int populer)
{
    ItemSampel it;
    it.id = id;
    it.jasa = true;
    it.kode = QString::fromUtf8(kode);
    it.nama = QString::fromUtf8(nama);
    it.grup = QStringLiteral("Jasa servis");
    it.jenis = QString::fromUtf8(jenis);
    it.harga = harga;
    it.hargaMobil = hargaMobil;
    it.kategoriId = 10;
    it.populer = populer;
    return it;
}

// A work-order line as the queue sends it. package_id is written only for a line that belongs to a
// package, so other lines have no such member at all.
Json woItem(int catalogId, const char* type, const char* nama, qint64 harga, double qty, qint64 diskon,
    std::optional<int> paketId = std::nullopt)
{
    Json o{{"catalog_id", catalogId}, {"type", type}, {"name", nama}, {"price", harga}, {"qty", qty},
        {"discount", diskon}};
    if (paketId)
        o["package_id"] = *paketId;
    return o;
}

} // namespace

DataKasir::DataKasir()
{
    // Parts. Oil and coolant carry list prices, default discounts and tiers.
    item = {
        partSampelKasir(1, "OLI-MPX2-08", "8997001100012", "Oli AHM MPX2 0,8L", "Oli & Pelumas", "motor", 58000, 24, 1, 95),
        partSampelKasir(2, "OLI-AX7-1L", "8997001100029", "Oli Shell Advance AX7 1L", "Oli & Pelumas", "motor", 65000, 12, 1, 70),
        partSampelKasir(3, "OLI-HX7-4L", "8997001100036", "Oli Shell Helix HX7 10W-40 4L", "Oli & Pelumas", "mobil", 385000, 8, 1, 60),
        partSampelKasir(4, "KMP-VARIO-DP", "8997001100043", "Kampas Rem Depan Vario 125", "Rem", "motor", 45000, 15, 2, 80),
        partSampelKasir(5, "KMP-AVZ-DP", "8997001100050", "Kampas Rem Depan Avanza", "Rem", "mobil", 285000, 4, 2, 40),
        partSampelKasir(6, "BUSI-CPR9", "8997001100067", "Busi NGK CPR9EA-9", "Kelistrikan", "motor", 23000, 40, 3, 75),
        partSampelKasir(7, "AKI-GTZ5S", "8997001100074", "Aki GS Astra GTZ5S", "Kelistrikan", "motor", 285000, 3, 3, 30),
        partSampelKasir(8, "FLT-UDR-BEAT", "8997001100081", "Filter Udara Beat FI", "Filter", "motor", 52000, 6, 5, 50),
        partSampelKasir(9, "FLT-OLI-AVZ", "8997001100098", "Filter Oli Avanza/Xenia", "Filter", "mobil", 45000, 2, 5, 45),
        partSampelKasir(10, "BAN-IRC-8090", "8997001100104", "Ban IRC 80/90-14 Tubeless", "Ban & Velg", "motor", 215000, 5, 4, 35),
        partSampelKasir(11, "LAMPU-H4", "8997001100111", "Bohlam H4 12V 60/55W", "Kelistrikan", "semua", 35000, 0, 3, 20),
        partSampelKasir(12, "COOLANT-1L", "8997001100128", "Air Radiator Coolant 1L", "Oli & Pelumas", "semua", 28500, 30, 1, 65),
        jasaSampelKasir(101, "JS-SRV-MTR", "Servis Ringan Motor", "motor", 60000, std::nullopt, 100),
        jasaSampelKasir(102, "JS-CVT", "Servis CVT", "motor", 75000, std::nullopt, 85),
        jasaSampelKasir(103, "JS-TUNEUP-MBL", "Tune Up Mesin Mobil", "mobil", 350000, std::nullopt, 55),
        jasaSampelKasir(104, "JS-SPOORING", "Spooring & Balancing", "mobil", 200000, std::nullopt, 50),
        jasaSampelKasir(105, "JS-GANTI-OLI", "Jasa Ganti Oli", "semua", 15000, 35000, 90),
        jasaSampelKasir(106, "JS-REM", "Jasa Servis Rem", "semua", 50000, 125000, 60),
    };
    // These indexes are positions in the list above (item[0] is id 1, item[11] is id 12), so
    // reordering or inserting items moves these settings onto other products.
    item[0].hargaDaftar = 62000;
    item[0].diskonBawaan = nominal(4000);
    item[0].tingkat = Json::array({tier(6, 8), tier(12, 10)});
    item[1].hargaDaftar = 65000;
    item[1].tingkat = Json::array({tier(6, 5)});
    item[2].hargaDaftar = 400000;
    item[2].diskonBawaan = nominal(15000);
    item[2].tingkat = Json::array({tier(3, 6)});
    item[5].tingkat = Json::array({tier(10, 10)});
    item[6].konsinyasi = true;
    item[11].hargaDaftar = 30000;
    item[11].diskonBawaan = persen(5);
    item[11].tingkat = Json::array({tier(5, 10), tier(10, 15)});

    // Package fields are id, code, name, vehicle kind, price and components as item id and
    // quantity. On a car, package 202's components cost 35000 + 385000 + 45000 = 465000 against
    // its price of 420000, a saving of 45000. Package 203 costs more than its 75000 + 52000 of
    // components, and 204 has price 0.
    paket = {
        {201, QStringLiteral("PKT-SRV-MTR"), QStringLiteral("Paket Servis Hemat Motor"), QStringLiteral("motor"), 130000,
            {{101, 1}, {1, 1}, {6, 1}}},
        {202, QStringLiteral("PKT-OLI-MBL"), QStringLiteral("Paket Ganti Oli Mobil"), QStringLiteral("mobil"), 420000,
            {{105, 1}, {3, 1}, {9, 1}}},
        {203, QStringLiteral("PKT-CVT-PREMIUM"), QStringLiteral("Paket CVT Premium"), QStringLiteral("motor"), 160000,
            {{102, 1}, {8, 1}}},
        {204, QStringLiteral("PKT-LAMA"), QStringLiteral("Paket Lama (nonaktif)"), QStringLiteral("semua"), 0, {{105, 1}}},
    };

    // Customer id, name, phone, tier and discount percent; itemJson checks for tier "Mitra" when
    // it picks a default discount.
    pelanggan = {
        {1, QStringLiteral("Bambang Sutrisno"), QStringLiteral("081234567890"), QStringLiteral("Umum"), 0},
        {2, QStringLiteral("Siti Rahmawati"), QStringLiteral("085711223344"), QStringLiteral("Member"), 5},
        {3, QStringLiteral("CV Sinar Motor"), QStringLiteral("0215550123"), QStringLiteral("Mitra"), 10},
        {4, QStringLiteral("Andi Wijaya"), QStringLiteral("TMP0042"), QStringLiteral("Umum"), 0},
        {5, QStringLiteral("Dewi Lestari"), QStringLiteral("081398765432"), QStringLiteral("Member"), 5},
    };

    // Deposit id, code, customer, optional work order and remaining amount; deposit 2 is tied to
    // work order 3 of customer 3.
    deposit = {
        {1, QStringLiteral("DP-2412-001"), 2, std::nullopt, 150000},
        {2, QStringLiteral("DP-2412-002"), 3, 3, 500000},
        {3, QStringLiteral("DP-2412-003"), 2, std::nullopt, 50000},
    };

    // Work-order fields are id, code, stage, plate, vehicle, customer id, car flag, odometer,
    // mechanic and items, with the items filled in afterwards.
    WoSampel vario{1, QStringLiteral("WO-2412-0031"), QStringLiteral("ready"), QStringLiteral("B 3456 KJT"),
        QStringLiteral("Honda Vario 125"), 2, false, 15234, QStringLiteral("Joko"), Json::array()};
    vario.items = Json::array({woItem(101, "jasa", "Servis Ringan Motor", 60000, 1, 0),
        woItem(1, "part", "Oli AHM MPX2 0,8L", 58000, 1, 0), woItem(4, "part", "Kampas Rem Depan Vario 125", 45000, 1, 5000)});
    WoSampel nmax{2, QStringLiteral("WO-2412-0032"), QStringLiteral("work"), QStringLiteral("B 1789 SZA"),
        QStringLiteral("Yamaha NMAX 155"), 1, false, 22010, QStringLiteral("Rudi"), Json::array()};
    nmax.items = Json::array({woItem(102, "jasa", "Servis CVT", 75000, 1, 0)});
    WoSampel avanza{3, QStringLiteral("WO-2412-0033"), QStringLiteral("ready"), QStringLiteral("D 1234 ABC"),
        QStringLiteral("Toyota Avanza 1.3 G"), 3, true, 84500, QStringLiteral("Slamet"), Json::array()};
    // The three package-202 lines carry discounts of 5000 + 25000 + 15000 = 45000, the saving
    // detailPaket computes for that package on a car. The first line has a fractional qty of 1.5.
    avanza.items = Json::array({woItem(103, "jasa", "Tune Up Mesin Mobil", 350000, 1.5, 0),
        woItem(105, "jasa", "Jasa Ganti Oli", 35000, 1, 5000, 202), woItem(3, "part", "Oli Shell Helix HX7 10W-40 4L", 385000, 1, 25000, 202),
        woItem(9, "part", "Filter Oli Avanza/Xenia", 45000, 1, 15000, 202)});
    // Work order 4 has no odometer and no mechanic, so woJson sends null for both; work order 5
    // keeps its empty item list.
    WoSampel brio{4, QStringLiteral("WO-2412-0034"), QStringLiteral("hold"), QStringLiteral("B 4321 XYZ"),
        QStringLiteral("Honda Brio Satya"), 5, true, std::nullopt, QString(), Json::array()};
    brio.items = Json::array({woItem(5, "part", "Kampas Rem Depan Avanza", 285000, 1, 0)});
    WoSampel beat{5, QStringLiteral("WO-2412-0035"), QStringLiteral("queue"), QStringLiteral("AB 2233 KL"),
        QStringLiteral("Honda Beat Street"), 4, false, 8100, QString(), Json::array()};
    antrean = {vario, nmax, avanza, brio, beat};

    // Category ids match the items' kategoriId values, and 10 is the only service category.
    kategori = Json::array({Json{{"id", 1}, {"name", "Oli & Pelumas"}, {"type", "part"}},
        Json{{"id", 2}, {"name", "Rem"}, {"type", "part"}}, Json{{"id", 3}, {"name", "Kelistrikan"}, {"type", "part"}},
        Json{{"id", 4}, {"name", "Ban & Velg"}, {"type", "part"}}, Json{{"id", 5}, {"name", "Filter"}, {"type", "part"}},
        Json{{"id", 10}, {"name", "Servis Berkala"}, {"type", "jasa"}}});

    alasanDiskon = Json::array({Json{{"id", 1}, {"label", "Pelanggan tetap"}}, Json{{"id", 2}, {"label", "Komplain layanan"}},
        Json{{"id", 3}, {"label", "Promo bulan ini"}}, Json{{"id", 4}, {"label", "Kemasan rusak"}}});

    // Voucher replies keyed by code, each with a mode of "persen" or "rupiah", a value, a scope
    // and a minimum purchase. DUAARAH's "split" scope adds its own part_mode, part_value and
    // part_min_purchase. AKHIRTAHUN has only its code and the expired flag.
    voucher = {
        {"HEMAT10", {{"code", "HEMAT10"}, {"mode", "persen"}, {"value", 10}, {"scope", "all"}, {"min_purchase", 0}}},
        {"JASA25", {{"code", "JASA25"}, {"mode", "rupiah"}, {"value", 25000}, {"scope", "jasa"}, {"min_purchase", 100000}}},
        {"DUAARAH", {{"code", "DUAARAH"}, {"mode", "persen"}, {"value", 10}, {"scope", "split"}, {"min_purchase", 100000},
                        {"part_mode", "rupiah"}, {"part_value", 20000}, {"part_min_purchase", 50000}}},
        {"AKHIRTAHUN", {{"code", "AKHIRTAHUN"}, {"expired", true}}},
    };

    // Bank 3 carries no QRIS MDR members and bank 2 has a QRIS minimum of 0.
    refBayar = {
        {"banks", Json::array({
                      {{"id", 1}, {"bank", "BCA"}, {"account_no", "1234567890"}, {"account_name", "PT Maju Jaya Motor"},
                          {"qris_mdr_percent", 0.7}, {"qris_mdr_min_amount", 100000}},
                      {{"id", 2}, {"bank", "Mandiri"}, {"account_no", "1370012345678"}, {"account_name", "PT Maju Jaya Motor"},
                          {"qris_mdr_percent", 0.7}, {"qris_mdr_min_amount", 0}},
                      {{"id", 3}, {"bank", "BRI"}, {"account_no", "002101000123305"}, {"account_name", "PT Maju Jaya Motor"}},
                  })},
        {"edc", Json::array({
                    {{"id", 1}, {"label", "EDC BCA"}, {"mdr_debit", 0.15}, {"mdr_credit", 1.8}, {"mdr_debit_other", 1},
                        {"mdr_credit_other", 2.5}},
                    {{"id", 2}, {"label", "EDC BRI"}, {"mdr_debit", 0.5}, {"mdr_credit", 2}, {"mdr_debit_other", 1},
                        {"mdr_credit_other", 2.5}},
                })},
    };
}

// Sums the quantities of part lines whose integer id is itemId across every held note's cart,
// skipping the note whose id equals kecualiDraft. With no kecualiDraft nothing is skipped, since
// an empty optional never equals an int. For example, notes 1 and 2 holding 2 and 3 of item 1 give
// ditahan(1) = 5 and ditahan(1, 1) = 3.
qint64 DataKasir::ditahan(int itemId, std::optional<int> kecualiDraft) const
{
    qint64 jumlah = 0;
    for (const DraftSampel& d : draft) {
        if (d.id == kecualiDraft)
            continue;
        // A cart without an items array holds nothing. Lines of type "jasa", or with an id that is
        // not an integer, are ignored as well.
        const Json* items = baca::anggota(d.cart, "items");
        if (!items || !items->is_array())
            continue;
        for (const Json& i : *items) {
            const Json* id = baca::anggota(i, "id");
            const Json* qty = baca::anggota(i, "qty");
            if (baca::samaDengan(i, "type", "part") && id && id->is_number_integer() && id->get<qint64>() == itemId)
                jumlah += qty && qty->is_number() ? bulat::utuh(qty->get<double>()) : 1;
        }
    }
    return jumlah;
}

// Returns the car price only when mobil is set and the item has one: item 105 gives 35000 for a
// car and 15000 otherwise, while item 101 gives 60000 either way.
qint64 DataKasir::hargaUntuk(const ItemSampel& it, bool mobil)
{
    return mobil && it.hargaMobil ? *it.hargaMobil : it.harga;
}

qint64 DataKasir::hargaAwalBaris(const Json& l, bool mobil) const
{
    // The manual check comes first, so a manual line needs no catalog id.
    if (baca::bendera(l, "manual"))
        return baca::dibulatkan(l, "price");
    const ItemSampel* it = cariItem(static_cast<int>(baca::utuhWajib(l, "id")));
    // The list price applies only when the line has a "dd" member, the item has a list price and
    // the line has no package_id. Item 1 then starts at 62000 instead of 58000, while inside a
    // package it stays at 58000.
    const bool daftar = baca::anggota(l, "dd") && it->hargaDaftar && !baca::anggota(l, "package_id");
    return daftar ? *it->hargaDaftar : hargaUntuk(*it, mobil);
}

Json DataKasir::itemJson(const ItemSampel& it, bool mobil, std::optional<int> pelangganId, bool denganTingkat) const
{
    Json o{{"id", it.id}, {"type", it.jasa ? "jasa" : "part"}, {"code", json::keStd(it.kode)},
        {"name", json::keStd(it.nama)}, {"group", json::keStd(it.grup)}, {"price", hargaUntuk(it, mobil)}};
    // Only items with a stock value, that is parts, get stock and reserved; reserved counts all
    // held notes, with none excluded.
    if (it.stok) {
        o["stock"] = *it.stok;
        o["reserved"] = ditahan(it.id);
    }
    o["consignment"] = it.konsinyasi;
    // List price, default discount and tiers are sent only when requested, and only for items with
    // a list price (ids 1, 2, 3 and 12 here).
    if (denganTingkat && it.hargaDaftar) {
        o["list_price"] = *it.hargaDaftar;
        Json dd = it.diskonBawaan;
        // Partner workshops get 7 % off every listed part at least.
        const auto* p = pelangganId ? cariPelanggan(*pelangganId) : nullptr;
        // The 7 % is used only for a part with no default discount of its own. For a Mitra
        // customer, item 2 gets persen 7 while item 1 keeps its nominal 4000. An unknown
        // pelangganId leaves dd as it is.
        if (p && p->tier == QLatin1String("Mitra") && !it.jasa && dd.is_null())
            dd = persen(7);
        o["default_discount"] = dd;
        o["wholesale_tiers"] = it.tingkat;
    }
    return o;
}

// First sums each component's price times its quantity into the normal total. It then splits the
// saving (normal minus the package price) among the components by each one's share of that total.
// For package 202 on a car the normal total is 465000 and the saving 45000. The oil change gets
// about 45000 × 35000 / 465000 ≈ 3387, the oil about 37258, and the filter the remaining 4355, so
// the discounts add up to exactly 45000.
Json DataKasir::detailPaket(const PaketSampel& p, bool mobil) const
{
    qint64 normal = 0;
    for (const auto& [id, qty] : p.isi) {
        const ItemSampel* it = cariItem(id);
        normal += bulat::utuh(static_cast<double>(hargaUntuk(*it, mobil)) * qty);
    }
    // A package priced at or above its components, like 203, has a saving of 0, so every component
    // discount is 0. tarif_di_atas_normal tells whether the price exceeds the normal total.
    const qint64 hemat = std::max<qint64>(normal - p.harga, 0);
    Json items = Json::array();
    qint64 terbagi = 0;
    for (qsizetype i = 0; i < p.isi.size(); ++i) {
        const auto& [id, qty] = p.isi.at(i);
        const ItemSampel* it = cariItem(id);
        const qint64 nilai = bulat::utuh(static_cast<double>(hargaUntuk(*it, mobil)) * qty);
        // With a normal total of 0, every share is 0 and the saving is 0 too.
        const double porsi = normal > 0 ? static_cast<double>(nilai) / static_cast<double>(normal) : 0;
        // The last component takes what rounding left of the saving.
        const qint64 diskon = i + 1 == p.isi.size() ? hemat - terbagi : bulat::utuh(static_cast<double>(hemat) * porsi);
        terbagi += diskon;
        Json k{{"type", it->jasa ? "jasa" : "part"}, {"id", it->id}, {"name", json::keStd(it->nama)}, {"qty", qty},
            {"unit", hargaUntuk(*it, mobil)}, {"discount", diskon}, {"portion", porsi}};
        if (it->stok) {
            k["stock"] = *it->stok;
            k["reserved"] = ditahan(it->id);
        }
        items.push_back(k);
    }
    return Json{{"package", {{"id", p.id}, {"name", json::keStd(p.nama)}, {"price", p.harga}}}, {"items", items},
        {"normal_total", normal}, {"tarif_di_atas_normal", p.harga > normal}};
}

// For a missing customer the name and phone are "", the tier is "Umum" and the discount is 0. The
// odometer is null when absent, and the mechanic is null when its name is empty.
Json DataKasir::woJson(const WoSampel& w) const
{
    const PelangganSampel* p = cariPelanggan(w.pelangganId);
    Json o{{"id", w.id}, {"code", json::keStd(w.kode)}, {"stage", json::keStd(w.tahap)}, {"plate", json::keStd(w.plat)},
        {"vehicle", json::keStd(w.kendaraan)}, {"customer", p ? json::keStd(p->nama) : ""},
        {"customer_id", w.pelangganId}, {"customer_tier", p ? json::keStd(p->tier) : "Umum"},
        {"customer_discount_percent", p ? p->persenDiskon : 0}, {"customer_phone", p ? json::keStd(p->telepon) : ""},
        {"odometer", w.odometer ? Json(*w.odometer) : Json()},
        {"mechanic", w.mekanik.isEmpty() ? Json() : Json{{"id", w.id}, {"name", json::keStd(w.mekanik)}}},
        {"vehicle_kind", w.mobil ? "mobil" : "motor"}, {"items", w.items}};
    return o;
}

} // namespace fake
