// The stock-opname endpoints: the paged list with its counters, one
// session with its rows (a draft compares with the live stock), saving a
// draft (create or replace), posting (the stock takes the counts), deleting
// a draft, and the parts a session may take (every active part; "all=1"
// gives at most 200). Sample sessions stand in both states; more can be
// generated for timing the page (OpsiSampel::opnameTambahan).
#include "auth.h"
#include "sampel_kasir.h"
#include "sampel_stok.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace fake {

namespace {

// Holds the stock-opname sessions as JSON objects in memory and serves them over REST routes. Each
// handler gets a KonteksModulOpname of references to the opname, stock and cashier sample data, so
// all routes read and change the same state. Held quantities come from isiPart, which adds fixed
// work-order holds to the gap between a part's stock and its available stock. Sessions are created
// and replaced only as drafts. Posting turns each counted row into a stock adjustment and marks
// the session posted, after which saving, posting and deleting it are refused. Setup seeds the
// sample sessions before the routes are registered.
struct DataOpname {
    QList<Json> sesi; // newest first
    // Next session id; every sesiBaru call takes one, the generated and seeded sessions included.
    int idBerikut = 1;
    // Running number for the session code, taken on the same call as the id.
    int nomorBerikut = 1;
};

// Copied by value into every route lambda; the copies still refer to the same sample data.
struct KonteksModulOpname {
    DataOpname& d;
    DataStok& s;
    DataKasir& k;
};

// Converts a QString to the std::string the Json values take.
std::string sModulOpname(const QString& t) { return json::keStd(t); }

QString waktuModulOpname(int hariLalu, int jam)
{
    // A fixed anchor day minus hariLalu days, at minute 10 of the given hour, offset +07:00; jam 9
    // gives 09:10:00+07:00.
    return QDateTime(QDate(2024, 12, 14).addDays(-hariLalu), QTime(jam, 10), QTimeZone(7 * 3600))
        .toString(Qt::ISODate);
}

// Quantities held by open work orders, by part id (the rest of the held
// stock comes from the cashier's held notes).
qint64 tahanWo(int partId)
{
    switch (partId) {
    case 1: return 3;
    case 4: return 2;
    case 6: return 4;
    default: return 0;
    }
}

// A part's held quantities and stock as a session or the picker reads them.
void isiPart(Json& j, const PartStokSampel& p, const KonteksModulOpname& c)
{
    // Whatever part of the stock is not available is counted as held by notes.
    const qint64 nota = c.s.stokDi(p, c.k) - c.s.tersediaDi(p, c.k);
    const qint64 wo = tahanWo(p.id);
    j["sku"] = sModulOpname(p.sku);
    j["name"] = sModulOpname(p.nama);
    QString satuan;
    // The unit name is looked up by id; an unknown id leaves it empty, and the unit is then sent
    // as null.
    for (const RefSampel& r : c.s.satuan)
        if (r.id == p.satuanId)
            satuan = r.nama;
    j["unit"] = satuan.isEmpty() ? Json() : Json(sModulOpname(satuan));
    // reserved is the sum of the two held parts, so reserved_wo plus reserved_draft always equals
    // it.
    j["reserved"] = wo + nota;
    j["reserved_wo"] = wo;
    j["reserved_draft"] = nota;
}

Json sesiBaru(DataOpname& d, int hariLalu, const char* status, const char* mode, const char* catatan,
              const char* oleh, QList<std::pair<int, Json>> items)
{
    // Both counters advance on every call, even if the caller later drops the session.
    const int id = d.idBerikut++;
    Json j{{"id", id},
           {"code", sModulOpname(QStringLiteral("OP-2412-%1").arg(d.nomorBerikut++, 4, 10, QLatin1Char('0')))},
           {"status", status},
           {"count_mode", mode},
           {"note", catatan ? Json(catatan) : Json()},
           {"created_by", oleh},
           {"created_at", sModulOpname(waktuModulOpname(hariLalu, 8 + id % 9))},
           {"adjusted_count", 0},
           {"items", Json::array()}};
    // A null physical_qty marks a part that is listed but not yet counted.
    for (auto& [part, fisik] : items)
        j["items"].push_back(Json{{"part_id", part}, {"physical_qty", fisik}});
    return j;
}

// Posting: every counted row's stock becomes its count (with the held stock
// in shelf mode); the rows keep what the stock was. The sample's own posted
// sessions leave the stock as it is (terapkan false).
int postingModulOpname(Json& e, const KonteksModulOpname& c, bool terapkan = true)
{
    int disesuaikan = 0;
    // In shelf mode the count covers only the shelf, so the held quantity is added back before it
    // is compared with the system stock.
    const bool rak = e.value("count_mode", "") == "shelf";
    for (Json& i : e["items"]) {
        // Rows whose part is not found are left untouched and not counted.
        PartStokSampel* p = c.s.cariPart(i.value("part_id", 0));
        if (!p)
            continue;
        Json info;
        isiPart(info, *p, c);
        // Read before any change, so system_qty keeps the stock as it was before posting.
        const qint64 sistem = c.s.stokDi(*p, c.k);
        i["system_qty"] = sistem;
        // Uncounted rows get a null adjustment and leave the stock alone.
        if (i["physical_qty"].is_null()) {
            i["adjustment_qty"] = Json();
            continue;
        }
        // Example in shelf mode: count 7, reserved 3 and system 12 give a total of 10 and an
        // adjustment of −2.
        const qint64 total = i["physical_qty"].get<qint64>() + (rak ? info["reserved"].get<qint64>() : 0);
        const qint64 beda = total - sistem;
        i["adjustment_qty"] = beda;
        if (beda != 0) {
            if (terapkan)
                c.s.ubahStok(*p, c.k, beda);
            // Only non-zero adjustments are counted, whether or not they were applied.
            ++disesuaikan;
        }
    }
    e["status"] = "posted";
    e["adjusted_count"] = disesuaikan;
    return disesuaikan;
}

void isiSampelModulOpname(const KonteksModulOpname& c, int tambahan)
{
    DataOpname& d = c.d;
    QList<Json> lama;
    // Older sessions first, so that their codes count up with time.
    for (int i = tambahan; i > 0; --i) {
        // Every third session is a draft, every fourth has a note, and each counts five of one of
        // parts 1 to 12. For example, i 4 is posted with a note on part 5, 20 days back, and i 3
        // is a draft on part 4.
        Json e = sesiBaru(d, 20 + i / 5, i % 3 ? "posted" : "draft", "shelf",
                          i % 4 ? nullptr : "Opname rutin gudang", "Rina", {{1 + i % 12, Json(5)}});
        if (e["status"] == "posted")
            e["adjusted_count"] = i % 2;
        lama.prepend(e);
    }
    Json pos = sesiBaru(d, 12, "posted", "total", "Opname akhir bulan", "Budi Santoso",
                        {{1, Json(20)}, {2, Json(14)}, {6, Json(40)}});
    // With terapkan false, system_qty and adjustment_qty are filled from the current stock but the
    // stock stays as it is.
    postingModulOpname(pos, c, false);
    Json rak = sesiBaru(d, 5, "posted", "shelf", "Rak oli", "Rina", {{1, Json(7)}, {3, Json(5)}});
    postingModulOpname(rak, c, false);
    const Json draf1 = sesiBaru(d, 1, "draft", "shelf", "Rak busi & aki", "Rina",
                                {{6, Json(12)}, {7, Json()}, {11, Json(3)}});
    const Json draf2 = sesiBaru(d, 0, "draft", "shelf", nullptr, "Budi Santoso",
                                {{4, Json()}, {5, Json()}, {8, Json(2)}, {9, Json()}});
    // Highest ids first, so the list stays newest first, ahead of the older generated sessions.
    d.sesi = {draf2, draf1, rak, pos};
    d.sesi += lama;
}

Json* cariModulOpname(DataOpname& d, const Permintaan& p)
{
    // A missing or non-numeric id reads as 0, which matches no session because ids start at 1.
    const int id = p.argumen.value(QStringLiteral("id")).toInt();
    for (Json& e : d.sesi)
        if (e.value("id", 0) == id)
            return &e;
    return nullptr;
}

Balasan tidakAdaModulOpname() { return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Sesi opname tidak ditemukan.")); }

Json ringkas(const Json& e)
{
    // item_count counts every row, counted or not.
    return Json{{"id", e["id"]}, {"code", e["code"]}, {"status", e["status"]}, {"note", e["note"]},
                {"created_by", e["created_by"]}, {"created_at", e["created_at"]},
                {"item_count", e["items"].size()}, {"adjusted_count", e["adjusted_count"]}};
}

Balasan halamanModulOpname(KonteksModulOpname c, const Permintaan& p)
{
    const QString status = p.param(QStringLiteral("status"));
    const int hal = std::max(1, p.param(QStringLiteral("page")).toInt());
    // A missing page_size reads as 0 and is clamped to 1.
    const int ukuran = std::clamp(p.param(QStringLiteral("page_size")).toInt(), 1, 100);
    Json rows = Json::array();
    qint64 total = 0, draf = 0, diposting = 0, disesuaikan = 0, cocok = 0;
    for (const Json& e : c.d.sesi) {
        const bool d = e["status"] == "draft";
        ++total;
        (d ? draf : diposting) += 1;
        // The key figures count every session, before the status filter is applied.
        disesuaikan += e.value("adjusted_count", 0);
        if (!status.isEmpty() && sModulOpname(status) != e.value("status", ""))
            continue;
        // Paging counts matches only: page 2 of size 10 takes matches 10 to 19, and total is the
        // number of matches.
        if (cocok >= qint64(hal - 1) * ukuran && cocok < qint64(hal) * ukuran)
            rows.push_back(ringkas(e));
        ++cocok;
    }
    return Balasan::data({{"rows", rows},
                          {"total", cocok},
                          {"kpi", {{"total", total}, {"draft", draf}, {"posted", diposting}, {"adjusted", disesuaikan}}}});
}

Json detail(const Json& e, const KonteksModulOpname& c)
{
    // A copy, so the enrichment below never reaches the stored session.
    Json j = e;
    const bool d = e["status"] == "draft";
    for (Json& i : j["items"]) {
        const PartStokSampel* p = c.s.cariPart(i.value("part_id", 0));
        if (!p)
            continue;
        isiPart(i, *p, c);
        // Drafts show the stock as it is now. Posted rows keep the system_qty and adjustment_qty
        // stored at posting, while their held figures are always current.
        if (d) {
            i["live_qty"] = c.s.stokDi(*p, c.k);
            i["system_qty"] = c.s.stokDi(*p, c.k);
            i["adjustment_qty"] = Json();
        }
    }
    return j;
}

// The rows of a save: every part must be known, counts whole and not negative.
std::optional<Balasan> bacaSimpan(const KonteksModulOpname& c, const Json& b, Json& e)
{
    if (!b.is_object() || !b.contains("items") || !b["items"].is_array())
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("items wajib diisi."));
    Json items = Json::array();
    for (const Json& i : b["items"]) {
        const Json& fisik = i.value("physical_qty", Json());
        // part_id is checked for being an integer before it is read, so a non-integer value is
        // answered with the error here.
        if (!i.value("part_id", Json()).is_number_integer() || !c.s.cariPart(i["part_id"].get<int>()))
            return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Sparepart tidak dikenal."));
        // Null stays allowed and means not counted.
        if (!fisik.is_null() && (!fisik.is_number_integer() || fisik.get<qint64>() < 0))
            return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Hitungan tidak valid."));
        items.push_back(Json{{"part_id", i["part_id"]}, {"physical_qty", fisik}});
    }
    // e is written only after every row passes, so a failed save leaves the session as it was.
    e["items"] = items;
    // Any count_mode other than "total", a missing one included, becomes shelf.
    e["count_mode"] = b.value("count_mode", "") == "total" ? "total" : "shelf";
    const std::string catatan = b.value("note", "");
    // An empty note is stored as null.
    e["note"] = catatan.empty() ? Json() : Json(catatan);
    return std::nullopt;
}

Balasan buatModulOpname(KonteksModulOpname c, const Permintaan& p, PenggunaSampel& u)
{
    // Placeholders for created_by and created_at, overwritten right below.
    Json e = sesiBaru(c.d, 0, "draft", "shelf", nullptr, "", {});
    e["created_by"] = sModulOpname(u.nama);
    // The current time at +07:00, unlike the seeded sessions, which use the fixed anchor day.
    e["created_at"] = sModulOpname(QDateTime::currentDateTime().toOffsetFromUtc(7 * 3600).toString(Qt::ISODate));
    if (auto gagal = bacaSimpan(c, p.json(), e))
        return *gagal;
    // Prepended only on success, keeping the list newest first.
    c.d.sesi.prepend(e);
    return Balasan::data({{"id", e["id"]}, {"code", e["code"]}});
}

Balasan gantiModulOpname(KonteksModulOpname c, const Permintaan& p)
{
    Json* e = cariModulOpname(c.d, p);
    if (!e)
        return tidakAdaModulOpname();
    // Only drafts may be replaced; id, code and author stay as they were.
    if ((*e)["status"] != "draft")
        return Balasan::galat(422, QStringLiteral("status_salah"), QStringLiteral("Sesi sudah diposting."));
    if (auto gagal = bacaSimpan(c, p.json(), *e))
        return *gagal;
    return Balasan::data({{"id", (*e)["id"]}});
}

Balasan aksiModulOpname(KonteksModulOpname c, const Permintaan& p)
{
    Json* e = cariModulOpname(c.d, p);
    if (!e)
        return tidakAdaModulOpname();
    if ((*e)["status"] != "draft")
        return Balasan::galat(422, QStringLiteral("status_salah"), QStringLiteral("Sesi sudah diposting."));
    const QString nama = p.argumen.value(QStringLiteral("aksi"));
    if (nama == QLatin1String("post")) {
        // Posting needs at least one counted row.
        const bool adaHitung = std::any_of((*e)["items"].begin(), (*e)["items"].end(),
                                           [](const Json& i) { return !i["physical_qty"].is_null(); });
        if (!adaHitung)
            return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Belum ada hitungan."));
        return Balasan::data({{"adjusted_count", postingModulOpname(*e, c)}});
    }
    if (nama == QLatin1String("delete-draft")) {
        // The id is copied first because e points into the list that removeIf changes.
        const auto id = (*e)["id"];
        c.d.sesi.removeIf([&](const Json& x) { return x["id"] == id; });
        return Balasan::data(Json::object());
    }
    // Any other action name is answered with 404.
    return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Aksi tidak dikenal."));
}

Balasan pilihan(KonteksModulOpname c, const Permintaan& p)
{
    // The search is trimmed and lower-cased, then matched against the lower-cased name or SKU.
    const QString q = p.param(QStringLiteral("q")).trimmed().toLower();
    const bool semua = p.param(QStringLiteral("all")) == QLatin1String("1");
    Json rows = Json::array();
    for (const PartStokSampel& part : c.s.part) {
        if (!part.aktif)
            continue;
        if (!q.isEmpty() && !part.nama.toLower().contains(q) && !part.sku.toLower().contains(q))
            continue;
        Json j{{"id", part.id}, {"stock", c.s.stokDi(part, c.k)}};
        isiPart(j, part, c);
        rows.push_back(j);
        // Stops at 30 parts, or at 200 with all=1, in the order of the stock sample.
        if (rows.size() >= (semua ? 200u : 30u))
            break;
    }
    return Balasan::data(rows);
}

void pasangModulOpname(FakeServer& server, Sampel& sampel)
{
    // Built once; seeding runs before any route can read the sessions.
    const KonteksModulOpname c{sampel.bagian<DataOpname>(), sampel.bagian<DataStok>(), sampel.bagian<DataKasir>()};
    isiSampelModulOpname(c, sampel.opsi.opnameTambahan);
    // r registers a route without a permission name; tulis passes stok-opname.update.
    const auto r = [&](const QByteArray& method, const QByteArray& pola, Balasan (*f)(KonteksModulOpname, const Permintaan&)) {
        Auth::rute(server, sampel, method, pola, [c, f](const Permintaan& p, PenggunaSampel&) { return f(c, p); });
    };
    const auto tulis = [&](const QByteArray& method, const QByteArray& pola,
                           Balasan (*f)(KonteksModulOpname, const Permintaan&)) {
        Auth::rute(server, sampel, method, pola, "stok-opname.update",
                   [c, f](const Permintaan& p, PenggunaSampel&) { return f(c, p); });
    };
    r("GET", "/stock-opnames", &halamanModulOpname);
    r("GET", "/stock-opnames/pickable-parts", &pilihan);
    // A lambda without captures, so it converts to the function pointer that r takes.
    r("GET", "/stock-opnames/{id}", [](KonteksModulOpname c, const Permintaan& p) {
        const Json* e = cariModulOpname(c.d, p);
        return e ? Balasan::data(detail(*e, c)) : tidakAdaModulOpname();
    });
    // Creating uses its own permission and takes the user, whose name goes into created_by.
    Auth::rute(server, sampel, "POST", "/stock-opnames", "stok-opname.create",
               [c](const Permintaan& p, PenggunaSampel& u) { return buatModulOpname(c, p, u); });
    tulis("PUT", "/stock-opnames/{id}", &gantiModulOpname);
    // One route serves both actions; aksiModulOpname dispatches on the {aksi} segment.
    tulis("POST", "/stock-opnames/{id}/{aksi}", &aksiModulOpname);
    tambahCatatanSampel(QStringLiteral("Stok opname: dua draf (OP-2412-…) dan dua sesi terposting"));
}

// Built during static initialization with the module name and its setup function.
const DaftarModul daftarModulOpname("opname", &pasangModulOpname);

} // namespace

} // namespace fake
