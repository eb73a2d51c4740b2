/*
 * Reads purchasing replies into the types of pembelian.h. Most members go through the kas_bank
 * value readers on members found by kas_bank::anggota, while baca's strict helpers make a reply
 * fail with GalatBaca where an object, list or number must be present. HalamanPo reads each row
 * through PoRuvo::dariJson, which works out a missing grand total with totalDariKomponen, and its
 * indicators through KpiPo::dariJson. DetailPo gathers lines, payments and receipts in one pass.
 * Date texts such as ETA and due date are kept as sent and turned into local midnight only when
 * etaTanggal or jatuhTempoTanggal is asked.
 */
#include "data/pembelian.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "utils/jam.h"

using kas_bank::anggota;

namespace pembelian {

std::optional<QDateTime> waktuDari(const Json& v)
{
    return kas_bank::waktuLokal(v);
}

// The day is the local day after conversion, so a time near midnight with another offset can land
// on a different date than the one written.
std::optional<QDateTime> tanggalSaja(const Json& v)
{
    const auto w = waktuDari(v);
    return w ? std::optional<QDateTime>(w->date().startOfDay()) : std::nullopt;
}

std::optional<qint64> utuhOpsionalDari(const Json& v)
{
    return v.is_null() ? std::nullopt : std::optional<qint64>(kas_bank::utuhDari(v));
}

// Tax is charged on the amount after discount. For example, goods 100 000 with 10 % discount give
// 10 000 off and 90 000 left; 11 % tax adds 9 900, and shipping 5 000 brings the total to 104 900.
// The test is for the member's presence, so a row carrying "discount_percent" as null still takes
// this path.
qint64 totalDariKomponen(qint64 nilaiBarang, const Json& baris)
{
    if (!baris.is_object() || !baris.contains("discount_percent"))
        return nilaiBarang;
    const double diskonPersen = baca::riil(baris, "discount_percent");
    const double pajakPersen = baca::riil(baris, "tax_percent");
    const qint64 diskon = bulat::utuh(static_cast<double>(nilaiBarang) * diskonPersen / 100);
    const qint64 setelahDiskon = bulat::kurang(nilaiBarang, diskon);
    const qint64 pajak = bulat::utuh(static_cast<double>(setelahDiskon) * pajakPersen / 100);
    return bulat::tambah(bulat::tambah(setelahDiskon, pajak), kas_bank::utuhDari(anggota(baris, "shipping_cost")));
}

} // namespace pembelian

namespace {

// The text is wrapped as a JSON string so it goes through the same time reader as the reply's own
// members.
std::optional<QDateTime> tanggalDariTeks(const std::optional<QString>& s)
{
    return s ? pembelian::tanggalSaja(Json(json::keStd(*s))) : std::nullopt;
}

} // namespace

BarisPo BarisPo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "BarisPo");
    BarisPo b;
    b.idPart = kas_bank::utuhDari(anggota(j, "part_id"));
    b.qty = kas_bank::utuhDari(anggota(j, "qty"));
    b.diterima = kas_bank::utuhDari(anggota(j, "received_qty"));
    b.hargaBeli = kas_bank::utuhDari(anggota(j, "cost_price"));
    b.totalBaris = kas_bank::utuhDari(anggota(j, "line_total"));
    b.sisa = kas_bank::utuhDari(anggota(j, "remaining"));
    b.nama = kas_bank::teksDari(anggota(j, "name"));
    b.sku = kas_bank::teksDari(anggota(j, "sku"));
    b.satuan = kas_bank::teksDari(anggota(j, "unit"));
    return b;
}

BayarPo BayarPo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "BayarPo");
    BayarPo b;
    b.id = kas_bank::utuhDari(anggota(j, "id"));
    b.jumlah = kas_bank::utuhDari(anggota(j, "amount"));
    b.dapatKembali = kas_bank::utuhDari(anggota(j, "refundable"));
    b.tanggal = kas_bank::teksDari(anggota(j, "paid_at"));
    b.akun = kas_bank::teksDari(anggota(j, "account"));
    b.oleh = kas_bank::teksDari(anggota(j, "by"));
    b.alasan = kas_bank::teksDari(anggota(j, "reason"));
    b.kembali = baca::bendera(j, "is_refund");
    b.diskon = baca::bendera(j, "is_discount");
    return b;
}

