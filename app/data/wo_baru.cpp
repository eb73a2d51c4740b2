/*
 * Turns the new-work-order form into the create request and reads the created record's id and
 * code. galatForm names the missing required fields and teksLengkapi words them. susunPermintaan
 * maps the form into PermintaanWoBaru: it splits the vehicle text, parses the year and km, matches
 * symptom labels in the complaint, and folds color, fuel and carried items into an internal note.
 * Its json then writes the request, in which an existing vehicle id replaces the vehicle and
 * customer objects.
 */
#include "data/wo_baru.h"

#include "data/baca_json.h"
#include "data/kasir.h"
#include "utils/format.h"

#include <QRegularExpression>

namespace {

void tambahBila(Json& o, const char* kunci, const QString& teks)
{
    // Blank or all-space text is left out rather than sent empty.
    const QString t = teks.trimmed();
    if (!t.isEmpty())
        o[kunci] = json::keStd(t);
}

} // namespace

Json PermintaanWoBaru::json() const
{
    Json o = Json::object();
    Json lines = Json::array();
    for (const BarisWoBaru& b : daftarBaris)
        lines.push_back(
            Json{{"type", b.jasa ? "jasa" : "part"}, {"id", b.id}, {"qty", kasir::jsonQty(b.qty)}});
    o["lines"] = lines;
    if (odometer)
        o["odometer"] = *odometer;
    if (!gejalaIds.isEmpty()) {
        Json ids = Json::array();
        for (qint64 id : gejalaIds)
            ids.push_back(id);
        o["symptom_ids"] = ids;
    }
    tambahBila(o, "complaint", keluhan);
    tambahBila(o, "eta", eta);
    tambahBila(o, "internal_note", catatanInternal);
    if (mekanikId)
        o["mechanic_id"] = *mekanikId;
    if (garansi)
        o["warranty"] = Json{{"reference", json::keStd(garansiReferensi.trimmed())},
                             {"reason", json::keStd(garansiAlasan.trimmed())}};
    // With a vehicle id the request ends here, so plate, vehicle details and customer are not
    // sent.
    if (kendaraanId) {
        o["vehicle_id"] = *kendaraanId;
        return o;
    }
    Json v{{"plate", json::keStd(plat.trimmed().toUpper())}, {"kind", mobil ? "mobil" : "motor"}};
    tambahBila(v, "brand", merek);
    tambahBila(v, "model", model);
    if (tahun)
        v["year"] = *tahun;
    o["vehicle"] = v;
    Json c = Json::object();
    // A known customer is sent by id alone; otherwise by name, with phone and tier when given.
    if (pelangganId) {
        c["id"] = *pelangganId;
    } else {
        c["name"] = json::keStd(nama.trimmed());
        tambahBila(c, "phone", telepon);
        if (tipeId)
            c["tier_id"] = *tipeId;
    }
    o["customer"] = c;
    return o;
}

HasilBuat HasilBuat::dariJson(const Json& j)
{
    baca::wajibObjek(j, "created record");
    return {baca::utuhWajib(j, "id"), baca::teksAtauKosong(j, "code")};
}

namespace wo_baru {

QStringList galatForm(const FormWo& f)
{
    QStringList kurang;
    if (f.plat.trimmed().isEmpty())
        kurang << QStringLiteral("No. Polisi");
    // The name is required only when no existing vehicle is chosen.
    if (!f.kendaraanId && f.nama.trimmed().isEmpty())
        kurang << QStringLiteral("Nama");
    if (f.keluhan.trimmed().isEmpty())
        kurang << QStringLiteral("Keluhan");
    if (f.garansi && f.garansiAlasan.trimmed().isEmpty())
        kurang << QStringLiteral("Alasan garansi");
    if (f.jasaDipilih.isEmpty() && f.partDipilih.empty())
        kurang << QStringLiteral("Pekerjaan / sparepart");
    return kurang;
}

QString teksLengkapi(const QStringList& kurang)
{
    return QStringLiteral("Lengkapi: ") + kurang.join(QStringLiteral(", "));
}

PermintaanWoBaru susunPermintaan(const FormWo& f, const PetaGejala& gejala)
{
    static const QRegularExpression spasi(QStringLiteral("\\s+"));
    PermintaanWoBaru r;
    r.kendaraanId = f.kendaraanId;
    r.plat = f.plat;
    r.mobil = f.mobil;
    // For example, "Honda Vario 125" gives merek "Honda" and model "Vario 125"; a single word
    // leaves the model empty.
    const QStringList kata = f.kendaraan.trimmed().split(spasi, Qt::SkipEmptyParts);
    r.merek = kata.value(0);
    if (kata.size() >= 2)
        r.model = kata.mid(1).join(u' ');
    bool ok = false;
    // The year is set only when the whole trimmed text reads as an integer.
    const qint64 tahun = f.tahun.trimmed().toLongLong(&ok);
    if (ok)
        r.tahun = tahun;
    r.pelangganId = f.pelangganId;
    r.nama = f.nama;
    r.telepon = f.hp;
    r.tipeId = f.tipeId;
    // A km of 0, or one with no digits, sends no odometer.
    if (const qint64 km = format::digit(f.km))
        r.odometer = km;
    const QString keluhanKecil = f.keluhan.toLower();
    // Each label found in the complaint as a case-insensitive substring adds its id, so several
    // symptoms can match.
    for (const auto& [label, id] : gejala)
        if (keluhanKecil.contains(label.toLower()))
            r.gejalaIds.append(id);
    r.keluhan = f.keluhan;
    r.eta = f.eta;
    QStringList catatan;
    if (!f.warna.trimmed().isEmpty())
        catatan << QStringLiteral("Warna ") + f.warna.trimmed();
    if (!f.bbm.isEmpty())
        catatan << QStringLiteral("BBM ") + f.bbm;
    if (!f.barangDiKendaraan.isEmpty())
        catatan << QStringLiteral("Di kendaraan: ") + f.barangDiKendaraan.join(QStringLiteral(", "));
    r.catatanInternal = catatan.join(QStringLiteral(" · "));
    r.mekanikId = f.mekanikId;
    r.garansi = f.garansi;
    r.garansiReferensi = f.garansiRef;
    r.garansiAlasan = f.garansiAlasan;
    // Every chosen service goes as one unit; parts keep their chosen quantities.
    for (const QString& id : f.jasaDipilih)
        r.daftarBaris.append({id.toLongLong(), true, 1.0});
    for (const auto& [id, qty] : f.partDipilih)
        r.daftarBaris.append({id, false, static_cast<double>(qty)});
    return r;
}

} // namespace wo_baru
