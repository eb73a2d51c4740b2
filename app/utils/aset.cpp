/*
 * Finds the assets folder anew on each call by probing two folders beside the program. When
 * neither exists, it falls back to the folder stored through aturCadangan; jalur joins a relative
 * path onto the folder that wins.
 */
#include "utils/aset.h"

#include <QCoreApplication>
#include <QDir>

namespace aset {
namespace {

QString& cadangan()
{
    static QString folder;
    return folder;
}

} // namespace

QString folder()
{
    const QString dir = QCoreApplication::applicationDirPath();
    const QString bawaan = dir + QStringLiteral("/data/assets");
    for (const QString& akar : {bawaan, dir + QStringLiteral("/assets")})
        if (QDir(akar).exists())
            return akar;
    // With no fallback set, the missing data/assets path is still returned, so callers always get
    // a path.
    return cadangan().isEmpty() ? bawaan : cadangan();
}

void aturCadangan(QString folder) { cadangan() = std::move(folder); }

QString jalur(const QString& relatif) { return QDir(folder()).filePath(relatif); }

} // namespace aset
