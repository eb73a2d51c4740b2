/*
 * Turns a shift's figures into label and value rows shared by the summary layouts. Each function
 * builds a new list from its argument and keeps no state.
 */
#include "print/ringkasan_shift.h"

#include "data/laporan.h"
#include "utils/format.h"

namespace ringkasan_shift {

QList<Baris> arus(const ShiftBerjalan& s)
{
    QList<Baris> r{{QStringLiteral("Kas awal"), format::rp(s.kasAwal)},
                   {QStringLiteral("Penjualan tunai"), format::rp(s.penjualanTunai())}};
    // Zero amounts are skipped, and outflows are prefixed with "-". For example, a cash expense of
    // 50,000 reads "-" followed by rp(50000).
    const auto tambah = [&r](const char* label, qint64 n, bool keluar) {
        if (n != 0)
            r.push_back(
                {QString::fromUtf8(label), (keluar ? QStringLiteral("-") : QString()) + format::rp(n)});
    };
    tambah("Uang muka tunai", s.uangMukaTunai, false);
    tambah("Penerimaan gratis", s.penerimaanGratisTunai, false);
    tambah("Cicilan piutang", s.cicilanPiutangTunai, false);
    tambah("Pengeluaran tunai", s.pengeluaranTunai, true);
    tambah("Retur tunai", s.returTunai, true);
    tambah("Setoran / tarik", s.setoranTarikTunai, true);
    tambah("Kas bon", s.kasBon, true);
    return r;
}

QList<Baris> perMetode(const ShiftBerjalan& s)
{
    QList<Baris> r;
    for (const auto& [metode, jumlah] : s.perMetode)
        if (jumlah != 0)
            r.push_back({laporan::labelMetodeBayar(metode), QStringLiteral("Rp ") + format::angka(jumlah)});
    return r;
}

QList<Baris> pecahan(const PecahanHitung& pecahan)
{
    QList<Baris> r;
    // Rows come in pecahanUrut's order. For example, 4 notes of 50,000 read "50.000 x 4" beside
    // the total 200.000, as formatted by format::angka.
    for (const auto& [nilai, jumlah] : pecahanUrut(pecahan))
        r.push_back({format::angka(nilai) + QStringLiteral(" x ") + QString::number(jumlah),
                     format::angka(nilai * jumlah)});
    return r;
}

} // namespace ringkasan_shift
