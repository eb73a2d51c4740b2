#include "data/penyesuaian_stok.h"

#include "data/stok.h"
#include "utils/format.h"
#include "utils/frt.h"

#include <algorithm>

namespace penyesuaian_stok {

qint64 target(const QString& mode, qint64 stok, qint64 qty)
{
    if (mode == keluar)
        return std::clamp<qint64>(stok - qty, 0, stok::jumlahMaks);
    if (mode == opname)
        return qty;
    return stok + qty;
}

bool bolehTerapkan(const QString& mode, qint64 stok, const QString& teksQty)
{
    const qint64 q = format::digit(teksQty);
    if (mode == keluar && q > stok)
        return false;
    return q >= 1 || (mode == opname && !teksQty.isEmpty());
}

Petunjuk petunjuk(const QString& mode, qint64 stok, const QString& teksQty, const QString& satuan)
{
    const qint64 q = format::digit(teksQty);
    if (mode == keluar && q > stok)
        return {QStringLiteral("Melebihi stok: hanya %1 %2 yang tersedia").arg(frt::qtyTeks(stok), satuan),
                true};
    if (!teksQty.isEmpty()) {
        const qint64 t = target(mode, stok, q);
        QString s = QStringLiteral("Stok %1 → %2 %3").arg(frt::qtyTeks(stok), frt::qtyTeks(t), satuan);
        if (mode == opname) {
            const qint64 d = t - stok;
            s += QStringLiteral(" (selisih %1%2)")
                     .arg(d >= 1 ? QStringLiteral("+") : QString(), frt::qtyTeks(d));
        }
        return {s, false};
    }
    if (mode == opname)
        return {QStringLiteral("Masukkan hasil hitung fisik; sistem mencatat selisihnya"), false};
    return {QStringLiteral("Masukkan jumlah barang ") + mode.toLower(), false};
}

std::optional<qint64> delta(const QString& mode, qint64 stok, const QString& teksQty)
{
    const qint64 q = format::digit(teksQty);
    if (q == 0 && !(mode == opname && !teksQty.isEmpty()))
        return std::nullopt;
    if (mode == keluar)
        return -q;
    if (mode == opname)
        return q - stok;
    return q;
}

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
