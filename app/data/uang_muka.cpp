/*
 * Reads the down-payment list and its records, builds the body that records a new down payment,
 * and makes the texts for the down-payment screen and its refund dialog. HalamanDp::dariJson
 * requires an object and reads its rows through DpRuvo::dariJson, its kpi through RingkasanDp and
 * its permissions from "can". StatusDp maps status codes both ways, with dipegang as the fallback.
 * The uang_muka texts read a DpRuvo as dariJson left it, so they depend on its method, amount, fee
 * and percent fields.
 */
#include "data/uang_muka.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"
#include "data/pembelian.h"
#include "utils/format.h"

using kas_bank::anggota;

QString StatusDp::kode() const
{
    switch (_n) {
    case dipegang:
        return QStringLiteral("active");
    case terpakai:
        return QStringLiteral("applied");
    case dikembalikan:
        return QStringLiteral("refunded");
    }
    // Reached only for a value outside the enum, which reads as active.
    return QStringLiteral("active");
}

QString StatusDp::label() const
{
    switch (_n) {
    case dipegang:
        return QStringLiteral("Dipegang");
    case terpakai:
        return QStringLiteral("Terpakai");
    case dikembalikan:
        return QStringLiteral("Dikembalikan");
    }
    return QStringLiteral("Dipegang");
}

// A function-local static builds the list once, in display order, and returns it by reference.
const QList<StatusDp>& StatusDp::semua()
{
    static const QList<StatusDp> daftar{dipegang, terpakai, dikembalikan};
    return daftar;
}

StatusDp StatusDp::dariKode(const std::optional<QString>& kode)
{
    // An absent or unknown code gives dipegang.
    if (kode)
        for (StatusDp st : semua())
            if (st.kode() == *kode)
                return st;
    return dipegang;
}

DpRuvo DpRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "DpRuvo");
    DpRuvo d;
    d.id = baca::utuhWajib(j, "id");
    d.jumlah = baca::dibulatkan(j, "amount");
    d.potonganMdr = baca::dibulatkan(j, "mdr_fee");
    d.kode = baca::teksAtau(j, "code", QStringLiteral("null"));
    // A missing method counts as "cash", which labelMetode shows as "Tunai".
    d.metode = baca::teksAtau(j, "method", QStringLiteral("cash"));
    d.status = StatusDp::dariKode(baca::teks(j, "status"));
    d.kodeWo = kas_bank::teksOpsionalDari(anggota(j, "wo_code"));
    d.plat = kas_bank::teksOpsionalDari(anggota(j, "plate"));
    d.atasNama = kas_bank::teksOpsionalDari(anggota(j, "display_name"));
    d.akun = kas_bank::teksOpsionalDari(anggota(j, "account"));
    d.catatan = kas_bank::teksOpsionalDari(anggota(j, "note"));
    d.diterimaOleh = kas_bank::teksOpsionalDari(anggota(j, "received_by"));
    d.kodeNota = kas_bank::teksOpsionalDari(anggota(j, "sale_code"));
    d.alasanKembali = kas_bank::teksOpsionalDari(anggota(j, "refund_reason"));
    d.diterimaPada = kas_bank::waktuLokal(anggota(j, "received_at"));
    // The percent is set only when the member exists. Otherwise it stays unset, and
    // teksPotonganQris then uses 0.
    if (baca::anggota(j, "mdr_percent"))
        d.persenMdr = baca::riil(j, "mdr_percent");
    d.mdrDibalik = baca::bendera(j, "mdr_reversed");
    // Read for their kind only.
    baca::utuhAtauTiada(j, "wo_id");
    baca::utuhAtauTiada(j, "customer_id");
    return d;
}

RingkasanDp RingkasanDp::dariJson(const Json* kpi)
{
    RingkasanDp r;
    // Without a kpi object every figure stays 0.
    if (!kpi)
        return r;
    r.jumlahDipegang = baca::dibulatkan(*kpi, "active_count");
    r.totalDipegang = baca::dibulatkan(*kpi, "active_total");
    r.totalDiterima = baca::dibulatkan(*kpi, "received_total");
    r.totalDikembalikan = baca::dibulatkan(*kpi, "refunded_total");
    return r;
}

