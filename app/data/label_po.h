#pragma once
// What the purchase-order list and detail say about an order beyond its
// figures: the status label and badge tone, the arrival and due-date
// labels (days counted against today's local date), and the order's log
// of creation, receipts, money movements and cancellation.
#include "data/pembelian.h"
#include "utils/nada.h"

#include <QList>
#include <QString>

#include <optional>

namespace label_po {

// A short text in its tone.
struct Label {
    QString teks;
    Nada nada = Nada::netral;
    bool operator==(const Label&) const = default;
};

// "Draft", "Dipesan", "Sebagian", "Selesai", "Batal"; "—" for another code.
QString labelStatus(const QString& kode);
// The status badge's tone.
Nada nadaStatus(const QString& kode);

// Whole days from the date to today (both local dates): positive when the
// date lies in the past.
qint64 selisihHari(const QDateTime& tanggal, const QDateTime& kini);
// The arrival cell of a list row.
Label tiba(const PoRuvo& r, const QDateTime& kini);
// The due-date label; none without a date.
std::optional<Label> jt(const std::optional<QDateTime>& tanggal, const QDateTime& kini);

// One entry of an order's log.
struct Log {
    std::optional<QDateTime> waktu;
    QString teks;
    QString oleh;
    bool merah = false;
    bool tanpaJam = false;
};
// The log, oldest first; entries without a time last.
QList<Log> log(const DetailPo& d);
// "—" without a time; the short date alone for a date-only entry; else the
// short date and the time.
QString teksWaktu(const Log& l);

} // namespace label_po
