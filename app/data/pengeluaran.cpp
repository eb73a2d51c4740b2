/*
 * Turns the expense service's JSON into expenses, payment accounts, categories and list pages; a
 * page reads each of its rows through PengeluaranRuvo::dariJson. FormKeluar starts either fresh,
 * taking its account from pengeluaran::akunBawaan, or from a loaded expense, and kurang names the
 * fields still lacking. The pengeluaran helpers pick a default account and look one up by id. They
 * also turn a label of periode() into a date range that dalamRentang tests dates against; rentang
 * relies on the label order that periode() fixes.
 */
#include "data/pengeluaran.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"
#include "utils/format.h"
#include "utils/jam.h"

using kas_bank::anggota;

PengeluaranRuvo PengeluaranRuvo::dariJson(const Json& j)
{
    baca::wajibObjek(j, "PengeluaranRuvo");
    // The category falls back to an empty object, so its id and name reads still run. The account
    // stays a pointer, and its fields are set only when it is present.
    const Json& kategori = baca::objekAtauKosong(j, "category");
    const Json* akun = baca::objek(j, "account");

    PengeluaranRuvo p;
    p.id = kas_bank::utuhDari(anggota(j, "id"));
    p.jumlah = kas_bank::utuhDari(anggota(j, "amount"));
    p.kategoriId = kas_bank::utuhDari(anggota(kategori, "id"));
    const Json& tanggal = anggota(j, "expense_date");
    // A null date skips parsing entirely. A present one is parsed from its text, and that parse
    // may itself yield none, which also leads to the clock below.
    const auto t = tanggal.is_null() ? std::nullopt : kas_bank::waktuIso(kas_bank::teksDari(tanggal));
    // The clock is read only for a missing date: a list of a thousand rows
    // would otherwise ask for the local time a thousand times.
    p.tanggal = t ? *t : jam::sekarang().toLocalTime();
    p.kategori = kas_bank::teksDari(anggota(kategori, "name"));
    p.keterangan = kas_bank::teksDari(anggota(j, "description"));
    p.oleh = kas_bank::teksDari(anggota(j, "created_by"));
    if (akun) {
        p.akunId = kas_bank::utuhDari(anggota(*akun, "id"));
        p.akun = kas_bank::teksDari(anggota(*akun, "name"));
    }
    // The recording time is read apart from the expense date and kept as local time.
    p.dicatat = kas_bank::waktuLokal(anggota(j, "created_at"));
    return p;
}

QString AkunKeluar::label() const
{
    // The test is on the balance's presence, so a balance of 0 is still shown after the name.
    return saldo ? nama + QStringLiteral(" · saldo ") + format::rp(*saldo) : nama;
}

AkunKeluar AkunKeluar::dariJson(const Json& j)
{
    baca::wajibObjek(j, "AkunKeluar");
    AkunKeluar a;
    a.id = kas_bank::utuhDari(anggota(j, "id"));
    // Only a "type" equal to "cash" marks the cash drawer; akunBawaan prefers such an account.
    a.tunai = baca::samaDengan(j, "type", "cash");
    a.nama = kas_bank::teksDari(anggota(j, "name"));
    // A null balance leaves saldo empty, and label() then shows the name alone.
    if (const Json& saldo = anggota(j, "balance"); !saldo.is_null())
        a.saldo = kas_bank::utuhDari(saldo);
    return a;
}

KategoriBiaya KategoriBiaya::dariJson(const Json& j)
{
    baca::wajibObjek(j, "KategoriBiaya");
    const Json& nama = anggota(j, "name");
    // The id is required. The name goes through bentukTeks, so a value of another kind still gives
    // text.
    return {baca::utuhWajib(j, "id"), baca::bentukTeks(nama)};
}