std::optional<QDateTime> BayarPo::waktu() const
{
    return pembelian::waktuDari(Json(json::keStd(tanggal)));
}

DetailPo DetailPo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "DetailPo");
    // A missing supplier reads as an empty object, so its name stays empty and its id none. `pr`
    // is null when "source_pr" is absent, which leaves kodePermintaan as none.
    const Json& pemasok = baca::objekAtauKosong(j, "supplier");
    const Json* pr = baca::objek(j, "source_pr");
    DetailPo d;
    d.id = kas_bank::utuhDari(anggota(j, "id"));
    d.kode = kas_bank::teksDari(anggota(j, "code"));
    d.status = kas_bank::teksDari(anggota(j, "status"));
    d.namaPemasok = kas_bank::teksDari(anggota(pemasok, "name"));
    d.catatan = kas_bank::teksDari(anggota(j, "note"));
    d.cabang = kas_bank::teksDari(anggota(j, "branch"));
    d.oleh = kas_bank::teksDari(anggota(j, "by"));
    d.idPemasok = pembelian::utuhOpsionalDari(anggota(pemasok, "id"));
    d.teleponPemasok = kas_bank::teksOpsionalDari(anggota(pemasok, "phone"));
    d.metode = kas_bank::teksOpsionalDari(anggota(j, "payment_method"));
    d.eta = kas_bank::teksOpsionalDari(anggota(j, "eta_date"));
    if (pr)
        d.kodePermintaan = kas_bank::teksOpsionalDari(anggota(*pr, "code"));
    d.dibuat = pembelian::waktuDari(anggota(j, "created_at"));
    d.diskonPersen = baca::riil(j, "discount_percent");
    d.pajakPersen = baca::riil(j, "tax_percent");
    d.ongkir = kas_bank::utuhDari(anggota(j, "shipping_cost"));
    d.nilaiPesan = kas_bank::utuhDari(anggota(j, "ordered_value"));
    d.nilaiTotal = kas_bank::utuhDari(anggota(j, "total_value"));
    d.totalAkhir = kas_bank::utuhDari(anggota(j, "grand_total"));
    d.sisa = kas_bank::utuhDari(anggota(j, "outstanding"));
    d.jatuhTempo = kas_bank::teksOpsionalDari(anggota(j, "due_date"));
    d.terminHari = pembelian::utuhOpsionalDari(anggota(j, "terms_days"));
    d.bisaBayar = baca::bendera(j, "can_pay");
    d.bisaTerima = baca::bendera(j, "can_receive");
    d.bisaUbah = baca::bendera(j, "can_edit");
    d.bisaHapusDraf = baca::bendera(j, "can_delete_draft");
    d.bisaBatal = baca::bendera(j, "can_cancel");
    d.bisaKembalikan = baca::bendera(j, "can_refund");
    d.bisaDiskon = baca::bendera(j, "can_discount");
    d.baris = baca::rekamanAnggota<BarisPo>(j, "items");
    d.pembayaran = baca::rekamanAnggota<BayarPo>(j, "payments");
    // Receipts must each be an object; an absent "receipts" gives an empty list.
    for (const Json& t : baca::daftarAtauKosong(j, "receipts")) {
        baca::wajibObjek(t, "TerimaPo");
        d.penerimaan << TerimaPo{kas_bank::teksDari(anggota(t, "code")), kas_bank::teksDari(anggota(t, "status")),
                                 pembelian::waktuDari(anggota(t, "received_at"))};
    }
    return d;
}

// Sums each line's "line_total" as sent, not qty times price; it does not take the order's
// discount, tax or shipping into account.
qint64 DetailPo::subtotal() const
{
    qint64 s = 0;
    for (const BarisPo& b : baris)
        s += b.totalBaris;
    return s;
}

std::optional<QDateTime> DetailPo::etaTanggal() const
{
    return tanggalDariTeks(eta);
}
std::optional<QDateTime> DetailPo::jatuhTempoTanggal() const
{
    return tanggalDariTeks(jatuhTempo);
}

