// The estimate endpoints: the paged list with its counters, one estimate,
// the customer's decision, cancelling, converting into a work order and
// replacing the lines. Sample estimates stand in every state (one of them
// past its validity, one with a discount); estimates saved from the intake
// form (POST "/estimates", in modul_wo) join the list as waiting ones.
#include "auth.h"
#include "sampel_kasir.h"
#include "sampel_wo.h"

#include "utils/bulat.h"

#include <QDateTime>
#include <QTimeZone>

#include <algorithm>

namespace fake {

namespace {

struct DataEstimasi {
    QList<Json> daftar; // full records, newest first
    qsizetype diimpor = 0; // intake-form estimates already taken in
    // Each line built by baris takes the next value. Line ids are therefore unique across all
    // estimates, which lets gantiItem find a kept line by item_id alone.
    int idBarisBerikut = 1;
};

std::string sModulEstimasi(const QString& t) { return json::keStd(t); }

// Gives jam:15 on the day hariLalu days before a fixed reference day, with a +07:00 offset. For
// example, waktu(2, 10) is 10:15 two days before that day.
QString waktu(int hariLalu, int jam)
{
    return QDateTime(QDate(2024, 12, 14).addDays(-hariLalu), QTime(jam, 15), QTimeZone(7 * 3600))
        .toString(Qt::ISODate);
}

// discount is an amount already worked out. discount_type and discount_value only describe it, and
// hitung subtracts only discount. The Helix line in EST-2411-0011 shows this: 385000 with "persen"
// 10 carries discount 38500.
Json baris(DataEstimasi& d, const char* tipe, const char* nama, qint64 harga, double qty, std::optional<int> katalog,
           qint64 diskon = 0, Json tipeDiskon = Json(), double nilaiDiskon = 0)
{
    return Json{{"id", d.idBarisBerikut++}, {"type", tipe}, {"name", nama}, {"price", harga}, {"qty", qty},
                {"discount", diskon}, {"discount_type", tipeDiskon}, {"discount_value", nilaiDiskon},
                {"catalog_id", katalog ? Json(*katalog) : Json()}, {"package_id", Json()}};
}

// Totals and the flags the service decides, from the lines and the status.
void hitung(Json& e)
{
    qint64 sub = 0;
    for (Json& i : e["items"]) {
        // The net is price × qty made whole by bulat::utuh, less the line discount. The Avanza
        // tune up gives 350000 × 1.5 = 525000, and the Helix oil gives 385000 − 38500 = 346500.
        const qint64 net = bulat::utuh(i.value("price", 0LL) * i.value("qty", 1.0)) - i.value("discount", 0LL);
        i["net"] = net;
        sub += net;
    }
    e["subtotal"] = sub;
    // The estimate-level discount comes off after the line discounts. For EST-2411-0011 the lines
    // sum to 525000 + 346500 + 45000 = 916500, and its 25000 discount leaves a total of 891500.
    e["total"] = sub - e.value("discount", 0LL);
    const std::string st = e.value("status", "pending");
    const bool kedaluwarsa = e.value("is_expired", false);
    // The flags follow only from status and is_expired, so every change to those or to items must
    // be followed by hitung. An expired pending estimate such as EST-2411-0009 can still be
    // cancelled or edited but not decided.
    e["can_decide"] = st == "pending" && !kedaluwarsa;
    e["can_cancel"] = st == "pending" || st == "approved";
    e["can_convert"] = st == "approved";
    e["can_edit_items"] = st == "pending" || st == "approved";
}

Json estimasi(int id, const char* kode, const char* status, int hariLalu, Json kendaraan, Json pelanggan,
              const char* keluhan, Json berlaku, Json items)
{
    // The hour is 9 + id % 8: 912 gives 09:15 and 1005 gives 14:15.
    Json e{{"id", id}, {"code", kode}, {"status", status}, {"vehicle", std::move(kendaraan)},
           {"customer", std::move(pelanggan)}, {"complaint", keluhan}, {"note", Json()}, {"valid_until", std::move(berlaku)},
           {"reject_reason", Json()}, {"is_expired", false}, {"created_at", sModulEstimasi(waktu(hariLalu, 9 + id % 8))},
           {"created_by", "Rina"}, {"converted_wo_code", Json()}, {"discount", 0}, {"items", std::move(items)}};
    hitung(e);
    return e;
}

Json motor(const char* plat, const char* merek, const char* model)
{
    return Json{{"plate", plat}, {"brand", merek}, {"model", model}, {"kind", "motor"}};
}

Json mobil(const char* plat, const char* merek, const char* model)
{
    return Json{{"plate", plat}, {"brand", merek}, {"model", model}, {"kind", "mobil"}};
}

Json orang(const char* nama, const char* hp) { return Json{{"name", nama}, {"phone", hp}}; }

void isiSampelModulEstimasi(DataEstimasi& d, int tambahan)
{
    // The list is built newest first. Estimate 909 carries its vehicle and customer as plain
    // strings, a shape that cocokModulEstimasi and the convert step also accept.
    d.daftar = {
        estimasi(912, "EST-2411-0012", "pending", 0, motor("B 3456 KJT", "Honda", "Vario 125"),
                 orang("Budi Santoso", "081234567890"), "Rem depan bunyi, minta cek CVT", "2024-12-21",
                 Json::array({baris(d, "jasa", "Servis Ringan Motor", 60000, 1, 101),
                              baris(d, "jasa", "Jasa Servis Rem", 50000, 1, 106),
                              baris(d, "part", "Kampas Rem Depan Vario 125", 45000, 1, 4),
                              baris(d, "part", "Oli AHM MPX2 0,8L", 58000, 1, 1)})),
        estimasi(911, "EST-2411-0011", "pending", 1, mobil("B 1290 PQA", "Toyota", "Avanza"),
                 orang("CV Sinar Motor", "0215550123"), "Tune up dan ganti oli", "2024-12-20",
                 Json::array({baris(d, "jasa", "Tune Up Mesin Mobil", 350000, 1.5, 103),
                              baris(d, "part", "Oli Shell Helix HX7 10W-40 4L", 385000, 1, 3, 38500, "persen", 10),
                              baris(d, "part", "Filter Oli Avanza/Xenia", 45000, 1, 9)})),
        estimasi(910, "EST-2411-0010", "approved", 2, motor("B 6677 TUV", "Yamaha", "NMAX"),
                 orang("Siti Rahmawati", "081298765432"), "Servis CVT, roller aus", "2024-12-19",
                 Json::array({baris(d, "jasa", "Servis CVT", 75000, 1, 102),
                              baris(d, "part", "Busi NGK CPR9EA-9", 23000, 2, 6)})),
        estimasi(909, "EST-2411-0009", "pending", 12, "Suzuki Nex II", "Andi Wijaya", "Aki soak", "2024-12-09",
                 Json::array({baris(d, "part", "Aki GS Astra GTZ5S", 285000, 1, 7),
                              baris(d, "jasa", "Pasang aki", 10000, 1, std::nullopt)})),
        estimasi(908, "EST-2411-0008", "rejected", 6, motor("F 8812 GH", "Honda", "Beat"), orang("Dewi Lestari", "TMP0042"),
                 "Ganti ban belakang", Json(), Json::array({baris(d, "part", "Ban IRC 80/90-14 Tubeless", 215000, 1, 10)})),
        estimasi(907, "EST-2411-0007", "cancelled", 8, mobil("B 9001 SNM", "Honda", "Brio"), orang("PT Trans Jaya Logistik", ""),
                 "Spooring", Json(), Json::array({baris(d, "jasa", "Spooring & Balancing", 200000, 1, 104)})),
        estimasi(906, "EST-2411-0006", "converted", 9, motor("B 5566 TRE", "Suzuki", "Nex II"), orang("Rudi Hartono", "081377788899"),
                 "Servis berkala", "2024-12-12",
                 Json::array({baris(d, "jasa", "Servis Ringan Motor", 60000, 1, 101),
                              baris(d, "part", "Filter Udara Beat FI", 52000, 1, 8)})),
    };
    // The per-code extras are set after estimasi has already run hitung. It runs again so the
    // 25000 discount lowers the total and is_expired turns can_decide off.
    for (Json& e : d.daftar) {
        if (e["code"] == "EST-2411-0011") {
            e["discount"] = 25000;
            e["note"] = "Harga oli promo minggu ini";
        }
        if (e["code"] == "EST-2411-0009")
            e["is_expired"] = true;
        if (e["code"] == "EST-2411-0008")
            e["reject_reason"] = "Harga ban terlalu mahal";
        if (e["code"] == "EST-2411-0006")
            e["converted_wo_code"] = "WO-2412-0029";
        hitung(e);
    }
    // Older generated estimates, in every state the service gives.
    const char* status[] = {"pending", "approved", "pending", "rejected", "cancelled", "converted"};
    // The status cycles through the six entries, so i = 7 is "approved". Every 20 generated
    // estimates share one day (14 + i / 20 days back), and the oil qty cycles 1, 2, 3. Codes run
    // EST-2410-0001 upward with ids from 1000, appended after the dated samples.
    for (int i = 0; i < tambahan; ++i) {
        const std::string kode = sModulEstimasi(QStringLiteral("EST-2410-%1").arg(i + 1, 4, 10, QLatin1Char('0')));
        const std::string plat = sModulEstimasi(QStringLiteral("B %1 ES").arg(2000 + i));
        const std::string nama = sModulEstimasi(QStringLiteral("Pelanggan Estimasi %1").arg(i + 1));
        Json items = Json::array({baris(d, "jasa", "Servis Ringan Motor", 60000, 1, 101),
                                  baris(d, "part", "Oli AHM MPX2 0,8L", 58000, 1 + i % 3, 1)});
        d.daftar.push_back(estimasi(1000 + i, kode.c_str(), status[i % 6], 14 + i / 20,
                                    motor(plat.c_str(), "Honda", "Beat"), orang(nama.c_str(), "081200000000"),
                                    "Servis berkala", "2024-12-31", std::move(items)));
    }
}

// Estimates saved from the intake form since the last look.
void impor(DataEstimasi& d, const DataWo& w, const DataKasir& k)
{
    // Resuming from diimpor takes only the entries appended to w.estimasi since the last call.
    // Prepending each one keeps the newest first.
    for (; d.diimpor < w.estimasi.size(); ++d.diimpor) {
        const Json& b = w.estimasi[d.diimpor];
        Json items = Json::array();
        for (const Json& l : b.value("lines", Json::array())) {
            const int id = l.value("id", 0);
            // A line id missing from the cashier catalog becomes "Item" at price 0, and id 0
            // leaves catalog_id null. The type is "jasa" only when the line says so; anything else
            // becomes "part".
            const ItemSampel* it = k.cariItem(id);
            items.push_back(baris(d, l.value("type", "part") == "jasa" ? "jasa" : "part",
                                  it ? sModulEstimasi(it->nama).c_str() : "Item", it ? it->harga : 0, l.value("qty", 1.0),
                                  id ? std::optional<int>(id) : std::nullopt));
        }
        Json v = b.value("vehicle", Json::object());
        Json c = b.value("customer", Json::object());
        // A registered vehicle comes as its id only: its plate and owner are the service's.
        if (b.contains("vehicle_id"))
            for (const Json& terdaftar : w.kendaraan)
                if (terdaftar.value("id", -1) == b["vehicle_id"]) {
                    v = terdaftar;
                    c = terdaftar.value("owner", Json::object());
                }
        // Unlike the seeded records, created_at is the current UTC time. The record has no
        // reject_reason or converted_wo_code key until an action sets one.
        Json e{{"id", b.value("id", 0)}, {"code", b.value("code", "")}, {"status", "pending"},
               {"vehicle", {{"plate", v.value("plate", "")}, {"brand", v.value("brand", "")},
                            {"model", v.value("model", "")}, {"kind", v.value("kind", "motor")}}},
               {"customer", {{"name", c.value("name", "")}, {"phone", c.value("phone", "")}}},
               {"complaint", b.value("complaint", "")}, {"note", b.value("note", Json())},
               {"valid_until", b.value("valid_until", Json())}, {"is_expired", false},
               {"created_at", sModulEstimasi(QDateTime::currentDateTimeUtc().toString(Qt::ISODate))}, {"created_by", "Rina"},
               {"discount", 0}, {"items", items}};
        hitung(e);
        d.daftar.prepend(e);
    }
}

bool cocokModulEstimasi(const Json& e, const QString& q)
{
    // An empty query matches every estimate.
    if (q.isEmpty())
        return true;
    QString teks = json::keQ(e.value("code", ""));
    const Json& v = e["vehicle"];
    const Json& c = e["customer"];
    // The vehicle may be an object with a plate or a plain string, as in 909, and the string is
    // searched whole.
    QString plat =
        json::keQ(v.is_object() ? v.value("plate", "") : (v.is_string() ? v.get<std::string>() : ""));
    teks += u' ' + plat;
    teks += u' ' + json::keQ(c.is_object() ? c.value("name", "") : (c.is_string() ? c.get<std::string>() : ""));
    // A plate is found whatever its blanks, as the service does.
    QString rapat = q;
    rapat.remove(u' ');
    plat.remove(u' ');
    return teks.contains(q, Qt::CaseInsensitive) ||
        (!rapat.isEmpty() && plat.contains(rapat, Qt::CaseInsensitive));
}

// Each route lambda copies the bundle, but the members are references, so the three sample parts
// must outlive the server.
struct Konteks {
    DataEstimasi& d;
    DataWo& w;
    DataKasir& k;
};

Json* cariModulEstimasi(DataEstimasi& d, const Permintaan& p)
{
    // A non-numeric id reads as 0 and matches only a record stored with id 0.
    const int id = p.argumen.value(QStringLiteral("id")).toInt();
    for (Json& e : d.daftar)
        if (e.value("id", 0) == id)
            return &e;
    return nullptr;
}

Balasan tidakAdaModulEstimasi() { return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Estimasi tidak ditemukan.")); }

Balasan halamanModulEstimasi(Konteks c, const Permintaan& p)
{
    // Importing first lets estimates saved from the intake form appear without a restart.
    impor(c.d, c.w, c.k);
    const QString status = p.param(QStringLiteral("status"));
    const QString q = p.param(QStringLiteral("q")).trimmed();
    // A missing or non-numeric page reads as 1. A missing page_size reads as 0 and is clamped up
    // to 1, not to a larger default.
    const int hal = std::max(1, p.param(QStringLiteral("page")).toInt());
    const int ukuran = std::clamp(p.param(QStringLiteral("page_size")).toInt(), 1, 200);
    Json rows = Json::array();
    qint64 total = 0, menunggu = 0, disetujui = 0, potensi = 0;
    int cocokN = 0;
    // The KPI block counts every estimate whatever the filter. potential_value sums totals of
    // pending and approved estimates that are not expired.
    for (const Json& e : c.d.daftar) {
        const std::string st = e.value("status", "");
        menunggu += st == "pending";
        disetujui += st == "approved";
        if ((st == "pending" || st == "approved") && !e.value("is_expired", false))
            potensi += e.value("total", 0LL);
        ++total;
        if ((!status.isEmpty() && json::keQ(st) != status) || !cocokModulEstimasi(e, q))
            continue;
        // Only matches are paged: page 2 with size 20 takes matches 20 to 39, while cocokN goes on
        // counting to give the filtered total. List rows leave out the items.
        if (cocokN >= (hal - 1) * ukuran && cocokN < hal * ukuran) {
            Json row = e;
            row.erase("items");
            rows.push_back(row);
        }
        ++cocokN;
    }
    return Balasan::data({{"rows", rows},
                          {"total", cocokN},
                          {"kpi", {{"total", total}, {"pending", menunggu}, {"approved", disetujui},
                                   {"potential_value", potensi}}}});
}

// The action comes from the path. Each state check reads the flags hitung last set, so a failed
// check leaves the record untouched.
Balasan aksi(Konteks c, const Permintaan& p)
{
    Json* e = cariModulEstimasi(c.d, p);
    if (!e)
        return tidakAdaModulEstimasi();
    const QString nama = p.argumen.value(QStringLiteral("aksi"));
    const Json b = p.json();
    if (nama == QLatin1String("approve") || nama == QLatin1String("reject")) {
        if (!(*e)["can_decide"].get<bool>())
            return Balasan::galat(422, QStringLiteral("status_salah"), QStringLiteral("Estimasi tidak menunggu keputusan."));
        (*e)["status"] = nama == QLatin1String("approve") ? "approved" : "rejected";
        // reject_reason is copied from the body whenever present, for approve as well as reject.
        if (b.is_object() && b.contains("reject_reason"))
            (*e)["reject_reason"] = b["reject_reason"];
    } else if (nama == QLatin1String("cancel")) {
        if (!(*e)["can_cancel"].get<bool>())
            return Balasan::galat(422, QStringLiteral("status_salah"), QStringLiteral("Estimasi tidak bisa dibatalkan."));
        (*e)["status"] = "cancelled";
    } else if (nama == QLatin1String("convert-wo")) {
        if (!(*e)["can_convert"].get<bool>())
            return Balasan::galat(422, QStringLiteral("status_salah"), QStringLiteral("Hanya estimasi disetujui yang bisa dijadikan WO."));
        // The new WO id is one past the highest in the cashier queue, and at least 1. Its code
        // number is 40 + id, so id 5 gives WO-2412-0045.
        int id = 1;
        for (const WoSampel& w : c.k.antrean)
            id = std::max(id, w.id + 1);
        const Json& v = (*e)["vehicle"];
        WoSampel wo;
        wo.id = id;
        wo.kode = QStringLiteral("WO-2412-%1").arg(40 + id, 4, 10, QLatin1Char('0'));
        wo.tahap = QStringLiteral("queue");
        wo.plat = json::keQ(v.is_object() ? v.value("plate", "") : "");
        // A vehicle that is not an object leaves the plate empty, and kendaraan becomes its JSON
        // text. pelangganId is always 1.
        wo.kendaraan = json::keQ(v.is_object() ? v.value("brand", "") + " " + v.value("model", "") : v.dump());
        wo.pelangganId = 1;
        wo.mobil = v.is_object() && v.value("kind", "") == "mobil";
        // Lines are copied without net, which is derived. Their ids, prices and discounts stay as
        // in the estimate.
        for (const Json& i : (*e)["items"]) {
            Json x = i;
            x.erase("net");
            wo.items.push_back(x);
        }
        c.k.antrean.append(wo);
        // Under the new WO id, w.tambahan gets the estimate's complaint and an empty notes list.
        c.w.tambahan.insert(id, Json{{"complaint", e->value("complaint", "")}, {"notes", Json::array()}});
        (*e)["status"] = "converted";
        (*e)["converted_wo_code"] = sModulEstimasi(wo.kode);
        // hitung turns every flag off for "converted". This branch returns its own data, so it
        // skips the shared hitung below.
        hitung(*e);
        return Balasan::data({{"wo_id", id}, {"wo_code", sModulEstimasi(wo.kode)}});
    } else {
        return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Aksi tidak dikenal."));
    }
    hitung(*e);
    return Balasan::data(Json::object());
}

Balasan gantiItem(Konteks c, const Permintaan& p)
{
    Json* e = cariModulEstimasi(c.d, p);
    if (!e)
        return tidakAdaModulEstimasi();
    if (!(*e)["can_edit_items"].get<bool>())
        return Balasan::galat(422, QStringLiteral("status_salah"), QStringLiteral("Item estimasi ini tidak bisa diubah."));
    // The request replaces the whole item list, so any existing line it does not name is dropped.
    const Json b = p.json();
    if (!b.is_object() || !b.contains("lines") || !b["lines"].is_array() || b["lines"].empty())
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Minimal satu item."));
    const Json lama = (*e)["items"];
    Json baru = Json::array();
    for (const Json& l : b["lines"]) {
        const bool jasa = l.value("type", "") == "jasa";
        const double qty = l.value("qty", 1.0);
        // A manual line with item_id keeps the estimate's line of that id with only qty changed.
        // An item_id matching no line adds nothing.
        if (l.value("manual", false) && l.contains("item_id")) {
            for (const Json& i : lama)
                if (i.value("id", 0) == l["item_id"]) {
                    Json x = i;
                    x["qty"] = qty;
                    baru.push_back(x);
                }
        } else if (l.value("manual", false)) {
            // A manual line without item_id is a free line with the given name and price and no
            // catalog_id.
            baru.push_back(baris(c.d, jasa ? "jasa" : "part", l.value("name", "Item").c_str(), l.value("price", 0LL),
                                 qty, std::nullopt));
        } else {
            const int id = l.value("id", 0);
            // A catalog line reuses an existing line of the same catalog_id and the same jasa or
            // part kind, keeping its price and discount. Free lines have a null catalog_id, which
            // never equals an int.
            const auto ada = std::find_if(lama.begin(), lama.end(), [&](const Json& i) {
                return i.value("catalog_id", Json()) == id && (i.value("type", "") == "jasa") == jasa;
            });
            if (ada != lama.end()) {
                Json x = *ada;
                x["qty"] = qty;
                baru.push_back(x);
            } else if (const ItemSampel* it = c.k.cariItem(id)) {
                baru.push_back(baris(c.d, jasa ? "jasa" : "part", sModulEstimasi(it->nama).c_str(), it->harga, qty, id));
            } else {
                // The return comes before items is assigned, so an unknown catalog id leaves the
                // estimate unchanged.
                return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Item katalog tidak dikenal."));
            }
        }
    }
    (*e)["items"] = baru;
    hitung(*e);
    return Balasan::data(Json::object());
}

void pasangModulEstimasi(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataEstimasi>();
    auto& w = sampel.bagian<DataWo>();
    // Seeding runs once per install, before the routes exist.
    isiSampelModulEstimasi(d, sampel.opsi.estimasiTambahan);
    // The long sample: prices of a few hundred thousand rupiah in twelve
    // digits, as the catalog's (sampel_panjang.cpp).
    if (sampel.opsi.nilaiPanjang)
        for (Json& e : d.daftar) {
            for (Json& i : e["items"]) {
                // Scaling by a million turns 385000 into a twelve-digit amount. qty is left alone,
                // and hitung recomputes net and totals from the scaled values.
                i["price"] = i.value("price", 0LL) * 1'000'000;
                i["discount"] = i.value("discount", 0LL) * 1'000'000;
            }
            e["discount"] = e.value("discount", 0LL) * 1'000'000;
            hitung(e);
        }
    const Konteks c{d, w, sampel.bagian<DataKasir>()};
    // A write needs the right to the estimates page.
    const auto r = [&](const QByteArray& method, const QByteArray& pola, Balasan (*f)(Konteks, const Permintaan&)) {
        // GET routes pass nullptr, so any signed-in user may read. f is a plain function pointer,
        // which is why the detail route below must be a lambda without captures.
        Auth::rute(server, sampel, method, pola, method == "GET" ? nullptr : "estimasi.read",
                   [c, f](const Permintaan& p, PenggunaSampel&) { return f(c, p); });
    };
    r("GET", "/estimates", &halamanModulEstimasi);
    // The detail route imports too, so an estimate just saved from the intake form can be opened
    // by id before any listing.
    r("GET", "/estimates/{id}", [](Konteks c, const Permintaan& p) {
        impor(c.d, c.w, c.k);
        const Json* e = cariModulEstimasi(c.d, p);
        return e ? Balasan::data(*e) : tidakAdaModulEstimasi();
    });
    r("POST", "/estimates/{id}/{aksi}", &aksi);
    r("PUT", "/estimates/{id}/items", &gantiItem);
    tambahCatatanSampel(QStringLiteral("Estimasi: contoh di setiap status (EST-2411-0009 kedaluwarsa, "
                                       "EST-2411-0011 dengan diskon); EST-2411-0010 siap dijadikan WO"));
}

// The module is installed under the name "estimasi" through pasangModulEstimasi.
const DaftarModul daftarModulEstimasi("estimasi", &pasangModulEstimasi);

} // namespace

} // namespace fake
