/*
 * Builds the customer-master sample of tiers, customers, their vehicles and past services, and
 * renders each of them as the JSON its endpoints send. A vehicle is linked to a customer by its
 * owner id, and a service refers to both by id. pelangganJson and kendaraanJson follow these links
 * by scanning the lists, so a customer's vehicle count, primary plate and due flag come from
 * kendaraan. tambahContoh appends generated customers with one vehicle each, taking ids from the
 * running counters.
 */
#include "sampel_pelanggan.h"

#include <algorithm>

namespace fake {

DataPelanggan::DataPelanggan()
{
    // Tier id, name and a percentage; a customer's tierId must match one of these ids for a tier
    // name to be sent.
    tier = {{1, QStringLiteral("Umum"), 0}, {2, QStringLiteral("Member"), 5}, {3, QStringLiteral("Fleet Korporat"), 10}};
    // Codes pad the id to four digits, so id 7 becomes PLG-0007. aktif defaults to true, and an
    // empty terakhir later becomes a null last_visit, as for customer 8.
    const auto p = [this](int id, const char* nama, const char* hp, int tierId, int kjg, qint64 belanja,
                       const char* terakhir, qint64 piutang, bool aktif = true) {
        PelangganMaster m;
        m.id = id;
        m.kode = QStringLiteral("PLG-%1").arg(id, 4, 10, QLatin1Char('0'));
        m.nama = QString::fromUtf8(nama);
        m.telepon = QString::fromUtf8(hp);
        m.tierId = tierId;
        m.kunjungan = kjg;
        m.belanja = belanja;
        m.terakhir = QString::fromUtf8(terakhir);
        m.piutang = piutang;
        m.aktif = aktif;
        pelanggan.append(m);
    };
    p(1, "Bambang Sutrisno", "081234567890", 1, 4, 1250000, "2026-11-20T09:15:00+07:00", 0);
    p(2, "Siti Rahmawati", "085711223344", 2, 12, 6840000, "2026-12-10T10:30:00+07:00", 0);
    p(3, "CV Sinar Motor", "0215550123", 3, 31, 28400000, "2026-12-12T14:00:00+07:00", 1850000);
    p(4, "Andi Wijaya", "TMP0042", 1, 1, 185000, "2026-08-02T11:00:00+07:00", 0);
    p(5, "Dewi Lestari", "081398765432", 2, 7, 3120000, "2026-10-05T08:45:00+07:00", 275000);
    p(6, "Rudi Hartono", "087812345678", 1, 2, 410000, "2025-03-05T13:20:00+07:00", 0, false);
    p(7, "PT Trans Jaya Logistik", "0218887766", 3, 18, 19750000, "2026-12-01T09:00:00+07:00", 4200000);
    p(8, "Yuni Kartika", "089612340001", 1, 0, 0, "", 0);
    // Positions 2, 6 and 1 are customers 3, 7 and 2, in the order p was called above.
    pelanggan[2].jenis = QStringLiteral("perusahaan");
    pelanggan[6].jenis = QStringLiteral("perusahaan");
    pelanggan[1].alamat = QStringLiteral("Jl. Melati 12, Depok");
    pelanggan[1].catatan = QStringLiteral("Suka oli sintetis");

    // The owner is optional (vehicle 21 has none), and so is the year (vehicle 17 has none). An
    // interval of 0 makes kendaraanJson send next_odo and remaining_km as 0.
    const auto k = [this](int id, std::optional<int> pemilik, const char* plat, bool mobil, const char* merek,
                       const char* model, std::optional<int> tahun, int odo, int interval, int odoTerakhir) {
        KendaraanMaster m;
        m.id = id;
        m.pemilikId = pemilik;
        m.plat = QString::fromUtf8(plat);
        m.mobil = mobil;
        m.merek = QString::fromUtf8(merek);
        m.model = QString::fromUtf8(model);
        m.tahun = tahun;
        m.odometer = odo;
        m.interval = interval;
        m.odoTerakhir = odoTerakhir;
        kendaraan.append(m);
    };
    k(11, 1, "B 3456 KJT", false, "Honda", "Vario 125", 2021, 18400, 2000, 16000);
    k(12, 2, "B 1234 SRA", false, "Yamaha", "NMAX 155", 2022, 12650, 2000, 11000);
    k(13, 2, "B 2201 SRB", true, "Toyota", "Avanza 1.3 G", 2019, 64200, 5000, 59800);
    k(14, 3, "B 9001 SNM", true, "Mitsubishi", "L300", 2018, 142000, 5000, 139500);
    k(15, 3, "B 9002 SNM", true, "Suzuki", "Carry Pick Up", 2020, 88000, 5000, 80000);
    k(16, 3, "B 9003 SNM", false, "Honda", "Beat", 2023, 6000, 0, 0);
    k(17, 4, "B 4521 TMP", false, "Honda", "Scoopy", std::nullopt, 9000, 2000, 8000);
    k(18, 5, "B 7788 DLS", false, "Honda", "PCX 160", 2023, 7600, 2000, 6000);
    k(19, 7, "B 9511 TJL", true, "Isuzu", "Elf NMR", 2021, 98000, 10000, 90000);
    k(20, 6, "B 6622 RDH", false, "Suzuki", "Satria F150", 2016, 41000, 2000, 36000);
    k(21, std::nullopt, "B 1000 XYZ", false, "Kawasaki", "KLX 150", 2020, 15000, 0, 0);

    // Fields in order are id, code, stage, vehicle id, customer id, complaint, optional mechanic,
    // check-in time and total; the ids need not follow list order.
    const auto s = [this](int id, const char* kode, const char* tahap, int kend, int plg, const char* keluhan,
                       std::optional<QString> mekanik, const char* masuk, qint64 total) {
        servis.append({id, QString::fromUtf8(kode), QString::fromUtf8(tahap), kend, plg, QString::fromUtf8(keluhan),
            std::move(mekanik), QString::fromUtf8(masuk), total});
    };
    s(901, "WO-2412-0020", "done", 12, 2, "Servis rutin, ganti oli", QStringLiteral("Joko"), "2026-12-10T10:30:00+07:00", 245000);
    s(902, "WO-2411-0044", "done", 12, 2, "Rem belakang bunyi", QStringLiteral("Agus"), "2026-11-02T09:00:00+07:00", 180000);
    s(903, "WO-2410-0013", "done", 13, 2, "Tune up, AC kurang dingin", QStringLiteral("Joko"), "2026-10-14T13:10:00+07:00", 1250000);
    s(904, "WO-2412-0027", "done", 14, 3, "", std::nullopt, "2026-12-12T14:00:00+07:00", 2350000);
    s(907, "WO-2412-0019", "done", 15, 3, "Kopling selip, bak belakang bunyi", QStringLiteral("Rahmat"),
        "2026-12-08T08:20:00+07:00", 1675000);
    s(908, "WO-2411-0038", "done", 15, 3, "Ganti oli mesin dan filter", QStringLiteral("Joko"), "2026-11-03T10:05:00+07:00", 540000);
    s(909, "WO-2410-0021", "done", 15, 3, "Rem depan kurang pakem", std::nullopt, "2026-10-01T15:40:00+07:00", 385000);
    s(905, "WO-2411-0031", "done", 11, 1, "Ganti kampas rem", QStringLiteral("Agus"), "2026-11-20T09:15:00+07:00", 320000);
    s(906, "WO-2410-0002", "done", 18, 5, "Servis CVT", QStringLiteral("Joko"), "2026-10-05T08:45:00+07:00", 275000);
}

// Appends n customers, each owning one vehicle, with ids taken from idPelangganBerikut and
// idKendaraanBerikut, so repeated calls continue the numbering. Values cycle with i: tier 1, 2, 3;
// visits 1 to 9; spend of 150000 times the visit count; last-visit day 01 to 28. Every fifth
// customer (i = 0, 5, 10, ...) gets a receivable of 125000.
void DataPelanggan::tambahContoh(int n)
{
    for (int i = 0; i < n; ++i) {
        PelangganMaster m;
        m.id = idPelangganBerikut++;
        m.kode = QStringLiteral("PLG-%1").arg(m.id, 4, 10, QLatin1Char('0'));
        m.nama = QStringLiteral("Pelanggan Contoh %1").arg(i + 1);
        // For example, i = 0 gives phone 081340000000 and plate B 4000 PC.
        m.telepon = QStringLiteral("0813%1").arg(40000000 + i);
        m.tierId = 1 + i % 3;
        m.kunjungan = 1 + i % 9;
        m.belanja = 150000 * (1 + i % 9);
        m.terakhir = QStringLiteral("2026-11-%1T10:00:00+07:00").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        m.piutang = i % 5 == 0 ? 125000 : 0;
        pelanggan.append(m);
        KendaraanMaster k;
        k.id = idKendaraanBerikut++;
        k.pemilikId = m.id;
        k.plat = QStringLiteral("B %1 PC").arg(4000 + i);
        k.merek = QStringLiteral("Honda");
        k.model = QStringLiteral("Vario 125");
        k.tahun = 2018 + i % 7;
        k.odometer = 10000 + 37 * i;
        k.interval = 2000;
        // For example, at i = 7 the odometer is 10000 + 259 = 10259, and 7 % 6 = 1 puts the last
        // service at 9759.
        k.odoTerakhir = k.odometer - 500 * (i % 6);
        kendaraan.append(k);
    }
}

// Linear search returning the first match or nullptr. A pointer into the QList may not survive a
// later append, such as one made by tambahContoh.
PelangganMaster* DataPelanggan::cariPelanggan(int id)
{
    for (PelangganMaster& p : pelanggan)
        if (p.id == id)
            return &p;
    return nullptr;
}

KendaraanMaster* DataPelanggan::cariKendaraan(int id)
{
    for (KendaraanMaster& k : kendaraan)
        if (k.id == id)
            return &k;
    return nullptr;
}

// An unknown id gives an empty name. pelangganJson then leaves "tier" out, while kendaraanJson
// sends "".
QString DataPelanggan::namaTier(int id) const
{
    for (const TierSampel& t : tier)
        if (t.id == id)
            return t.nama;
    return {};
}

// True when any vehicle owned by p reports itself due; a customer without vehicles is never due.
bool DataPelanggan::jatuhTempo(const PelangganMaster& p) const
{
    return std::any_of(kendaraan.begin(), kendaraan.end(),
        [&p](const KendaraanMaster& k) { return k.pemilikId == p.id && k.jatuhTempo(); });
}

// Owned vehicles are collected in list order. The first one supplies primary_plate and
// primary_unit (brand and model joined by a space), and with no vehicles both keys are absent.
// is_active is sent as 1 or 0.
Json DataPelanggan::pelangganJson(const PelangganMaster& p) const
{
    QList<const KendaraanMaster*> milik;
    for (const KendaraanMaster& k : kendaraan)
        if (k.pemilikId == p.id)
            milik.append(&k);
    Json j = {{"id", p.id}, {"code", json::keStd(p.kode)}, {"name", json::keStd(p.nama)},
        {"phone", json::keStd(p.telepon)}, {"tier_id", p.tierId}};
    const QString tierNama = namaTier(p.tierId);
    if (!tierNama.isEmpty())
        j["tier"] = json::keStd(tierNama);
    j["type"] = json::keStd(p.jenis);
    j["address"] = json::keStd(p.alamat);
    j["note"] = json::keStd(p.catatan);
    j["vehicle_count"] = milik.size();
    j["is_active"] = p.aktif ? 1 : 0;
    j["visit_count"] = p.kunjungan;
    j["total_spend"] = p.belanja;
    j["last_visit"] = p.terakhir.isEmpty() ? Json(nullptr) : Json(json::keStd(p.terakhir));
    j["is_due"] = jatuhTempo(p);
    if (!milik.isEmpty()) {
        j["primary_plate"] = json::keStd(milik.first()->plat);
        j["primary_unit"] = json::keStd(milik.first()->merek + QLatin1Char(' ') + milik.first()->model);
    }
    j["receivable_outstanding"] = p.piutang;
    return j;
}

// The loop keeps the last customer with the owner's id. A vehicle without an owner matches none
// and gets a null owner_id with empty owner, phone and tier. For vehicle 11, next_odo is 16000 +
// 2000 = 18000.
Json DataPelanggan::kendaraanJson(const KendaraanMaster& k) const
{
    const PelangganMaster* p = nullptr;
    for (const PelangganMaster& c : pelanggan)
        if (k.pemilikId == c.id)
            p = &c;
    Json j = {{"id", k.id}, {"plate", json::keStd(k.plat)}, {"kind", k.mobil ? "mobil" : "motor"},
        {"brand", json::keStd(k.merek)}, {"model", json::keStd(k.model)},
        {"year", k.tahun ? Json(*k.tahun) : Json(nullptr)}, {"odometer", k.odometer},
        {"owner_id", k.pemilikId ? Json(*k.pemilikId) : Json(nullptr)}, {"owner", p ? json::keStd(p->nama) : ""},
        {"owner_phone", p ? json::keStd(p->telepon) : ""}, {"owner_tier", p ? json::keStd(namaTier(p->tierId)) : ""},
        {"note", json::keStd(k.catatan)}, {"service_interval_km", k.interval}, {"last_odo", k.odoTerakhir},
        {"next_odo", k.interval > 0 ? k.odoTerakhir + k.interval : 0}, {"remaining_km", k.interval > 0 ? k.sisa() : 0},
        {"is_due", k.jatuhTempo()}};
    return j;
}

// complaint and mechanic are left out when empty or absent, as they are for service 904.
Json DataPelanggan::servisJson(const ServisSampel& s) const
{
    Json j = {{"id", s.id}, {"code", json::keStd(s.kode)}, {"stage", json::keStd(s.tahap)}};
    if (!s.keluhan.isEmpty())
        j["complaint"] = json::keStd(s.keluhan);
    if (s.mekanik)
        j["mechanic"] = json::keStd(*s.mekanik);
    j["checked_in_at"] = json::keStd(s.masuk);
    j["total"] = s.total;
    j["vehicle_id"] = s.kendaraanId;
    j["customer_id"] = s.pelangganId;
    return j;
}

} // namespace fake
