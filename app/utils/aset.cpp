#include "utils/aset.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace aset {

QString jalur(const QString& relatif)
{
    const QString dir = QCoreApplication::applicationDirPath();
    for (const QString& akar : {dir + QStringLiteral("/data/assets"), dir + QStringLiteral("/assets")}) {
        const QString p = QDir(akar).filePath(relatif);
        if (QFile::exists(p))
            return p;
    }
    return QDir(QStringLiteral(OVRA_SOURCE_ASSETS_DIR)).filePath(relatif);
}

} // namespace aset