HalamanDp HalamanDp::dariJson(const Json& j)
{
    baca::wajibObjek(j, "HalamanDp");
    HalamanDp h;
    h.baris = baca::rekamanAnggota<DpRuvo>(j, "rows");
    h.total = baca::dibulatkan(j, "total");
    h.ringkasan = RingkasanDp::dariJson(baca::objek(j, "kpi"));
    // Without a "can" object both permissions stay false.
    if (const Json* can = baca::objek(j, "can")) {
        h.bisaTerima = baca::bendera(*can, "create");
        h.bisaKembalikan = baca::bendera(*can, "refund");
    }
    return h;
}

Json PermintaanDp::keJson() const
{
    Json b = Json::object();
    b["amount"] = jumlah;
    b["method"] = json::keStd(metode);
    // Optional members are left out of the body when unset, rather than sent as null.
    if (rekeningId)
        b["bank_account_id"] = *rekeningId;
    if (woId)
        b["wo_id"] = *woId;
    if (pelangganId)
        b["customer_id"] = *pelangganId;
    // A payer name or note made only of blanks is left out; otherwise it is sent trimmed.
    if (namaPenitip && !namaPenitip->trimmed().isEmpty())
        b["payer_name"] = json::keStd(namaPenitip->trimmed());
    if (!catatan.trimmed().isEmpty())
        b["note"] = json::keStd(catatan.trimmed());
    // The MDR percent is sent only for a QRIS payment; with any other method a set percent is not
    // sent.
    if (metode == QLatin1String("qris") && persenMdr)
        b["mdr_percent"] = *persenMdr;
    return b;
}

namespace uang_muka {

QString labelMetode(const QString& metode)
{
    // Any method other than "transfer" or "qris", including "cash", reads as "Tunai".
    if (metode == QLatin1String("transfer"))
        return QStringLiteral("Transfer");
    if (metode == QLatin1String("qris"))
        return QStringLiteral("QRIS");
    return QStringLiteral("Tunai");
}

QString teksDiterima(const std::optional<QDateTime>& waktu, std::optional<QDateTime> acuan)
{
    // No receipt time shows as a dash. Otherwise the text is the short date relative to acuan, a
    // space, then the time.
    if (!waktu)
        return QStringLiteral("—");
    return format::tglRingkas(waktu, acuan) + u' ' + format::jamTeks(waktu);
}

QString judulKembalikan(const DpRuvo& dp)
{
    return QStringLiteral("Kembalikan uang muka ") + dp.kode + u'?';
}

QString pesanKembalikan(const DpRuvo& dp)
{
    // Cash is decided through the label, so every method other than transfer or QRIS names the
    // cash box as the source of the refund.
    const bool tunai = labelMetode(dp.metode) == QLatin1String("Tunai");
    QString t = format::rp(dp.jumlah) + QStringLiteral(" akan dikembalikan ke ") +
        dp.atasNama.value_or(QStringLiteral("pelanggan")) + QStringLiteral(" dan keluar dari ") +
        (tunai ? QStringLiteral("kas tunai") : QStringLiteral("akun asal")) + u'.';
    // A fee of 1 rupiah or more adds a second line saying the fee is reversed as well. For
    // example, a QRIS deposit with a 3500 fee adds "Potongan QRIS", format::rp of 3500 and the
    // reversal note.
    if (dp.potonganMdr >= 1)
        t += QStringLiteral("\nPotongan QRIS ") + format::rp(dp.potonganMdr) +
            QStringLiteral(" ikut dibalik otomatis (bank mengembalikannya).");
    return t;
}

std::optional<QString> teksPotonganQris(const DpRuvo& dp)
{
    // No fee gives no text. The suffix tells whether the fee is reversed on refund or booked as a
    // cost.
    if (dp.potonganMdr <= 0)
        return std::nullopt;
    return QStringLiteral("Potongan QRIS ") + format::persenTeks(dp.persenMdr.value_or(0)) +
        QStringLiteral(" · ") + format::rp(dp.potonganMdr) +
        (dp.mdrDibalik ? QStringLiteral(" (dibalik saat dikembalikan)")
                       : QStringLiteral(" (tercatat sebagai biaya)"));
}

} // namespace uang_muka
