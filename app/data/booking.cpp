/*
 * Maps booking statuses to their wire codes, labels and names, and turns the service's booking
 * replies into BookingRuvo, KpiBooking, HalamanBooking and BentrokJam records. A required part
 * that is missing or malformed fails with GalatBaca. HalamanBooking::dariJson reads each row
 * through BookingRuvo::dariJson, which takes its day from tanggalDari and its status from
 * status_booking::dariKode. IsianBooking::keJson goes the other way and builds the request body
 * for a new booking.
 */
#include "data/booking.h"

#include "data/baca_json.h"
#include "data/pembelian.h"
#include "utils/format.h"
#include "utils/telepon.h"

#include <QRegularExpression>

#include <algorithm>

namespace status_booking {

// Terjadwal falls out of the switch to the final return, and so does any value outside the four
// enumerators.
QString kode(StatusBooking s)
{
    switch (s) {
    case StatusBooking::selesai:
        return QStringLiteral("done");
    case StatusBooking::batal:
        return QStringLiteral("cancelled");
    case StatusBooking::tidakHadir:
        return QStringLiteral("no_show");
    case StatusBooking::terjadwal:
        break;
    }
    return QStringLiteral("scheduled");
}

QString label(StatusBooking s)
{
    switch (s) {
    case StatusBooking::selesai:
        return QStringLiteral("Selesai");
    case StatusBooking::batal:
        return QStringLiteral("Dibatalkan");
    case StatusBooking::tidakHadir:
        return QStringLiteral("Tidak hadir");
    case StatusBooking::terjadwal:
        break;
    }
    return QStringLiteral("Terjadwal");
}

// Tries each status in turn against its code. An empty optional fails every comparison, so it and
// any unmatched text, such as "Done" in another case, give terjadwal.
StatusBooking dariKode(const std::optional<QString>& k)
{
    for (StatusBooking s :
         {StatusBooking::terjadwal, StatusBooking::selesai, StatusBooking::batal, StatusBooking::tidakHadir})
        if (k && *k == kode(s))
            return s;
    return StatusBooking::terjadwal;
}

QString nama(StatusBooking s)
{
    switch (s) {
    case StatusBooking::selesai:
        return QStringLiteral("StatusBooking.selesai");
    case StatusBooking::batal:
        return QStringLiteral("StatusBooking.batal");
    case StatusBooking::tidakHadir:
        return QStringLiteral("StatusBooking.tidakHadir");
    case StatusBooking::terjadwal:
        break;
    }
    return QStringLiteral("StatusBooking.terjadwal");
}

} // namespace status_booking

namespace {

// The day (and time, when written) of an ISO date as written, no zone
// conversion: "2025-03-05" is local midnight of that day.
QDateTime tanggalDari(const Json& j)
{
    const Json* v = baca::anggota(j, "date");
    if (!v)
        throw GalatBaca(QStringLiteral("booking tanpa date"));
    // Only the leading part must match: a date, then optionally a T or a blank and HH:MM with an
    // optional :SS. Anything after that, such as a zone, is ignored.
    static const QRegularExpression pola(
        QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2}))?)?"));
    const QRegularExpressionMatch m = pola.match(baca::bentukTeks(*v));
    const QDate d =
        m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
    // A text that does not match, or a day that does not exist such as month 13 or day 31 of a
    // 30-day month, leaves d invalid and throws.
    if (!d.isValid())
        throw GalatBaca(QStringLiteral("date booking"));
    QTime t(0, 0);
    // Missing seconds capture as empty text and read as 0, so "10:15" becomes 10:15:00. An hour
    // such as 25 makes t invalid, and the result falls back to midnight.
    if (m.hasCaptured(4))
        t = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
    return QDateTime(d, t.isValid() ? t : QTime(0, 0));
}

} // namespace

