// The booking endpoints: the paged list with its counters, the slot check,
// creating and rescheduling a booking, and its status changes. Booking days
// are relative to the day the service starts, so the first week always has
// bookings.
#include "auth.h"
#include "sampel_booking.h"
#include "sampel_wo.h"

#include "utils/jam.h"

#include <algorithm>

namespace fake {

Json BookingSampel::json() const
{
    // The time goes out as "HH:MM:SS" by appending ":00", so "10:00" becomes "10:00:00". Time and
    // note are null when empty, and vehicle_id appears only when kendaraanId is set.
    Json o{{"id", id},
           {"code", json::keStd(kode)},
           {"date", json::keStd(tanggal.toString(Qt::ISODate))},
           {"time", jam.isEmpty() ? Json() : Json(json::keStd(jam + QStringLiteral(":00")))},
           {"plate", json::keStd(plat)},
           {"vehicle", {{"brand", json::keStd(merek)}, {"model", json::keStd(model)}}},
           {"customer", {{"name", json::keStd(pelanggan)}, {"phone", json::keStd(hp)}}},
           {"complaint", json::keStd(keluhan)},
           {"note", catatan.isEmpty() ? Json() : Json(json::keStd(catatan))},
           {"status", json::keStd(status)}};
    if (kendaraanId)
        o["vehicle_id"] = kendaraanId;
    return o;
}

// Linear search; null when no booking has the id.
BookingSampel* DataBooking::cari(int id)
{
    for (BookingSampel& b : booking)
        if (b.id == id)
            return &b;
    return nullptr;
}

namespace {

Balasan tidakAdaModulBooking()
{
    return Balasan::galat(404, QStringLiteral("not_found"), QStringLiteral("Booking tidak ditemukan."));
}

Balasan tidakValidModulBooking(const QString& pesan)
{
    return Balasan::galat(422, QStringLiteral("validation_error"), pesan);
}

QString teks(const Json& o, const char* kunci)
{
    // Returns the member as trimmed text, or empty when the key is missing or not a string.
    const auto it = o.find(kunci);
    return it != o.end() && it->is_string() ? json::keQ(it->get<std::string>()).trimmed() : QString();
}

bool cocokCari(const BookingSampel& b, const QString& q)
{
    // Plates are compared with spaces removed on both sides, so "b3456" finds "B 3456 KJT".
    // Customer and code are compared with the query as typed, and all comparisons ignore case.
    if (q.isEmpty())
        return true;
    QString plat = b.plat, rapat = q;
    plat.remove(u' ');
    rapat.remove(u' ');
    return plat.contains(rapat, Qt::CaseInsensitive) || b.pelanggan.contains(q, Qt::CaseInsensitive) ||
        b.kode.contains(q, Qt::CaseInsensitive);
}

// Bookings by day, then by time (those without one last), then by id.
bool lebihAwal(const BookingSampel* a, const BookingSampel* b)
{
    if (a->tanggal != b->tanggal)
        return a->tanggal < b->tanggal;
    // "99" sorts after any zero-padded "HH:MM" because such strings compare character by
    // character, which puts untimed bookings last on their day.
    const QString ja = a->jam.isEmpty() ? QStringLiteral("99") : a->jam;
    const QString jb = b->jam.isEmpty() ? QStringLiteral("99") : b->jam;
    return ja != jb ? ja < jb : a->id < b->id;
}

Balasan daftarModulBooking(DataBooking& d, const Permintaan& p)
{
    const int hal = std::max(1, p.param(QStringLiteral("page")).toInt());
    // page_size is clamped to 1..200. A missing or unreadable page reads as 0 and becomes page 1.
    const int ukuran = std::clamp(p.param(QStringLiteral("page_size")).toInt(), 1, 200);
    const QString q = p.param(QStringLiteral("q")).trimmed();
    const QString status = p.param(QStringLiteral("status"));
    const QDate dari = QDate::fromString(p.param(QStringLiteral("date_from")), Qt::ISODate);
    const QDate sampai = QDate::fromString(p.param(QStringLiteral("date_to")), Qt::ISODate);
    // The counters cover every booking that passes the search and dates, before the status filter,
    // so they show all statuses while rows show one. Only scheduled, done and no_show have their
    // own counter; a cancelled booking adds to total only.
    Json kpi{{"total", 0}, {"scheduled", 0}, {"done", 0}, {"no_show", 0}};
    QList<const BookingSampel*> cocok;
    for (const BookingSampel& b : d.booking) {
        if (!cocokCari(b, q) || (dari.isValid() && b.tanggal < dari) ||
            (sampai.isValid() && b.tanggal > sampai))
            continue;
        kpi["total"] = kpi["total"].get<int>() + 1;
        const std::string k = json::keStd(b.status);
        if (kpi.contains(k))
            kpi[k] = kpi[k].get<int>() + 1;
        if (status.isEmpty() || b.status == status)
            cocok.append(&b);
    }
    std::stable_sort(cocok.begin(), cocok.end(), lebihAwal);
    Json rows = Json::array();
    // Page hal covers sorted matches (hal-1)*size up to hal*size. A page past the end gives no
    // rows, while total still reports every status-filtered match.
    for (int i = (hal - 1) * ukuran; i < std::min<int>(cocok.size(), hal * ukuran); ++i)
        rows.push_back(cocok[i]->json());
    return Balasan::data({{"rows", rows}, {"total", cocok.size()}, {"kpi", kpi}});
}

Balasan slot(DataBooking& d, const Permintaan& p)
{
    // Lists scheduled bookings already at that date and time, so a clash can be shown. The time is
    // cut to five characters, so "10:00:00" checks "10:00". exclude_id leaves out the booking
    // being rescheduled, and an absent one reads as 0.
    const QDate tanggal = QDate::fromString(p.param(QStringLiteral("date")), Qt::ISODate);
    const QString jam = p.param(QStringLiteral("time")).left(5);
    if (!tanggal.isValid() || jam.isEmpty())
        return tidakValidModulBooking(QStringLiteral("Tanggal dan jam wajib diisi."));
    const int kecuali = p.param(QStringLiteral("exclude_id")).toInt();
    Json rows = Json::array();
    for (const BookingSampel& b : d.booking)
        if (b.tanggal == tanggal && b.jam == jam && b.status == QLatin1String("scheduled") && b.id != kecuali)
            rows.push_back({{"code", json::keStd(b.kode)},
                            {"plate", json::keStd(b.plat)},
                            {"customer", json::keStd(b.pelanggan)}});
    return Balasan::data({{"rows", rows}});
}

QString kodeBaru(const BookingSampel& b)
{
    // "BK-", then the booking date as year and month, then the id padded to four digits.
    return QStringLiteral("BK-%1-%2")
        .arg(b.tanggal.toString(QStringLiteral("yyMM")))
        .arg(b.id, 4, 10, QLatin1Char('0'));
}

// A time "HH:MM" (seconds allowed) as "HH:MM"; "" for none; none when unreadable.
std::optional<QString> jamDari(const QString& t)
{
    if (t.isEmpty())
        return QString();
    // Only the first five characters are parsed, so "14:05:59" becomes "14:05".
    const QTime w = QTime::fromString(t.left(5), QStringLiteral("HH:mm"));
    if (!w.isValid())
        return std::nullopt;
    return w.toString(QStringLiteral("HH:mm"));
}

Balasan buat(DataBooking& d, DataWo& w, const Permintaan& p)
{
    // Checks run in order: the body must be an object, the date readable and not before today, and
    // the time readable or empty. An empty time gives a booking without a time.
    const Json b = p.json();
    if (!b.is_object())
        return tidakValidModulBooking(QStringLiteral("Data booking tidak terbaca."));
    BookingSampel baru;
    baru.tanggal = QDate::fromString(teks(b, "date"), Qt::ISODate);
    if (!baru.tanggal.isValid())
        return tidakValidModulBooking(QStringLiteral("Tanggal booking tidak valid."));
    if (baru.tanggal < jam::sekarang().date())
        return tidakValidModulBooking(QStringLiteral("Tanggal booking tidak boleh sebelum hari ini."));
    const std::optional<QString> jam = jamDari(teks(b, "time"));
    if (!jam)
        return tidakValidModulBooking(QStringLiteral("Jam booking tidak valid."));
    baru.jam = *jam;
    baru.keluhan = teks(b, "complaint");
    baru.catatan = teks(b, "note");
    // With vehicle_id, the plate, vehicle and owner are copied from the matching known vehicle,
    // and an unknown id answers 404. The plate and customer checks apply only to the typed-in
    // path.
    if (b.contains("vehicle_id")) {
        const auto it = std::find_if(w.kendaraan.begin(), w.kendaraan.end(),
                                     [&](const Json& v) { return v["id"] == b["vehicle_id"]; });
        if (it == w.kendaraan.end())
            return Balasan::galat(404, QStringLiteral("not_found"),
                                  QStringLiteral("Kendaraan tidak ditemukan."));
        baru.kendaraanId = (*it)["id"].get<int>();
        baru.plat = teks(*it, "plate");
        baru.merek = teks(*it, "brand");
        baru.model = teks(*it, "model");
        baru.pelanggan = teks((*it)["owner"], "name");
        baru.hp = teks((*it)["owner"], "phone");
    } else {
        const Json v = b.value("vehicle", Json::object());
        const Json c = b.value("customer", Json::object());
        // Typed plates are uppercased, and plate, customer name and phone are all required.
        baru.plat = teks(v, "plate").toUpper();
        baru.merek = teks(v, "brand");
        baru.model = teks(v, "model");
        baru.pelanggan = teks(c, "name");
        baru.hp = teks(c, "phone");
        if (baru.plat.isEmpty())
            return tidakValidModulBooking(QStringLiteral("No. polisi wajib diisi."));
        if (baru.pelanggan.isEmpty() || baru.hp.isEmpty())
            return tidakValidModulBooking(QStringLiteral("Nama dan no. HP pelanggan wajib diisi."));
    }
    // The id is taken only after every check passes, so a refused booking uses no id.
    baru.id = d.idBerikut++;
    baru.kode = kodeBaru(baru);
    d.booking.append(baru);
    return Balasan::data({{"id", baru.id}, {"code", json::keStd(baru.kode)}}, 201);
}

Balasan ubahJadwal(DataBooking& d, const Permintaan& p)
{
    // Only scheduled bookings can be moved. This body uses booking_date, booking_time and
    // complaint_text instead of the create names. Complaint and note are replaced, and an empty
    // time clears the time.
    BookingSampel* b = d.cari(p.argumen.value(QStringLiteral("id")).toInt());
    if (!b)
        return tidakAdaModulBooking();
    if (b->status != QLatin1String("scheduled"))
        return Balasan::galat(409, QStringLiteral("invalid_status"),
                              QStringLiteral("Hanya booking terjadwal yang bisa diubah jadwalnya."));
    const Json isi = p.json();
    const QDate tanggal = QDate::fromString(teks(isi, "booking_date"), Qt::ISODate);
    const std::optional<QString> jam = jamDari(teks(isi, "booking_time"));
    if (!tanggal.isValid() || !jam)
        return tidakValidModulBooking(QStringLiteral("Tanggal atau jam tidak valid."));
    b->tanggal = tanggal;
    b->jam = *jam;
    b->keluhan = teks(isi, "complaint_text");
    b->catatan = teks(isi, "note");
    return Balasan::data(b->json());
}

Balasan ubahStatus(DataBooking& d, DataWo& w, const Permintaan& p)
{
    const QString aksi = p.argumen.value(QStringLiteral("aksi"));
    // Maps the path action to the stored status; any other action gets the same 404 as a missing
    // booking.
    const QString status = aksi == QLatin1String("done") ? QStringLiteral("done")
        : aksi == QLatin1String("cancel")                ? QStringLiteral("cancelled")
        : aksi == QLatin1String("no-show")               ? QStringLiteral("no_show")
                                                         : QString();
    BookingSampel* b = d.cari(p.argumen.value(QStringLiteral("id")).toInt());
    if (status.isEmpty() || !b)
        return tidakAdaModulBooking();
    // Every change starts from scheduled, so a booking's status changes at most once.
    if (b->status != QLatin1String("scheduled"))
        return Balasan::galat(409, QStringLiteral("invalid_status"),
                              QStringLiteral("Booking %1 sudah tidak terjadwal.").arg(b->kode));
    b->status = status;
    // The id of a booking marked done is recorded in DataWo::bookingSelesai.
    if (status == QLatin1String("done"))
        w.bookingSelesai.insert(b->id);
    return Balasan::data(b->json());
}

void isiSampelModulBooking(DataBooking& d, int tambahan)
{
    const QDate hari = jam::sekarang().date();
    struct Baris {
        int geser;
        const char* jam;
        const char* plat;
        const char* merek;
        const char* model;
        const char* pelanggan;
        const char* hp;
        const char* keluhan;
        const char* catatan;
        const char* status;
    };
    // Each row is placed geser days from today. Today has two scheduled bookings at 10:00, which
    // the slot check reports as a clash, and one booking without a time or phone.
    const Baris baris[] = {
        {-2, "09:00", "B 3456 KJT", "Honda", "Vario 125", "Siti Rahmawati", "081234500011",
         "Servis berkala 10.000 km", "", "done"},
        {-1, "10:00", "B 2231 PLM", "Yamaha", "NMAX", "Andi Wijaya", "081234500012", "Rem belakang bunyi", "",
         "no_show"},
        {-1, "13:30", "F 8812 GH", "Toyota", "Calya", "PT Trans Jaya Logistik", "TMP0042",
         "Ganti oli dan filter", "Armada kantor", "cancelled"},
        {-1, "15:00", "B 1187 SRT", "Suzuki", "Ertiga", "Dewi Lestari", "081234500014", "AC kurang dingin",
         "", "scheduled"},
        {0, "08:30", "B 5566 TRE", "Suzuki", "Nex II", "Rudi Hartono", "081234500015", "Tune up", "", "done"},
        {0, "10:00", "B 9001 SNM", "Honda", "Brio", "CV Sinar Motor", "081234500016",
         "Servis berkala 20.000 km", "Minta dicek kaki-kaki", "scheduled"},
        {0, "10:00", "B 4410 KQA", "Honda", "Beat", "Agus Salim", "081234500017", "Mesin brebet saat dingin",
         "", "scheduled"},
        {0, "", "B 7712 UJK", "Yamaha", "Aerox", "Bayu Pratama", "", "Ganti ban depan", "Datang sore",
         "scheduled"},
        {1, "09:00", "D 1290 AB", "Toyota", "Avanza", "Hendra Gunawan", "081234500019", "Kopling selip", "",
         "scheduled"},
        {1, "14:00", "B 6621 TTA", "Honda", "PCX", "Lina Marlina", "081234500020", "Servis CVT", "",
         "cancelled"},
        {2, "11:00", "B 3321 KJA", "Daihatsu", "Xenia", "Fajar Nugroho", "081234500021",
         "Aki soak, cek kelistrikan", "", "scheduled"},
        {3, "08:00", "B 8890 ZZ", "Honda", "Vario 160", "Maya Sari", "081234500022", "Servis ringan", "",
         "scheduled"},
        {4, "16:00", "B 1020 XYZ", "Mitsubishi", "Xpander", "Yusuf Hakim", "081234500023", "Getaran di setir",
         "Bawa part sendiri", "scheduled"},
        {6, "10:30", "B 5050 CD", "Yamaha", "Mio", "Tono Susanto", "081234500024", "Ganti kampas rem", "",
         "scheduled"},
        {8, "09:30", "B 7777 FF", "Honda", "Jazz", "Rina Kusuma", "081234500025", "Spooring balancing", "",
         "scheduled"},
    };
    for (const Baris& b : baris) {
        BookingSampel s;
        s.id = d.idBerikut++;
        s.tanggal = hari.addDays(b.geser);
        s.jam = QString::fromLatin1(b.jam);
        s.plat = QString::fromLatin1(b.plat);
        s.merek = QString::fromLatin1(b.merek);
        s.model = QString::fromLatin1(b.model);
        s.pelanggan = QString::fromLatin1(b.pelanggan);
        s.hp = QString::fromLatin1(b.hp);
        s.keluhan = QString::fromLatin1(b.keluhan);
        s.catatan = QString::fromLatin1(b.catatan);
        s.status = QString::fromLatin1(b.status);
        s.kode = kodeBaru(s);
        d.booking.append(s);
    }
    // Generated bookings over the coming week, every half hour of the day.
    const char* status[] = {"scheduled", "scheduled", "scheduled", "done", "no_show", "cancelled"};
    for (int i = 0; i < tambahan; ++i) {
        BookingSampel s;
        s.id = d.idBerikut++;
        // Booking i falls i % 7 days from today at hour 8 + (i / 7) % 9, on the half hour when i /
        // 63 is odd; for example, i = 70 lands today at 09:30. Statuses cycle six ways, and half
        // of them are scheduled.
        s.tanggal = hari.addDays(i % 7);
        s.jam = QStringLiteral("%1:%2").arg(8 + (i / 7) % 9, 2, 10, QLatin1Char('0')).arg((i / 63) % 2 ? 30 : 0, 2, 10,
                                                                                              QLatin1Char('0'));
        s.plat = QStringLiteral("B %1 BK").arg(3000 + i);
        s.merek = QStringLiteral("Honda");
        s.model = QStringLiteral("Beat");
        s.pelanggan = QStringLiteral("Pelanggan Booking %1").arg(i + 1);
        s.hp = QStringLiteral("0812%1").arg(30000000 + i);
        s.keluhan = QStringLiteral("Servis berkala");
        s.catatan = i % 4 == 0 ? QStringLiteral("Datang pagi") : QString();
        s.status = QString::fromLatin1(status[i % 6]);
        s.kode = kodeBaru(s);
        d.booking.append(s);
    }
}

void pasangModulBooking(FakeServer& server, Sampel& sampel)
{
    auto& d = sampel.bagian<DataBooking>();
    auto& w = sampel.bagian<DataWo>();
    isiSampelModulBooking(d, sampel.opsi.bookingTambahan);
    // A write needs the right to the bookings page.
    const auto r = [&](const QByteArray& method, const QByteArray& pola, Auth::PenanganPengguna f) {
        // A null permission makes the GET routes check only that the user is signed in.
        Auth::rute(server, sampel, method, pola, method == "GET" ? nullptr : "booking.read", std::move(f));
    };
    r("GET", "/bookings", [&d](const Permintaan& p, PenggunaSampel&) { return daftarModulBooking(d, p); });
    r("GET", "/bookings/slot", [&d](const Permintaan& p, PenggunaSampel&) { return slot(d, p); });
    r("POST", "/bookings", [&d, &w](const Permintaan& p, PenggunaSampel&) { return buat(d, w, p); });
    r("PUT", "/bookings/{id}", [&d](const Permintaan& p, PenggunaSampel&) { return ubahJadwal(d, p); });
    r("POST", "/bookings/{id}/{aksi}",
      [&d, &w](const Permintaan& p, PenggunaSampel&) { return ubahStatus(d, w, p); });
    tambahCatatanSampel(
        QStringLiteral("Booking: seminggu booking di setiap status, dua booking jam 10:00 hari ini"));
}

// Hands pasangModulBooking to DaftarModul under "booking" during static initialisation.
const DaftarModul daftarModul("booking", &pasangModulBooking);

} // namespace
} // namespace fake
