// The per-branch values of parts and services: the head office's master
// values with the active branch's overrides and, for parts, its wholesale
// tiers and the customer tiers. Cabang Depok starts with its own sell price
// and tiers for the first sample part.
#include "auth.h"
#include "sampel_cabang.h"
#include "sampel_stok.h"

#include "data/baca_json.h"

#include <QHash>
#include <QPair>

namespace fake {
namespace {

// Stored as one part of the sample and fetched through sampel.bagian, so an override saved by a
// PUT is what later GETs for the same branch and item return.
struct DataHargaCabang {
    // (branch id, part or service id) -> the override object; tiers of parts.
    QHash<QPair<int, int>, Json> part;
    // Wholesale tiers of a part, under the same (branch id, part id) key as its override; a PUT
    // replaces the whole array.
    QHash<QPair<int, int>, Json> tingkat;
    // Service overrides under (branch id, service id); services carry no wholesale tiers.
    QHash<QPair<int, int>, Json> jasa;
};

// The only fields a part PUT keeps in its override; saring drops any other key in the body.
const char* const kunciPart[] = {"sell_price",     "cost_price",    "min_stock",
                                 "shelf_location", "discount_type", "discount_value"};
// The only fields a service PUT keeps, including the commission pair that the part list lacks.
const char* const kunciJasa[] = {"price_car",      "price_moto",      "discount_type",
                                 "discount_value", "commission_type", "commission_value"};

// Looks up the branch that aktifDari reports for the user and answers null when DataCabang has no
// such branch.
Json cabangJson(const DataCabang& c, const PenggunaSampel& u)
{
    const CabangSampel* b = c.cari(c.aktifDari(u));
    return b ? Json{{"id", b->id}, {"name", json::keStd(b->nama)}} : Json(nullptr);
}

// A fixed pair of customer types, the same for every branch and part, sent as customer_tiers.
Json tipePelanggan()
{
    return Json::array({Json{{"id", 1}, {"name", "Umum"}}, Json{{"id", 2}, {"name", "Bengkel Mitra"}}});
}

// The keys the request may set, each kept when not null.
template <size_t N> Json saring(const Json& badan, const char* const (&kunci)[N])
{
    // Starts from an empty object, so a body with none of the keys still stores {} rather than
    // null. For example, {"sell_price": 90000, "name": "x"} is kept as {"sell_price": 90000}.
    Json out = Json::object();
    for (const char* k : kunci)
        if (const Json* v = baca::anggota(badan, k))
            out[k] = *v;
    return out;
}

// Shared 404 for a part or service id that DataStok does not know.
Balasan tidakAdaModulHargaCabang()
{
    return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Data tidak ditemukan."));
}

// A user whose idKaryawan is unset or zero passes without a check; anyone else needs
// katalog.update in izin.
bool boleh(const PenggunaSampel& u)
{
    return !u.idKaryawan || u.izin.contains(QStringLiteral("katalog.update"));
}

void pasangModulHargaCabang(FakeServer& server, Sampel& sampel)
{
    // The routes below capture these three references, not copies, so every request reads and
    // writes the same sample data.
    auto& d = sampel.bagian<DataHargaCabang>();
    auto& stok = sampel.bagian<DataStok>();
    auto& cabang = sampel.bagian<DataCabang>();
    // Seeds only while the store is empty, so an override saved earlier is never overwritten.
    // Branch 2 is Cabang Depok: if the first part sells for 85000, its override is 90000, with
    // tiers of 5% from 3 pieces and 10% from 10 pieces.
    if (!stok.part.isEmpty() && d.part.isEmpty()) {
        const int id = stok.part.first().id;
        d.part.insert({2, id}, Json{{"sell_price", stok.part.first().hargaJual + 5000}});
        d.tingkat.insert({2, id},
                         Json::array({Json{{"min_qty", 3}, {"discount_percent", 5.0}},
                                      Json{{"min_qty", 10}, {"discount_percent", 10.0}}}));
    }
    Auth::rute(server, sampel, "GET", "/master/parts/{id}/branch-overrides",
               [&d, &stok, &cabang](const Permintaan& p, PenggunaSampel& u) {
                   // toInt gives 0 for a missing or non-numeric id.
                   const int id = p.argumen.value(QStringLiteral("id")).toInt();
                   const PartStokSampel* x = stok.cariPart(id);
                   if (!x)
                       return tidakAdaModulHargaCabang();
                   // The key uses the user's active branch, so the same part id reads a different
                   // override in each branch.
                   const QPair<int, int> k{cabang.aktifDari(u), id};
                   // The master values. The discount pair is always null here because the stock
                   // sample keeps no part discount.
                   const Json part{{"id", x->id},
                                   {"name", json::keStd(x->nama)},
                                   {"sell_price", x->hargaJual},
                                   {"cost_price", x->hargaModal},
                                   {"min_stock", x->stokMin},
                                   {"shelf_location", json::keStd(x->rak)},
                                   {"discount_type", nullptr},
                                   {"discount_value", nullptr}};
                   // A branch that never saved anything gets a null override and an empty tier
                   // list.
                   return Balasan::data(Json{{"branch", cabangJson(cabang, u)},
                                             {"part", part},
                                             {"override", d.part.value(k, Json(nullptr))},
                                             {"wholesale_tiers", d.tingkat.value(k, Json::array())},
                                             {"customer_tiers", tipePelanggan()}});
               });
    // Permission is checked before the id, so an unpermitted user gets 403 even for an unknown
    // part.
    Auth::rute(server, sampel, "PUT", "/master/parts/{id}/branch-overrides",
               [&d, &stok, &cabang](const Permintaan& p, PenggunaSampel& u) {
                   if (!boleh(u))
                       return Balasan::galat(403, QStringLiteral("forbidden"),
                                             QStringLiteral("Akses ditolak."));
                   const int id = p.argumen.value(QStringLiteral("id")).toInt();
                   if (!stok.cariPart(id))
                       return tidakAdaModulHargaCabang();
                   const Json b = p.json();
                   const QPair<int, int> k{cabang.aktifDari(u), id};
                   // insert replaces the stored override and tiers; they are not merged. A PUT
                   // that leaves out wholesale_tiers therefore still overwrites the saved tiers
                   // with whatever baca::daftarAtauKosong returns.
                   d.part.insert(k, saring(b, kunciPart));
                   d.tingkat.insert(k, baca::daftarAtauKosong(b, "wholesale_tiers"));
                   // Answers only the id; clients must GET again to see the merged view.
                   return Balasan::data(Json{{"id", id}});
               });
    Auth::rute(server, sampel, "GET", "/master/services/{id}/branch-overrides",
               [&d, &stok, &cabang](const Permintaan& p, PenggunaSampel& u) {
                   const int id = p.argumen.value(QStringLiteral("id")).toInt();
                   const JasaStokSampel* j = stok.cariJasa(id);
                   if (!j)
                       return tidakAdaModulHargaCabang();
                   // Commission type and value come from the service master; the discount pair is
                   // null as it is for parts.
                   const Json jasa{{"id", j->id},
                                   {"name", json::keStd(j->nama)},
                                   {"price_car", j->hargaMobil},
                                   {"price_moto", j->hargaMotor},
                                   {"discount_type", nullptr},
                                   {"discount_value", nullptr},
                                   {"commission_type", json::keStd(j->komisiTipe)},
                                   {"commission_value", j->komisiNilai}};
                   // The override is looked up inline with the same (active branch, id) key that
                   // the service PUT writes.
                   return Balasan::data(
                       Json{{"branch", cabangJson(cabang, u)},
                            {"service", jasa},
                            {"override", d.jasa.value({cabang.aktifDari(u), id}, Json(nullptr))}});
               });
    // The same order of checks as the part PUT (403, then 404), but only kunciJasa is kept and
    // there are no tiers.
    Auth::rute(server, sampel, "PUT", "/master/services/{id}/branch-overrides",
               [&d, &stok, &cabang](const Permintaan& p, PenggunaSampel& u) {
                   if (!boleh(u))
                       return Balasan::galat(403, QStringLiteral("forbidden"),
                                             QStringLiteral("Akses ditolak."));
                   const int id = p.argumen.value(QStringLiteral("id")).toInt();
                   if (!stok.cariJasa(id))
                       return tidakAdaModulHargaCabang();
                   // Replaces any earlier override for this branch and service.
                   d.jasa.insert({cabang.aktifDari(u), id}, saring(p.json(), kunciJasa));
                   return Balasan::data(Json{{"id", id}});
               });
    // Text listed among the sample notes so testers know which part carries the seeded Depok
    // prices.
    tambahCatatanSampel(QStringLiteral("Harga per cabang: Cabang Depok punya harga jual dan grosir sendiri "
                                       "untuk sparepart pertama"));
}

// Registers pasangModulHargaCabang under the module name "harga_cabang".
const DaftarModul daftarModulHargaCabang("harga_cabang", &pasangModulHargaCabang);

} // namespace
} // namespace fake
