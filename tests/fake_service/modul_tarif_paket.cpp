// The per-branch tariffs of service packages: the head office's tariffs and
// in-package prices with the active branch's own tariffs and item prices.
// A branch tariff also shows in the package list of that branch's sample.
#include "auth.h"
#include "sampel_cabang.h"
#include "sampel_stok.h"

#include "data/baca_json.h"

#include <QHash>
#include <QPair>

namespace fake {
namespace {

// Holds the per-branch package tariffs saved through PUT. They are keyed by the active branch and
// the package id, and a later save for the same pair replaces the earlier one.
struct DataTarifPaket {
    // (branch id, package id) -> {"price_car", "price_moto", "items": {"j5": [car, moto]}}.
    QHash<QPair<int, int>, Json> cabang;
};

// Copies the member as it is, of any JSON type, or gives JSON null when it is missing. This keeps
// null in the saved tariff for prices that were left out.
Json nilaiAtauNull(const Json& badan, const char* kunci)
{
    const Json* v = baca::anggota(badan, kunci);
    return v ? *v : Json(nullptr);
}

void pasangModulTarifPaket(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataTarifPaket>();
    auto& stok = sampel.bagian<DataStok>();
    auto& cabang = sampel.bagian<DataCabang>();
    Auth::rute(server, sampel, "GET", "/manage/service-packages/{id}/branch-prices",
               [&d, &stok, &cabang](const Permintaan& p, PenggunaSampel& u) {
                   const int id = p.argumen.value(QStringLiteral("id")).toInt();
                   const PaketStokSampel* k = stok.cariPaket(id);
                   if (!k)
                       return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Paket tidak ditemukan."));
                   // The saved entry is looked up for the caller's active branch. When there is
                   // none, simpan is null and every branch figure below comes out null.
                   const Json simpan = d.cabang.value({cabang.aktifDari(u), id}, Json(nullptr));
                   Json item = stok.paketJson(*k, true)["items"];
                   for (Json& i : item) {
                       // Items are keyed by a type letter plus the reference id, e.g. service 5
                       // becomes "j5" and part 12 becomes "p12", matching the keys PUT writes.
                       const std::string kunci = (i["type"] == "jasa" ? "j" : "p") + std::to_string(i["ref_id"].get<int>());
                       // Each saved key holds a [car, moto] pair; an item with no saved pair gets
                       // null for both.
                       const Json* b = simpan.is_null() ? nullptr : baca::anggota(simpan.at("items"), kunci.c_str());
                       i["b_car"] = b ? (*b)[0] : Json(nullptr);
                       i["b_moto"] = b ? (*b)[1] : Json(nullptr);
                   }
                   const CabangSampel* c = cabang.cari(cabang.aktifDari(u));
                   // The head-office prices come from the package itself, and override stays null
                   // until a tariff has been saved for this branch.
                   Json o{{"branch", c ? Json(json::keStd(c->nama)) : Json(nullptr)},
                          {"price_car", k->hargaMobil},
                          {"price_moto", k->hargaMotor},
                          {"override", simpan.is_null() ? Json(nullptr)
                                                        : Json{{"price_car", simpan["price_car"]},
                                                               {"price_moto", simpan["price_moto"]}}},
                          {"items", item}};
                   return Balasan::data(o);
               });
    Auth::rute(server, sampel, "PUT", "/manage/service-packages/{id}/branch-prices",
               [&d, &stok, &cabang](const Permintaan& p, PenggunaSampel& u) {
                   // The permission check applies only to users with a nonzero idKaryawan; other
                   // users pass straight through.
                   if (u.idKaryawan && !u.izin.contains(QStringLiteral("paket.update")))
                       return Balasan::galat(403, QStringLiteral("forbidden"), QStringLiteral("Akses ditolak."));
                   const int id = p.argumen.value(QStringLiteral("id")).toInt();
                   PaketStokSampel* k = stok.cariPaket(id);
                   if (!k)
                       return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Paket tidak ditemukan."));
                   const Json b = p.json();
                   Json simpan{{"price_car", nilaiAtauNull(b, "price_car")},
                               {"price_moto", nilaiAtauNull(b, "price_moto")},
                               {"items", Json::object()}};
                   if (const Json* item = baca::anggota(b, "items"); item && item->is_array())
                       for (const Json& i : *item) {
                           // A missing item_type counts as a part and a missing ref_id as 0, so
                           // such an item is stored under "p0".
                           const std::string kunci =
                               (i.value("item_type", "") == "jasa" ? "j" : "p") + std::to_string(i.value("ref_id", 0));
                           simpan["items"][kunci] = Json::array(
                               {nilaiAtauNull(i, "price_car_override"), nilaiAtauNull(i, "price_moto_override")});
                       }
                   d.cabang.insert({cabang.aktifDari(u), id}, simpan);
                   const auto nilai = [](const Json& v) { return v.is_number() ? std::optional(v.get<qint64>()) : std::nullopt; };
                   // Besides the per-branch store, the package's own cabangMobil and cabangMotor
                   // take the saved numbers. A null or non-number value clears them.
                   k->cabangMobil = nilai(simpan["price_car"]);
                   k->cabangMotor = nilai(simpan["price_moto"]);
                   return Balasan::data(Json{{"id", id}});
               });
}

// Registers the setup function under the module name "tarif_paket".
const DaftarModul daftarModulTarifPaket("tarif_paket", &pasangModulTarifPaket);

} // namespace
} // namespace fake
