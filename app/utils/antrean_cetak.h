#pragma once
// The system print dialog's first choice among the machine's print queues.
// An A4 PDF sent to a raw queue reaches a receipt printer as ESC/POS bytes,
// so a raw queue is never pre-selected.
#include <QList>
#include <QString>

#include <optional>

namespace antrean_cetak {

struct Antrean {
    QString nama;
    QString merekModel; // the make and model the print system reports
    bool bawaan = false; // the system's default queue
};

// CUPS reports a raw queue's make and model as "Local Raw Printer".
bool mentah(const Antrean& a);

// The default queue unless it is raw, else the first queue that is not;
// none when every queue is raw or there is none.
std::optional<QString> antreanAwal(const QList<Antrean>& antrean);

} // namespace antrean_cetak
