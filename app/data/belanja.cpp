/*
 * Reads direct-purchase records from the service's JSON and supplies labels for their code fields.
 * Most fields go through kas_bank's and pembelian's readers, applied to members fetched by
 * kas_bank::anggota. The nested lines and proofs go through baca::rekamanAnggota, so a single
 * malformed element fails the whole record with GalatBaca. The code tables are function-local
 * statics built on first use. The label lookup falls back to the code itself when a table has no
 * entry for it.
 */
#include "data/belanja.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"

using kas_bank::anggota;

namespace belanja {

namespace {

using Tabel = QList<std::pair<QString, QString>>;

QString label(const Tabel& t, const QString& kode)
{
    // A linear search over a few pairs where the first matching code wins; an unknown code comes
    // back unchanged as its own label.
    for (const auto& [k, l] : t)
        if (k == kode)
            return l;
    return kode;
}

} // namespace

const QList<std::pair<QString, QString>>& keperluan()
{
    // Returned by reference to a static that is built on the first call.
    static const Tabel t{{QStringLiteral("stok"), QStringLiteral("Stok")},
                         {QStringLiteral("operasional"), QStringLiteral("Operasional")},
                         {QStringLiteral("wo"), QStringLiteral("Work Order")}};
    return t;
}

const QList<std::pair<QString, QString>>& sumber()
{
    static const Tabel t{{QStringLiteral("kas"), QStringLiteral("Kas")},
                         {QStringLiteral("transfer"), QStringLiteral("Transfer")},
                         {QStringLiteral("pribadi"), QStringLiteral("Uang pribadi")}};
    return t;
}

QString labelStatus(const QString& kode)
{
    // Only draft and posted have labels, so any other status shows as its raw code.
    static const Tabel t{{QStringLiteral("draft"), QStringLiteral("Draf")},
                         {QStringLiteral("posted"), QStringLiteral("Diposting")}};
    return label(t, kode);
}

QString labelKeperluan(const QString& kode)
{
    return label(keperluan(), kode);
}

QString labelSumber(const QString& kode)
{
    return label(sumber(), kode);
}

QString labelPencairan(const QString& kode)
{
    static const Tabel t{{QStringLiteral("pending"), QStringLiteral("Menunggu persetujuan pemilik")},
                         {QStringLiteral("approved"), QStringLiteral("Disetujui, menunggu transfer")},
                         {QStringLiteral("paid"), QStringLiteral("Sudah diganti pemilik")},
                         {QStringLiteral("rejected"), QStringLiteral("Ditolak pemilik")}};
    return label(t, kode);
}

} // namespace belanja

BarisBelanja BarisBelanja::dariJson(const Json& j)
{
    // The call is made only for its check: a non-object fails before any member is read.
    baca::wajibObjek(j, "BarisBelanja");
    BarisBelanja b;
    // The unqualified anggota here is kas_bank's, brought in by the using-declaration above, not
    // baca::anggota.
    b.partId = pembelian::utuhOpsionalDari(anggota(j, "part_id"));
    b.satuanId = pembelian::utuhOpsionalDari(anggota(j, "unit_id"));
    b.nama = kas_bank::teksDari(anggota(j, "name"));
    b.satuan = kas_bank::teksDari(anggota(j, "unit"));
    b.qty = kas_bank::utuhDari(anggota(j, "qty"));
    b.hargaBeli = kas_bank::utuhDari(anggota(j, "cost_price"));
    // manual is true only for a literal JSON true, not for 1 or "true".
    b.manual = baca::bendera(j, "manual");
    return b;
}

SatuanRuvo SatuanRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "SatuanRuvo");
    // The id is required: an absent or null id throws GalatBaca naming "id". The name defaults to
    // empty and accepts any kind in its text form.
    return {baca::utuhWajib(j, "id"), baca::teksAtau(j, "name")};
}

LampiranBelanja LampiranBelanja::dariJson(const Json& j)
{
    baca::wajibObjek(j, "LampiranBelanja");
    return {kas_bank::utuhDari(anggota(j, "id")), kas_bank::teksDari(anggota(j, "name"))};
}

