/*
 * Reads the service-history reply into rows of past work orders and the counters over everything
 * the filter matched. It also supplies the helpers that list and detail views use: stage labels,
 * work text, period date ranges, the earlier service of a vehicle and the kilometres since it.
 * HalamanServis::dariJson parses each row through ServisRiwayat::dariJson and reads the counters
 * from "kpi".
 */
#include "data/riwayat_servis.h"

#include "data/baca_json.h"
#include "utils/format.h"

namespace riwayat_servis {

QString labelTahapServis(const std::optional<QString>& tahap)
{
    const QString t = tahap.value_or(QString());
    if (t == QLatin1String("done"))
        return QStringLiteral("Selesai");
    if (t == QLatin1String("cancelled"))
        return QStringLiteral("Batal");
    if (t == QLatin1String("ready"))
        return QStringLiteral("Siap bayar");
    if (t == QLatin1String("work"))
        return QStringLiteral("Dikerjakan");
    if (t == QLatin1String("hold"))
        return QStringLiteral("Tunggu part");
    // Absent or unknown stages read "Menunggu", the same as the "queue" default that
    // ServisRiwayat::dariJson sets.
    return QStringLiteral("Menunggu");
}

} // namespace riwayat_servis

ServisRiwayat ServisRiwayat::dariJson(const Json& j)
{
    baca::wajibObjek(j, "servis");
    ServisRiwayat s;
    s.id = baca::utuhWajib(j, "id");
    s.kode = baca::teksAtauKosong(j, "code");
    s.tahap = baca::teksAtauKosong(j, "stage", QStringLiteral("queue"));
    s.plat = baca::teksAtauKosong(j, "plate");
    s.kendaraan = format::tanpaStrip(baca::teksAtauKosong(j, "vehicle"));
    s.pelanggan = baca::teksAtauKosong(j, "customer");
    s.keluhan = baca::teksAtauKosong(j, "complaint").trimmed();
    s.mekanik = baca::teks(j, "mechanic");
    // A check-in time that is present must parse as ISO after trimming, or the row fails with
    // GalatBaca. An absent one takes the current local time.
    if (const auto masuk = baca::teks(j, "checked_in_at")) {
        const QDateTime t = QDateTime::fromString(masuk->trimmed(), Qt::ISODateWithMs);
        if (!t.isValid())
            throw GalatBaca(QStringLiteral("checked_in_at bukan tanggal"));
        s.masuk = t.toLocalTime();
    } else {
        s.masuk = QDateTime::currentDateTime();
    }
    s.total = baca::utuh(j, "total");
    s.jumlahItem = baca::utuh(j, "item_count");
    s.kendaraanId = baca::utuhAtauTiada(j, "vehicle_id");
    s.pelangganId = baca::utuhAtauTiada(j, "customer_id");
    s.km = baca::utuhAtauTiada(j, "odometer");
    s.garansi = baca::bendera(j, "is_warranty");
    // Rows of type "jasa" add their names. Every other line, whatever its type, counts as a part.
    // jumlahItem is read separately from "item_count".
    for (const Json& item : baca::daftarAtauKosong(j, "items")) {
        baca::wajibObjek(item, "item");
        if (baca::samaDengan(item, "type", "jasa"))
            s.namaJasa << baca::teksAtau(item, "name");
        else
            ++s.jumlahPart;
    }
    const Json* catatan = baca::anggota(j, "notes");
    // Notes count only as a non-empty array; any other kind reads as none.
    s.adaCatatan = catatan && catatan->is_array() && !catatan->empty();
    return s;
}

KpiRiwayatServis KpiRiwayatServis::dariJson(const Json* j)
{
    // A missing or non-object "kpi" gives all zeros instead of an error. The braced values must
    // stay in the struct's member order, active through total_value.
    if (!j || !j->is_object())
        return {};
    return {baca::utuh(*j, "active"), baca::utuh(*j, "done"), baca::utuh(*j, "cancelled"), baca::utuh(*j, "warranty"),
        baca::utuh(*j, "total"), baca::utuh(*j, "vehicles"), baca::utuh(*j, "customers"), baca::utuh(*j, "total_value")};
}

HalamanServis HalamanServis::dariJson(const Json& data)
{
    baca::wajibObjek(data, "riwayat servis");
    const Json* rows = baca::daftar(data, "rows");
    if (!rows)
        throw GalatBaca(QStringLiteral("rows tidak ada"));
    HalamanServis h;
    h.baris = baca::daftarRekaman<ServisRiwayat>(*rows);
    h.total = baca::utuh(data, "total");
    h.kpi = KpiRiwayatServis::dariJson(baca::objek(data, "kpi"));
    return h;
}

namespace riwayat_servis {

QString teksPekerjaan(const ServisRiwayat& s)
{
    // For example, names "Ganti oli" and "Tune up" with 2 parts give "Ganti oli, Tune up +2 part".
    // 3 parts alone give "+3 part", and with neither the item count reads e.g. "5 item".
    if (s.namaJasa.isEmpty() && s.jumlahPart < 1)
        return QStringLiteral("%1 item").arg(s.jumlahItem);
    QString t = s.namaJasa.join(QStringLiteral(", "));
    if (s.jumlahPart >= 1)
        t += (t.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("+%1 part").arg(s.jumlahPart);
    return t;
}

std::optional<std::pair<QDate, QDate>> rentang(const QString& periode, QDate hariIni)
{
    // Going back one day fewer than the label counts today as a day; "7 hari" on the 10th gives
    // the 4th to the 10th. -1 marks "Semua" and unknown labels.
    int mundur = -1;
    if (periode == QLatin1String("7 hari"))
        mundur = 6;
    else if (periode == QLatin1String("30 hari"))
        mundur = 29;
    else if (periode == QLatin1String("90 hari"))
        mundur = 89;
    if (mundur < 0)
        return std::nullopt;
    return std::pair{hariIni.addDays(-mundur), hariIni};
}

std::optional<ServisRiwayat> servisSebelumnya(const QList<ServisRiwayat>& baris, const ServisRiwayat& terpilih)
{
    // The first qualifying row wins, so the result depends on the order of baris. A service that
    // came in at the same moment also qualifies.
    for (const ServisRiwayat& s : baris)
        if (s.id != terpilih.id && s.masuk <= terpilih.masuk)
            return s;
    return std::nullopt;
}

std::optional<qint64> jarakKm(std::optional<qint64> kmSekarang, const ServisRiwayat& sebelumnya)
{
    // A reading of 52000 against an earlier 47000 gives 5000. A lower current reading gives none
    // rather than a negative distance.
    if (!kmSekarang || !sebelumnya.km || *kmSekarang < *sebelumnya.km)
        return std::nullopt;
    return *kmSekarang - *sebelumnya.km;
}

} // namespace riwayat_servis
