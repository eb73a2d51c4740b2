/*
 * Checks the purchase-order discount and refund dialogs and builds their display texts. Each tolak
 * function tests, in order, the amount, its upper limit, the account (refunds only) and the
 * reason. It returns the first refusal together with the field it concerns, and the galat wrappers
 * keep only its text. bisaKembali filters the refundable payments, while labelBayar and
 * teksTagihan format one payment and the bill line.
 */
#include "data/koreksi_po.h"

#include "utils/format.h"

#include <cmath>

namespace koreksi_po {

namespace {

bool alasanKurang(const QString& alasan)
{
    // Whitespace is trimmed first, so " ab " counts 2 characters and fails.
    return alasan.trimmed().size() < alasanMinimal;
}

QString galatAlasan()
{
    return QStringLiteral("Isi alasan (minimal 3 huruf)");
}

// 2.5 gives "2.5", 10 gives "10": one decimal only when there is a fraction.
QString persenTitik(double v)
{
    // Comparing with the truncated value detects a fraction: 2.46 prints "2.5" and 2.04 prints
    // "2.0".
    return QString::number(v, 'f', v == std::trunc(v) ? 0 : 1);
}

} // namespace

std::optional<Tolak> tolakDiskon(qint64 jumlah, qint64 sisa, const QString& alasan)
{
    if (jumlah <= 0)
        return Tolak{QStringLiteral("Isi jumlah diskon"), BidangKoreksi::jumlah};
    // A discount equal to the remaining balance passes; one more is refused and the message shows
    // the balance.
    if (jumlah > sisa)
        return Tolak{QStringLiteral("Diskon melebihi sisa tagihan (") + format::rp(sisa) + u')',
                     BidangKoreksi::jumlah};
    if (alasanKurang(alasan))
        return Tolak{galatAlasan(), BidangKoreksi::alasan};
    return std::nullopt;
}

std::optional<Tolak> tolakKembali(qint64 jumlah, qint64 dapatKembali, std::optional<qint64> akunId,
                                  const QString& alasan)
{
    if (jumlah <= 0)
        return Tolak{QStringLiteral("Isi jumlah yang dikembalikan"), BidangKoreksi::jumlah};
    if (jumlah > dapatKembali)
        return Tolak{QStringLiteral("Jumlah melebihi yang bisa dikembalikan (") + format::rp(dapatKembali) +
                         u')',
                     BidangKoreksi::jumlah};
    // The account is checked only after the amount, so a form with both empty points at the amount
    // first.
    if (!akunId)
        return Tolak{QStringLiteral("Pilih akun tujuan uang kembali"), BidangKoreksi::akun};
    if (alasanKurang(alasan))
        return Tolak{galatAlasan(), BidangKoreksi::alasan};
    return std::nullopt;
}

QString galatDiskon(qint64 jumlah, qint64 sisa, const QString& alasan)
{
    const std::optional<Tolak> t = tolakDiskon(jumlah, sisa, alasan);
    return t ? t->teks : QString();
}

QString galatKembali(qint64 jumlah, qint64 dapatKembali, std::optional<qint64> akunId, const QString& alasan)
{
    const std::optional<Tolak> t = tolakKembali(jumlah, dapatKembali, akunId, alasan);
    return t ? t->teks : QString();
}

QList<BayarPo> bisaKembali(const DetailPo& d)
{
    QList<BayarPo> out;
    for (const BayarPo& b : d.pembayaran)
        if (!b.kembali && b.dapatKembali > 0)
            out.append(b);
    return out;
}

QString labelBayar(const BayarPo& b)
{
    const QString tanggal = format::tglRingkas(b.waktu());
    // A payment without an account name shows a dash in its place.
    return tanggal + QStringLiteral(" · ") + (b.akun.isEmpty() ? QStringLiteral("—") : b.akun) +
        QStringLiteral(" · ") + format::angka(b.jumlah);
}

QString teksTagihan(const DetailPo& d)
{
    QString t = QStringLiteral("Tagihan ") + format::rp(d.totalAkhir);
    if (d.diskonPersen > 0)
        t += QStringLiteral(" · diskon PO sudah ") + persenTitik(d.diskonPersen) + u'%';
    return t + QStringLiteral(" · sisa ") + format::rp(d.sisa);
}

} // namespace koreksi_po
