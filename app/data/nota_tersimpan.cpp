/*
 * Filters the saved-notes list by a search text, picks which note the detail panel shows and
 * formats a note's time. saring's output feeds terpilih, so the selection is always drawn from the
 * filtered notes.
 */
#include "data/nota_tersimpan.h"

namespace nota_tersimpan {

QList<RingkasanDraft> saring(const QList<RingkasanDraft>& daftar, const QString& cari)
{
    const QString q = cari.trimmed().toLower();
    if (q.isEmpty())
        return daftar;
    QList<RingkasanDraft> out;
    for (const RingkasanDraft& d : daftar) {
        // Fields are joined with spaces, so a search can also match across the end of one field
        // and the start of the next.
        const QString teks = d.judul() + QLatin1Char(' ') + d.labelPelanggan.value_or(QString()) + QLatin1Char(' ')
            + d.namaPegawai.value_or(QString()) + QLatin1Char(' ') + d.kodeWo.value_or(QString());
        if (teks.toLower().contains(q))
            out.append(d);
    }
    return out;
}

std::optional<RingkasanDraft> terpilih(const QList<RingkasanDraft>& tersaring, std::optional<qint64> idSorot,
                                       bool tetap)
{
    if (tersaring.isEmpty())
        return std::nullopt;
    for (const RingkasanDraft& d : tersaring)
        if (d.id == idSorot)
            return d;
    // With tetap, a highlighted note filtered out leaves the panel empty rather than jumping to
    // the first note.
    if (tetap)
        return std::nullopt;
    return tersaring.constFirst();
}

QString jam(const QDateTime& waktu, const QDateTime& sekarang)
{
    const QDateTime w = waktu.toLocalTime();
    const QString hm = w.toString(QStringLiteral("HH:mm"));
    // Both times are compared in local time, so a note from late yesterday in UTC still groups by
    // the local calendar day.
    if (w.date() == sekarang.toLocalTime().date())
        return hm;
    return w.toString(QStringLiteral("dd/MM ")) + hm;
}

} // namespace nota_tersimpan
