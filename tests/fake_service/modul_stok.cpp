// The stock and catalog endpoints: the stock list with its filters and key
// figures, a part's detail with movements, stock adjustment, the service
// and package lists and details, saving parts, services and packages,
// status switches, deleting a package, and the reference lists.
#include "auth.h"
#include "sampel_kasir.h"
#include "sampel_stok.h"

#include "data/baca_json.h"

#include <algorithm>

namespace fake {
namespace {

// Bundles the stock data with the cashier data that stock figures are computed against. Both
// members are references, so every copy captured by a route lambda acts on the same sample data.
struct KonteksModulStok {
    DataStok& d;
    DataKasir& k;
};

// Builds the 404 answer whose message names the missing thing, e.g. "Barang" for a part.
Balasan tidakAdaModulStok(const char* apa)
{
    return Balasan::galat(404, QStringLiteral("not_found"),
                          QStringLiteral("%1 tidak ditemukan.").arg(QLatin1String(apa)));
}
// Builds the 422 validation answer carrying the given message.
Balasan tidakSahModulStok(const QString& pesan)
{
    return Balasan::galat(422, QStringLiteral("validation"), pesan);
}

// Reads the {id} path argument; a missing or non-numeric argument gives 0.
int idArg(const Permintaan& p)
{
    return p.argumen.value(QStringLiteral("id")).toInt();
}

// Returns the query parameter as an int only when it parses. An absent or non-numeric value gives
// nullopt, so the caller skips that filter instead of filtering on 0.
std::optional<int> idParamModulStok(const Permintaan& p, const QString& nama)
{
    bool ok = false;
    const int id = p.param(nama).toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

// Matches when the query is empty, or when it is a case-insensitive substring of any of the given
// fields. For example, "oli" matches a part whose brand contains "OLI" even if its name does not.
bool memuatModulStok(const QString& q, std::initializer_list<QString> isi)
{
    return q.isEmpty() || std::any_of(isi.begin(), isi.end(), [&](const QString& s) {
               return s.contains(q, Qt::CaseInsensitive);
           });
}

// The rows of one page and the total.
template <typename T, typename F> Json halamanModulStok(const QList<const T*>& semua, const Permintaan& p, F keJson)
{
    // Page size is clamped to 1..200 and the page to at least 1. With page 3 and size 20 the slice
    // starts at index 40 and takes up to 20 rows; a slice past the end gives an empty list.
    const int ukuran = std::clamp(p.param(QStringLiteral("page_size")).toInt(), 1, 200);
    const int hal = std::max(1, p.param(QStringLiteral("page")).toInt());
    Json rows = Json::array();
    for (const T* r : semua.mid(qsizetype(hal - 1) * ukuran, ukuran))
        rows.push_back(keJson(*r));
    // total counts every filtered row, not only the rows of this page.
    return Json{{"rows", rows}, {"total", semua.size()}};
}

// The text is trimmed, so a value made only of spaces counts as empty in the checks below.
QString teksModulStok(const Json& b, const char* kunci)
{
    return baca::teksAtau(b, kunci).trimmed();
}

// Gives the member only when it is a JSON number. A missing key, null or a string such as "5" all
// give nullopt.
std::optional<qint64> angkaAtauNull(const Json& b, const char* kunci)
{
    const Json* v = baca::anggota(b, kunci);
    return v && v->is_number() ? std::optional<qint64>(v->get<qint64>()) : std::nullopt;
}

// 0: out of stock, 1: at or under its minimum, 2: enough.
int tingkat(const KonteksModulStok& c, const PartStokSampel& p)
{
    // The level uses the free quantity, not the on-hand stock. With stokMin 5, a free quantity of
    // 0 or below gives 0, 1 to 5 gives 1, and 6 or more gives 2.
    const qint64 t = c.d.tersediaDi(p, c.k);
    return t <= 0 ? 0 : t <= p.stokMin ? 1 : 2;
}

Balasan daftarStok(KonteksModulStok c, const Permintaan& p)
{
    const QString q = p.param(QStringLiteral("q")).trimmed();
    const auto kategori = idParamModulStok(p, QStringLiteral("category_id"));
    // Only the exact value "1" turns the critical filter on.
    const bool kritis = p.param(QStringLiteral("critical")) == QLatin1String("1");
    QList<const PartStokSampel*> hasil;
    for (const PartStokSampel& x : c.d.part) {
        if (!memuatModulStok(q, {x.sku, x.nama, x.merek, x.barcode}) || (kategori && x.kategoriId != *kategori))
            continue;
        // The critical filter keeps active parts at level 0 or 1 and drops every inactive part.
        if (kritis && (!x.aktif || tingkat(c, x) == 2))
            continue;
        hasil.append(&x);
    }
    // The "kritis" sort puts active parts before inactive ones. Within each group it orders out of
    // stock, then low, then enough; stable_sort keeps catalog order among equal keys.
    if (p.param(QStringLiteral("sort")) == QLatin1String("kritis"))
        std::stable_sort(hasil.begin(), hasil.end(), [&c](const PartStokSampel* a, const PartStokSampel* b) {
            return std::pair(!a->aktif, tingkat(c, *a)) < std::pair(!b->aktif, tingkat(c, *b));
        });
    Json out = halamanModulStok(hasil, p, [&c](const PartStokSampel& x) { return c.d.partJson(x, c.k); });
    // The key figures are counted over every part, ignoring the search, category and critical
    // filters, so they stay the same across pages and searches.
    qint64 aktif = 0, nilai = 0, kurang = 0, habis = 0;
    for (const PartStokSampel& x : c.d.part) {
        if (!x.aktif)
            continue;
        ++aktif;
        // Stock value is on-hand stock floored at 0, times cost price. For example, 4 units at
        // cost 25000 add 100000, and a negative on-hand adds nothing.
        nilai += std::max<qint64>(c.d.stokDi(x, c.k), 0) * x.hargaModal;
        kurang += tingkat(c, x) < 2 ? 1 : 0;
        habis += tingkat(c, x) == 0 ? 1 : 0;
    }
    out["kpi"] = {{"active", aktif}, {"value", nilai}, {"critical", kurang}, {"empty", habis}};
    return Balasan::data(out);
}

Balasan detailPart(KonteksModulStok c, const Permintaan& p)
{
    const PartStokSampel* x = c.d.cariPart(idArg(p));
    if (!x)
        return tidakAdaModulStok("Barang");
    Json o = c.d.partJson(*x, c.k);
    // Reserved is on-hand minus free, e.g. 10 on hand with 7 free shows 3 reserved.
    o["reserved"] = c.d.stokDi(*x, c.k) - c.d.tersediaDi(*x, c.k);
    Json gerak = Json::array();
    // Movements are listed in stored order. Adjustments are prepended, so the newest adjustment
    // appears first.
    for (const GerakSampel& g : x->gerak)
        gerak.push_back({{"type", json::keStd(g.tipe)},
                         {"qty", g.qty},
                         {"note", json::keStd(g.catatan)},
                         {"created_at", json::keStd(g.waktu.toString(Qt::ISODate))}});
    o["movements"] = gerak;
    return Balasan::data(o);
}

Balasan sesuaikan(KonteksModulStok c, const Permintaan& p)
{
    const Json b = p.json();
    // A missing or non-numeric part_id becomes 0 and is looked up like any other id.
    PartStokSampel* x = c.d.cariPart(int(angkaAtauNull(b, "part_id").value_or(0)));
    if (!x)
        return tidakAdaModulStok("Barang");
    const qint64 delta = angkaAtauNull(b, "delta").value_or(0);
    // A missing or non-numeric delta reads as 0 and is refused like an explicit 0.
    if (delta == 0)
        return tidakSahModulStok(QStringLiteral("Jumlah penyesuaian tidak boleh 0."));
    // The new on-hand stock may reach 0 but not go below it. With 3 on hand, a delta of -3 passes
    // and -4 is refused before anything changes.
    if (c.d.stokDi(*x, c.k) + delta < 0)
        return tidakSahModulStok(QStringLiteral("Stok tidak boleh kurang dari 0."));
    c.d.ubahStok(*x, c.k, delta);
    const QString catatan = teksModulStok(b, "note");
    // The movement is recorded only after the stock has changed. It gets a default note when the
    // body's note is empty after trimming.
    x->gerak.prepend({QStringLiteral("penyesuaian"), delta,
                      catatan.isEmpty() ? QStringLiteral("Penyesuaian stok") : catatan,
                      QDateTime::currentDateTime()});
    // The answer carries the on-hand quantity after the change.
    return Balasan::data(Json{{"part_id", x->id}, {"qty", c.d.stokDi(*x, c.k)}});
}

// Fills a part from a save body; an error answer when it cannot be saved.
std::optional<Balasan> isiPartModulStok(PartStokSampel& x, const Json& b, bool baru)
{
    // Fields are written straight into the given part, so callers hand in a fresh part or a copy
    // and commit it only when nullopt comes back.
    x.nama = teksModulStok(b, "name");
    if (x.nama.isEmpty())
        return tidakSahModulStok(QStringLiteral("Nama barang wajib diisi."));
    x.merek = teksModulStok(b, "brand");
    // An absent numeric field resets to 0 and an absent text field to empty. The unit is the
    // exception: it keeps the part's current unit when unit_id is missing or not a number.
    x.kategoriId = int(angkaAtauNull(b, "category_id").value_or(0));
    x.satuanId = int(angkaAtauNull(b, "unit_id").value_or(x.satuanId));
    // A sku key in the body wins even when it trims to empty. Without one, a new part gets PRT-
    // followed by its id, e.g. PRT-41, and an existing part keeps its sku.
    if (b.contains("sku"))
        x.sku = teksModulStok(b, "sku");
    else if (baru)
        x.sku = QStringLiteral("PRT-%1").arg(x.id);
    x.barcode = teksModulStok(b, "barcode");
    x.hargaModal = angkaAtauNull(b, "cost_price").value_or(0);
    x.hargaJual = angkaAtauNull(b, "sell_price").value_or(0);
    x.stokMin = angkaAtauNull(b, "min_stock").value_or(0);
    x.rak = teksModulStok(b, "shelf_location");
    return std::nullopt;
}

std::optional<Balasan> isiJasa(JasaStokSampel& j, const Json& b)
{
    j.nama = teksModulStok(b, "name");
    // As for parts, the service is filled in place and a trimmed empty name gives the 422 answer;
    // absent prices and category reset to 0.
    if (j.nama.isEmpty())
        return tidakSahModulStok(QStringLiteral("Nama jasa wajib diisi."));
    j.kategoriId = int(angkaAtauNull(b, "category_id").value_or(0));
    j.hargaMobil = angkaAtauNull(b, "price_car").value_or(0);
    j.hargaMotor = angkaAtauNull(b, "price_moto").value_or(0);
    j.komisiTipe = teksModulStok(b, "commission_type");
    j.komisiNilai = baca::riil(b, "commission_value");
    return std::nullopt;
}

std::optional<Balasan> isiPaket(PaketStokSampel& k, const Json& b)
{
    k.nama = teksModulStok(b, "name");
    if (k.nama.isEmpty())
        return tidakSahModulStok(QStringLiteral("Nama paket wajib diisi."));
    k.hargaMobil = angkaAtauNull(b, "price_car").value_or(0);
    k.hargaMotor = angkaAtauNull(b, "price_moto").value_or(0);
    k.catatan = teksModulStok(b, "note");
    // The item list is rebuilt from scratch, so a save replaces every item rather than merging
    // with the old ones.
    k.isi.clear();
    for (const Json& i : baca::daftarAtauKosong(b, "items")) {
        // An item counts as a service only when item_type equals "jasa". Any other or missing type
        // makes it a part, and its id is then read from part_id.
        const bool jasa = baca::samaDengan(i, "item_type", "jasa");
        // Both override prices stay nullopt unless the item gives them as JSON numbers.
        k.isi.append({jasa, int(angkaAtauNull(i, jasa ? "service_id" : "part_id").value_or(0)),
                      baca::riil(i, "qty", 1), angkaAtauNull(i, "price_car_override"),
                      angkaAtauNull(i, "price_moto_override")});
    }
    // The at-least-one-item check runs after the rebuild, so a body that yields no items is
    // refused.
    if (k.isi.isEmpty())
        return tidakSahModulStok(QStringLiteral("Paket harus berisi minimal satu item."));
    return std::nullopt;
}

void pasangPart(FakeServer& server, Sampel& sampel, KonteksModulStok c)
{
    // Wraps Auth::rute so each route below only names its method, pattern and handler.
    const auto r = [&](const QByteArray& method, const QByteArray& pola, Auth::PenanganPengguna f) {
        Auth::rute(server, sampel, method, pola, std::move(f));
    };
    r("GET", "/stock", [c](const Permintaan& p, PenggunaSampel&) { return daftarStok(c, p); });
    r("GET", "/stock/{id}", [c](const Permintaan& p, PenggunaSampel&) { return detailPart(c, p); });
    r("POST", "/stock/adjust", [c](const Permintaan& p, PenggunaSampel& u) {
        // Read routes check no permission here; write routes test the named permission and
        // otherwise answer with Auth::tolakIzin.
        return Auth::boleh(u, "stok.update") ? sesuaikan(c, p) : Auth::tolakIzin();
    });
    r("POST", "/master/parts", [c](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "katalog.create"))
            return Auth::tolakIzin();
        PartStokSampel x;
        // The id is taken from the counter, but the counter advances only after validation, so a
        // refused save does not use up an id.
        x.id = c.d.idPartBerikut;
        if (auto galat = isiPartModulStok(x, p.json(), true))
            return *galat;
        ++c.d.idPartBerikut;
        // Initial stock is floored at 0, and a "masuk" movement is recorded only when it is
        // positive.
        x.stok = std::max<qint64>(angkaAtauNull(p.json(), "initial_stock").value_or(0), 0);
        if (x.stok > 0)
            x.gerak << GerakSampel{QStringLiteral("masuk"), x.stok, QStringLiteral("Stok awal"),
                                   QDateTime::currentDateTime()};
        c.d.part.append(x);
        return Balasan::data(Json{{"id", x.id}}, 201);
    });
    r("PUT", "/master/parts/{id}", [c](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "katalog.update"))
            return Auth::tolakIzin();
        PartStokSampel* x = c.d.cariPart(idArg(p));
        if (!x)
            return tidakAdaModulStok("Barang");
        // The update fills a copy and writes it back only when validation passes, so a refused
        // update leaves the stored part unchanged.
        PartStokSampel baru = *x;
        if (auto galat = isiPartModulStok(baru, p.json(), false))
            return *galat;
        *x = baru;
        return Balasan::data(c.d.partJson(*x, c.k));
    });
    r("POST", "/master/parts/{id}/status", [c](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "katalog.update"))
            return Auth::tolakIzin();
        PartStokSampel* x = c.d.cariPart(idArg(p));
        if (!x)
            return tidakAdaModulStok("Barang");
        // Each call flips the flag rather than setting it, so two calls restore the first state.
        x->aktif = !x->aktif;
        return Balasan::data(Json{{"id", x->id}, {"is_active", x->aktif ? 1 : 0}});
    });
}

