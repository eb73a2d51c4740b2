/*
 * Turns purchase-order status codes and dates into short labels with tones for the list and detail
 * views, and builds an order's log. Day counts come from selisihHari, which compares local
 * calendar dates only, so tiba and jt count whole days whatever the clock time. log gathers
 * creation, receipts, payments and cancellation, then stable-sorts them by time with undated
 * entries last.
 */
#include "data/label_po.h"

#include "utils/format.h"

#include <algorithm>

namespace label_po {

QString labelStatus(const QString& kode)
{
    if (kode == QLatin1String("draft"))
        return QStringLiteral("Draft");
    if (kode == QLatin1String("pending"))
        return QStringLiteral("Dipesan");
    if (kode == QLatin1String("partial"))
        return QStringLiteral("Sebagian");
    if (kode == QLatin1String("received"))
        return QStringLiteral("Selesai");
    if (kode == QLatin1String("cancelled"))
        return QStringLiteral("Batal");
    return QStringLiteral("—");
}

Nada nadaStatus(const QString& kode)
{
    if (kode == QLatin1String("pending"))
        return Nada::info;
    if (kode == QLatin1String("partial"))
        return Nada::peringatan;
    if (kode == QLatin1String("received"))
        return Nada::sukses;
    if (kode == QLatin1String("cancelled"))
        return Nada::redup;
    // Draft and any unknown code share the neutral tone.
    return Nada::netral;
}

qint64 selisihHari(const QDateTime& tanggal, const QDateTime& kini)
{
    // Both times become local dates first, so 23:00 yesterday and 01:00 today differ by one day
    // although only two hours apart.
    return tanggal.toLocalTime().date().daysTo(kini.toLocalTime().date());
}

Label tiba(const PoRuvo& r, const QDateTime& kini)
{
    const std::optional<QDateTime> t = r.etaTanggal();
    // Received or cancelled orders, and orders without an ETA, show a dimmed dash.
    if (!t || r.status == QLatin1String("received") || r.status == QLatin1String("cancelled"))
        return {QStringLiteral("—"), Nada::redup};
    // A draft shows its planned date dimmed and is never reported late.
    if (r.status == QLatin1String("draft"))
        return {format::tglRingkas(t, kini), Nada::redup};
    const qint64 d = selisihHari(*t, kini);
    // An ETA three days ago gives "telat 3h" in the error tone.
    if (d > 0)
        return {QStringLiteral("telat %1h").arg(d), Nada::galat};
    if (d == 0)
        return {QStringLiteral("hari ini"), Nada::peringatan};
    return {format::tglRingkas(t, kini), Nada::redup};
}

std::optional<Label> jt(const std::optional<QDateTime>& tanggal, const QDateTime& kini)
{
    if (!tanggal)
        return std::nullopt;
    const qint64 d = selisihHari(*tanggal, kini);
    if (d > 0)
        return Label{QStringLiteral("JT lewat %1 hr").arg(d), Nada::galat};
    if (d == 0)
        return Label{QStringLiteral("JT hari ini"), Nada::peringatan};
    return Label{QStringLiteral("JT ") + format::tglRingkas(tanggal, kini),
                 d >= -7 ? Nada::peringatan : Nada::sekunder};
}

QList<Log> log(const DetailPo& d)
{
    QList<Log> hasil;
    hasil.append({d.dibuat, QStringLiteral("PO dibuat"), d.oleh});
    for (const TerimaPo& t : d.penerimaan) {
        // A receipt entry starts with empty text and takes its text from the status; only void
        // receipts are red.
        Log l{t.waktu, QString(), QString()};
        if (t.status == QLatin1String("void")) {
            l.teks = QStringLiteral("Penerimaan dibatalkan ") + t.kode;
            l.merah = true;
        } else if (t.status == QLatin1String("draft")) {
            l.teks = QStringLiteral("Draf penerimaan ") + t.kode + QStringLiteral(" (belum diposting)");
        } else {
            l.teks = QStringLiteral("Penerimaan ") + t.kode;
        }
        hasil.append(l);
    }
    for (const BayarPo& b : d.pembayaran) {
        // When an account is present it is followed by a space, so it sits between the word and
        // the amount.
        const QString akun = b.akun.isEmpty() ? QString() : b.akun + u' ';
        const QString teks = b.kembali
            ? QStringLiteral("Uang kembali ") + akun + QStringLiteral("Rp ") + format::angka(-b.jumlah)
            : QStringLiteral("Pembayaran ") + akun + QStringLiteral("Rp ") + format::angka(b.jumlah);
        Log l{b.waktu(), teks, b.oleh};
        // Payments are marked date-only, so teksWaktu shows them without the hour.
        l.tanpaJam = true;
        hasil.append(l);
    }
    if (d.status == QLatin1String("cancelled")) {
        // The cancellation has no time, so the sort places it last.
        Log l{std::nullopt, QStringLiteral("PO dibatalkan"), QString()};
        l.merah = true;
        hasil.append(l);
    }
    std::stable_sort(hasil.begin(), hasil.end(), [](const Log& a, const Log& b) {
        // When either time is missing, a dated entry goes before an undated one. Two undated
        // entries compare equal and keep their insertion order through stable_sort.
        if (!a.waktu || !b.waktu)
            return a.waktu.has_value() && !b.waktu.has_value();
        return *a.waktu < *b.waktu;
    });
    return hasil;
}

QString teksWaktu(const Log& l)
{
    if (!l.waktu)
        return QStringLiteral("—");
    if (l.tanpaJam)
        return format::tglRingkas(l.waktu);
    return format::tglRingkas(l.waktu) + u' ' + format::jamTeks(l.waktu);
}

} // namespace label_po
