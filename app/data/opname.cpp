/*
 * Reads stock-opname sessions, their summary counts and their lines from JSON, and works out what
 * each line shows during a count. A detail's status and count mode are passed to every line it
 * reads, and they decide which system quantity a line takes and whether reserved stock is added to
 * the physical count. The opname helpers parse typed counts, filter lines for display and add
 * picked parts as new uncounted lines without duplicates.
 */
#include "data/opname.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"
#include "utils/format.h"

#include <algorithm>

using kas_bank::anggota;

namespace {

QString teks(const Json& j, const char* kunci)
{
    // An absent value becomes an empty string, so required text fields are never optional.
    return opname::teksRapiDari(anggota(j, kunci)).value_or(QString());
}

} // namespace

SesiOpnameRuvo SesiOpnameRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "SesiOpnameRuvo");
    SesiOpnameRuvo s;
    s.id = baca::dibulatkan(j, "id");
    s.kode = teks(j, "code");
    // Any status other than "draft" counts as not a draft.
    s.draf = baca::samaDengan(j, "status", "draft");
    s.catatan = opname::teksRapiDari(anggota(j, "note"));
    s.dibuatOleh = opname::teksRapiDari(anggota(j, "created_by"));
    s.dibuat = kas_bank::waktuLokal(anggota(j, "created_at"));
    s.jumlahItem = baca::dibulatkan(j, "item_count");
    s.jumlahDisesuaikan = baca::dibulatkan(j, "adjusted_count");
    return s;
}

RingkasanOpname RingkasanOpname::dariJson(const Json& j)
{
    RingkasanOpname r;
    // A null summary yields the default counts instead of failing the object check.
    if (j.is_null())
        return r;
    baca::wajibObjek(j, "kpi");
    r.total = baca::dibulatkan(j, "total");
    r.draf = baca::dibulatkan(j, "draft");
    r.diposting = baca::dibulatkan(j, "posted");
    r.disesuaikan = baca::dibulatkan(j, "adjusted");
    return r;
}

HalamanOpname HalamanOpname::dariJson(const Json& j)
{
    baca::wajibObjek(j, "HalamanOpname");
    HalamanOpname h;
    h.sesi = baca::rekamanAnggota<SesiOpnameRuvo>(j, "rows");
    h.total = baca::dibulatkan(j, "total");
    h.kpi = RingkasanOpname::dariJson(anggota(j, "kpi"));
    return h;
}

PartPilihanOpname PartPilihanOpname::dariJson(const Json& j)
{
    baca::wajibObjek(j, "PartPilihanOpname");
    PartPilihanOpname p;
    p.id = baca::dibulatkan(j, "id");
    p.stok = baca::dibulatkan(j, "stock");
    p.tertahan = baca::dibulatkan(j, "reserved");
    p.sku = teks(j, "sku");
    p.nama = teks(j, "name");
    p.satuan = opname::teksRapiDari(anggota(j, "unit"));
    p.tertahanWo = baca::utuhAtauTiada(j, "reserved_wo");
    p.tertahanNota = baca::utuhAtauTiada(j, "reserved_draft");
    return p;
}

BarisOpname BarisOpname::dariJson(const Json& j, bool draf, bool hitungRak)
{
    baca::wajibObjek(j, "items");
    BarisOpname b;
    b.partId = baca::dibulatkan(j, "part_id");
    b.sku = teks(j, "sku");
    b.nama = teks(j, "name");
    b.satuan = opname::teksRapiDari(anggota(j, "unit"));
    // A draft prefers the live quantity when the reply has one, so the count compares against
    // current stock; otherwise the quantity recorded with the session is used.
    const bool hidup = draf && !anggota(j, "live_qty").is_null();
    b.sistem = baca::dibulatkan(j, hidup ? "live_qty" : "system_qty");
    b.tertahan = baca::dibulatkan(j, "reserved");
    b.tertahanWo = baca::utuhAtauTiada(j, "reserved_wo");
    b.tertahanNota = baca::utuhAtauTiada(j, "reserved_draft");
    b.hitungRak = hitungRak;
    b.penyesuaian = baca::utuhAtauTiada(j, "adjustment_qty");
    b.fisik = baca::utuhAtauTiada(j, "physical_qty");
    return b;
}

BarisOpname BarisOpname::dari(const PartPilihanOpname& p, bool hitungRak)
{
    // A part added from the picker starts with no physical count and no adjustment.
    return {.partId = p.id,
            .sku = p.sku,
            .nama = p.nama,
            .satuan = p.satuan,
            .sistem = p.stok,
            .tertahan = p.tertahan,
            .tertahanWo = p.tertahanWo,
            .tertahanNota = p.tertahanNota,
            .hitungRak = hitungRak,
            .penyesuaian = std::nullopt,
            .fisik = std::nullopt};
}

