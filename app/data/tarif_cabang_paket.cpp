/*
 * Reads a package's branch tariff reply and builds the body that saves it.
 * TarifCabangPaket::dariJson requires an object and reads the head office's tariffs, then the
 * optional override object, then the item list. It hands each item object to
 * ItemHargaCabangPaket::dariJson. badan writes the two branch tariffs and, when a list is given,
 * each item's keJson.
 */
#include "data/tarif_cabang_paket.h"

#include "data/baca_json.h"

ItemHargaCabangPaket ItemHargaCabangPaket::dariJson(const Json& j)
{
    ItemHargaCabangPaket i;
    // Any type other than "jasa", including an absent one, counts as a part.
    i.jasa = baca::teksAtau(j, "type") == QLatin1String("jasa");
    // The only required member of an item. Prices default to 0 and the master and branch prices to
    // none.
    i.refId = baca::utuhWajib(j, "ref_id");
    i.nama = baca::teksAtau(j, "name");
    i.qty = baca::riil(j, "qty", 1);
    i.hargaMobil = baca::dibulatkan(j, "price_car");
    i.hargaMotor = baca::dibulatkan(j, "price_moto");
    i.utamaMobil = baca::dibulatkanAtauTiada(j, "ov_car");
    i.utamaMotor = baca::dibulatkanAtauTiada(j, "ov_moto");
    i.cabangMobil = baca::dibulatkanAtauTiada(j, "b_car");
    i.cabangMotor = baca::dibulatkanAtauTiada(j, "b_moto");
    return i;
}

Json ItemHargaCabangPaket::keJson() const
{
    Json o = Json::object();
    // Only the branch's prices go back; the catalog and master prices that were read in are not
    // sent.
    o["item_type"] = jasa ? "jasa" : "part";
    o["ref_id"] = refId;
    o["price_car_override"] = json::atauNull(cabangMobil);
    o["price_moto_override"] = json::atauNull(cabangMotor);
    return o;
}

TarifCabangPaket TarifCabangPaket::dariJson(const Json& j)
{
    baca::wajibObjek(j, "tarif cabang paket");
    TarifCabangPaket t;
    // A missing branch name shows as "-".
    t.namaCabang = baca::teksAtau(j, "branch", QStringLiteral("-"));
    t.utamaMobil = baca::dibulatkan(j, "price_car");
    t.utamaMotor = baca::dibulatkan(j, "price_moto");
    // An absent or null override leaves both branch tariffs unset. An override that is present but
    // is no object fails.
    if (const Json* o = baca::anggota(j, "override"); o && !o->is_null()) {
        baca::wajibObjek(*o, "override");
        t.cabangMobil = baca::dibulatkanAtauTiada(*o, "price_car");
        t.cabangMotor = baca::dibulatkanAtauTiada(*o, "price_moto");
    }
    // A missing items member, or one that is not an array, gives no items rather than failing.
    // Each element that is no object fails.
    if (const Json* d = baca::anggota(j, "items"); d && d->is_array())
        for (const Json& x : *d)
            t.item.append(ItemHargaCabangPaket::dariJson(baca::wajibObjek(x, "item")));
    return t;
}

namespace tarif_cabang_paket {

Json badan(const std::optional<QList<ItemHargaCabangPaket>>& item, std::optional<qint64> mobil,
           std::optional<qint64> motor)
{
    Json o = Json::object();
    o["price_car"] = json::atauNull(mobil);
    o["price_moto"] = json::atauNull(motor);
    // Without a list the body has no "items" member. An empty list sends an empty array.
    if (item) {
        Json d = Json::array();
        for (const ItemHargaCabangPaket& i : *item)
            d.push_back(i.keJson());
        o["items"] = d;
    }
    return o;
}

} // namespace tarif_cabang_paket
