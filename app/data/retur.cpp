/*
 * Works out what can still be returned on a past note and what a return is worth. sisaRetur
 * subtracts every earlier return's quantity from a line. nilaiReturItem prices a quantity after
 * the line discount, the note-level share from rasioDiskonJenis and VAT. selesaikan then splits
 * the net between the open receivable and cash, and pilihanAkun lists the accounts the cash part
 * can move through.
 */
#include "data/retur.h"

#include "utils/bulat.h"
#include "utils/frt.h"

#include <algorithm>

namespace retur {

bool bisaRetur(const NotaRiwayat& nota)
{
    if (nota.batal)
        return false;
    for (int i = 0; i < nota.item.size(); ++i)
        if (sisaRetur(nota, i) > 0)
            return true;
    return false;
}

double sisaRetur(const NotaRiwayat& nota, int posisi)
{
    // An index outside the note's lines gives 0, so callers may pass any position.
    if (posisi < 0 || posisi >= nota.item.size())
        return 0;
    const ItemRiwayat& item = nota.item.at(posisi);
    double sisa = item.qty;
    for (const ReturRiwayat& r : nota.retur)
        for (const ReturRiwayat::Item& i : r.item)
            if (i.indeks == posisi)
                sisa -= i.qty;
    // Rounded by frt::bulatQty according to whether the line is a service line.
    return frt::bulatQty(item.jasa, sisa);
}

double rasioDiskonJenis(const NotaRiwayat& nota, bool jasa)
{
    const double s = double(nota.subtotalJasa + nota.subtotalPart);
    // The tier discount is spread over the whole subtotal: 600000 of services plus 400000 of parts
    // with 50000 off gives 0.05 for either kind.
    const double tier = s < 1 ? 0.0 : double(nota.diskonOtomatis) / s;
    const auto bagi = [](qint64 a, qint64 b) { return b < 1 ? 0.0 : double(a) / double(b); };
    double manual = 0;
    // The manual discount is measured against the subtotal of the kind it covers. 40000 scoped to
    // "part" over 400000 of parts gives parts 0.05 + 0.10 = 0.15 and services 0.05. An unknown
    // scope spreads it over the whole subtotal.
    if (nota.cakupanDiskon == QLatin1String("jasa"))
        manual = jasa ? bagi(nota.diskonManual, nota.subtotalJasa) : 0.0;
    else if (nota.cakupanDiskon == QLatin1String("part"))
        manual = jasa ? 0.0 : bagi(nota.diskonManual, nota.subtotalPart);
    else if (nota.cakupanDiskon == QLatin1String("split"))
        manual = jasa ? bagi(nota.diskonJasa, nota.subtotalJasa) : bagi(nota.diskonPart, nota.subtotalPart);
    else
        manual = s < 1 ? 0.0 : double(nota.diskonManual) / s;
    return tier + manual;
}

qint64 nilaiReturItem(const NotaRiwayat& nota, int posisi, double qty)
{
    if (posisi < 0 || posisi >= nota.item.size())
        return 0;
    const ItemRiwayat& item = nota.item.at(posisi);
    const double r = rasioDiskonJenis(nota, item.jasa);
    // The line discount is prorated by quantity: 6000 off a line of 3, returning 1, takes 2000.
    const qint64 d = item.diskon > 0 && item.qty > 0 ? bulat::utuh(double(item.diskon) * qty / item.qty) : 0;
    const qint64 n = bulat::utuh(double(frt::totalBaris(item.harga, qty) - d) * (1 - r));
    // VAT is added on the discounted amount. A line total of 10000 at a ratio of 0.15 gives 8500,
    // and 11% VAT on it makes 9435.
    return n + bulat::utuh(double(n) * nota.persenPpn / 100);
}

qint64 nilaiPenggantiItem(qint64 harga, double qty, double persenPpn)
{
    const qint64 t = frt::totalBaris(harga, qty);
    return t + bulat::utuh(double(t) * persenPpn / 100);
}

Penyelesaian selesaikan(qint64 nilaiDiretur, qint64 nilaiPengganti, qint64 sisaPiutang)
{
    Penyelesaian p;
    p.net = nilaiDiretur - nilaiPengganti;
    // Only a positive net goes against the receivable, and never more than its remainder. A net of
    // 50000 with 30000 open gives a credit of 30000 and 20000 in cash. A net of -10000 leaves the
    // credit at 0 and cash at -10000. A negative remainder is treated as 0.
    p.kreditPiutang = p.net < 1 ? 0 : std::min(p.net, std::max<qint64>(0, sisaPiutang));
    p.kas = p.net - p.kreditPiutang;
    return p;
}

QList<std::pair<qint64, QString>> pilihanAkun(std::optional<qint64> akunKasId, const QList<AkunBank>& bank)
{
    QList<std::pair<qint64, QString>> r;
    if (akunKasId)
        r.append({*akunKasId, QStringLiteral("Tunai (kas laci)")});
    for (const AkunBank& b : bank)
        r.append({b.id, (b.bank + u' ' + b.noRekening).trimmed()});
    return r;
}

} // namespace retur