std::optional<qint64> BarisOpname::totalHitung() const
{
    if (!fisik)
        return std::nullopt;
    // In shelf mode reserved stock is added to what was counted: fisik 8 with tertahan 2 totals
    // 10, and against sistem 11 selisih gives −1.
    return *fisik + (hitungRak ? tertahan : 0);
}

std::optional<qint64> BarisOpname::selisih() const
{
    const std::optional<qint64> t = totalHitung();
    return t ? std::optional<qint64>(*t - sistem) : std::nullopt;
}

qint64 BarisOpname::tersedia() const
{
    // Never negative, and capped at 999,999.
    return std::clamp<qint64>(sistem - tertahan, 0, 999999);
}

qint64 BarisOpname::angkaSesuai() const
{
    // The figure a count should match: available stock in shelf mode, the full system quantity
    // otherwise.
    return hitungRak ? tersedia() : sistem;
}

std::optional<QString> BarisOpname::ketTertahan() const
{
    if (tertahan <= 0)
        return std::nullopt;
    QStringList bagian;
    if (tertahanWo.value_or(0) > 0)
        bagian << QStringLiteral("WO ") + format::angka(*tertahanWo);
    if (tertahanNota.value_or(0) > 0)
        bagian << QStringLiteral("nota tersimpan ") + format::angka(*tertahanNota);
    const QString n = format::angka(tertahan);
    if (bagian.isEmpty())
        return n;
    // tertahan 3 with 2 on work orders and 1 on saved notes reads "3 (WO 2 · nota tersimpan 1)";
    // the parts' sum is not checked against the total.
    return n + QStringLiteral(" (") + bagian.join(QStringLiteral(" · ")) + u')';
}

DetailOpname DetailOpname::dariJson(const Json& j)
{
    baca::wajibObjek(j, "DetailOpname");
    DetailOpname d;
    d.id = baca::dibulatkan(j, "id");
    d.kode = teks(j, "code");
    d.draf = baca::samaDengan(j, "status", "draft");
    d.hitungRak = baca::samaDengan(j, "count_mode", "shelf");
    d.catatan = opname::teksRapiDari(anggota(j, "note"));
    for (const Json& b : baca::daftarAtauKosong(j, "items"))
        d.baris << BarisOpname::dariJson(b, d.draf, d.hitungRak);
    return d;
}

RingkasanHitung RingkasanHitung::dari(const QList<BarisOpname>& baris)
{
    RingkasanHitung r;
    for (const BarisOpname& b : baris) {
        ++r.jumlah;
        // A line counts as counted once it has a physical figure; a nonzero difference also marks
        // it as differing.
        if (const std::optional<qint64> s = b.selisih()) {
            ++r.dihitung;
            if (*s != 0)
                ++r.berselisih;
        }
    }
    return r;
}

namespace opname {

std::optional<qint64> bacaHitungan(const QString& teks)
{
    // Only plain digits up to 15 characters pass, so the value always fits qint64; signs, spaces
    // and separators are rejected.
    if (teks.isEmpty() || teks.size() > 15)
        return std::nullopt;
    for (const QChar c : teks)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return teks.toLongLong();
}

bool tampil(const BarisOpname& b, const QString& cari, bool belumSaja)
{
    // With belumSaja, counted lines are hidden whatever the search.
    if (belumSaja && b.fisik)
        return false;
    const QString q = cari.trimmed().toLower();
    return q.isEmpty() || b.nama.toLower().contains(q) || b.sku.toLower().contains(q);
}

QList<BarisOpname> barisBaru(const QList<BarisOpname>& ada, const QList<PartPilihanOpname>& part, bool hitungRak)
{
    // Seeded with existing lines so known parts are skipped, and grown per part so duplicates
    // within the picked list are skipped too; new lines keep the picked order.
    QSet<qint64> id;
    id.reserve(ada.size());
    for (const BarisOpname& b : ada)
        id.insert(b.partId);
    QList<BarisOpname> baru;
    for (const PartPilihanOpname& p : part) {
        if (id.contains(p.id))
            continue;
        id.insert(p.id);
        baru << BarisOpname::dari(p, hitungRak);
    }
    return baru;
}

bool terpotong(qsizetype jumlahPart)
{
    // A list of exactly 200 parts, or 5,000 and more, is treated as cut off.
    return jumlahPart == 200 || jumlahPart >= 5000;
}

QString pesanMuatSemua(qsizetype ditambah, qsizetype jumlahPart)
{
    // Zero added means every listed part was already in the session.
    if (ditambah == 0)
        return QStringLiteral("Semua sparepart sudah ada di sesi ini.");
    QString p = format::angka(ditambah) + QStringLiteral(" sparepart ditambahkan");
    if (terpotong(jumlahPart))
        return p + QStringLiteral(" — daftar dibatasi ") + format::angka(jumlahPart) +
               QStringLiteral(" part, tambahkan sisanya lewat \"+ Tambah Sparepart\".");
    return p + u'.';
}

} // namespace opname
