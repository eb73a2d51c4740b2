// The service history: GET /service-history with its filters, paging and
// counters, over a month of finished services of the customers' vehicles
// (several per vehicle, warranty claims, a cancelled one). The customers
// page reads the same endpoint for a customer's or a vehicle's services.
#include "auth.h"
#include "sampel_kasir.h"
#include "sampel_pelanggan.h"
#include "sampel_riwayat_servis.h"
#include "sampel_wo.h"

#include "utils/bulat.h"

#include <QDateTime>
#include <QSet>
#include <QTimeZone>

#include <algorithm>

namespace fake {

// Each line adds bulat::utuh(price × qty) minus its discount. A missing qty counts as 1, and a
// missing price or discount counts as 0. The AC job's service line is 250000 × 1.5 = 375000 less
// 25000, which gives 350000. Its freon part adds 180000.
qint64 ServisLengkap::total() const
{
    qint64 t = 0;
    for (const Json& i : items)
        t += bulat::utuh(i.value("price", 0.0) * i.value("qty", 1.0)) - i.value("discount", qint64(0));
    return t;
}

// Takes the service by value so it can stamp line ids before handing the record on three times: as
// a work order in the cashier queue, as that work order's extra fields under the same id, and as
// the history entry. Lines that already have an "id" keep it; the others get successive numbers
// from the shared idBarisBerikut counter.
void tambahServis(Sampel& sampel, ServisLengkap sModulRiwayatServis)
{
    auto& d = sampel.bagian<DataRiwayatServis>();
    for (Json& i : sModulRiwayatServis.items)
        if (!i.contains("id"))
            i["id"] = d.idBarisBerikut++;
    // The work order is built after the ids are stamped, so the queue and the history carry the
    // same line ids.
    WoSampel wo{sModulRiwayatServis.id, sModulRiwayatServis.kode, sModulRiwayatServis.tahap, sModulRiwayatServis.plat, sModulRiwayatServis.kendaraan, 0, sModulRiwayatServis.mobil,
        sModulRiwayatServis.odometer ? std::optional<int>(*sModulRiwayatServis.odometer) : std::nullopt, sModulRiwayatServis.mekanik, sModulRiwayatServis.items};
    sampel.bagian<DataKasir>().antrean.append(wo);
    // The mechanic's id is 90 plus the length of the name, so a four-letter name gives 94. An
    // empty mechanic gives null.
    Json tambahan{{"complaint", json::keStd(sModulRiwayatServis.keluhan)}, {"checked_in_at", json::keStd(sModulRiwayatServis.masuk)},
        {"customer", json::keStd(sModulRiwayatServis.pelanggan)}, {"customer_phone", json::keStd(sModulRiwayatServis.telepon)},
        {"customer_id", sModulRiwayatServis.pelangganId ? Json(*sModulRiwayatServis.pelangganId) : Json()}, {"notes", sModulRiwayatServis.notes},
        {"mechanic", sModulRiwayatServis.mekanik.isEmpty() ? Json() : Json{{"id", 90 + sModulRiwayatServis.mekanik.size()}, {"name", json::keStd(sModulRiwayatServis.mekanik)}}}};
    // Only warranty claims get the warranty block, which points back to the code of the original
    // work order.
    if (sModulRiwayatServis.garansi)
        tambahan["warranty"] = {{"reference", json::keStd(sModulRiwayatServis.refGaransi)}, {"reason", json::keStd(sModulRiwayatServis.alasanGaransi)}};
    sampel.bagian<DataWo>().tambahan.insert(sModulRiwayatServis.id, tambahan);
    // Moved last, because every step above still reads its fields.
    d.servis.append(std::move(sModulRiwayatServis));
}

namespace {

// Shorthand for json::keStd, used by the JSON builders below.
std::string sModulRiwayatServis(const QString& t)
{
    return json::keStd(t);
}

// The discount applies to the whole line after price × qty, because total() subtracts it once per
// line.
Json jasa(const char* nama, qint64 harga, double qty = 1, qint64 diskon = 0)
{
    return Json{{"type", "jasa"}, {"name", nama}, {"price", harga}, {"qty", qty}, {"discount", diskon}};
}

// Part lines never carry a discount.
Json part(const char* nama, qint64 harga, double qty = 1)
{
    return Json{{"type", "part"}, {"name", nama}, {"price", harga}, {"qty", qty}, {"discount", 0}};
}

// A manual value of false marks notes written by the system, such as the stage-change note.
Json catatan(const QString& teks, const char* oleh, const QString& waktuModulRiwayatServis, bool manual = true)
{
    return Json{{"text", sModulRiwayatServis(teks)}, {"by", oleh}, {"at", sModulRiwayatServis(waktuModulRiwayatServis)}, {"manual", manual}};
}

// One kind of job of the sample month.
struct Pekerjaan {
    const char* keluhan;
    Json items;
    // Null means the job adds no mechanic note.
    const char* catatan = nullptr;
};

// Five motorcycle jobs. Callers pick one by an index modulo the list size, so adding or removing a
// job changes which vehicle gets which job.
QList<Pekerjaan> pekerjaanMotor()
{
    return {
        {"Servis rutin, ganti oli", Json::array({jasa("Servis ringan", 60000), part("Oli mesin 0.8L", 55000)}),
            "Rantai agak kendur, sudah distel"},
        {"Rem depan bunyi", Json::array({jasa("Servis rem", 35000), part("Kampas rem depan", 65000)})},
        {"CVT getar saat akselerasi", Json::array({jasa("Servis CVT", 75000), part("Roller set", 85000),
                                          part("Oli gardan", 18000)}),
            "Roller aus, sudah diganti satu set"},
        {"Tarikan berat, boros bensin", Json::array({jasa("Tune up", 90000), part("Busi", 25000),
                                             part("Filter udara", 45000)})},
        {"Ban belakang botak", Json::array({jasa("Ganti ban", 20000), part("Ban belakang 100/80-14", 285000)})},
    };
}

// The car counterpart, also five jobs. It includes the only discounted line with a fractional qty.
QList<Pekerjaan> pekerjaanMobil()
{
    return {
        {"Servis berkala 10.000 km", Json::array({jasa("Servis ringan", 150000), part("Oli mesin 4L", 380000),
                                          part("Filter oli", 55000)}),
            "Kampas rem depan tinggal 30%, sarankan ganti servis berikutnya"},
        {"Setir narik ke kiri", Json::array({jasa("Spooring", 150000), jasa("Balancing", 100000)})},
        {"AC kurang dingin", Json::array({jasa("Servis AC", 250000, 1.5, 25000), part("Freon R134a", 180000)}),
            "Kebocoran kecil di pipa evaporator, sudah ditambal"},
        {"Rem bunyi saat mengerem", Json::array({jasa("Servis rem", 120000), part("Kampas rem depan", 320000)})},
        {"Aki soak, susah starter", Json::array({jasa("Cek kelistrikan", 50000), part("Aki NS60", 950000)})},
    };
}

// Builds an ISO timestamp with a fixed +07:00 offset, hariLalu days before a fixed anchor day. For
// example, (3, 15, 40) gives 15:40 local time three days before the anchor. The anchor is fixed
// rather than today, so the sample history does not move with the clock.
QString waktuModulRiwayatServis(int hariLalu, int jam, int menit)
{
    const QDateTime t(QDate(2026, 12, 13).addDays(-hariLalu), QTime(jam, menit), QTimeZone(7 * 3600));
    return t.toString(Qt::ISODate);
}

// Fills the history in this order: the customers page's past services, a month of visits for each
// seeded vehicle, one visit for each generated vehicle, warranty claims on brake jobs, and one
// cancelled order. The claims search the list built before them, so they must come after it.
void isiSampelModulRiwayatServis(Sampel& sampel)
{
    DataPelanggan& p = sampel.bagian<DataPelanggan>();
    const QStringList mekanik{QStringLiteral("Joko"), QStringLiteral("Rudi"), QStringLiteral("Slamet"),
        QStringLiteral("Agus")};
    // The code is "WO-", then the two-digit year and month of the check-in, then id % 1000 padded
    // to four digits, so id 3001 ends in "-0001". The customer fields stay empty when the vehicle
    // has no owner or the owner is not found.
    const auto baru = [&](int id, const KendaraanMaster& k, const QString& masuk, int odo) {
        ServisLengkap l;
        l.id = id;
        const QDate tgl = QDateTime::fromString(masuk, Qt::ISODate).date();
        l.kode = QStringLiteral("WO-%1%2-%3")
                     .arg(tgl.year() % 100, 2, 10, QLatin1Char('0'))
                     .arg(tgl.month(), 2, 10, QLatin1Char('0'))
                     .arg(id % 1000, 4, 10, QLatin1Char('0'));
        l.kendaraanId = k.id;
        l.plat = k.plat;
        l.kendaraan = k.merek + QLatin1Char(' ') + k.model;
        l.mobil = k.mobil;
        if (k.pemilikId)
            if (const PelangganMaster* c = p.cariPelanggan(*k.pemilikId)) {
                l.pelangganId = c->id;
                l.pelanggan = c->nama;
                l.telepon = c->telepon;
            }
        l.masuk = masuk;
        l.odometer = odo;
        return l;
    };

    // The customers page's past services, with their lines.
    for (const ServisSampel& lama : p.servis) {
        const KendaraanMaster* k = p.cariKendaraan(lama.kendaraanId);
        // Past services whose vehicle is unknown are dropped.
        if (!k)
            continue;
        ServisLengkap l = baru(lama.id, *k, lama.masuk, 0);
        l.kode = lama.kode;
        l.tahap = lama.tahap;
        l.keluhan = lama.keluhan;
        l.mekanik = lama.mekanik.value_or(QString());
        // These services report no odometer reading.
        l.odometer = std::nullopt;
        // A single line priced at the stored total with qty 1 and no discount, so total() returns
        // that stored total unchanged.
        l.items = Json::array({jasa(k->mobil ? "Servis berkala" : "Servis ringan", lama.total)});
        tambahServis(sampel, l);
    }

    // A month of services: every vehicle comes back a few times.
    int id = 3001;
    int n = 0;
    for (const KendaraanMaster& k : p.kendaraan) {
        // Only seeded vehicles, with ids below idKendaraanAwal, are handled here. Generated
        // vehicles get a single visit in the next loop.
        if (k.id >= DataPelanggan::idKendaraanAwal)
            continue;
        const QList<Pekerjaan> jenis = k.mobil ? pekerjaanMobil() : pekerjaanMotor();
        // Gives 2 to 4 visits per vehicle.
        const int kali = 2 + (k.id % 3);
        // Oldest first, so that the odometer grows with the date.
        QList<int> hari;
        // Vehicle 5 gets four visits. Its days back are 7, 18, 29 and 11, which the sort below
        // orders as 29, 18, 11, 7.
        for (int i = 0; i < kali; ++i)
            hari << 1 + (k.id * 7 + i * 11) % 29;
        std::sort(hari.begin(), hari.end(), std::greater<>());
        for (int i = 0; i < kali; ++i, ++n) {
            // The last visit is at the vehicle's odometer less (id % 4) × 40. Each earlier visit
            // is a further 1800 (car) or 650 (motorcycle) lower. For motorcycle 5, the first of
            // its four visits is at odometer − 1950 − 40.
            const int odo = k.odometer - (kali - 1 - i) * (k.mobil ? 1800 : 650) - (k.id % 4) * 40;
            // n counts visits across all vehicles, so the hour (8 to 16), the minute and the
            // mechanic rotate over the whole month, not per vehicle.
            ServisLengkap l = baru(id++, k, waktuModulRiwayatServis(hari[i], 8 + (n % 9), (n * 13) % 60), odo);
            const Pekerjaan& kerja = jenis[(k.id + i) % jenis.size()];
            l.keluhan = QString::fromUtf8(kerja.keluhan);
            l.items = kerja.items;
            // Every visit with n % 7 == 3 has no mechanic, so a mechanic filter has rows to drop.
            l.mekanik = n % 7 == 3 ? QString() : mekanik[n % mekanik.size()];
            if (kerja.catatan)
                l.notes.push_back(catatan(QString::fromUtf8(kerja.catatan), "Joko", l.masuk));
            l.notes.push_back(catatan(QStringLiteral("Tahap: Selesai → Lunas"), "Sistem", l.masuk, false));
            tambahServis(sampel, l);
        }
    }
    // One service of each generated customer's vehicle.
    int nomor = 0;
    for (const KendaraanMaster& k : p.kendaraan) {
        if (k.id < DataPelanggan::idKendaraanAwal)
            continue;
        const QList<Pekerjaan> jenis = pekerjaanMotor();
        // Generated vehicles get ids from 20000 and a day 1 to 29 back. They always get motorcycle
        // jobs and always a mechanic.
        ServisLengkap l = baru(20000 + nomor, k, waktuModulRiwayatServis(1 + nomor % 29, 8 + nomor % 9, (nomor * 13) % 60), k.odometer);
        // 5000 + nomor % 5000 keeps the suffix at four digits.
        l.kode = QStringLiteral("WO-2611-%1").arg(5000 + nomor % 5000, 4, 10, QLatin1Char('0'));
        const Pekerjaan& kerja = jenis[nomor % jenis.size()];
        l.keluhan = QString::fromUtf8(kerja.keluhan);
        l.items = kerja.items;
        l.mekanik = mekanik[nomor % mekanik.size()];
        l.notes.push_back(catatan(QStringLiteral("Tahap: Selesai → Lunas"), "Sistem", l.masuk, false));
        tambahServis(sampel, l);
        ++nomor;
    }
    // Warranty claims: the same work came back within days, at no charge.
    QList<ServisLengkap>& semua = sampel.bagian<DataRiwayatServis>().servis;
    // They came in this morning, a few kilometres after the vehicle's last service.
    const auto klaim = [&](int idKlaim, const QString& kodeAsal, const char* alasan, int jam) {
        // Loops over a copy, because tambahServis appends to semua itself. The first service with
        // the given code and a known vehicle is used, and the claim ends there.
        for (const ServisLengkap& asal : QList<ServisLengkap>(semua))
            if (asal.kode == kodeAsal && asal.kendaraanId) {
                const KendaraanMaster& k = *p.cariKendaraan(*asal.kendaraanId);
                // The claim comes in on day 0 at jam:15, with the odometer 60 above the vehicle's
                // reading.
                ServisLengkap l = baru(idKlaim, k, waktuModulRiwayatServis(0, jam, 15), k.odometer + 60);
                l.garansi = true;
                l.refGaransi = asal.kode;
                l.alasanGaransi = QString::fromUtf8(alasan);
                l.keluhan = QStringLiteral("Keluhan sama setelah servis ") + asal.kode;
                // The lines are priced at 0, so a claim adds nothing to total() or to total_value.
                l.items = Json::array({jasa("Servis rem", 0), part("Kampas rem depan", 0)});
                l.mekanik = QStringLiteral("Slamet");
                l.notes.push_back(catatan(QStringLiteral("Pemasangan kampas kurang rapat, dipasang ulang"), "Slamet",
                    l.masuk));
                tambahServis(sampel, l);
                return;
            }
    };
    int urut = 0;
    // Iterating a copy also keeps new claims out of the search. Only services with an id above
    // 3000 and a complaint starting with "Rem" qualify, and only the first three become claims.
    // These get ids 3900 to 3902, at 08:15, 09:15 and 10:15.
    for (const ServisLengkap& l : QList<ServisLengkap>(semua))
        if (l.id > 3000 && l.keluhan.startsWith(QLatin1String("Rem")) && urut < 3) {
            klaim(3900 + urut, l.kode, "Bunyi kembali setelah beberapa hari", 8 + urut);
            ++urut;
        }
    // A work order cancelled at the counter.
    if (const KendaraanMaster* k = p.cariKendaraan(12)) {
        ServisLengkap l = baru(3950, *k, waktuModulRiwayatServis(3, 15, 40), k->odometer);
        l.tahap = QStringLiteral("cancelled");
        l.keluhan = QStringLiteral("Pelanggan batal, part tidak tersedia");
        l.items = Json::array({jasa("Ganti ban", 20000), part("Ban depan 110/70-13", 310000)});
        tambahServis(sampel, l);
    }
}

// An empty query matches everything. The plate is compared with spaces removed on both sides, so
// "b12" finds the plate "B 12 CD". The other fields and the line names use the query as given.
bool cocokKataModulRiwayatServis(const ServisLengkap& l, const QString& q)
{
    if (q.isEmpty())
        return true;
    QString plat = l.plat;
    plat.remove(u' ');
    QString rapat = q;
    rapat.remove(u' ');
    if (l.kode.contains(q, Qt::CaseInsensitive) || plat.contains(rapat, Qt::CaseInsensitive)
        || l.pelanggan.contains(q, Qt::CaseInsensitive) || l.kendaraan.contains(q, Qt::CaseInsensitive)
        || l.keluhan.contains(q, Qt::CaseInsensitive))
        return true;
    for (const Json& i : l.items)
        if (QString::fromStdString(i.value("name", std::string())).contains(q, Qt::CaseInsensitive))
            return true;
    return false;
}

// Returns nullopt when the parameter is absent. A present but non-numeric value becomes 0 through
// toInt and is filtered as id 0.
std::optional<int> idParamModulRiwayatServis(const Permintaan& p, const char* nama)
{
    if (!p.adaParam(QString::fromLatin1(nama)))
        return std::nullopt;
    return p.param(QString::fromLatin1(nama)).toInt();
}

// The detailed form adds each line's type and name but no prices, plus the notes as stored.
Json barisJson(const ServisLengkap& l, bool rinci)
{
    Json j{{"id", l.id}, {"code", sModulRiwayatServis(l.kode)}, {"stage", sModulRiwayatServis(l.tahap)}, {"plate", sModulRiwayatServis(l.plat)}, {"vehicle", sModulRiwayatServis(l.kendaraan)},
        {"customer", sModulRiwayatServis(l.pelanggan)}, {"complaint", sModulRiwayatServis(l.keluhan)},
        {"mechanic", l.mekanik.isEmpty() ? Json() : Json(sModulRiwayatServis(l.mekanik))}, {"checked_in_at", sModulRiwayatServis(l.masuk)},
        {"total", l.total()}, {"item_count", l.items.size()},
        {"vehicle_id", l.kendaraanId ? Json(*l.kendaraanId) : Json()},
        {"customer_id", l.pelangganId ? Json(*l.pelangganId) : Json()},
        {"odometer", l.odometer ? Json(*l.odometer) : Json()}, {"is_warranty", l.garansi}};
    if (rinci) {
        Json items = Json::array();
        for (const Json& i : l.items)
            items.push_back({{"type", i["type"]}, {"name", i["name"]}});
        j["items"] = items;
        j["notes"] = l.notes;
    }
    return j;
}

Balasan riwayatModulRiwayatServis(const DataRiwayatServis& d, const DataWo& w, const Permintaan& p)
{
    const QString q = p.param(QStringLiteral("q")).trimmed();
    const QString tahap = p.param(QStringLiteral("stage"));
    const bool garansi = p.param(QStringLiteral("warranty")) == QLatin1String("1");
    const auto kend = idParamModulRiwayatServis(p, "vehicle_id");
    const auto plg = idParamModulRiwayatServis(p, "customer_id");
    const auto mek = idParamModulRiwayatServis(p, "mechanic_id");
    // A missing or unparsable date turns that bound off. Both bounds are inclusive.
    const QDate dari = QDate::fromString(p.param(QStringLiteral("date_from")), Qt::ISODate);
    const QDate sampai = QDate::fromString(p.param(QStringLiteral("date_to")), Qt::ISODate);
    QList<const ServisLengkap*> cocok;
    for (const ServisLengkap& l : d.servis) {
        // The check-in is moved to +07:00 before its date is taken, so the date filters compare
        // local days.
        const QDate hari = QDateTime::fromString(l.masuk, Qt::ISODate).toOffsetFromUtc(7 * 3600).date();
        if ((kend && l.kendaraanId != *kend) || (plg && l.pelangganId != *plg) || !cocokKataModulRiwayatServis(l, q)
            || (dari.isValid() && hari < dari) || (sampai.isValid() && hari > sampai))
            continue;
        // The mechanic filter goes through a name lookup in DataWo. A service with no mechanic, or
        // with a name that is not found, is dropped.
        if (mek) {
            const MekanikSampel* m = w.cariMekanik(l.mekanik);
            if (!m || m->id != *mek)
                continue;
        }
        cocok.append(&l);
    }
    // Newest first. Equal timestamps keep their list order because the sort is stable.
    std::stable_sort(cocok.begin(), cocok.end(), [](auto* a, auto* b) {
        return QDateTime::fromString(a->masuk, Qt::ISODate) > QDateTime::fromString(b->masuk, Qt::ISODate);
    });
    // The stage and warranty counters are counted before the stage and warranty filters below.
    // That way they stay the same whichever tab is selected. Any stage other than done or
    // cancelled counts as active.
    Json kpi{{"active", 0}, {"done", 0}, {"cancelled", 0}, {"warranty", 0}};
    QList<const ServisLengkap*> baris;
    QSet<int> kendaraan, pelanggan;
    qint64 nilai = 0;
    for (const ServisLengkap* l : cocok) {
        const char* kunci = l->tahap == QLatin1String("done") ? "done"
            : l->tahap == QLatin1String("cancelled")          ? "cancelled"
                                                              : "active";
        kpi[kunci] = kpi[kunci].get<int>() + 1;
        if (l->garansi)
            kpi["warranty"] = kpi["warranty"].get<int>() + 1;
        // These two filters affect only the rows and the totals that follow.
        if ((!tahap.isEmpty() && l->tahap != tahap) || (garansi && !l->garansi))
            continue;
        baris.append(l);
        if (l->kendaraanId)
            kendaraan.insert(*l->kendaraanId);
        if (l->pelangganId)
            pelanggan.insert(*l->pelangganId);
        // Cancelled orders count as rows but add no value.
        if (l->tahap != QLatin1String("cancelled"))
            nilai += l->total();
    }
    kpi["total"] = baris.size();
    kpi["vehicles"] = kendaraan.size();
    kpi["customers"] = pelanggan.size();
    kpi["total_value"] = nilai;
    // The page is at least 1, and page_size is clamped to 1 to 200. Page 2 at size 25 returns rows
    // 25 to 49. A page past the end returns no rows, while total still gives the full count.
    const int hal = std::max(1, p.param(QStringLiteral("page")).toInt());
    const int ukuran = std::clamp(p.param(QStringLiteral("page_size")).toInt(), 1, 200);
    const bool rinci = p.param(QStringLiteral("detail")) == QLatin1String("1");
    Json rows = Json::array();
    for (qsizetype i = qsizetype(hal - 1) * ukuran; i < std::min<qsizetype>(baris.size(), qsizetype(hal) * ukuran); ++i)
        rows.push_back(barisJson(*baris[i], rinci));
    return Balasan::data({{"rows", rows}, {"total", baris.size()}, {"kpi", kpi}});
}

void pasangModulRiwayatServis(FakeServer& server, Sampel& sampel)
{
    // The sample is filled before the route is added. The handler holds references into the
    // sample's parts and reads them on each request.
    isiSampelModulRiwayatServis(sampel);
    auto& d = sampel.bagian<DataRiwayatServis>();
    auto& w = sampel.bagian<DataWo>();
    Auth::rute(server, sampel, "GET", "/service-history", [&d, &w](const Permintaan& p, PenggunaSampel&) {
        return riwayatModulRiwayatServis(d, w, p);
    });
    tambahCatatanSampel(QStringLiteral("Riwayat servis: sebulan servis selesai (13 Des 2026 ke belakang), "
                                       "beberapa per kendaraan, klaim garansi dan satu WO batal"));
}

const DaftarModul daftarModulRiwayatServis("riwayat_servis", &pasangModulRiwayatServis);

} // namespace
} // namespace fake
