/*
 * Turns the service's estimate replies into EstimasiRuvo records and their list page, and renders
 * an estimate as a DataStruk for printing. Reads go through ambil, which hands back a shared null
 * Json for a missing key or a non-object. They also go through s, which trims text and drops
 * blanks, so absent and empty members end up the same. HalamanEstimasi::dariJson reads each row
 * with EstimasiRuvo::dariJson, which reads each line with ItemEstimasi::dariJson; the counters
 * come from RingkasanEstimasi::dariJson.
 */
#include "data/estimasi.h"

#include "data/baca_json.h"
#include "data/work_order.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "utils/jam.h"
#include "utils/telepon.h"

#include <QStringList>

namespace estimasi {

std::optional<QString> teksRapiDari(const Json& v)
{
    // Null and blank text both give none, which lets callers chain value_or over several sources.
    if (v.is_null())
        return std::nullopt;
    const QString t = baca::bentukTeks(v).trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return t;
}

qint64 utuhDari(const Json& v)
{
    if (v.is_null())
        return 0;
    return baca::bulatNilai(v);
}

} // namespace estimasi

namespace {

// A default Json, which is null. ambil returns references to it, so it must live as long as the
// program.
const Json kosong;

const Json& ambil(const Json& obj, const char* kunci)
{
    if (!obj.is_object())
        return kosong;
    const auto it = obj.find(kunci);
    return it == obj.end() ? kosong : *it;
}

std::optional<QString> s(const Json& obj, const char* kunci)
{
    return estimasi::teksRapiDari(ambil(obj, kunci));
}

QString gabung(const QStringList& bagian, const QString& pemisah)
{
    // Skips empty parts so that no stray separators appear: an empty brand with model Avanza gives
    // just Avanza.
    QStringList ada;
    for (const QString& b : bagian)
        if (!b.isEmpty())
            ada << b;
    return ada.join(pemisah);
}

} // namespace

QString StatusEstimasi::kode() const
{
    switch (_n) {
    case menunggu: return QStringLiteral("pending");
    case disetujui: return QStringLiteral("approved");
    case ditolak: return QStringLiteral("rejected");
    case dibatalkan: return QStringLiteral("cancelled");
    case jadiWo: return QStringLiteral("converted");
    }
    // Reached only for a value outside the enumerators.
    return QStringLiteral("pending");
}

QString StatusEstimasi::label() const
{
    switch (_n) {
    case menunggu: return QStringLiteral("Menunggu");
    case disetujui: return QStringLiteral("Disetujui");
    case ditolak: return QStringLiteral("Ditolak");
    case dibatalkan: return QStringLiteral("Dibatalkan");
    case jadiWo: return QStringLiteral("Jadi WO");
    }
    return QStringLiteral("Menunggu");
}

const QList<StatusEstimasi>& StatusEstimasi::semua()
{
    static const QList<StatusEstimasi> daftar{menunggu, disetujui, ditolak, dibatalkan, jadiWo};
    return daftar;
}

StatusEstimasi StatusEstimasi::dariKode(const std::optional<QString>& kode)
{
    if (kode)
        for (StatusEstimasi st : semua())
            if (st.kode() == *kode)
                return st;
    return menunggu;
}

std::optional<QString> ItemEstimasi::labelDiskon() const
{
    return struk::labelDiskon(diskon, tipeDiskon, nilaiDiskon);
}

ItemEstimasi ItemEstimasi::dariJson(const Json& j)
{
    baca::wajibObjek(j, "items");
    ItemEstimasi it;
    it.jasa = baca::samaDengan(j, "type", "jasa");
    it.nama = s(j, "name").value_or(QString());
    it.harga = baca::dibulatkan(j, "price");
    it.diskon = baca::dibulatkan(j, "discount");
    it.jumlah = baca::dibulatkan(j, "net");
    // The 1 passed to baca::riil is used when the service leaves qty out, so the line counts as
    // one unit rather than none.
    it.qty = baca::riil(j, "qty", 1);
    it.tipeDiskon = s(j, "discount_type");
    it.nilaiDiskon = baca::riil(j, "discount_value");
    it.id = baca::utuhAtauTiada(j, "id");
    it.idKatalog = baca::utuhAtauTiada(j, "catalog_id");
    it.idPaket = baca::utuhAtauTiada(j, "package_id");
    return it;
}