HalamanPengeluaran HalamanPengeluaran::dariJson(const Json& j)
{
    baca::wajibObjek(j, "HalamanPengeluaran");
    const Json& kpi = baca::objekAtauKosong(j, "kpi");
    const Json& can = baca::objekAtauKosong(j, "can");
    HalamanPengeluaran h;
    h.baris = baca::rekamanAnggota<PengeluaranRuvo>(j, "rows");
    // "total" at the top is the paging count. Inside "kpi", "total" fills kpiCatatan while
    // "amount" fills kpiTotal.
    h.total = kas_bank::angka(j, "total");
    h.kpiCatatan = kas_bank::angka(kpi, "total");
    h.kpiTotal = kas_bank::angka(kpi, "amount");
    h.kpiRataRata = kas_bank::angka(kpi, "average");
    // A missing or empty "can" keeps all three permissions at their defaults. Only a non-empty
    // object makes each one depend on its own flag.
    if (!can.empty()) {
        h.bisaBuat = baca::bendera(can, "create");
        h.bisaUbah = baca::bendera(can, "update");
        h.bisaHapus = baca::bendera(can, "delete");
    }
    return h;
}

FormKeluar FormKeluar::baru(const QList<AkunKeluar>& akun, QDate hariIni)
{
    FormKeluar f;
    f.tanggal = hariIni;
    f.akunId = pengeluaran::akunBawaan(akun);
    return f;
}

FormKeluar FormKeluar::dari(const PengeluaranRuvo& p)
{
    // The braces follow FormKeluar's member order, so reordering its members changes this mapping.
    // The id is always set, which marks the form as a change.
    return {p.id, p.tanggal.date(), p.kategoriId, p.akunId, p.jumlah, p.keterangan};
}

QStringList FormKeluar::kurang() const
{
    QStringList k;
    if (!kategoriId)
        k << QStringLiteral("Kategori");
    if (!akunId)
        k << QStringLiteral("Akun");
    // Any amount below 1, zero or negative, counts as missing.
    if (jumlah < 1)
        k << QStringLiteral("Jumlah");
    // A description of only spaces counts as missing.
    if (keterangan.trimmed().isEmpty())
        k << QStringLiteral("Keterangan");
    return k;
}

namespace pengeluaran {

// A cash account wins wherever it stands. Accounts bank 7 then cash 3 give 3; bank 7 then bank 9
// give 7; an empty list gives none.
std::optional<qint64> akunBawaan(const QList<AkunKeluar>& akun)
{
    for (const AkunKeluar& a : akun)
        if (a.tunai)
            return a.id;
    return akun.isEmpty() ? std::nullopt : std::optional<qint64>(akun.first().id);
}

// The pointer points into the list and is valid only while the list is neither changed nor
// destroyed.
const AkunKeluar* cariAkun(const QList<AkunKeluar>& akun, std::optional<qint64> id)
{
    if (!id)
        return nullptr;
    for (const AkunKeluar& a : akun)
        if (a.id == *id)
            return &a;
    return nullptr;
}

const QStringList& periode()
{
    // Built once. rentang maps each label by its index here, so reordering this list changes the
    // periods.
    static const QStringList p{QStringLiteral("Hari ini"), QStringLiteral("7 hari"), QStringLiteral("Bulan ini"),
                               QStringLiteral("Bulan lalu"), QStringLiteral("Semua")};
    return p;
}

// On the 15th of a month, "7 hari" runs from the 9th to the 15th, both included. "Bulan lalu" runs
// from the first of the previous month to the day before this month's first. An unknown label
// gives index -1 and falls to the default, with no dates at either end.
Rentang rentang(const QString& label, QDate hariIni)
{
    const QDate awalBulan(hariIni.year(), hariIni.month(), 1);
    switch (periode().indexOf(label)) {
    case 0: return {hariIni, hariIni};
    case 1: return {hariIni.addDays(-6), hariIni};
    case 2: return {awalBulan, hariIni};
    case 3: return {awalBulan.addMonths(-1), awalBulan.addDays(-1)};
    default: return {};
    }
}

bool dalamRentang(const Rentang& r, QDate tanggal)
{
    // Both ends are inclusive, and a missing end sets no limit, so a range with no dates accepts
    // every date.
    return !(r.first && tanggal < *r.first) && !(r.second && tanggal > *r.second);
}

} // namespace pengeluaran
