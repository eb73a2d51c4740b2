/*
 * Chooses the queue to preselect: mentah marks a queue as raw by its reported make and model,
 * ignoring case and outer blanks, and antreanAwal skips raw queues.
 */
#include "utils/antrean_cetak.h"

namespace antrean_cetak {

bool mentah(const Antrean& a)
{
    return a.merekModel.trimmed().compare(QLatin1String("Local Raw Printer"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> antreanAwal(const QList<Antrean>& antrean)
{
    for (const Antrean& a : antrean)
        if (a.bawaan && !mentah(a))
            return a.nama;
    for (const Antrean& a : antrean)
        if (!mentah(a))
            return a.nama;
    return std::nullopt;
}

} // namespace antrean_cetak
