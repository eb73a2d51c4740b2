// The parts a direct purchase may buy: every active catalog part matching
// the search (name, SKU or barcode), with its stock, unit and cost price;
// the first 30 in catalog order.
#include "auth.h"
#include "sampel_kasir.h"
#include "sampel_stok.h"

namespace fake {

namespace {

std::string sModulBelanjaBarang(const QString& t) { return json::keStd(t); }

void pasangModulBelanjaBarang(FakeServer& server, Sampel& sampel)
{
    DataStok& stok = sampel.bagian<DataStok>();
    DataKasir& kasir = sampel.bagian<DataKasir>();
    Auth::rute(server, sampel, "GET", "/direct-purchases/parts",
               [&stok, &kasir](const Permintaan& p, PenggunaSampel&) {
                   // Matches every active part whose name or SKU contains the lowercase query, or
                   // whose barcode equals it exactly, in catalog order. An empty query lists every
                   // active part.
                   const QString q = p.param(QStringLiteral("q")).trimmed().toLower();
                   Json rows = Json::array();
                   for (const PartStokSampel& part : stok.part) {
                       if (!part.aktif)
                           continue;
                       if (!q.isEmpty() && !part.nama.toLower().contains(q) && !part.sku.toLower().contains(q)
                           && part.barcode.toLower() != q)
                           continue;
                       QString satuan;
                       for (const RefSampel& r : stok.satuan)
                           if (r.id == part.satuanId)
                               satuan = r.nama;
                       // The unit name is looked up in the stock units, and stock comes from
                       // DataStok::stokDi with the cashier data.
                       rows.push_back(Json{{"id", part.id},
                                           {"sku", sModulBelanjaBarang(part.sku)},
                                           {"name", sModulBelanjaBarang(part.nama)},
                                           {"unit", sModulBelanjaBarang(satuan)},
                                           {"unit_id", part.satuanId},
                                           {"stock", stok.stokDi(part, kasir)},
                                           {"min_stock", part.stokMin},
                                           {"cost_price", part.hargaModal}});
                       // Stops at 30 rows; further matches are not reported, and there is no
                       // paging.
                       if (rows.size() >= 30)
                           break;
                   }
                   return Balasan::data(rows);
               });
}

// Hands pasangModulBelanjaBarang to DaftarModul under "belanja_barang" during static
// initialisation.
const DaftarModul daftarModulBelanjaBarang("belanja_barang", &pasangModulBelanjaBarang);

} // namespace

} // namespace fake