BookingRuvo BookingRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "booking");
    BookingRuvo b;
    b.id = baca::utuhWajib(j, "id");
    b.kode = baca::teksAtau(j, "code");
    b.plat = baca::teksAtau(j, "plate");
    const Json& k = baca::objekAtauKosong(j, "vehicle");
    QStringList unit;
    // Brand and model are each kept only when they are non-empty text other than "-". Brand
    // "Toyota" with model "-" gives kendaraan "Toyota".
    for (const char* kunci : {"brand", "model"}) {
        const Json* v = baca::anggota(k, kunci);
        if (v && v->is_string()) {
            const QString s = json::keQ(v->get<std::string>());
            if (!s.isEmpty() && s != QLatin1String("-"))
                unit << s;
        }
    }
    b.kendaraan = unit.join(u' ');
    const Json& p = baca::objekAtauKosong(j, "customer");
    b.pelanggan = baca::teksAtau(p, "name");
    b.hp = telepon::hpTampil(baca::teksAtau(p, "phone"));
    b.keluhan = baca::teksAtau(j, "complaint");
    b.catatan = baca::teksAtau(j, "note");
    b.tanggal = tanggalDari(j);
    const QString jam = baca::teksAtau(j, "time");
    // Keeps the first five characters, so "09:30:00" becomes "09:30". An empty or missing time
    // leaves jam empty.
    if (!jam.isEmpty())
        b.jam = jam.left(5);
    b.status = status_booking::dariKode(baca::teks(j, "status"));
    return b;
}

qint64 KpiBooking::batal() const
{
    // The cancelled count is whatever the other three counters leave of the total. Total 10 with 4
    // scheduled, 3 done and 1 no-show gives 2. A negative remainder gives 0, and a negative total
    // makes the upper bound 0 as well.
    return std::clamp<qint64>(total - terjadwal - selesai - tidakHadir, 0, std::max<qint64>(total, 0));
}

KpiBooking KpiBooking::dariJson(const Json& j)
{
    KpiBooking k;
    // Anything that is not an object yields all-zero counters instead of failing.
    if (!j.is_object())
        return k;
    k.total = baca::utuh(j, "total");
    k.terjadwal = baca::utuh(j, "scheduled");
    k.selesai = baca::utuh(j, "done");
    k.tidakHadir = baca::utuh(j, "no_show");
    return k;
}

HalamanBooking HalamanBooking::dariJson(const Json& j)
{
    baca::wajibObjek(j, "halaman booking");
    HalamanBooking h;
    const Json* rows = baca::anggota(j, "rows");
    // Rows are required. A missing kpi, by contrast, keeps its zero counters.
    if (!rows)
        throw GalatBaca(QStringLiteral("halaman booking tanpa rows"));
    h.baris = baca::daftarRekaman<BookingRuvo>(*rows);
    h.total = baca::utuh(j, "total");
    if (const Json* kpi = baca::anggota(j, "kpi"))
        h.kpi = KpiBooking::dariJson(*kpi);
    return h;
}

BentrokJam BentrokJam::dariJson(const Json& j)
{
    baca::wajibObjek(j, "bentrok");
    return {baca::teksAtau(j, "plate"), baca::teksAtau(j, "customer")};
}

Json IsianBooking::keJson() const
{
    Json o = Json::object();
    o["date"] = json::keStd(format::isoTanggal(tanggal));
    if (jam)
        o["time"] = json::keStd(*jam);
    o["complaint"] = json::keStd(keluhan.trimmed());
    o["note"] = json::keStd(catatan.trimmed());
    // With a registered vehicle only its id is sent, and the vehicle and customer objects are left
    // out entirely.
    if (kendaraanId) {
        o["vehicle_id"] = *kendaraanId;
        return o;
    }
    Json v = Json::object();
    // Free text is trimmed before sending; jenis goes as it is.
    v["plate"] = json::keStd(plat.trimmed());
    v["kind"] = json::keStd(jenis);
    v["brand"] = json::keStd(merek.trimmed());
    v["model"] = json::keStd(model.trimmed());
    if (tahun)
        v["year"] = *tahun;
    o["vehicle"] = v;
    Json c = Json::object();
    c["name"] = json::keStd(nama.trimmed());
    c["phone"] = json::keStd(hp.trimmed());
    if (tipeId)
        c["tier_id"] = *tipeId;
    o["customer"] = c;
    return o;
}
