/*
 * Turns the typed receipt quantities into numbers with format::digit and checks them against each
 * line's remaining quantity. angka underlies lebih, ringkas and periksa, and semuaSisa fills the
 * typed map from the remainders.
 */
#include "data/terima_po.h"

#include "utils/format.h"

namespace terima_po {

qint64 angka(const Ketikan& k, const BarisPo& b)
{
    const auto i = k.constFind(b.idPart);
    return i == k.constEnd() ? 0 : format::digit(*i);
}

bool lebih(const Ketikan& k, const BarisPo& b)
{
    return angka(k, b) > b.sisa;
}

Ringkas ringkas(const QList<BarisPo>& baris, const Ketikan& k)
{
    Ringkas r;
    for (const BarisPo& b : baris) {
        const qint64 n = angka(k, b);
        r.total += n;
        // Only a line with something typed counts as short; an untouched line does not.
        r.kurang = r.kurang || (n > 0 && n < b.sisa);
    }
    return r;
}

Periksa periksa(const QList<BarisPo>& baris, const Ketikan& k)
{
    Periksa p;
    for (const BarisPo& b : baris) {
        const qint64 n = angka(k, b);
        // One line over its remainder refuses the whole receipt, even when earlier lines were
        // valid.
        if (n > b.sisa)
            return {.galat = QString::fromUtf8(galatLebih)};
        if (n < 1)
            continue;
        p.baris.append({b.idPart, n});
        p.kurang = p.kurang || n < b.sisa;
        p.jumlah += n;
    }
    // Nothing above 0 was typed on any line.
    if (p.jumlah == 0)
        return {.galat = QString::fromUtf8(galatKosong)};
    return p;
}

Ketikan semuaSisa(const QList<BarisPo>& baris)
{
    Ketikan k;
    for (const BarisPo& b : baris)
        if (b.sisa > 0)
            k.insert(b.idPart, QString::number(b.sisa));
    return k;
}

} // namespace terima_po