DetailBelanja DetailBelanja::dariJson(const Json& j)
{
    baca::wajibObjek(j, "DetailBelanja");
    DetailBelanja d;
    d.id = kas_bank::utuhDari(anggota(j, "id"));
    d.kode = kas_bank::teksDari(anggota(j, "code"));
    d.status = kas_bank::teksDari(anggota(j, "status"));
    d.keperluan = kas_bank::teksDari(anggota(j, "purpose"));
    d.toko = kas_bank::teksDari(anggota(j, "store_name"));
    d.noNota = kas_bank::teksDari(anggota(j, "receipt_no"));
    d.sumber = kas_bank::teksDari(anggota(j, "fund_source"));
    d.catatan = kas_bank::teksDari(anggota(j, "note"));
    d.dibeliOleh = kas_bank::teksDari(anggota(j, "purchased_by"));
    d.akunId = pembelian::utuhOpsionalDari(anggota(j, "account_id"));
    d.akun = kas_bank::teksOpsionalDari(anggota(j, "account"));
    d.statusPencairan = kas_bank::teksOpsionalDari(anggota(j, "disbursement_status"));
    d.waktu = pembelian::waktuDari(anggota(j, "purchased_at"));
    d.ongkir = kas_bank::utuhDari(anggota(j, "shipping_cost"));
    d.pembulatan = kas_bank::utuhDari(anggota(j, "rounding_amount"));
    d.subtotal = kas_bank::utuhDari(anggota(j, "subtotal"));
    d.total = kas_bank::utuhDari(anggota(j, "total"));
    // A non-list items or attachments member, or any element in it that is not an object, fails
    // the whole detail; an absent or null member gives an empty list.
    d.baris = baca::rekamanAnggota<BarisBelanja>(j, "items");
    d.lampiran = baca::rekamanAnggota<LampiranBelanja>(j, "attachments");
    return d;
}

BelanjaRuvo BelanjaRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "BelanjaRuvo");
    BelanjaRuvo r;
    r.id = kas_bank::utuhDari(anggota(j, "id"));
    r.jumlahItem = kas_bank::utuhDari(anggota(j, "item_count"));
    r.total = kas_bank::utuhDari(anggota(j, "total"));
    r.kode = kas_bank::teksDari(anggota(j, "code"));
    r.status = kas_bank::teksDari(anggota(j, "status"));
    r.keperluan = kas_bank::teksDari(anggota(j, "purpose"));
    r.toko = kas_bank::teksDari(anggota(j, "store_name"));
    r.oleh = kas_bank::teksDari(anggota(j, "by"));
    r.waktu = pembelian::waktuDari(anggota(j, "purchased_at"));
    return r;
}

KpiBelanja KpiBelanja::dariJson(const Json& v)
{
    KpiBelanja k;
    // A null value gives all zeros instead of failing, so a reply whose counters are null still
    // reads.
    if (v.is_null())
        return k;
    baca::wajibObjek(v, "KpiBelanja");
    k.total = kas_bank::utuhDari(anggota(v, "total"));
    k.draf = kas_bank::utuhDari(anggota(v, "draft"));
    k.diposting = kas_bank::utuhDari(anggota(v, "posted"));
    k.nilai = kas_bank::utuhDari(anggota(v, "value"));
    return k;
}

HalamanBelanja HalamanBelanja::dariJson(const Json& j)
{
    baca::wajibObjek(j, "HalamanBelanja");
    // rows is found directly rather than through anggota. A present null rows therefore passes
    // this check and then fails in daftarRekaman's list check.
    const auto rows = j.find("rows");
    if (rows == j.end())
        throw GalatBaca(QStringLiteral("rows"));
    HalamanBelanja h;
    h.baris = baca::daftarRekaman<BelanjaRuvo>(*rows);
    // total defaults to 0 when absent or null, fails only for a present non-number, and drops any
    // fraction.
    h.total = baca::utuh(j, "total");
    h.kpi = KpiBelanja::dariJson(anggota(j, "kpi"));
    return h;
}

Json BarisKirimBelanja::json() const
{
    Json j = Json::object();
    // A catalog part is sent by id alone. Without an id the manual name goes out instead, as empty
    // text when none was set.
    if (partId)
        j["part_id"] = *partId;
    else
        j["manual_name"] = ::json::keStd(namaManual.value_or(QString()));
    // unit_id is left out entirely when no unit is chosen.
    if (satuanId)
        j["unit_id"] = *satuanId;
    j["qty"] = qty;
    j["cost_price"] = hargaBeli;
    return j;
}
