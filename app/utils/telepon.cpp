/*
 * Tells the system's TMP placeholder numbers from real phones, and gives the text to show, which
 * is empty for a placeholder.
 */
#include "utils/telepon.h"

namespace telepon {

bool nomorSistem(const QString& nomor)
{
    const QString t = nomor.trimmed();
    if (t.size() < 4 || !t.startsWith(QStringLiteral("TMP")))
        return false;
    // From index 3 on, past "TMP", only ASCII digits may follow.
    for (qsizetype i = 3; i < t.size(); ++i)
        if (t.at(i) < QLatin1Char('0') || t.at(i) > QLatin1Char('9'))
            return false;
    return true;
}

QString hpTampil(const QString& nomor)
{
    if (nomorSistem(nomor))
        return QString(QLatin1String(""));
    return nomor.trimmed();
}

} // namespace telepon
