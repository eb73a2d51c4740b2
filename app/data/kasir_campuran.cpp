/*
 * Builds and checks the rows of a payment split over several methods. barisCampuranAwal seeds the
 * rows, and tambahBarisCampuran and gantiMetodeCampuran edit them. teksSelisihCampuran compares
 * their sum from jumlahCampuran with the amount due. tolakCampuran gives the first reason the rows
 * cannot be applied.
 */
#include "data/kasir_campuran.h"

#include "data/bayar_nota.h"
#include "utils/bulat.h"
#include "utils/format.h"

namespace kasir {

qint64 jumlahCampuran(const QList<BarisBayar>& baris)
{
    qint64 n = 0;
    for (const BarisBayar& b : baris)
        n = bulat::tambah(n, b.jumlah);
    return n;
}

QList<BarisBayar> barisCampuranAwal(
    const std::optional<QList<BarisBayar>>& ada, const QList<MetodeBayar>& metode, qint64 jumlah)
{
    // Earlier rows come back as they were even if their sum no longer matches the amount; an empty
    // list counts as none.
    if (ada && !ada->isEmpty())
        return *ada;
    BarisBayar b;
    b.metode = metode.isEmpty() ? MetodeBayar::tunai : metode.first();
    b.jumlah = jumlah;
    return {b};
}

void gantiMetodeCampuran(BarisBayar& b, MetodeBayar m, const QList<AkunBank>& akun, const QList<MesinEdc>& mesin)
{
    b.metode = m;
    // Dropping the typed fee makes potonganBerlaku fall back to the new method's default.
    b.teksPotongan.reset();
    // A bank or machine already set is kept. Only a missing one takes the first in the list, and
    // with an empty list it stays missing for tolakCampuran to report.
    if ((m == MetodeBayar::qris || m == MetodeBayar::transfer) && !b.bank && !akun.isEmpty())
        b.bank = akun.first();
    if (m == MetodeBayar::kartu && !b.edc && !mesin.isEmpty())
        b.edc = mesin.first();
}

void tambahBarisCampuran(QList<BarisBayar>& baris, const QList<MetodeBayar>& metode, qint64 jumlah,
    const QList<AkunBank>& akun, const QList<MesinEdc>& mesin)
{
    // With five rows already, nothing is added.
    if (baris.size() >= maksBarisCampuran)
        return;
    MetodeBayar m = metode.isEmpty() ? MetodeBayar::tunai : metode.first();
    // Takes the first offered method that differs from the last row's. With no rows, or every
    // method the same, it stays the first offered, or tunai when none are offered.
    if (!baris.isEmpty())
        for (MetodeBayar lain : metode)
            if (lain != baris.last().metode) {
                m = lain;
                break;
            }
    BarisBayar b;
    // The new row covers what is still missing: due 100.000 with rows of 70.000 gives 30.000. A
    // settled or overpaid split gives 0, which tolakCampuran refuses until the amount is changed.
    const qint64 kurang = jumlah - jumlahCampuran(baris);
    b.jumlah = kurang >= 1 ? kurang : 0;
    gantiMetodeCampuran(b, m, akun, mesin);
    baris.append(b);
}

QString teksSelisihCampuran(qint64 jumlah, qint64 total, bool* pas)
{
    // pas may be null; it is set only when given.
    if (pas)
        *pas = total == jumlah;
    if (total == jumlah)
        return QStringLiteral("Pas ") + format::rp(jumlah);
    if (total > jumlah)
        return QStringLiteral("Lebih ") + format::rp(total - jumlah);
    return QStringLiteral("Kurang ") + format::rp(jumlah - total);
}

std::optional<QString> tolakCampuran(const QList<BarisBayar>& baris, bool adaPelanggan)
{
    // Rows are checked in order and each row's checks in this order, so the message comes from the
    // first failing check of the first failing row.
    for (const BarisBayar& b : baris) {
        const QString label = bayar_nota::labelPanel(b.metode);
        if (b.jumlah < 1)
            return QStringLiteral("Jumlah tiap baris harus lebih dari nol.");
        if ((b.metode == MetodeBayar::qris || b.metode == MetodeBayar::transfer) && !b.bank)
            return QStringLiteral("Pilih rekening untuk ") + label + QLatin1Char('.');
        if (b.metode == MetodeBayar::kartu && !b.edc)
            return QStringLiteral("Pilih mesin EDC untuk Kartu.");
        if (b.potonganSalah())
            return QStringLiteral("Potongan bank ") + label + QStringLiteral(" harus angka 0 sampai ")
                + teksPersenIsian(10) + QStringLiteral("%.");
        // Cash received may exceed the row's amount, but not fall short of it; a row with no
        // received amount skips this check.
        if (b.metode == MetodeBayar::tunai && b.diterima && *b.diterima < b.jumlah)
            return QStringLiteral("Uang diterima tunai kurang dari jumlahnya.");
        if (b.metode == MetodeBayar::tempo && !adaPelanggan)
            return QStringLiteral("Tempo membutuhkan pelanggan — pilih pelanggan dulu.");
        if (b.metode == MetodeBayar::tempo && (b.hariTempo < 1 || b.hariTempo > 365))
            return QStringLiteral("Jatuh tempo 1 sampai 365 hari.");
    }
    // The single-tempo rule runs only after every row passes its own checks.
    int tempo = 0;
    for (const BarisBayar& b : baris)
        tempo += b.metode == MetodeBayar::tempo ? 1 : 0;
    if (tempo > 1)
        return QStringLiteral("Tempo cukup satu baris.");
    return std::nullopt;
}

} // namespace kasir
