// The work-order endpoints: the board's paged list with stage counts, one
// work order, creating one from the intake form, replacing its lines, the
// plate lookup, mechanics, symptoms and print check-lists; estimates created
// from the intake form (bookings are modul_booking's).
#include "auth.h"
#include "sampel_kasir.h"
#include "sampel_pelanggan.h"
#include "sampel_wo.h"

#include "data/baca_json.h"
#include "utils/bulat.h"

#include <QDateTime>
#include <QSet>
#include <QTimeZone>

#include <algorithm>

namespace fake {

// A linear search that returns the first mechanic with exactly this name, or null. Work orders
// hold their mechanic by name, so this lookup is how the mechanic's id is found.
const MekanikSampel* DataWo::cariMekanik(const QString& nama) const
{
    for (const MekanikSampel& m : mekanik)
        if (m.nama == nama)
            return &m;
    return nullptr;
}

namespace {

// The four open stages. Work orders in any other stage, such as done or cancelled, are left out of
// both lists. The order matters, because generated samples cycle through this list by index.
const QStringList tahapAktif{QStringLiteral("queue"), QStringLiteral("work"), QStringLiteral("hold"),
                             QStringLiteral("ready")};

std::string sModulWo(const QString& t)
{
    return json::keStd(t);
}

// Times are counted back from a fixed moment at UTC+7. A negative count gives a later time, as
// used below for a future ETA.
QString waktuIso(int menitLalu)
{
    const QDateTime t =
        QDateTime(QDate(2024, 12, 14), QTime(15, 0), QTimeZone(7 * 3600)).addSecs(-60 * menitLalu);
    return t.toString(Qt::ISODate);
}

// A work-order note made of its text, author, time, and whether it was typed by hand (false for
// the system's stage-change notes).
Json catatanModulWo(const char* teks, const char* oleh, int menitLalu, bool manual)
{
    return Json{{"text", teks}, {"by", oleh}, {"at", sModulWo(waktuIso(menitLalu))}, {"manual", manual}};
}

// The three data parts the handlers work on. They are held by reference, so every copy of the
// context shares the sample's data.
struct KonteksModulWo {
    DataKasir& k;
    DataWo& w;
    DataPelanggan& p;
};

// A vehicle of the customer master as the plate lookup lists it. Its owner
// becomes known to the cashier's customers, so that a work order made for it
// shows the owner's name.
Json kendaraanLookup(const DataPelanggan& d, const KendaraanMaster& v)
{
    Json j{{"id", v.id},
           {"plate", json::keStd(v.plat)},
           {"kind", v.mobil ? "mobil" : "motor"},
           {"brand", json::keStd(v.merek)},
           {"model", json::keStd(v.model)},
           {"year", v.tahun ? Json(*v.tahun) : Json(nullptr)},
           {"odometer", v.odometer}};
    // The owner is matched by pemilikId. With no match there is no "owner" key, and a work order
    // created for the vehicle then gets no customer.
    for (const PelangganMaster& p : d.pelanggan)
        if (v.pemilikId == p.id)
            j["owner"] = {{"id", p.id}, {"name", json::keStd(p.nama)}, {"phone", json::keStd(p.telepon)}};
    return j;
}

// Every registered vehicle: those of the sample work orders first, then the
// customer master's under plates the first do not have.
QList<Json> semuaKendaraan(const KonteksModulWo& c)
{
    // A master vehicle is skipped when its plate already appears. Plates are compared as exact
    // strings, so "B 1234" and "B1234" count as different.
    QList<Json> out(c.w.kendaraan.begin(), c.w.kendaraan.end());
    QSet<QString> plat;
    for (const Json& v : out)
        plat.insert(json::keQ(v["plate"].get<std::string>()));
    for (const KendaraanMaster& v : c.p.kendaraan)
        if (!plat.contains(v.plat))
            out.append(kendaraanLookup(c.p, v));
    return out;
}

// Copies a vehicle owner into the cashier's customers once, keeping the same id. The customer gets
// tier "Umum" and a 0 discount unless the master record has a matching tier, whose name and
// percent (truncated to int) are used.
void kenalkanPemilik(const KonteksModulWo& c, const Json& pemilik)
{
    const int id = pemilik["id"].get<int>();
    if (c.k.cariPelanggan(id))
        return;
    PelangganSampel baru{id, json::keQ(pemilik.value("name", "")), json::keQ(pemilik.value("phone", "")),
                         QStringLiteral("Umum"), 0};
    if (const PelangganMaster* m = c.p.cariPelanggan(id)) {
        baru.tier = c.p.namaTier(m->tierId);
        for (const TierSampel& t : c.p.tier)
            if (t.id == m->tierId)
                baru.persenDiskon = int(t.persen);
    }
    c.k.pelanggan.append(baru);
}

// Extends the cashier's work-order JSON with three things. The first is a mechanic object, null
// when the name matches no mechanic. The second is a check-in time 30 + 17 × id minutes before the
// fixed moment, so id 2 gives 64 minutes. The third is every key of the stored extras, which
// overwrite keys with the same name.
Json woJson(const KonteksModulWo& c, const WoSampel& wo)
{
    Json o = c.k.woJson(wo);
    const MekanikSampel* m = c.w.cariMekanik(wo.mekanik);
    o["mechanic"] = m ? Json{{"id", m->id}, {"name", sModulWo(m->nama)}} : Json();
    o["checked_in_at"] = sModulWo(waktuIso(30 + wo.id * 17));
    const Json tambahan = c.w.tambahan.value(wo.id, Json::object());
    for (const auto& [kunci, nilai] : tambahan.items())
        o[kunci] = nilai;
    return o;
}

// When mechanic_id is given, work orders without a known mechanic are dropped. q matches the code,
// plate, vehicle name or customer name. Spaces are removed from both the plate and the query, so
// "B3456" finds "B 3456 KJT".
bool cocokModulWo(const KonteksModulWo& c, const WoSampel& wo, const QString& q, std::optional<int> mekanikId)
{
    if (mekanikId) {
        const MekanikSampel* m = c.w.cariMekanik(wo.mekanik);
        if (!m || m->id != *mekanikId)
            return false;
    }
    if (q.isEmpty())
        return true;
    const PelangganSampel* p = c.k.cariPelanggan(wo.pelangganId);
    QString plat = wo.plat;
    plat.remove(u' ');
    QString qRapat = q;
    qRapat.remove(u' ');
    return wo.kode.contains(q, Qt::CaseInsensitive) || plat.contains(qRapat, Qt::CaseInsensitive) ||
        wo.kendaraan.contains(q, Qt::CaseInsensitive) || (p && p->nama.contains(q, Qt::CaseInsensitive));
}

// With "page", this is the board's list, filtered by text, mechanic and stage.
Balasan halamanModulWo(KonteksModulWo c, const Permintaan& p)
{
    // Without paging this is the cashier's queue: every open work order
    // that is billed (warranty claims are not).
    if (!p.adaParam(QStringLiteral("page"))) {
        Json out = Json::array();
        for (const WoSampel& wo : c.k.antrean)
            if (tahapAktif.contains(wo.tahap) && !c.w.tambahan.value(wo.id).contains("warranty"))
                out.push_back(c.k.woJson(wo));
        return Balasan::data(out);
    }
    // Page and page size are clamped the same way as in the deposit list: at least 1, and the size
    // at most 200.
    const int hal = std::max(1, p.param(QStringLiteral("page")).toInt());
    const int ukuran = std::clamp(p.param(QStringLiteral("page_size")).toInt(), 1, 200);
    const QString q = p.param(QStringLiteral("q")).trimmed();
    const QString tahap = p.param(QStringLiteral("stage"));
    std::optional<int> mekanikId;
    if (p.adaParam(QStringLiteral("mechanic_id")))
        mekanikId = p.param(QStringLiteral("mechanic_id")).toInt();
    QList<const WoSampel*> cocokSemua;
    // The list is walked backwards, so the most recently appended work orders come first.
    for (auto it = c.k.antrean.crbegin(); it != c.k.antrean.crend(); ++it)
        if (tahapAktif.contains(it->tahap) && cocokModulWo(c, *it, q, mekanikId))
            cocokSemua.append(&*it);
    // The counts cover every match for q and the mechanic, but are taken before the stage filter,
    // so each stage tab keeps its number while one stage is selected. "total" counts only the rows
    // left after the stage filter.
    Json counts{{"queue", 0}, {"work", 0}, {"hold", 0}, {"ready", 0}};
    QList<const WoSampel*> baris;
    for (const WoSampel* wo : cocokSemua) {
        counts[sModulWo(wo->tahap)] = counts[sModulWo(wo->tahap)].get<int>() + 1;
        if (tahap.isEmpty() || wo->tahap == tahap)
            baris.append(wo);
    }
    Json rows = Json::array();
    for (int i = (hal - 1) * ukuran; i < std::min<int>(baris.size(), hal * ukuran); ++i)
        rows.push_back(woJson(c, *baris[i]));
    return Balasan::data({{"rows", rows}, {"total", baris.size()}, {"counts", counts}});
}

// An unknown id gives 404, and a known one gives the same extended JSON as the board's rows.
Balasan detailModulWo(KonteksModulWo c, const Permintaan& p)
{
    const WoSampel* wo = c.k.cariWo(p.argumen.value(QStringLiteral("id")).toInt());
    if (!wo)
        return Balasan::galat(404, QStringLiteral("not_found"),
                              QStringLiteral("Work order tidak ditemukan."));
    return Balasan::data(woJson(c, *wo));
}

// A line made from the catalog (new lines of the intake form and the editor).
std::optional<Json> barisKatalog(const DataKasir& k, int id, bool jasa, double qty, bool mobil)
{
    // Rejects an unknown catalog id and a type mismatch, such as a part's id sent as "jasa". The
    // price is picked by hargaUntuk for a car or a motorbike.
    const ItemSampel* it = k.cariItem(id);
    if (!it || it->jasa != jasa)
        return std::nullopt;
    return Json{{"catalog_id", id},    {"type", jasa ? "jasa" : "part"},
                {"name", sModulWo(it->nama)}, {"price", DataKasir::hargaUntuk(*it, mobil)},
                {"qty", qty},          {"discount", 0},
                {"done", false}};
}

// Line ids are unique across all work orders: one past the highest id found anywhere, or 1 when
// there are no lines.
int idBarisBerikut(const DataKasir& k)
{
    int maks = 0;
    for (const WoSampel& wo : k.antrean)
        for (const Json& i : wo.items)
            maks = std::max<int>(maks, i.value("id", 0));
    return maks + 1;
}

// Creates a work order in stage "queue" from the intake form. It needs a non-empty "lines" array.
Balasan buatModulWo(KonteksModulWo c, const Permintaan& p)
{
    const Json b = p.json();
    if (!b.is_object() || !b.contains("lines") || !b["lines"].is_array() || b["lines"].empty())
        return Balasan::galat(422, QStringLiteral("validation_error"),
                              QStringLiteral("Pilih minimal satu pekerjaan atau sparepart."));
    WoSampel wo;
    // The id is one past the highest existing id. The code pads 30 + id to four digits, so id 9
    // gives "WO-2412-0039".
    wo.id = 1;
    for (const WoSampel& lain : c.k.antrean)
        wo.id = std::max(wo.id, lain.id + 1);
    wo.kode = QStringLiteral("WO-2412-%1").arg(30 + wo.id, 4, 10, QLatin1Char('0'));
    wo.tahap = QStringLiteral("queue");
    Json tambahan = Json::object();
    // vehicle_id picks a registered vehicle, and its plate, name, kind and owner are copied. The
    // owner is also made known to the cashier's customers so that the owner's name shows.
    if (b.contains("vehicle_id")) {
        const int vid = b["vehicle_id"].get<int>();
        const QList<Json> semua = semuaKendaraan(c);
        const auto it =
            std::find_if(semua.begin(), semua.end(), [vid](const Json& v) { return v["id"] == vid; });
        if (it == semua.end())
            return Balasan::galat(404, QStringLiteral("not_found"),
                                  QStringLiteral("Kendaraan tidak ditemukan."));
        wo.plat = json::keQ((*it)["plate"].get<std::string>());
        wo.kendaraan = json::keQ((*it)["brand"].get<std::string>() + " " + (*it)["model"].get<std::string>());
        wo.mobil = (*it)["kind"] == "mobil";
        if (it->contains("owner")) {
            kenalkanPemilik(c, (*it)["owner"]);
            wo.pelangganId = (*it)["owner"]["id"].get<int>();
        }
    } else {
        // Without vehicle_id, the vehicle comes from the form. A plate is required, and the name
        // is the brand plus " model" only when a model is given.
        const Json& v = b.value("vehicle", Json::object());
        wo.plat = json::keQ(v.value("plate", ""));
        if (wo.plat.isEmpty())
            return Balasan::galat(422, QStringLiteral("validation_error"),
                                  QStringLiteral("No. polisi wajib diisi."));
        wo.kendaraan =
            json::keQ(v.value("brand", "") + (v.contains("model") ? " " + v.value("model", "") : ""));
        wo.mobil = v.value("kind", "") == "mobil";
        const Json& cust = b.value("customer", Json::object());
        // A given customer id is taken as it is, without a lookup. Otherwise a new customer is
        // added with the next id, tier "Umum" and no discount.
        if (cust.contains("id")) {
            wo.pelangganId = cust["id"].get<int>();
        } else {
            int idBaru = 1;
            for (const PelangganSampel& lain : c.k.pelanggan)
                idBaru = std::max(idBaru, lain.id + 1);
            PelangganSampel baru{idBaru, json::keQ(cust.value("name", "")),
                                 json::keQ(cust.value("phone", "")), QStringLiteral("Umum"), 0};
            c.k.pelanggan.append(baru);
            wo.pelangganId = baru.id;
        }
    }
    if (b.contains("odometer"))
        wo.odometer = b["odometer"].get<int>();
    // The mechanic is stored by name. An id that matches no mechanic leaves the work order without
    // one.
    if (b.contains("mechanic_id"))
        for (const MekanikSampel& m : c.w.mekanik)
            if (b["mechanic_id"] == m.id)
                wo.mekanik = m.nama;
    // Each line is built from the catalog with a fresh line id. One unknown line fails the request
    // before the work order is stored.
    int idBaris = idBarisBerikut(c.k);
    for (const Json& l : b["lines"]) {
        auto baris =
            barisKatalog(c.k, l.value("id", 0), l.value("type", "") == "jasa", l.value("qty", 1.0), wo.mobil);
        if (!baris)
            return Balasan::galat(422, QStringLiteral("validation_error"),
                                  QStringLiteral("Item katalog tidak dikenal."));
        (*baris)["id"] = idBaris++;
        wo.items.push_back(*baris);
    }
    // The extras keep only complaint, eta and warranty, and notes start empty. A "warranty" key
    // keeps the work order out of the cashier's queue.
    for (const char* k : {"complaint", "eta", "warranty"})
        if (b.contains(k))
            tambahan[k] = b[k];
    tambahan["notes"] = Json::array();
    // The extras and the work order are stored under the same id, which woJson relies on to merge
    // them.
    c.w.tambahan.insert(wo.id, tambahan);
    c.k.antrean.append(wo);
    return Balasan::data({{"id", wo.id}, {"code", sModulWo(wo.kode)}}, 201);
}

// The editor's replace of a work order's lines.
Balasan gantiItemModulWo(KonteksModulWo c, const Permintaan& p)
{
    // Replaces a work order's whole line list. Lines that are not sent are dropped.
    WoSampel* wo = c.k.cariWo(p.argumen.value(QStringLiteral("id")).toInt());
    if (!wo)
        return Balasan::galat(404, QStringLiteral("not_found"),
                              QStringLiteral("Work order tidak ditemukan."));
    const Json b = p.json();
    if (!b.is_object() || !b.contains("lines") || !b["lines"].is_array() || b["lines"].empty())
        return Balasan::galat(422, QStringLiteral("validation_error"),
                              QStringLiteral("Work order harus punya minimal satu item."));
    Json baru = Json::array();
    int idBaris = idBarisBerikut(c.k);
    // Each sent line is resolved in this order. "item_id" reuses the existing line with that line
    // id. "manual" builds a free-text line. Anything else reuses an existing line with the same
    // catalog id and type, or else makes a new catalog line.
    for (const Json& l : b["lines"]) {
        const bool jasa = l.value("type", "") == "jasa";
        const double qty = l.value("qty", 1.0);
        std::optional<Json> baris;
        if (l.contains("item_id")) {
            for (const Json& lama : wo->items)
                if (lama["id"] == l["item_id"])
                    baris = lama;
        } else if (l.value("manual", false)) {
            // A manual line takes its name and price from the body and gets a new line id. Its qty
            // is set below.
            baris = Json{{"type", jasa ? "jasa" : "part"},
                         {"name", l.value("name", "")},
                         {"price", l.value("price", qint64(0))},
                         {"discount", 0},
                         {"done", false},
                         {"id", idBaris++}};
        } else {
            for (const Json& lama : wo->items)
                if (lama.value("catalog_id", -1) == l.value("id", 0) &&
                    (lama.value("type", "") == "jasa") == jasa)
                    baris = lama;
            if (!baris) {
                baris = barisKatalog(c.k, l.value("id", 0), jasa, qty, wo->mobil);
                if (baris)
                    (*baris)["id"] = idBaris++;
            }
        }
        if (!baris)
            return Balasan::galat(422, QStringLiteral("validation_error"),
                                  QStringLiteral("Item tidak dikenal."));
        Json& x = *baris;
        // A line already marked done cannot drop below its current qty, but raising or keeping the
        // qty is allowed.
        if (x.value("done", false) && qty < x.value("qty", 1.0))
            return Balasan::galat(422, QStringLiteral("item_done"),
                                  QStringLiteral("Item yang sudah selesai tidak bisa dikurangi."));
        x["qty"] = qty;
        // discount_type and discount_value are replaced only when discount_value is sent.
        // Otherwise the line keeps the ones it had.
        if (l.contains("discount_value")) {
            x["discount_type"] = l["discount_type"];
            x["discount_value"] = l["discount_value"];
        }
        // The discount is recomputed from gross = price × qty, rounded. "persen" takes that
        // percent of gross, any other type is a fixed amount, and no type keeps the stored
        // discount. The result is clamped to 0..gross. E.g. price 50000, qty 2 at 10 persen gives
        // 10000, and a fixed 150000 is clamped to 100000.
        const qint64 kotor = bulat::utuh(double(x.value("price", qint64(0))) * qty);
        const Json tipe = x.contains("discount_type") ? x["discount_type"] : Json();
        const double nilai = x.contains("discount_value") && x["discount_value"].is_number()
            ? x["discount_value"].get<double>()
            : 0;
        const qint64 potong = tipe.is_null() ? x.value("discount", qint64(0))
                                             : bulat::utuh(tipe == "persen" ? kotor * nilai / 100 : nilai);
        x["discount"] = std::clamp<qint64>(potong, 0, kotor);
        baru.push_back(x);
    }
    // The items are swapped in only after every line has resolved, so a rejected request leaves
    // the work order unchanged.
    wo->items = baru;
    return Balasan::data(woJson(c, *wo));
}

// Uppercases the query and removes its spaces, then matches it as a substring of each space-free
// plate. An empty query returns no vehicles.
Balasan cariKendaraan(KonteksModulWo c, const Permintaan& p)
{
    QString q = p.param(QStringLiteral("q")).toUpper();
    q.remove(u' ');
    Json out = Json::array();
    for (const Json& v : semuaKendaraan(c)) {
        QString plat = json::keQ(v["plate"].get<std::string>());
        plat.remove(u' ');
        if (!q.isEmpty() && plat.contains(q))
            out.push_back(v);
    }
    return Balasan::data(out);
}

// Stores the body as sent, plus an id from the running counter and an EST code padded to four
// digits. Only the presence and non-emptiness of "lines" is checked.
Balasan buatEstimasi(KonteksModulWo c, const Permintaan& p)
{
    const Json b = p.json();
    if (!b.is_object() || !b.contains("lines") || b["lines"].empty())
        return Balasan::galat(422, QStringLiteral("validation_error"),
                              QStringLiteral("Pilih minimal satu pekerjaan atau sparepart."));
    const int id = c.w.idEstimasiBerikut++;
    const std::string kode = sModulWo(QStringLiteral("EST-2412-%1").arg(id, 4, 10, QLatin1Char('0')));
    Json simpan = b;
    simpan["id"] = id;
    simpan["code"] = kode;
    c.w.estimasi.append(simpan);
    return Balasan::data({{"id", id}, {"code", kode}}, 201);
}

// Fills in mechanics, symptoms, the extra stages, generated work orders, line ids, per-order
// extras and registered vehicles, in that order.
void isiSampelModulWo(DataKasir& k, DataWo& w, int tambahan)
{
    w.mekanik = {{7, QStringLiteral("Joko"), QStringLiteral("busy"), QStringLiteral("Vario B 3456")},
                 {8, QStringLiteral("Rudi"), QStringLiteral("busy"), QString()},
                 {9, QStringLiteral("Slamet"), QStringLiteral("free"), QString()},
                 {10, QStringLiteral("Agus"), QStringLiteral("hold"), QStringLiteral("Izin sampai 13.00")}};
    // Fourteen symptoms: the intake form offers the first twelve as tags.
    int idGejala = 1;
    for (const char* label : {"Rem bunyi", "Mesin brebet", "Ganti oli", "AC Tidak Dingin", "Aki soak",
                              "Lampu mati", "Starter susah", "Oli bocor", "Kopling selip", "Ban bocor",
                              "Setir berat", "Knalpot berasap", "CVT getar", "Radiator panas"})
        w.gejala.push_back(Json{{"id", idGejala++}, {"label", label}});

    // Stages the cashier's sample lacks: a warranty claim in queue, a paid
    // one and a cancelled one.
    WoSampel klaim{6,
                   QStringLiteral("WO-2412-0036"),
                   QStringLiteral("queue"),
                   QStringLiteral("B 3456 KJT"),
                   QStringLiteral("Honda Vario 125"),
                   2,
                   false,
                   15900,
                   QString(),
                   Json::array()};
    // The claim's single line is priced 0, so its bill comes to 0.
    klaim.items = Json::array({Json{{"catalog_id", 101},
                                    {"type", "jasa"},
                                    {"name", "Servis Ringan Motor"},
                                    {"price", 0},
                                    {"qty", 1},
                                    {"discount", 0}}});
    WoSampel lunas{7,
                   QStringLiteral("WO-2412-0029"),
                   QStringLiteral("done"),
                   QStringLiteral("B 5566 TRE"),
                   QStringLiteral("Suzuki Nex II"),
                   1,
                   false,
                   30120,
                   QStringLiteral("Slamet"),
                   Json::array()};
    WoSampel batal{8,
                   QStringLiteral("WO-2412-0030"),
                   QStringLiteral("cancelled"),
                   QStringLiteral("F 8812 GH"),
                   QStringLiteral("Toyota Calya"),
                   3,
                   true,
                   40500,
                   QString(),
                   Json::array()};
    k.antrean.append(klaim);
    k.antrean.append(lunas);
    k.antrean.append(batal);
    // Generated work orders take ids from 100 up. Their stage cycles through the four open stages,
    // the customer through 1 to 5 and the mechanic through the four mechanics, and every third one
    // has its line done. E.g. i = 5 gives stage "work", customer 1 and the second mechanic.
    for (int i = 0; i < tambahan; ++i) {
        WoSampel wo{100 + i,
                    QStringLiteral("WO-2411-%1").arg(i + 1, 4, 10, QLatin1Char('0')),
                    tahapAktif[i % 4],
                    QStringLiteral("B %1 XX").arg(1000 + i),
                    QStringLiteral("Honda Beat"),
                    1 + i % 5,
                    false,
                    1000 + i,
                    w.mekanik[i % 4].nama,
                    Json::array()};
        wo.items = Json::array({Json{{"catalog_id", 101},
                                     {"type", "jasa"},
                                     {"name", "Servis Ringan Motor"},
                                     {"price", 60000},
                                     {"qty", 1},
                                     {"discount", 0},
                                     {"done", i % 3 == 0}}});
        k.antrean.append(wo);
    }
    // Every line gets an id of its own.
    int idBaris = 1;
    // Lines without an id are numbered in list order across all work orders, so the cashier's
    // sample lines and the ones above share one id sequence.
    for (WoSampel& wo : k.antrean)
        for (Json& i : wo.items)
            if (!i.contains("id"))
                i["id"] = idBaris++;

    // Extras are keyed by work-order id. Work order 6 gets a "warranty" key, which keeps it out of
    // the cashier's queue.
    w.tambahan.insert(1,
                      Json{{"complaint", "Servis rutin, rem depan bunyi"},
                           {"vehicle_color", "Hitam"},
                           {"eta", "Hari ini"},
                           {"created_by", "Rina"},
                           {"symptoms", {"Rem bunyi"}},
                           {"notes",
                            {catatanModulWo("Kampas rem depan tipis, diganti", "Joko", 40, true),
                             catatanModulWo("Tahap: Dikerjakan → Selesai", "Sistem", 20, false)}}});
    w.tambahan.insert(2,
                      Json{{"complaint", "CVT getar saat akselerasi"},
                           {"vehicle_color", "Biru"},
                           {"eta", sModulWo(waktuIso(-90))},
                           {"notes", {catatanModulWo("Roller aus, cek kampas ganda", "Rudi", 15, true)}}});
    w.tambahan.insert(3,
                      Json{{"complaint", "Tune up dan ganti oli"},
                           {"vehicle_color", "Silver"},
                           {"eta", "Besok"},
                           {"notes", Json::array()}});
    w.tambahan.insert(4,
                      Json{{"complaint", "Rem depan bunyi dan dalam"},
                           {"hold_reason", "Kampas rem Brio indent"},
                           {"notes", {catatanModulWo("Part dipesan ke supplier", "Rina", 60, true)}}});
    w.tambahan.insert(5, Json{{"complaint", "Mesin brebet saat dingin"}, {"symptoms", {"Mesin brebet"}}});
    w.tambahan.insert(
        6,
        Json{{"complaint", "Rem depan masih bunyi setelah servis"},
             {"warranty", {{"reference", "WO-2412-0031"}, {"reason", "Bunyi kembali setelah 3 hari"}}}});

    // Registered vehicles for the plate lookup: those of the sample work orders.
    int idKendaraan = 1;
    QSet<QString> plat;
    // Generated work orders (id 100 and up) and repeated plates are skipped. The brand is the text
    // before the first space and the model the rest, so "Honda Vario 125" gives "Honda" and "Vario
    // 125". The year is 2019 plus id mod 5.
    for (const WoSampel& wo : k.antrean) {
        if (wo.id >= 100 || plat.contains(wo.plat))
            continue;
        plat.insert(wo.plat);
        const PelangganSampel* p = k.cariPelanggan(wo.pelangganId);
        const qsizetype spasi = wo.kendaraan.indexOf(u' ');
        w.kendaraan.push_back(Json{
            {"id", idKendaraan++},
            {"plate", sModulWo(wo.plat)},
            {"kind", wo.mobil ? "mobil" : "motor"},
            {"brand", sModulWo(wo.kendaraan.left(spasi))},
            {"model", sModulWo(wo.kendaraan.mid(spasi + 1))},
            {"year", 2019 + wo.id % 5},
            {"odometer", wo.odometer.value_or(0)},
            {"owner",
             {{"id", wo.pelangganId}, {"name", p ? sModulWo(p->nama) : ""}, {"phone", p ? sModulWo(p->telepon) : ""}}}});
    }
}

// Fills the sample, then registers the routes. Each route holds a copy of the context, which
// refers to the sample's shared data.
void pasangModulWo(FakeServer& server, Sampel& sampel)
{
    auto& k = sampel.bagian<DataKasir>();
    auto& w = sampel.bagian<DataWo>();
    isiSampelModulWo(k, w, sampel.opsi.woTambahan);
    const KonteksModulWo c{k, w, sampel.bagian<DataPelanggan>()};
    // A new work order or estimate (the intake form) needs "wo.create", a
    // change of a work order's items "wo.update".
    const auto r = [&](const QByteArray& method, const QByteArray& pola,
                       Balasan (*f)(KonteksModulWo, const Permintaan&)) {
        // The permission follows the method: none for GET, "wo.create" for POST, and "wo.update"
        // for anything else, which here is the PUT of items.
        const char* izin = method == "GET" ? nullptr : method == "POST" ? "wo.create" : "wo.update";
        Auth::rute(server, sampel, method, pola, izin,
                   [c, f](const Permintaan& p, PenggunaSampel&) { return f(c, p); });
    };
    r("GET", "/work-orders", &halamanModulWo);
    // Before "{id}", which would take "print-checklists" for an id.
    r("GET", "/work-orders/print-checklists", [](KonteksModulWo, const Permintaan&) {
        return Balasan::data(
            {{"inspection", {"Rem depan & belakang", "Lampu & klakson", "Tekanan ban", "Rantai / CVT"}},
             {"condition", {"Lecet bodi", "Spion lengkap", "Kunci & STNK"}}});
    });
    r("GET", "/work-orders/{id}", &detailModulWo);
    r("POST", "/work-orders", &buatModulWo);
    r("PUT", "/work-orders/{id}/items", &gantiItemModulWo);
    r("GET", "/vehicles/lookup", &cariKendaraan);
    r("POST", "/estimates", &buatEstimasi);
    // A mechanic's note is null when it is empty.
    r("GET", "/mechanics", [](KonteksModulWo c, const Permintaan&) {
        Json out = Json::array();
        for (const MekanikSampel& m : c.w.mekanik)
            out.push_back(Json{{"id", m.id},
                               {"name", sModulWo(m.nama)},
                               {"availability", sModulWo(m.ketersediaan)},
                               {"note", m.catatan.isEmpty() ? Json() : Json(sModulWo(m.catatan))}});
        return Balasan::data(out);
    });
    r("GET", "/symptoms", [](KonteksModulWo c, const Permintaan&) { return Balasan::data(c.w.gejala); });
    tambahCatatanSampel(QStringLiteral("Work order: WO di setiap tahap, klaim garansi "
                                       "WO-2412-0036; mekanik Joko, Rudi, "
                                       "Slamet, Agus; cari kendaraan dengan plat (mis. B 3456)"));
}

const DaftarModul daftarModulWo("wo", &pasangModulWo);

} // namespace
} // namespace fake
