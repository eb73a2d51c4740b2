/*
 * Works out, for each adjustment mode, the stock afterwards, the change to send, whether the apply
 * button takes a press and the hint under the quantity box. The typed text becomes a quantity
 * through format::digit. bolehTerapkan and petunjuk test going out past the stock and then
 * lewatBatas in the same order, so the red hint names the same reason the press is refused for.
 */
#include "data/penyesuaian_stok.h"

#include "utils/bulat.h"
#include "utils/format.h"

#include <algorithm>

namespace penyesuaian_stok {

qint64 target(const QString& mode, qint64 stok, qint64 qty)
{
    // A mode that is neither "Keluar" nor "Opname" is handled as goods in.
    if (mode == keluar)
        return std::max<qint64>(bulat::kurang(stok, qty), 0);
    if (mode == opname)
        return qty;
    return bulat::tambah(stok, qty);
}

namespace {

bool lewat(qint64 n)
{
    // Both directions are tested, so a large negative change in "Opname" is caught as well.
    return n > bulat::jumlahMaks || n < -bulat::jumlahMaks;
}

// The stock after it past the largest count; else its change.
bool targetLewat(const QString& mode, qint64 stok, qint64 q)
{
    return target(mode, stok, q) > bulat::jumlahMaks;
}

} // namespace

bool lewatBatas(const QString& mode, qint64 stok, const QString& teksQty)
{
    // Nothing to apply passes nothing.
    const std::optional<qint64> d = delta(mode, stok, teksQty);
    // With nothing to apply there is no limit to pass. Otherwise both the resulting stock and the
    // change itself are checked.
    return d && (targetLewat(mode, stok, format::digit(teksQty)) || lewat(*d));
}

bool bolehTerapkan(const QString& mode, qint64 stok, const QString& teksQty)
{
    const qint64 q = format::digit(teksQty);
    if ((mode == keluar && q > stok) || lewatBatas(mode, stok, teksQty))
        return false;
    // A typed "0" in "Opname" is a count of zero and may be applied; an empty box never can be.
    return q >= 1 || (mode == opname && !teksQty.isEmpty());
}

Petunjuk petunjuk(const QString& mode, qint64 stok, const QString& teksQty, const QString& satuan)
{
    const qint64 q = format::digit(teksQty);
    if (mode == keluar && q > stok)
        return {QStringLiteral("Melebihi stok: hanya %1 %2 yang tersedia").arg(format::angka(stok), satuan),
                true};
    if (lewatBatas(mode, stok, teksQty))
        return {QStringLiteral("Melebihi batas: %1 paling banyak %2 %3")
                    .arg(targetLewat(mode, stok, q) ? QStringLiteral("stok") : QStringLiteral("selisih"),
                         format::angka(bulat::jumlahMaks), satuan),
                true};
    if (!teksQty.isEmpty()) {
        const qint64 t = target(mode, stok, q);
        QString s = QStringLiteral("Stok %1 → %2 %3").arg(format::angka(stok), format::angka(t), satuan);
        if (mode == opname) {
            // With stock 10 and a count of 12 the difference is 2, shown as "(selisih +2)". A plus
            // sign is added only for differences of 1 or more.
            const qint64 d = bulat::kurang(t, stok);
            s += QStringLiteral(" (selisih %1%2)")
                     .arg(d >= 1 ? QStringLiteral("+") : QString(), format::angka(d));
        }
        return {s, false};
    }
    if (mode == opname)
        return {QStringLiteral("Masukkan hasil hitung fisik; sistem mencatat selisihnya"), false};
    // The mode is lower-cased into the sentence, as in "Masukkan jumlah barang masuk".
    return {QStringLiteral("Masukkan jumlah barang ") + mode.toLower(), false};
}

std::optional<qint64> delta(const QString& mode, qint64 stok, const QString& teksQty)
{
    const qint64 q = format::digit(teksQty);
    // A zero quantity means nothing to apply, except a typed count in "Opname". There, stock 4 and
    // a typed "0" give -4.
    if (q == 0 && !(mode == opname && !teksQty.isEmpty()))
        return std::nullopt;
    if (mode == keluar)
        return -q;
    if (mode == opname)
        return bulat::kurang(q, stok);
    return q;
}

// A note of only spaces counts as none, and the mode's own text is sent instead.
QString catatan(const QString& mode, const QString& teks)
{
    const QString t = teks.trimmed();
    if (!t.isEmpty())
        return t;
    if (mode == keluar)
        return QStringLiteral("Pengeluaran manual");
    if (mode == opname)
        return QStringLiteral("Penyesuaian opname");
    return QStringLiteral("Stok masuk manual");
}

} // namespace penyesuaian_stok
