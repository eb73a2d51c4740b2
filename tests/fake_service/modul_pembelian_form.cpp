// What the purchase-order form picks from: the suppliers (searched by name,
// contact or phone) and the purchasable parts of the stock sample with the
// supplier and price they were last bought at, searched by name, SKU or
// barcode, or only those at or below their minimum ("low=1"), 20 a page.
// Registered before the purchase-order module so that these paths are not
// taken for an order's id.
#include "auth.h"
#include "sampel_kasir.h"
#include "sampel_pemasok.h"
#include "sampel_stok.h"

#include <algorithm>

namespace fake {

namespace {

constexpr int ukuranHalaman = 20;

std::string sModulPembelianForm(const QString& t)
{
    return json::keStd(t);
}

bool memuat(const QString& teks, const QString& q)
{
    return teks.toLower().contains(q);
}

Json jsonPemasok(const Pemasok& p)
{
    return Json{{"id", p.id}, {"name", p.nama}, {"phone", p.telepon}, {"payment_terms", p.termin}};
}

// Parts were last bought from suppliers in turn; every fifth never, every
// third has no recorded last price.
Json jsonBarang(const DataStok& d, const DataKasir& k, const PartStokSampel& p)
{
    const bool pernah = p.id % 5 != 0;
    const Pemasok& asal = pemasok[p.id % 3];
    QString satuan;
    for (const RefSampel& r : d.satuan)
        if (r.id == p.satuanId)
            satuan = r.nama;
    return Json{{"id", p.id},
                {"sku", sModulPembelianForm(p.sku)},
                {"name", sModulPembelianForm(p.nama)},
                {"unit", sModulPembelianForm(satuan)},
                {"unit_id", p.satuanId},
                {"stock", d.stokDi(p, k)},
                {"min_stock", p.stokMin},
                {"cost_price", p.hargaModal},
                {"last_price", pernah && p.id % 3 != 0 ? Json(p.hargaModal / 100 * 98) : Json()},
                {"last_supplier", pernah ? Json(asal.nama) : Json()}};
}

Balasan barangModulPembelianForm(const DataStok& d, const DataKasir& k, const Permintaan& p)
{
    const QString q = p.param(QStringLiteral("q")).trimmed().toLower();
    const bool rendah = p.param(QStringLiteral("low")) == QLatin1String("1");
    const int hal =
        std::max(1, p.adaParam(QStringLiteral("page")) ? p.param(QStringLiteral("page")).toInt() : 1);
    Json rows = Json::array();
    qint64 cocok = 0;
    for (const PartStokSampel& x : d.part) {
        if (!x.aktif || x.konsinyasi)
            continue;
        if (rendah && d.stokDi(x, k) > x.stokMin)
            continue;
        if (!q.isEmpty() && !memuat(x.nama, q) && !memuat(x.sku, q) && !memuat(x.barcode, q))
            continue;
        if (cocok >= qint64(hal - 1) * ukuranHalaman && cocok < qint64(hal) * ukuranHalaman)
            rows.push_back(jsonBarang(d, k, x));
        ++cocok;
    }
    return Balasan::data({{"rows", rows}, {"total", cocok}});
}

void pasangModulPembelianForm(FakeServer& server, Sampel& sampel)
{
    Auth::rute(server, sampel, "GET", "/purchase-orders/suppliers", [](const Permintaan& p, PenggunaSampel&) {
        const QString q = p.param(QStringLiteral("q")).trimmed().toLower();
        Json rows = Json::array();
        for (const Pemasok& x : pemasok)
            if (q.isEmpty() || memuat(QString::fromUtf8(x.nama), q) ||
                memuat(QString::fromUtf8(x.telepon), q))
                rows.push_back(jsonPemasok(x));
        return Balasan::data({{"rows", rows}});
    });
    Auth::rute(server, sampel, "GET", "/purchase-orders/parts",
               [&sampel](const Permintaan& p, PenggunaSampel&) {
                   return barangModulPembelianForm(sampel.bagian<DataStok>(), sampel.bagian<DataKasir>(), p);
               });
}

// "pemasok" sorts before "pembelian": its routes come first.
const DaftarModul daftarModulPembelianForm("pemasok_po", &pasangModulPembelianForm);

} // namespace

} // namespace fake
