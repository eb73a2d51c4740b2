/*
 * Holds what the deposit form has chosen and typed, and derives the QRIS charge, the missing items
 * and the request from it. The method and account setters clear any typed percent, so the
 * account's own percent shows again until the user types. persenBerlaku picks the typed percent
 * over the account's, and potongan and teksPotongan read it.
 */
#include "data/form_dp.h"

#include "data/bayar_nota.h"
#include "utils/format.h"

void FormDp::aturMetode(const QString& m)
{
    metode = m;
    // Clearing the typed flag makes persenBerlaku fall back to the account's own percent.
    persenDiubah = false;
    persenTeks.clear();
    if (m == QLatin1String("cash"))
        rekening.reset();
}

void FormDp::aturRekening(std::optional<AkunBank> akun)
{
    rekening = std::move(akun);
    persenDiubah = false;
    persenTeks.clear();
}

void FormDp::ketikPersen(const QString& teks)
{
    persenDiubah = true;
    persenTeks = teks;
}

void FormDp::ketikJumlah(const QString& teks)
{
    jumlah = format::digit(teks);
}

std::optional<double> FormDp::persenDiketik() const
{
    if (persenTeks.trimmed().isEmpty())
        return std::nullopt;
    return kasir::bacaPersenIsian(persenTeks);
}

double FormDp::persenRekening() const
{
    // Always asked as a QRIS payment of the current amount through the chosen account.
    return kasir::persenBawaanBayar(jumlah, MetodeBayar::qris, {.bank = rekening});
}

double FormDp::persenBerlaku() const
{
    // Typed text that is not a number counts as 0%, not as the account's percent; a blank field
    // falls back to the account's.
    if (persenDiubah && !persenTeks.trimmed().isEmpty())
        return persenDiketik().value_or(0);
    return persenRekening();
}

qint64 FormDp::potongan() const
{
    return bayar_nota::potongan(jumlah, persenBerlaku());
}

QString FormDp::teksIsianPersen() const
{
    return persenDiubah ? persenTeks : petunjukPersen();
}

QString FormDp::petunjukPersen() const
{
    // The formatted percent without its last character, as form_po::angkaPersen writes it: 10
    // gives "10", 2.5 gives "2,5".
    return format::persenTeks(persenRekening()).chopped(1);
}

QString FormDp::teksPotongan() const
{
    const qint64 p = potongan();
    // A charge under one rupiah reads as none.
    if (p < 1)
        return QStringLiteral("Tanpa potongan.");
    return QStringLiteral("Potongan ") + format::rp(p) +
        QStringLiteral(" (dicatat sebagai biaya) · yang benar-benar masuk rekening ") +
        format::rp(jumlah - p) + QStringLiteral(". Nominal uang muka tetap ") + format::rp(jumlah) + u'.';
}

QStringList FormDp::kurang() const
{
    QStringList k;
    if (untuk == QLatin1String("wo") && !wo)
        k << QStringLiteral("Work order");
    if (untuk == QLatin1String("pelanggan") && !pelanggan)
        k << QStringLiteral("Pelanggan");
    if (untuk == QLatin1String("penitip") && namaPenitip.trimmed().isEmpty())
        k << QStringLiteral("Nama penitip");
    if (jumlah < 1)
        k << QStringLiteral("Jumlah");
    if (metode != QLatin1String("cash") && !rekening)
        k << QStringLiteral("Rekening");
    // The range check applies only to a QRIS percent the user typed; an untouched field uses the
    // account's own percent.
    if (metode == QLatin1String("qris") && persenDiubah && bayar_nota::potonganSalah(persenTeks))
        k << QStringLiteral("Potongan 0–10%");
    return k;
}

PermintaanDp FormDp::permintaan() const
{
    PermintaanDp p;
    // The payer's name as the screens name it, blanks folded.
    if (untuk == QLatin1String("penitip"))
        p.namaPenitip = namaPenitip.simplified();
    p.catatan = catatan;
    p.jumlah = jumlah;
    // persenDiketik yields none for a blank field, so a field cleared after typing sends no
    // percent.
    if (metode == QLatin1String("qris") && persenDiubah)
        p.persenMdr = persenDiketik();
    p.metode = metode;
    if (untuk == QLatin1String("pelanggan") && pelanggan)
        p.pelangganId = pelanggan->id;
    if (metode != QLatin1String("cash") && rekening)
        p.rekeningId = rekening->id;
    if (untuk == QLatin1String("wo") && wo)
        p.woId = wo->id;
    return p;
}
