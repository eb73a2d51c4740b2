// The texts of the sales history's detail panel that are worked out from
// the note: its activity log, the discount and change rows, the payment
// details.
#include "screens/riwayat/riwayat_page_state.h"

#include "utils/format.h"

namespace riwayat_page {

QList<LogRiwayat> log(const NotaRiwayat& n)
{
    // Entries are appended in a fixed order (made, instalments, returns, void) and are not sorted
    // by time.
    QList<LogRiwayat> r;
    r.append({n.waktu, QStringLiteral("Nota dibuat · ") + format::rp(n.total), n.kasir, false});
    for (const CicilanRiwayat& c : n.cicilan) {
        const QString jumlah = QStringLiteral("Rp ") + format::angka(c.jumlah);
        // An instalment with an account is a payment into that account. One without an account is
        // a reduction that came from a return.
        const QString teks = c.akun ? QStringLiteral("Cicilan piutang ") + jumlah + QStringLiteral(" → ") + *c.akun
                                    : QStringLiteral("Piutang berkurang ") + jumlah + QStringLiteral(" (retur)");
        r.append({c.waktu, teks, c.oleh.value_or(QStringLiteral("-")), false});
    }
    for (const ReturRiwayat& t : n.retur)
        r.append({t.waktu, QStringLiteral("Retur ") + t.kode + QStringLiteral(" — ") + t.alasan, t.oleh, true});
    if (n.batal)
        r.append({n.waktuBatal.value_or(n.waktu),
                  QStringLiteral("Nota dibatalkan — ") + n.alasanBatal.value_or(QStringLiteral("-")),
                  n.batalOleh.value_or(QStringLiteral("-")), true});
    return r;
}

QString waktuLog(const QDateTime& waktu)
{
    return format::tglPendek(waktu.date()) + u' ' + format::jamMenit(waktu);
}

QString labelDiskonManual(const NotaRiwayat& n)
{
    const QString label = QStringLiteral("Diskon manual");
    // An empty voucher code falls through to the reason.
    if (n.kodeVoucher && !n.kodeVoucher->isEmpty())
        return label + QStringLiteral(" (") + *n.kodeVoucher + u')';
    if (n.alasanDiskon)
        return label + QStringLiteral(" (") + *n.alasanDiskon + u')';
    return label;
}

qint64 kembalian(const NotaRiwayat& n)
{
    qint64 r = 0;
    // Only the "cash" payment rows add their change.
    for (const BayarRiwayat& b : n.pembayaran)
        if (b.metode == QLatin1String("cash"))
            r += b.kembali.value_or(0);
    return r;
}

QString detailBayar(const BayarRiwayat& b)
{
    QString r = b.detail;
    // The amount handed over is appended only to cash rows that have one.
    if (b.metode == QLatin1String("cash") && b.diterima)
        r += QStringLiteral(" · terima ") + format::angka(*b.diterima);
    return r;
}

} // namespace riwayat_page
