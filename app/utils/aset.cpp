#include "utils/aset.h"

#include <QCoreApplication>
#include <QDir>

namespace aset {

QString folder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& akar : {dir + QStringLiteral("/data/assets"), dir + QStringLiteral("/assets")})
        if (QDir(akar).exists())
            return akar;
    return QStringLiteral(OVRA_SOURCE_ASSETS_DIR);
}

QString jalur(const QString& relatif) { return QDir(folder()).filePath(relatif); }

} // namespace aset
