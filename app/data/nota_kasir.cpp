/*
 * Computes a note's money step by step. Each line's discount is taken off its gross, and the nets
 * are split into service and parts sides. A customer percent then comes off the subtotal, and a
 * whole-note discount comes off either one base or, for a split voucher, each side under its own
 * mode and threshold. VAT is charged on what is left. Amounts are summed and subtracted through
 * bulat::tambah and bulat::kurang and rounded with bulat::utuh.
 */
#include "data/nota_kasir.h"

#include "utils/bulat.h"
#include "utils/format.h"

#include <algorithm>

namespace kasir {

QString ribuanTitik(qint64 n) { return format::ribuanMutlak(n); }

qint64 potonganBaris(qint64 kotor, const QString& tipe, double nilai)
{
    qint64 d = 0;
    if (tipe == QLatin1String("persen"))
        d = bulat::utuh(static_cast<double>(kotor) * std::min(nilai, 100.0) / 100.0);
    else
        d = std::min(bulat::utuh(nilai), kotor);
    // Negative values clamp to 0, and a non-positive gross allows no discount at all.
    return std::clamp<qint64>(d, 0, std::max<qint64>(kotor, 0));
}

qint64 potonganNota(qint64 dasar, ModeDiskon mode, qint64 nilai)
{
    if (mode == ModeDiskon::persen)
        return bulat::utuh(static_cast<double>(nilai) * static_cast<double>(dasar) / 100.0);
    return std::min(nilai, dasar);
}

qint64 potonganSisi(qint64 sisi, ModeDiskon mode, qint64 nilai, qint64 minBelanja)
{
    // An empty side, a side below its minimum purchase, or a value under 1 gives no discount.
    if (sisi < 1 || sisi < minBelanja || nilai < 1)
        return 0;
    return potonganNota(sisi, mode, nilai);
}

qint64 dasarDiskon(CakupanDiskon cakupan, qint64 jasa, qint64 part)
{
    switch (cakupan) {
    case CakupanDiskon::jasa:
        return jasa;
    case CakupanDiskon::part:
        return part;
    default:
        // Any scope other than services or parts discounts the whole subtotal.
        return bulat::tambah(jasa, part);
    }
}

qint64 batasDiskonManual(qint64 dasar)
{
    return bulat::utuh(static_cast<double>(dasar) * 0.1);
}

TotalNota hitungNota(const QList<BarisNota>& baris, const std::optional<DiskonNota>& diskon,
    qint64 persenPelanggan, double persenPpn)
{
    TotalNota t;
    for (const BarisNota& b : baris) {
        // A line counts toward services when its item is a service, else toward parts, net of its
        // own discount.
        qint64& sisi = b.item.jasa ? t.jasa : t.part;
        sisi = bulat::tambah(sisi, bulat::kurang(b.kotor(), b.diskon()));
    }
    const qint64 s = t.subtotal();
    // Customer percent on the full subtotal: 5 on 100,000 gives 5,000.
    t.diskonPelanggan = bulat::utuh(static_cast<double>(persenPelanggan) * static_cast<double>(s) / 100.0);
    // A split voucher reads each side's own mode, value and threshold; any other note discount
    // applies only when its value is at least 1.
    if (diskon && diskon->cakupan == CakupanDiskon::tarifBeda) {
        t.diskonNotaJasa = potonganSisi(t.jasa, diskon->mode, diskon->nilai, diskon->minBelanja);
        t.diskonNotaPart = potonganSisi(t.part, diskon->modePart, diskon->nilaiPart, diskon->minBelanjaPart);
        t.diskonNota = bulat::tambah(t.diskonNotaJasa, t.diskonNotaPart);
    } else if (diskon && diskon->nilai >= 1) {
        t.diskonNota = potonganNota(dasarDiskon(diskon->cakupan, t.jasa, t.part), diskon->mode, diskon->nilai);
    }
    // Subtotal 100,000, customer 5,000 and note 10,000 leave a base of 85,000; at 11 % VAT gives
    // 9,350 and a total of 94,350. The max keeps discounts larger than the subtotal from making
    // the base negative.
    const qint64 dasarPajak = std::max<qint64>(bulat::kurang(bulat::kurang(s, t.diskonPelanggan), t.diskonNota), 0);
    t.ppn = bulat::utuh(static_cast<double>(dasarPajak) * persenPpn / 100.0);
    t.total = bulat::tambah(dasarPajak, t.ppn);
    return t;
}

} // namespace kasir

qint64 TotalNota::subtotal() const { return bulat::tambah(jasa, part); }

QString DiskonNota::label() const
{
    // A voucher code takes precedence over the mode; rupiah values show as plain, ungrouped
    // digits, as in "Rp 5000".
    if (kodeVoucher)
        return QStringLiteral("Voucher ") + *kodeVoucher;
    if (mode == ModeDiskon::persen)
        return QString::number(nilai) + QLatin1Char('%');
    return QStringLiteral("Rp ") + QString::number(nilai);
}