void pasangJasaPaket(FakeServer& server, Sampel& sampel, DataStok& d)
{
    const auto r = [&](const QByteArray& method, const QByteArray& pola, Auth::PenanganPengguna f) {
        Auth::rute(server, sampel, method, pola, std::move(f));
    };
    // Services match on code or name, optionally within one category. They are paged like parts
    // but carry no key figures.
    r("GET", "/master/services", [&d](const Permintaan& p, PenggunaSampel&) {
        const QString q = p.param(QStringLiteral("q")).trimmed();
        const auto kategori = idParamModulStok(p, QStringLiteral("category_id"));
        QList<const JasaStokSampel*> hasil;
        for (const JasaStokSampel& j : d.jasa)
            if (memuatModulStok(q, {j.kode, j.nama}) && (!kategori || j.kategoriId == *kategori))
                hasil.append(&j);
        return Balasan::data(halamanModulStok(hasil, p, [&d](const JasaStokSampel& j) { return d.jasaJson(j); }));
    });
    r("POST", "/master/services", [&d](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "katalog.create"))
            return Auth::tolakIzin();
        JasaStokSampel j;
        j.id = d.idJasaBerikut;
        if (auto galat = isiJasa(j, p.json()))
            return *galat;
        // The code uses the same counter value as the id before the counter advances, e.g. id 13
        // gets JS-13. A refused save reaches neither step.
        j.kode = QStringLiteral("JS-%1").arg(d.idJasaBerikut++);
        d.jasa.append(j);
        return Balasan::data(Json{{"id", j.id}}, 201);
    });
    r("PUT", "/master/services/{id}", [&d](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "katalog.update"))
            return Auth::tolakIzin();
        JasaStokSampel* j = d.cariJasa(idArg(p));
        if (!j)
            return tidakAdaModulStok("Jasa");
        JasaStokSampel baru = *j;
        if (auto galat = isiJasa(baru, p.json()))
            return *galat;
        *j = baru;
        return Balasan::data(d.jasaJson(*j));
    });
    r("POST", "/master/services/{id}/status", [&d](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "katalog.update"))
            return Auth::tolakIzin();
        JasaStokSampel* j = d.cariJasa(idArg(p));
        if (!j)
            return tidakAdaModulStok("Jasa");
        j->aktif = !j->aktif;
        return Balasan::data(Json{{"id", j->id}, {"is_active", j->aktif ? 1 : 0}});
    });
    r("GET", "/manage/service-packages", [&d](const Permintaan& p, PenggunaSampel&) {
        const QString q = p.param(QStringLiteral("q")).trimmed();
        QList<const PaketStokSampel*> hasil;
        qint64 aktif = 0;
        // The active count covers every package regardless of the search, and inactive is the
        // remainder. For example, 6 packages with 5 active give 5 and 1.
        for (const PaketStokSampel& k : d.paket) {
            aktif += k.aktif ? 1 : 0;
            if (memuatModulStok(q, {k.kode, k.nama}))
                hasil.append(&k);
        }
        // List rows pass false to paketJson, while the detail and save answers pass true.
        Json out = halamanModulStok(hasil, p, [&d](const PaketStokSampel& k) { return d.paketJson(k, false); });
        out["kpi"] = {{"active", aktif}, {"inactive", d.paket.size() - aktif}};
        return Balasan::data(out);
    });
    r("GET", "/manage/service-packages/{id}", [&d](const Permintaan& p, PenggunaSampel&) {
        const PaketStokSampel* k = d.cariPaket(idArg(p));
        return k ? Balasan::data(d.paketJson(*k, true)) : tidakAdaModulStok("Paket");
    });
    r("POST", "/manage/service-packages", [&d](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "paket.create"))
            return Auth::tolakIzin();
        PaketStokSampel k;
        k.id = d.idPaketBerikut;
        if (auto galat = isiPaket(k, p.json()))
            return *galat;
        // As for services, the package code reuses the id value, and the counter advances only
        // after validation.
        k.kode = QStringLiteral("PKT-%1").arg(d.idPaketBerikut++);
        d.paket.append(k);
        return Balasan::data(Json{{"id", k.id}}, 201);
    });
    r("PUT", "/manage/service-packages/{id}", [&d](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "paket.update"))
            return Auth::tolakIzin();
        PaketStokSampel* k = d.cariPaket(idArg(p));
        if (!k)
            return tidakAdaModulStok("Paket");
        PaketStokSampel baru = *k;
        if (auto galat = isiPaket(baru, p.json()))
            return *galat;
        *k = baru;
        return Balasan::data(d.paketJson(*k, true));
    });
    r("DELETE", "/manage/service-packages/{id}", [&d](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "paket.delete"))
            return Auth::tolakIzin();
        const int id = idArg(p);
        // removeIf returns how many packages were removed, so 0 means no package had that id.
        if (d.paket.removeIf([id](const PaketStokSampel& k) { return k.id == id; }) == 0)
            return tidakAdaModulStok("Paket");
        return Balasan::data(Json{{"id", id}});
    });
    r("POST", "/manage/service-packages/{id}/status", [&d](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "paket.update"))
            return Auth::tolakIzin();
        PaketStokSampel* k = d.cariPaket(idArg(p));
        if (!k)
            return tidakAdaModulStok("Paket");
        k->aktif = !k->aktif;
        // Unlike parts and services, the package status answer carries a boolean "active" rather
        // than is_active as 0 or 1.
        return Balasan::data(Json{{"id", k->id}, {"active", k->aktif}});
    });
}

