/*
 * Checks a link before it is handed to the app's opener, and opens it only when the check passes.
 * Each refusal or failed opening is logged under the link category.
 */
#include "services/pembuka_tautan.h"

#include "utils/catatan.h"

#include <QLoggingCategory>

namespace pembuka_tautan {

bool tautanAman(const QString& teks)
{
    const QString t = teks.trimmed();
    // A backslash anywhere refuses the link before the URL is even parsed.
    if (t.contains(QLatin1Char('\\')))
        return false;
    const QUrl url(t, QUrl::StrictMode);
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool bukaAman(PembukaTautan& pembuka, const QString& teks)
{
    if (!tautanAman(teks)) {
        qCWarning(catatan::tautan) << "tautan ditolak";
        return false;
    }
    if (!pembuka.buka(QUrl(teks.trimmed(), QUrl::StrictMode))) {
        qCWarning(catatan::tautan) << "tautan tidak bisa dibuka";
        return false;
    }
    return true;
}

} // namespace pembuka_tautan
