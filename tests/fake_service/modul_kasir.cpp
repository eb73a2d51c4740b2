// The cashier's endpoints: catalog (search, scan, categories, packages,
// wholesale prices), customers, discount reasons, vouchers, payment
// references, deposits and the work-order queue. The sale and held notes are
// in modul_kasir_jual.cpp.
#include "auth.h"
#include "modul_kasir.h"
#include "sampel_kasir.h"

#include "data/nota_kasir.h"

#include <algorithm>

namespace fake {
namespace {

// Any kind other than "mobil", including none, is treated as motor.
bool mobilDari(const Permintaan& p) { return p.param(QStringLiteral("kind")) == QLatin1String("mobil"); }

// Missing or non-numeric text gives nullopt, so no filter applies, while "0" filters on id 0.
std::optional<int> idParam(const Permintaan& p, const QString& nama)
{
    bool ok = false;
    const int id = p.param(nama).toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

// Items marked "semua" match both vehicle kinds.
bool cocokJenis(const QString& jenisItem, bool mobil)
{
    return jenisItem == QLatin1String("semua") || jenisItem == (mobil ? QLatin1String("mobil") : QLatin1String("motor"));
}

// An empty query matches everything; otherwise any one field containing q, in any case, is a
// match.
bool cocokTeks(const QString& q, std::initializer_list<QString> isi)
{
    if (q.isEmpty())
        return true;
    return std::any_of(isi.begin(), isi.end(), [&q](const QString& s) { return s.contains(q, Qt::CaseInsensitive); });
}

// A missing limit becomes 0 and is clamped to 1, so callers must send limit to get more than one
// item.
Balasan katalogModulKasir(DataKasir& d, const Permintaan& p)
{
    const bool mobil = mobilDari(p);
    const QString q = p.param(QStringLiteral("q")).trimmed();
    const QString tipe = p.param(QStringLiteral("type"));
    const auto kategori = idParam(p, QStringLiteral("category_id"));
    const int batas = std::clamp(p.param(QStringLiteral("limit")).toInt(), 1, 200);
    QList<const ItemSampel*> hasil;
    for (const ItemSampel& it : d.item) {
        if (!cocokJenis(it.jenis, mobil) || !cocokTeks(q, {it.nama, it.kode, it.barcode}))
            continue;
        if (!tipe.isEmpty() && tipe != (it.jasa ? QLatin1String("jasa") : QLatin1String("part")))
            continue;
        if (kategori && it.kategoriId != *kategori)
            continue;
        hasil.append(&it);
    }
    // The sort is stable, so items with equal populer keep their catalog order.
    if (p.param(QStringLiteral("sort")) == QLatin1String("popular"))
        std::stable_sort(hasil.begin(), hasil.end(), [](auto* a, auto* b) { return a->populer > b->populer; });
    const bool tingkat = p.param(QStringLiteral("with_tiers")) == QLatin1String("1");
    const auto pelanggan = idParam(p, QStringLiteral("customer_id"));
    Json out = Json::array();
    // The limit is applied after sorting, so it keeps the most popular items.
    for (const ItemSampel* it : hasil.mid(0, batas))
        out.push_back(d.itemJson(*it, mobil, pelanggan, tingkat));
    return Balasan::data(out);
}

Balasan pindai(DataKasir& d, const Permintaan& p)
{
    const QString kode = p.param(QStringLiteral("code")).trimmed();
    const bool mobil = mobilDari(p);
    for (const ItemSampel& it : d.item) {
        // The barcode must match exactly and is skipped when empty; kode matches
        // case-insensitively. The first item in d.item order wins.
        const bool cocok = (!it.barcode.isEmpty() && it.barcode == kode) || it.kode.compare(kode, Qt::CaseInsensitive) == 0;
        if (cocok)
            return Balasan::data(d.itemJson(it, mobil, idParam(p, QStringLiteral("customer_id")),
                p.param(QStringLiteral("with_tiers")) == QLatin1String("1")));
    }
    return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Barang dengan kode itu tidak ditemukan."));
}

Balasan daftarPaket(DataKasir& d, const Permintaan& p)
{
    const bool mobil = mobilDari(p);
    const QString q = p.param(QStringLiteral("q")).trimmed();
    Json out = Json::array();
    for (const PaketSampel& pk : d.paket) {
        if (!cocokJenis(pk.jenis, mobil) || !cocokTeks(q, {pk.nama, pk.kode}))
            continue;
        // item_count is the number of entries in the package.
        out.push_back({{"id", pk.id}, {"code", json::keStd(pk.kode)}, {"name", json::keStd(pk.nama)}, {"price", pk.harga},
            {"item_count", pk.isi.size()}});
    }
    return Balasan::data(out);
}

Balasan detailPaket(DataKasir& d, const Permintaan& p)
{
    const PaketSampel* pk = d.cariPaket(p.argumen.value(QStringLiteral("id")).toInt());
    if (!pk)
        return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Paket tidak ditemukan."));
    return Balasan::data(d.detailPaket(*pk, mobilDari(p)));
}

Balasan infoHarga(DataKasir& d, const Permintaan& p)
{
    const auto pelanggan = idParam(p, QStringLiteral("customer_id"));
    Json out = Json::object();
    // Empty parts of ids are skipped. Unknown ids, non-numbers (toInt gives 0) and items without
    // hargaDaftar are left out, and the result is keyed by the id as text.
    for (const QString& teks : p.param(QStringLiteral("ids")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const ItemSampel* it = d.cariItem(teks.toInt());
        if (!it || !it->hargaDaftar)
            continue;
        // Always priced for motor, with tiers and the customer's discount.
        const Json item = d.itemJson(*it, false, pelanggan, true);
        out[json::keStd(QString::number(it->id))] = {{"price", item["price"]}, {"list_price", item["list_price"]},
            {"default_discount", item["default_discount"]}, {"tiers", item["wholesale_tiers"]}};
    }
    return Balasan::data(out);
}

Balasan cariPelanggan(DataKasir& d, const Permintaan& p)
{
    const QString q = p.param(QStringLiteral("q")).trimmed();
    Json out = Json::array();
    for (const PelangganSampel& c : d.pelanggan) {
        if (!cocokTeks(q, {c.nama, c.telepon}))
            continue;
        out.push_back({{"id", c.id}, {"name", json::keStd(c.nama)}, {"phone", json::keStd(c.telepon)},
            {"tier", json::keStd(c.tier)}, {"discount_percent", c.persenDiskon}});
    }
    return Balasan::data(out);
}

Balasan uangMuka(DataKasir& d, const Permintaan& p)
{
    const auto wo = idParam(p, QStringLiteral("wo_id"));
    const auto pelanggan = idParam(p, QStringLiteral("customer_id"));
    Json rows = Json::array();
    for (const DepositSampel& dp : d.deposit) {
        // A deposit is listed if it belongs to the given customer or the given WO, and only while
        // its remaining sisa is above zero.
        const bool milik = (pelanggan && dp.pelangganId == *pelanggan) || (wo && dp.woId == wo);
        if (!milik || dp.sisa <= 0)
            continue;
        const PelangganSampel* c = d.cariPelanggan(dp.pelangganId);
        rows.push_back({{"id", dp.id}, {"code", json::keStd(dp.kode)}, {"amount", dp.sisa},
            {"customer_name", c ? json::keStd(c->nama) : ""}});
    }
    return Balasan::data({{"rows", rows}});
}

Balasan voucher(DataKasir& d, const Permintaan& p)
{
    // Trimmed and upper-cased, so a code typed in lower case still finds its entry.
    const std::string kode = json::keStd(p.param(QStringLiteral("code")).trimmed().toUpper());
    if (!d.voucher.contains(kode))
        return Balasan::galat(404, QStringLiteral("voucher_invalid"), QStringLiteral("Kode voucher tidak dikenal."));
    const Json& v = d.voucher[kode];
    if (v.value("expired", false))
        return Balasan::galat(422, QStringLiteral("voucher_expired"), QStringLiteral("Voucher sudah kedaluwarsa."));
    const qint64 jasa = p.param(QStringLiteral("subtotal_jasa")).toLongLong();
    const qint64 semua = p.param(QStringLiteral("subtotal")).toLongLong();
    const qint64 minimal = v.value("min_purchase", qint64(0));
    const std::string cakupan = v.value("scope", "");
    // Scopes "jasa" and "split" use the service subtotal, others the whole subtotal, and "split"
    // skips the minimum check. A "jasa" voucher with a 100000 minimum and subtotal_jasa 80000 gets
    // 422.
    const qint64 dasar = cakupan == "jasa" || cakupan == "split" ? jasa : semua;
    if (cakupan != "split" && dasar < minimal)
        return Balasan::galat(422, QStringLiteral("voucher_min_purchase"),
            QStringLiteral("Belanja belum mencapai minimal Rp %1 untuk voucher ini.").arg(kasir::ribuanTitik(minimal)));
    return Balasan::data(v);
}

void pasangModulKasir(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataKasir>();
    // Wraps a plain handler into an Auth::rute route that ignores the user. The captureless
    // lambdas below convert to this function pointer.
    const auto r = [&](const QByteArray& method, const QByteArray& pola, Balasan (*f)(DataKasir&, const Permintaan&)) {
        Auth::rute(server, sampel, method, pola, [&d, f](const Permintaan& p, PenggunaSampel&) { return f(d, p); });
    };
    r("GET", "/catalog", &katalogModulKasir);
    r("GET", "/catalog/scan", &pindai);
    r("GET", "/catalog/packages", &daftarPaket);
    r("GET", "/catalog/packages/{id}", &detailPaket);
    r("GET", "/catalog/wholesale", &infoHarga);
    r("GET", "/customers", &cariPelanggan);
    r("GET", "/deposits/available", &uangMuka);
    r("GET", "/vouchers/validate", &voucher);
    r("GET", "/catalog/categories", [](DataKasir& k, const Permintaan&) { return Balasan::data(k.kategori); });
    r("GET", "/discount-reasons", [](DataKasir& k, const Permintaan&) { return Balasan::data(k.alasanDiskon); });
    r("GET", "/payment-refs", [](DataKasir& k, const Permintaan&) { return Balasan::data(k.refBayar); });
    // Done work orders are left out of the queue.
    r("GET", "/work-orders", [](DataKasir& k, const Permintaan&) {
        Json out = Json::array();
        for (const WoSampel& w : k.antrean)
            if (w.tahap != QLatin1String("done"))
                out.push_back(k.woJson(w));
        return Balasan::data(out);
    });
    // Adds the sale and held-note routes from modul_kasir_jual.cpp on the same server and sample.
    pasangJualKasir(server, sampel);
    tambahCatatanSampel(QStringLiteral("Kasir: voucher HEMAT10, JASA25, DUAARAH; kode pindai 8997001100012 (oli), "
                                       "WO siap bayar WO-2412-0031 dan WO-2412-0033"));
}

// Registers the module under the name "kasir".
const DaftarModul daftarModulKasir("kasir", &pasangModulKasir);

} // namespace

} // namespace fake