// Turns a reference list into an array of {id, name} objects in list order; an empty list gives
// [].
Json refJson(const QList<RefSampel>& daftar)
{
    Json out = Json::array();
    for (const RefSampel& r : daftar)
        out.push_back({{"id", r.id}, {"name", json::keStd(r.nama)}});
    return out;
}

void pasangModulStok(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataStok>();
    // Generated extra parts, in the count set by the sample options, are added before any route is
    // registered.
    d.tambahPartBuatan(sampel.opsi.partTambahan);
    pasangPart(server, sampel, KonteksModulStok{d, sampel.bagian<DataKasir>()});
    pasangJasaPaket(server, sampel, d);
    Auth::rute(server, sampel, "GET", "/stock-categories",
               [&d](const Permintaan&, PenggunaSampel&) { return Balasan::data(refJson(d.kategoriPart)); });
    Auth::rute(server, sampel, "GET", "/master/units",
               [&d](const Permintaan&, PenggunaSampel&) { return Balasan::data(refJson(d.satuan)); });
    Auth::rute(server, sampel, "GET", "/master/categories", [&d](const Permintaan& p, PenggunaSampel&) {
        // type=jasa selects the service categories; any other or missing type falls back to the
        // part categories.
        return Balasan::data(refJson(
            p.param(QStringLiteral("type")) == QLatin1String("jasa") ? d.kategoriJasa : d.kategoriPart));
    });
    auto& pengguna = sampel.bagian<DataPengguna>();
    // The warehouse account is added only when no user with that username exists, so an existing
    // user is kept and no duplicate is created.
    if (!pengguna.cari(QStringLiteral("gudang"))) {
        PenggunaSampel g;
        g.id = 31;
        g.username = QStringLiteral("gudang");
        g.telepon = QStringLiteral("081200000031");
        g.password = QStringLiteral("gudang123");
        g.nama = QStringLiteral("Dedi Kurniawan");
        g.peran = QStringLiteral("Admin Gudang");
        g.idKaryawan = 31;
        // The account gets stock, catalog, package, purchase-order read and branch-switch
        // permissions; it has no stock-transfer permission.
        for (const char* izin :
             {"stok.read", "stok.update", "katalog.read", "katalog.create", "katalog.update", "paket.create",
              "paket.update", "paket.delete", "purchase-order.read", "switch-cabang.read"})
            g.izin << QString::fromLatin1(izin);
        g.namaCabang = QStringLiteral("Bengkel Maju Jaya Pusat");
        pengguna.daftar.push_back(g);
        tambahCatatanSampel(QStringLiteral(
            "Akun admin gudang (katalog, stok, paket; boleh ganti cabang): gudang (atau 081200000031) / gudang123"));
    }
    tambahCatatanSampel(
        QStringLiteral("Stok: 40 sparepart di 7 kategori (beberapa kritis dan habis, 2 nonaktif), "
                       "12 jasa, 6 paket (1 nonaktif, 1 terblokir)"));
}

// Registers the setup function under the module name "stok".
const DaftarModul daftarModulStok("stok", &pasangModulStok);

} // namespace
} // namespace fake