PoRuvo PoRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "PoRuvo");
    PoRuvo r;
    r.id = kas_bank::utuhDari(anggota(j, "id"));
    r.kode = kas_bank::teksDari(anggota(j, "code"));
    r.status = kas_bank::teksDari(anggota(j, "status"));
    r.pemasok = kas_bank::teksDari(anggota(j, "supplier"));
    r.oleh = kas_bank::teksDari(anggota(j, "by"));
    r.dibuat = pembelian::waktuDari(anggota(j, "created_at"));
    r.eta = kas_bank::teksOpsionalDari(anggota(j, "eta_date"));
    r.statusBayar = kas_bank::teksOpsionalDari(anggota(j, "payment_status"));
    r.jumlahItem = kas_bank::utuhDari(anggota(j, "item_count"));
    // Only a null "grand_total" triggers the fallback, which uses this row's "total_value" and its
    // own percent and shipping members.
    if (const Json& total = anggota(j, "grand_total"); !total.is_null())
        r.totalAkhir = kas_bank::utuhDari(total);
    else
        r.totalAkhir = pembelian::totalDariKomponen(kas_bank::utuhDari(anggota(j, "total_value")), j);
    r.sisa = kas_bank::utuhDari(anggota(j, "outstanding"));
    r.jatuhTempo = kas_bank::teksOpsionalDari(anggota(j, "due_date"));
    return r;
}

std::optional<QDateTime> PoRuvo::etaTanggal() const
{
    return tanggalDariTeks(eta);
}

std::optional<QDateTime> PoRuvo::jatuhTempoTanggal() const
{
    return tanggalDariTeks(jatuhTempo);
}

KpiPo KpiPo::dariJson(const Json& v)
{
    KpiPo k;
    // A null kpi returns the all-zero value before the object check.
    if (v.is_null())
        return k;
    baca::wajibObjek(v, "KpiPo");
    k.total = kas_bank::utuhDari(anggota(v, "total"));
    k.dipesan = kas_bank::utuhDari(anggota(v, "pending"));
    k.diterima = kas_bank::utuhDari(anggota(v, "received"));
    k.hutang = kas_bank::utuhDari(anggota(v, "unpaid_total"));
    k.nilaiLewat = kas_bank::utuhDari(anggota(v, "overdue_total"));
    k.jumlahLewat = kas_bank::utuhDari(anggota(v, "overdue_count"));
    k.jumlahSegera = kas_bank::utuhDari(anggota(v, "due_soon_count"));
    // A "by_status" that is not an object is skipped, leaving perStatus empty.
    if (const Json& per = anggota(v, "by_status"); per.is_object())
        for (auto it = per.begin(); it != per.end(); ++it)
            k.perStatus.append({json::keQ(it.key()), kas_bank::utuhDari(it.value())});
    return k;
}

// A linear scan; when a code appears twice, the first count is returned.
qint64 KpiPo::jumlahStatus(const QString& kode) const
{
    for (const auto& [k, n] : perStatus)
        if (k == kode)
            return n;
    return 0;
}

HalamanPo HalamanPo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "HalamanPo");
    HalamanPo h;
    // The explicit lookup makes a missing "rows" fail with a GalatBaca named "rows"; wajibDaftar
    // then rejects a value that is not a list.
    const auto rows = j.find("rows");
    if (rows == j.end())
        throw GalatBaca(QStringLiteral("rows"));
    for (const Json& b : baca::wajibDaftar(*rows, "rows"))
        h.baris << PoRuvo::dariJson(b);
    h.total = baca::utuh(j, "total");
    h.kpi = KpiPo::dariJson(anggota(j, "kpi"));
    return h;
}

AkunDana AkunDana::dariJson(const Json& j)
{
    baca::wajibObjek(j, "AkunDana");
    AkunDana a;
    a.id = kas_bank::utuhDari(anggota(j, "id"));
    a.jenis = kas_bank::teksDari(anggota(j, "type"));
    a.nama = kas_bank::teksDari(anggota(j, "name"));
    // A null balance stays none, so an account with no balance shown differs from one at zero.
    a.saldo = pembelian::utuhOpsionalDari(anggota(j, "balance"));
    return a;
}
