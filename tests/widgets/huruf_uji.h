#pragma once
// Loads the shipped fonts so that widget tests measure text as the program does.
#include <QDir>
#include <QFontDatabase>

namespace uji {

inline void muatHuruf()
{
    const QDir dir(QStringLiteral(OVRA_SOURCE_ASSETS_DIR "/fonts"));
    for (const QString& f : dir.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        QFontDatabase::addApplicationFont(dir.filePath(f));
}

} // namespace uji
