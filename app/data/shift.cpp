/*
 * Reads the running cash session, the closed sessions and their history page from the service's
 * replies. It derives the running session's sales and the cash that should be in the drawer, and
 * orders counted denominations for the closing summary. kasDiharapkan builds on penjualanTunai,
 * which reads the per-method list that dariJson fills.
 */
#include "data/shift.h"

#include "data/baca_json.h"
#include "data/kas_bank.h"

#include <algorithm>
#include <numeric>

ShiftBerjalan ShiftBerjalan::dariJson(const Json& j)
{
    baca::wajibObjek(j, "ShiftBerjalan");
    ShiftBerjalan s;
    s.kasAwal = kas_bank::angka(j, "opening_cash");
    s.jumlahNota = kas_bank::angka(j, "sale_count");
    s.dibuka = kas_bank::waktuLokal(kas_bank::anggota(j, "opened_at"));
    // Each member of "by_method" becomes one method entry; a missing or non-object member leaves
    // the list empty.
    if (const Json& m = kas_bank::anggota(j, "by_method"); m.is_object())
        for (const auto& [kunci, nilai] : m.items())
            s.perMetode << QPair<QString, qint64>(json::keQ(kunci), kas_bank::angka(nilai));
    s.pengeluaranTunai = kas_bank::angka(j, "cash_out");
    s.returTunai = kas_bank::angka(j, "cash_return");
    s.setoranTarikTunai = kas_bank::angka(j, "cash_transfer");
    s.kasBon = kas_bank::angka(j, "cash_advance");
    s.uangMukaTunai = kas_bank::angka(j, "cash_deposit");
    s.cicilanPiutangTunai = kas_bank::angka(j, "cash_receivable");
    s.penerimaanGratisTunai = kas_bank::angka(j, "cash_free");
    return s;
}

qint64 ShiftBerjalan::penjualanTunai() const
{
    // The first "cash" entry is used; a session without one has sold 0 in cash.
    for (const auto& [metode, jumlah] : perMetode)
        if (metode == QLatin1String("cash"))
            return jumlah;
    return 0;
}

qint64 ShiftBerjalan::omzet() const
{
    // Every method entry counts, cash included.
    return std::accumulate(perMetode.cbegin(), perMetode.cend(), qint64(0),
                           [](qint64 n, const QPair<QString, qint64>& m) { return n + m.second; });
}

qint64 ShiftBerjalan::kasDiharapkan() const
{
    // Cash coming in is added and cash leaving is subtracted. E.g. 500000 + 1200000 + 100000 + 0 +
    // 50000 − 200000 − 30000 − 1000000 − 20000 = 600000.
    return kasAwal + penjualanTunai() + uangMukaTunai + penerimaanGratisTunai + cicilanPiutangTunai -
        pengeluaranTunai - returTunai - setoranTarikTunai - kasBon;
}

ShiftSelesai ShiftSelesai::dariJson(const Json& j)
{
    baca::wajibObjek(j, "ShiftSelesai");
    ShiftSelesai s;
    s.id = kas_bank::angka(j, "id");
    s.kasAwal = kas_bank::angka(j, "opening_cash");
    s.jumlahNota = kas_bank::angka(j, "sale_count");
    s.kasTutup = baca::dibulatkanAtauTiada(j, "closing_cash");
    s.kasDiharapkan = baca::dibulatkanAtauTiada(j, "expected_cash");
    s.selisih = baca::dibulatkanAtauTiada(j, "difference");
    s.dibuka = kas_bank::waktuLokal(kas_bank::anggota(j, "opened_at"));
    s.ditutup = kas_bank::waktuLokal(kas_bank::anggota(j, "closed_at"));
    s.catatan = baca::teksRapi(j, "note");
    return s;
}

HalamanRiwayatShift HalamanRiwayatShift::dariJson(const Json& j, qint64 diminta)
{
    baca::wajibObjek(j, "HalamanRiwayatShift");
    HalamanRiwayatShift h;
    h.baris = baca::daftarRekaman<ShiftSelesai>(baca::daftarAtauKosong(j, "rows"));
    h.total = kas_bank::angka(j, "total");
    h.halaman = kas_bank::angka(j, "page");
    // A zero page number, as when the member is absent, takes the requested page. A zero page size
    // takes 25, so adaBerikut never multiplies by 0.
    if (h.halaman == 0)
        h.halaman = diminta;
    h.ukuranHalaman = kas_bank::angka(j, "page_size");
    if (h.ukuranHalaman == 0)
        h.ukuranHalaman = 25;
    // Without a "kpi" object the three totals stay 0.
    if (const Json* kpi = baca::objek(j, "kpi")) {
        h.totalSesi = kas_bank::angka(*kpi, "total_sesi");
        h.sesiCocok = kas_bank::angka(*kpi, "sesi_cocok");
        h.totalSelisih = kas_bank::angka(*kpi, "total_selisih");
    }
    return h;
}

bool HalamanRiwayatShift::adaBerikut() const
{
    // E.g. page 2 of 25 with 60 sessions: 50 < 60, so a third page exists; on page 3, 75 < 60 is
    // false.
    return halaman * ukuranHalaman < total;
}

PecahanHitung pecahanUrut(PecahanHitung pecahan)
{
    // The sort runs largest denomination first and is stable, so equal denominations keep the
    // order they were counted in.
    std::stable_sort(pecahan.begin(), pecahan.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    return pecahan;
}
