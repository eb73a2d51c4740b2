#include "services/fon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>

namespace fon {

QString folderFon()
{
    const QDir disamping(QCoreApplication::applicationDirPath() + QStringLiteral("/data/assets/fonts"));
    if (disamping.exists())
        return disamping.path();
    return QStringLiteral(OVRA_SOURCE_ASSETS_DIR "/fonts");
}

int muatFon(const QString& folder)
{
    int jumlah = 0;
    const QDir dir(folder);
    for (const QString& nama : dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name))
        if (QFontDatabase::addApplicationFont(dir.filePath(nama)) >= 0)
            ++jumlah;
    return jumlah;
}

} // namespace fon
