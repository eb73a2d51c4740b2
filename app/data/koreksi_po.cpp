#include "data/koreksi_po.h"

#include "utils/format.h"

#include <cmath>

namespace koreksi_po {

namespace {

bool alasanKurang(const QString& alasan)
{
    return alasan.trimmed().size() < alasanMinimal;
}

QString galatAlasan()
{
    return QStringLiteral("Isi alasan (minimal 3 huruf)");
}

// 2.5 gives "2.5", 10 gives "10": one decimal only when there is a fraction.
QString persenTitik(double v)
{
    return QString::number(v, 'f', v == std::trunc(v) ? 0 : 1);
}

} // namespace

QString galatDiskon(qint64 jumlah, qint64 sisa, const QString& alasan)
{
    if (jumlah <= 0)
        return QStringLiteral("Isi jumlah diskon");
    if (jumlah > sisa)
        return QStringLiteral("Diskon melebihi sisa tagihan (") + format::rp(sisa) + u')';
    if (alasanKurang(alasan))
        return galatAlasan();
    return {};
}

QString galatKembali(qint64 jumlah, qint64 dapatKembali, std::optional<qint64> akunId, const QString& alasan)
{
    if (jumlah <= 0)
        return QStringLiteral("Isi jumlah yang dikembalikan");
    if (jumlah > dapatKembali)
        return QStringLiteral("Jumlah melebihi yang bisa dikembalikan (") + format::rp(dapatKembali) + u')';
    if (!akunId)
        return QStringLiteral("Pilih akun tujuan uang kembali");
    if (alasanKurang(alasan))
        return galatAlasan();
    return {};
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
