// Readers of the customer master data.
#include "data/pelanggan.h"

#include "data/baca_json.h"
#include "utils/format.h"

namespace pelanggan {

// The text form of any kind of value is trimmed and tried first as a full ISO date-time with
// optional milliseconds. A bare date then falls back to QDate::startOfDay, which is local
// midnight, so the final toLocalTime leaves it unchanged, while a date-time with an offset is
// shifted to local time.
std::optional<QDateTime> waktuDari(const Json* v)
{
    if (!v || v->is_null())
        return std::nullopt;
    const QString s = baca::bentukTeks(*v).trimmed();
    QDateTime t = QDateTime::fromString(s, Qt::ISODateWithMs);
    if (!t.isValid()) {
        const QDate d = QDate::fromString(s, Qt::ISODate);
        if (!d.isValid())
            return std::nullopt;
        t = d.startOfDay();
    }
    return t.toLocalTime();
}

// A number is compared as a double, so 0.5 counts as active. A text such as "0" or "false" is not
// read at all and gives `bawaan`, the same as absent.
bool bacaAktif(const Json* v, bool bawaan)
{
    if (!v || v->is_null())
        return bawaan;
    if (v->is_boolean())
        return v->get<bool>();
    if (v->is_number())
        return v->get<double>() != 0;
    return bawaan;
}

// Trimming only decides whether a part is blank; a kept part joins untrimmed, so merek " X" with a
// blank model gives " X", leading space included.
QString gabungUnit(const QString& merek, const QString& model)
{
    QStringList bagian;
    if (!merek.trimmed().isEmpty())
        bagian << merek;
    if (!model.trimmed().isEmpty())
        bagian << model;
    return bagian.join(QLatin1Char(' '));
}

} // namespace pelanggan

// Fails before any field is read when the value is no object or "id" is not numeric. Other absent
// members fall back to empty text or 0, tier to "—" and type to "individu".
PelangganRuvo PelangganRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "pelanggan");
    PelangganRuvo p;
    p.id = baca::utuhWajib(j, "id");
    p.kode = baca::teksAtauKosong(j, "code");
    p.nama = baca::teksAtauKosong(j, "name");
    p.telepon = baca::teksAtauKosong(j, "phone");
    p.tipeId = baca::utuh(j, "tier_id");
    p.tipe = baca::teksAtauKosong(j, "tier", QStringLiteral("—"));
    p.jenis = baca::teksAtauKosong(j, "type", QStringLiteral("individu"));
    p.alamat = baca::teksAtauKosong(j, "address");
    p.catatan = baca::teksAtauKosong(j, "note");
    p.jumlahKendaraan = baca::utuh(j, "vehicle_count");
    // An absent or null "is_active" makes the customer active.
    p.aktif = pelanggan::bacaAktif(baca::anggota(j, "is_active"), true);
    p.jumlahKunjungan = baca::utuh(j, "visit_count");
    p.totalBelanja = baca::utuh(j, "total_spend");
    p.kunjunganTerakhir = pelanggan::waktuDari(baca::anggota(j, "last_visit"));
    p.jatuhTempo = baca::bendera(j, "is_due");
    p.platUtama = baca::teks(j, "primary_plate");
    // The unit text is passed through format::tanpaStrip and kept only when the result is not
    // empty, so a unit that reduces to nothing leaves unitUtama as none rather than an empty
    // string.
    if (const auto unit = baca::teks(j, "primary_unit")) {
        const QString bersih = format::tanpaStrip(*unit);
        if (!bersih.isEmpty())
            p.unitUtama = bersih;
    }
    p.piutang = baca::utuh(j, "receivable_outstanding");
    return p;
}

QString KendaraanRuvo::nama() const { return pelanggan::gabungUnit(merek, model); }

// The interval test comes first, so a vehicle with no interval shows no distance even when sisaKm
// is set; sisaKm -250 gives "Lewat 250 km".
QString KendaraanRuvo::labelBerikut() const
{
    if (intervalKm < 1)
        return QStringLiteral("Tanpa interval");
    if (sisaKm < 0)
        return QStringLiteral("Lewat %1 km").arg(-sisaKm);
    return QStringLiteral("%1 km lagi").arg(sisaKm);
}

KendaraanRuvo KendaraanRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "kendaraan");
    KendaraanRuvo k;
    k.id = baca::utuhWajib(j, "id");
    // Assigning through the base reference replaces only the inherited members, so the id read
    // just before stays in place.
    static_cast<DasarKendaraan&>(k) = DasarKendaraan::dariJson(j);
    k.pemilikId = baca::utuhAtauTiada(j, "owner_id");
    k.pemilik = baca::teksAtauKosong(j, "owner");
    k.teleponPemilik = baca::teksAtauKosong(j, "owner_phone");
    k.catatan = baca::teksAtauKosong(j, "note");
    k.intervalKm = baca::utuh(j, "service_interval_km");
    k.odoTerakhir = baca::utuh(j, "last_odo");
    k.odoBerikut = baca::utuh(j, "next_odo");
    k.sisaKm = baca::utuh(j, "remaining_km");
    k.jatuhTempo = baca::bendera(j, "is_due");
    return k;
}

// The due flag wins over the distance, so a due vehicle counts as lewat even with many kilometres
// left. Otherwise sisaKm 501 gives aman and 500 down to 0 gives dekat.
TandaServis tandaServis(const KendaraanRuvo& k)
{
    if (k.intervalKm < 1)
        return TandaServis::tanpaInterval;
    if (k.jatuhTempo || k.sisaKm < 0)
        return TandaServis::lewat;
    return k.sisaKm > 500 ? TandaServis::aman : TandaServis::dekat;
}

RiwayatServisRuvo RiwayatServisRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "riwayat servis");
    // "id" and "stage" are read only so that a row lacking a numeric id, or with a stage of the
    // wrong kind, fails; neither value is kept.
    baca::utuhWajib(j, "id");
    baca::teks(j, "stage");
    RiwayatServisRuvo r;
    r.kode = baca::teksAtauKosong(j, "code");
    r.keluhan = baca::teks(j, "complaint");
    r.mekanik = baca::teks(j, "mechanic");
    r.masuk = pelanggan::waktuDari(baca::anggota(j, "checked_in_at"));
    r.total = baca::utuh(j, "total");
    return r;
}

TipePelangganMaster TipePelangganMaster::dariJson(const Json& j)
{
    baca::wajibObjek(j, "tipe pelanggan");
    return {baca::utuhWajib(j, "id"), baca::teksAtauKosong(j, "name"), baca::riil(j, "discount_percent")};
}

// Here any non-object, not just a missing one, gives all zeros.
KpiMaster KpiMaster::dariJson(const Json* kpi)
{
    if (!kpi || !kpi->is_object())
        return {};
    return {.total = angkaKpi(*kpi, "total"),
            .kendaraan = angkaKpi(*kpi, "vehicle"),
            .piutang = angkaKpi(*kpi, "receivable_total"),
            .jatuhTempo = angkaKpi(*kpi, "due")};
}
