// The customer master data: customer and vehicle lists with their filters
// and key figures, the tiers, saving customers and vehicles, the status
// switch, and the service history of a customer or a vehicle.
#include "auth.h"
#include "sampel_pelanggan.h"

#include <algorithm>

namespace fake {
namespace {

// Serves the customer and vehicle master data kept in the DataPelanggan sample part. Each list
// handler gathers pointers to the matching records, may sort them, and passes them to
// halamanModulPelanggan for one page. Its key figures always cover the whole data set, not just
// the matches. Saves validate into a fresh record or a copy through isiPelanggan or isiKendaraan
// and store it only when no error comes back. The write routes check their permission inside the
// handler with Auth::boleh, and the service history filters the sample services and sorts them
// newest first.
std::optional<int> idParamModulPelanggan(const Permintaan& p, const QString& nama)
{
    bool ok = false;
    const int id = p.param(nama).toInt(&ok);
    return ok ? std::optional<int>(id) : std::nullopt;
}

// The rows of one page and the paging members.
template <typename T, typename F>
Json halamanModulPelanggan(const QList<const T*>& semua, const Permintaan& p, F keJson)
{
    // A missing or non-numeric page_size reads as 0 and is clamped to 1.
    const int ukuran = std::clamp(p.param(QStringLiteral("page_size")).toInt(), 1, 200);
    const int hal = std::max(1, p.param(QStringLiteral("page")).toInt());
    Json rows = Json::array();
    // mid past the end gives an empty list, so a page beyond the last has no rows; page 3 of size
    // 20 takes items 40 to 59.
    for (const T* r : semua.mid((hal - 1) * ukuran, ukuran))
        rows.push_back(keJson(*r));
    // total is the number of matches, not of all records.
    return Json{{"rows", rows}, {"total", semua.size()}};
}

// The digits of a text ("0812-3456-78": "0812345678").
QString digitModulPelanggan(const QString& s)
{
    QString d;
    for (QChar c : s)
        if (c.isDigit())
            d += c;
    return d;
}

// A search of digits finds a phone however it was typed (blanks, dashes).
bool cocokHpModulPelanggan(const QString& q, const QString& telepon)
{
    const QString d = digitModulPelanggan(q);
    // Only a search made wholly of digits qualifies here. "081234" finds "0812-3456-78", but "0812
    // 34" does not, and is left to the blank-free match in cocokModulPelanggan.
    return !q.isEmpty() && d.size() == q.size() && digitModulPelanggan(telepon).contains(d);
}

bool cocokModulPelanggan(const QString& q, std::initializer_list<QString> isi)
{
    // An empty search matches everything.
    if (q.isEmpty())
        return true;
    QString tanpaSpasi = q;
    tanpaSpasi.remove(QLatin1Char(' '));
    return std::any_of(isi.begin(), isi.end(), [&](const QString& s) {
        QString t = s;
        // A match is either a plain case-insensitive substring or the same test with blanks
        // stripped from both sides, so "AB123" finds "AB 123 CD".
        return s.contains(q, Qt::CaseInsensitive) || t.remove(QLatin1Char(' ')).contains(tanpaSpasi, Qt::CaseInsensitive);
    });
}

Balasan daftarPelanggan(DataPelanggan& d, const Permintaan& p)
{
    const QString q = p.param(QStringLiteral("q")).trimmed();
    // An absent or non-numeric tier_id means no tier filter.
    const auto tier = idParamModulPelanggan(p, QStringLiteral("tier_id"));
    // status=nonaktif keeps only inactive customers; any other value keeps both.
    const bool nonaktif = p.param(QStringLiteral("status")) == QLatin1String("nonaktif");
    const bool tempo = p.param(QStringLiteral("due_only")) == QLatin1String("1");
    const bool piutang = p.param(QStringLiteral("receivable_only")) == QLatin1String("1");
    QList<const PelangganMaster*> hasil;
    // Walked backwards so the customer appended last comes first.
    for (auto it = d.pelanggan.crbegin(); it != d.pelanggan.crend(); ++it) {
        const PelangganMaster& c = *it;
        QStringList plat;
        // The owner's plates are joined into one text so that a plate search finds its customer.
        for (const KendaraanMaster& k : d.kendaraan)
            if (k.pemilikId == c.id)
                plat << k.plat;
        if (!cocokModulPelanggan(q, {c.nama, c.telepon, c.kode, plat.join(QLatin1Char(','))}) &&
            !cocokHpModulPelanggan(q, c.telepon))
            continue;
        // receivable_only keeps customers with a receivable of at least 1.
        if ((tier && c.tierId != *tier) || (nonaktif && c.aktif) || (tempo && !d.jatuhTempo(c)) || (piutang && c.piutang < 1))
            continue;
        hasil.append(&c);
    }
    if (p.param(QStringLiteral("sort")) == QLatin1String("piutang"))
        std::stable_sort(hasil.begin(), hasil.end(), [](auto* a, auto* b) { return a->piutang > b->piutang; });
    Json out = halamanModulPelanggan(hasil, p, [&d](const PelangganMaster& c) { return d.pelangganJson(c); });
    qint64 totalPiutang = 0;
    int tempoN = 0;
    // The key figures count every customer, whatever the filters.
    for (const PelangganMaster& c : d.pelanggan) {
        totalPiutang += c.piutang;
        tempoN += d.jatuhTempo(c) ? 1 : 0;
    }
    out["kpi"] = {{"total", d.pelanggan.size()}, {"vehicle", d.kendaraan.size()}, {"receivable_total", totalPiutang},
        {"due", tempoN}};
    return Balasan::data(out);
}

Balasan daftarKendaraan(DataPelanggan& d, const Permintaan& p)
{
    const QString q = p.param(QStringLiteral("q")).trimmed();
    const QString jenis = p.param(QStringLiteral("kind"));
    const bool tempo = p.param(QStringLiteral("due_only")) == QLatin1String("1");
    const auto pemilik = idParamModulPelanggan(p, QStringLiteral("customer_id"));
    QList<const KendaraanMaster*> hasil;
    for (const KendaraanMaster& k : d.kendaraan) {
        // A vehicle without an owner is searched by its own fields only.
        const PelangganMaster* c = k.pemilikId ? d.cariPelanggan(*k.pemilikId) : nullptr;
        if (!cocokModulPelanggan(q, {k.plat, k.merek, k.model, c ? c->nama : QString(), c ? c->telepon : QString()}))
            continue;
        // kind has to be "mobil" or "motor" to match any vehicle; an empty kind passes all.
        if ((!jenis.isEmpty() && jenis != (k.mobil ? QLatin1String("mobil") : QLatin1String("motor")))
            || (tempo && !k.jatuhTempo()) || (pemilik && k.pemilikId != *pemilik))
            continue;
        hasil.append(&k);
    }
    // "tempo": vehicles with an interval by km left, the others after them.
    std::stable_sort(hasil.begin(), hasil.end(), [](auto* a, auto* b) {
        if ((a->interval > 0) != (b->interval > 0))
            return a->interval > 0;
        // Between two vehicles that both have an interval, the one with less left comes first; two
        // without an interval keep their order.
        return a->interval > 0 && a->sisa() < b->sisa();
    });
    Json out = halamanModulPelanggan(hasil, p, [&d](const KendaraanMaster& k) { return d.kendaraanJson(k); });
    // Counted over every vehicle, not just the filtered ones.
    const auto due = std::count_if(d.kendaraan.begin(), d.kendaraan.end(), [](auto& k) { return k.jatuhTempo(); });
    out["kpi"] = {{"total", d.kendaraan.size()}, {"due", due}};
    return Balasan::data(out);
}

std::optional<Balasan> isiPelanggan(DataPelanggan& d, PelangganMaster& c, const Json& b)
{
    if (!b.is_object())
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Data tidak lengkap."));
    // Missing fields read as empty strings and are trimmed before the required check.
    const QString nama = json::keQ(b.value("name", std::string())).trimmed();
    const QString hp = json::keQ(b.value("phone", std::string())).trimmed();
    if (nama.isEmpty() || hp.isEmpty())
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Nama dan no. HP wajib diisi."));
    const int tier = b.value("tier_id", 0);
    // The tier is accepted only when namaTier gives it a name.
    if (d.namaTier(tier).isEmpty())
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Tipe pelanggan tidak dikenal."));
    // Writing starts only after every check has passed, so a failed save leaves c unchanged.
    c.nama = nama;
    c.telepon = hp;
    c.tierId = tier;
    // Defaults to "individu" when absent.
    c.jenis = json::keQ(b.value("customer_type", std::string("individu")));
    c.alamat = json::keQ(b.value("address", std::string()));
    c.catatan = json::keQ(b.value("note", std::string()));
    return std::nullopt;
}

std::optional<Balasan> isiKendaraan(DataPelanggan& d, KendaraanMaster& k, const Json& b)
{
    if (!b.is_object())
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Data tidak lengkap."));
    // Plates are stored trimmed and upper-cased.
    const QString plat = json::keQ(b.value("plate_number", std::string())).trimmed().toUpper();
    if (plat.isEmpty())
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("No. polisi wajib diisi."));
    // The record's own id is skipped, so saving a vehicle with its plate unchanged passes.
    for (const KendaraanMaster& lain : d.kendaraan)
        if (lain.id != k.id && lain.plat.compare(plat, Qt::CaseInsensitive) == 0)
            return Balasan::galat(422, QStringLiteral("duplicate_plate"), QStringLiteral("No. polisi %1 sudah terdaftar.").arg(plat));
    const int pemilik = b.value("customer_id", 0);
    // Every vehicle needs a customer that is found; a missing customer_id reads as 0.
    if (!d.cariPelanggan(pemilik))
        return Balasan::galat(422, QStringLiteral("validation_error"), QStringLiteral("Pemilik tidak ditemukan."));
    k.pemilikId = pemilik;
    k.plat = plat;
    k.mobil = b.value("kind", std::string()) == "mobil";
    k.merek = json::keQ(b.value("brand", std::string()));
    k.model = json::keQ(b.value("model", std::string()));
    // A year that is not an integer is stored as absent.
    k.tahun = b.contains("year") && b["year"].is_number_integer() ? std::optional<int>(b["year"].get<int>()) : std::nullopt;
    k.odometer = b.value("odometer", 0);
    k.catatan = json::keQ(b.value("note", std::string()));
    // A vehicle without a service schedule gets one on this save: 5000 for a car and 2000
    // otherwise, counted from the current odometer. An existing schedule is kept.
    if (k.interval == 0 && k.odoTerakhir == 0) {
        k.interval = k.mobil ? 5000 : 2000;
        k.odoTerakhir = k.odometer;
    }
    return std::nullopt;
}

Balasan riwayat(DataPelanggan& d, const Permintaan& p)
{
    const auto kend = idParamModulPelanggan(p, QStringLiteral("vehicle_id"));
    const auto plg = idParamModulPelanggan(p, QStringLiteral("customer_id"));
    const QString tahap = p.param(QStringLiteral("stage"));
    QList<const ServisSampel*> hasil;
    // Each absent filter lets every service through.
    for (const ServisSampel& s : d.servis)
        if ((!kend || s.kendaraanId == *kend) && (!plg || s.pelangganId == *plg) && (tahap.isEmpty() || s.tahap == tahap))
            hasil.append(&s);
    // Stable sort on the entry time, newest first.
    std::stable_sort(hasil.begin(), hasil.end(), [](auto* a, auto* b) { return a->masuk > b->masuk; });
    Json out = halamanModulPelanggan(hasil, p, [&d](const ServisSampel& s) {
        Json j = d.servisJson(s);
        // Plate, vehicle and customer name are added only when those records are found.
        if (const KendaraanMaster* k = d.cariKendaraan(s.kendaraanId)) {
            j["plate"] = json::keStd(k->plat);
            j["vehicle"] = json::keStd(k->merek + QLatin1Char(' ') + k->model);
        }
        if (const PelangganMaster* c = d.cariPelanggan(s.pelangganId))
            j["customer"] = json::keStd(c->nama);
        return j;
    });
    out["kpi"] = {{"total", hasil.size()}, {"done", hasil.size()}};
    return Balasan::data(out);
}

void pasangModulPelanggan(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataPelanggan>();
    // Called with the extra count from the sample options before any route is set up.
    d.tambahContoh(sampel.opsi.pelangganTambahan);
    // Registers each route without a permission name; each write handler checks its own with
    // Auth::boleh.
    const auto r = [&](const QByteArray& method, const QByteArray& pola, Auth::PenanganPengguna f) {
        Auth::rute(server, sampel, method, pola, std::move(f));
    };
    r("GET", "/master/customers", [&d](const Permintaan& p, PenggunaSampel&) { return daftarPelanggan(d, p); });
    r("GET", "/master/vehicles", [&d](const Permintaan& p, PenggunaSampel&) { return daftarKendaraan(d, p); });
    r("GET", "/service-history", [&d](const Permintaan& p, PenggunaSampel&) { return riwayat(d, p); });
    r("GET", "/master/customer-tiers", [&d](const Permintaan&, PenggunaSampel&) {
        Json out = Json::array();
        for (const TierSampel& t : d.tier)
            out.push_back({{"id", t.id}, {"name", json::keStd(t.nama)}, {"discount_percent", t.persen}});
        return Balasan::data(out);
    });
    r("POST", "/master/customers", [&d](const Permintaan& p, PenggunaSampel& u) {
        // Refused with the answer of Auth::tolakIzin when the user lacks pelanggan.create.
        if (!Auth::boleh(u, "pelanggan.create"))
            return Auth::tolakIzin();
        PelangganMaster c;
        if (auto galat = isiPelanggan(d, c, p.json()))
            return *galat;
        // The id and code are taken only after validation, so a failed create uses up neither; id
        // 9 gives PLG-0009.
        c.id = d.idPelangganBerikut++;
        c.kode = QStringLiteral("PLG-%1").arg(c.id, 4, 10, QLatin1Char('0'));
        d.pelanggan.append(c);
        return Balasan::data(Json{{"id", c.id}, {"code", json::keStd(c.kode)}}, 201);
    });
    r("PUT", "/master/customers/{id}", [&d](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "pelanggan.update"))
            return Auth::tolakIzin();
        PelangganMaster* c = d.cariPelanggan(p.argumen.value(QStringLiteral("id")).toInt());
        if (!c)
            return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Pelanggan tidak ditemukan."));
        // Validated on a copy and written back only on success.
        PelangganMaster baru = *c;
        if (auto galat = isiPelanggan(d, baru, p.json()))
            return *galat;
        *c = baru;
        return Balasan::data(d.pelangganJson(*c));
    });
    r("POST", "/master/customers/{id}/status", [&d](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "pelanggan.update"))
            return Auth::tolakIzin();
        PelangganMaster* c = d.cariPelanggan(p.argumen.value(QStringLiteral("id")).toInt());
        if (!c)
            return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Pelanggan tidak ditemukan."));
        // Each call flips the status, and the body is not read.
        c->aktif = !c->aktif;
        return Balasan::data(Json{{"id", c->id}, {"is_active", c->aktif ? 1 : 0}});
    });
    r("POST", "/master/vehicles", [&d](const Permintaan& p, PenggunaSampel& u) {
        // Either the create or the update permission is enough.
        if (!Auth::boleh(u, "pelanggan.create") && !Auth::boleh(u, "pelanggan.update"))
            return Auth::tolakIzin();
        KendaraanMaster k;
        // The id is taken before validation and handed back on failure, so a rejected create
        // leaves the counter where it was.
        k.id = d.idKendaraanBerikut++;
        if (auto galat = isiKendaraan(d, k, p.json())) {
            --d.idKendaraanBerikut;
            return *galat;
        }
        d.kendaraan.append(k);
        return Balasan::data(d.kendaraanJson(k), 201);
    });
    r("PUT", "/master/vehicles/{id}", [&d](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "pelanggan.update"))
            return Auth::tolakIzin();
        KendaraanMaster* k = d.cariKendaraan(p.argumen.value(QStringLiteral("id")).toInt());
        if (!k)
            return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Kendaraan tidak ditemukan."));
        KendaraanMaster baru = *k;
        // As with customers, the change goes through a copy, and the duplicate check skips this
        // vehicle by its id.
        if (auto galat = isiKendaraan(d, baru, p.json()))
            return *galat;
        *k = baru;
        return Balasan::data(d.kendaraanJson(*k));
    });
    r("DELETE", "/master/vehicles/{id}", [&d](const Permintaan& p, PenggunaSampel& u) {
        if (!Auth::boleh(u, "pelanggan.update"))
            return Auth::tolakIzin();
        const int id = p.argumen.value(QStringLiteral("id")).toInt();
        // Removes every vehicle with that id; the owner and the service history are not touched.
        const auto n = d.kendaraan.removeIf([id](const KendaraanMaster& k) { return k.id == id; });
        if (n == 0)
            return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Kendaraan tidak ditemukan."));
        return Balasan::data(Json{{"id", id}});
    });
    // Adds a line to the sample's notes.
    tambahCatatanSampel(QStringLiteral("Pelanggan: 8 pelanggan (CV Sinar Motor berpiutang, Rudi Hartono nonaktif), "
                                       "kendaraan dengan interval servis; B 9001 SNM sudah lewat jadwal"));
}

const DaftarModul daftarModulPelanggan("pelanggan", &pasangModulPelanggan);

} // namespace
} // namespace fake
