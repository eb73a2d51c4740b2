#pragma once
// What the saved-notes list shows, without a widget: the notes a search
// keeps, the note the detail panel shows, and the time text of a note.
#include "data/kasir.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace nota_tersimpan {

// The notes whose title, customer, employee or work-order code contain the
// search text (trimmed, any case); all of them for an empty search.
QList<RingkasanDraft> saring(const QList<RingkasanDraft>& daftar, const QString& cari);
// The highlighted note when still listed, else the first; none for an empty
// list. `tetap`: the highlight stays on its note, and none shows while that
// note is not listed (no other note takes its place).
std::optional<RingkasanDraft> terpilih(const QList<RingkasanDraft>& tersaring, std::optional<qint64> idSorot,
                                       bool tetap = false);
// "09:05" for a time of today, "28/02 17:30" for another day.
QString jam(const QDateTime& waktu, const QDateTime& sekarang);

} // namespace nota_tersimpan