EstimasiRuvo EstimasiRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "estimasi");
    const Json& kendaraan = ambil(j, "vehicle");
    const Json& pelanggan = ambil(j, "customer");
    const Json& kObj = kendaraan.is_object() ? kendaraan : kosong;
    const Json& pObj = pelanggan.is_object() ? pelanggan : kosong;

    EstimasiRuvo e;
    e.id = baca::dibulatkan(j, "id");
    e.kode = s(j, "code").value_or(QString());
    const Json& status = ambil(j, "status");
    // A status of any kind other than text or null fails the read instead of falling back to
    // menunggu.
    if (!status.is_null() && !status.is_string())
        throw GalatBaca(QStringLiteral("status"));
    e.status = StatusEstimasi::dariKode(json::teksOpsional(status));
    // The top-level plate wins. The vehicle object's plate is used only when the top-level one is
    // absent or blank.
    e.plat = s(j, "plate").value_or(s(kObj, "plate").value_or(QString()));
    // vehicle may be ready-made text; otherwise the brand and model of the vehicle object are
    // joined by a blank. customer likewise may be text or an object with a name.
    if (kendaraan.is_string())
        e.kendaraan = json::keQ(kendaraan.get<std::string>()).trimmed();
    if (e.kendaraan.isEmpty())
        e.kendaraan = gabung({s(kObj, "brand").value_or(QString()), s(kObj, "model").value_or(QString())},
                             QStringLiteral(" "));
    if (pelanggan.is_string())
        e.pelanggan = json::keQ(pelanggan.get<std::string>()).trimmed();
    else
        e.pelanggan = s(pObj, "name").value_or(QString());
    e.keluhan = s(j, "complaint");
    e.catatan = s(j, "note");
    e.berlakuSampai = s(j, "valid_until");
    e.alasanTolak = s(j, "reject_reason");
    e.kedaluwarsa = baca::bendera(j, "is_expired");
    e.total = baca::dibulatkan(j, "total");
    if (const std::optional<QString> dibuat = s(j, "created_at"))
        e.dibuat = work_order::bacaWaktuIso(*dibuat);
    const Json& items = ambil(j, "items");
    if (items.is_array())
        for (const Json& x : items)
            e.item.append(ItemEstimasi::dariJson(x));
    e.subtotal = baca::dibulatkan(j, "subtotal");
    e.diskon = baca::dibulatkan(j, "discount");
    // A phone that is blank after display cleaning leaves telepon empty.
    if (const std::optional<QString> hp = s(pObj, "phone")) {
        const QString tampil = telepon::hpTampil(*hp).trimmed();
        if (!tampil.isEmpty())
            e.telepon = tampil;
    }
    e.dibuatOleh = s(j, "created_by");
    e.kodeWo = s(j, "converted_wo_code");
    e.bisaPutuskan = baca::bendera(j, "can_decide");
    e.bisaBatal = baca::bendera(j, "can_cancel");
    e.bisaJadiWo = baca::bendera(j, "can_convert");
    e.bisaUbahItem = baca::bendera(j, "can_edit_items");
    e.jenisKendaraan = s(kObj, "kind");
    return e;
}

DataStruk EstimasiRuvo::keStruk(const std::optional<TokoKasir>& toko, const QString& namaStaf) const
{
    DataStruk d;
    d.isiToko(toko);
    d.noNota = kode;
    // An estimate with no creation time prints with the current local time. One with no creator
    // prints with the staff name passed in.
    d.waktu = dibuat.value_or(jam::sekarang().toLocalTime());
    d.kasir = dibuatOleh.value_or(namaStaf);
    if (!pelanggan.isEmpty())
        d.pelanggan = pelanggan;
    // Joins vehicle and plate with " · ", dropping whichever is empty.
    d.unit = gabung({kendaraan, plat}, QStringLiteral(" · "));
    if (!plat.isEmpty())
        d.plat = plat;
    for (const ItemEstimasi& it : item) {
        d.baris.append({it.nama, it.jasa, it.qty, it.harga, it.jumlah, it.labelDiskon()});
        // Each line's net goes to the service subtotal or the parts subtotal, summed with
        // bulat::tambah.
        qint64& sub = it.jasa ? d.subtotalJasa : d.subtotalPart;
        sub = bulat::tambah(sub, it.jumlah);
    }
    d.cakupanDiskon = QStringLiteral("all");
    d.total = total;
    d.metode = MetodeBayar::tunai;
    return d;
}

RingkasanEstimasi RingkasanEstimasi::dariJson(const Json* kpi)
{
    RingkasanEstimasi r;
    // A missing pointer and a JSON null both give all-zero counters; any other non-object fails.
    if (!kpi || kpi->is_null())
        return r;
    baca::wajibObjek(*kpi, "kpi");
    r.total = baca::dibulatkan(*kpi, "total");
    r.menunggu = baca::dibulatkan(*kpi, "pending");
    r.disetujui = baca::dibulatkan(*kpi, "approved");
    r.nilaiBerpotensi = baca::dibulatkan(*kpi, "potential_value");
    return r;
}

HalamanEstimasi HalamanEstimasi::dariJson(const Json& j)
{
    baca::wajibObjek(j, "halaman estimasi");
    HalamanEstimasi h;
    const Json& rows = ambil(j, "rows");
    // Absent or null rows give an empty page, while a rows member of another kind fails in
    // wajibDaftar.
    if (!rows.is_null())
        for (const Json& r : baca::wajibDaftar(rows, "rows"))
            h.baris.append(EstimasiRuvo::dariJson(r));
    h.total = baca::dibulatkan(j, "total");
    const Json& kpi = ambil(j, "kpi");
    h.ringkasan = RingkasanEstimasi::dariJson(kpi.is_null() ? nullptr : &kpi);
    return h;
}
