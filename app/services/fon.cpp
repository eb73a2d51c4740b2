/*
 * Finds the shipped font folder through aset and registers its .ttf and .otf files with
 * QFontDatabase, counting successes and logging each failure.
 */
#include "services/fon.h"

#include "utils/aset.h"
#include "utils/catatan.h"

#include <QDir>
#include <QFontDatabase>

namespace fon {

QString folderFon() { return aset::jalur(QStringLiteral("fonts")); }

int muatFon(const QString& folder)
{
    int jumlah = 0;
    const QDir dir(folder);
    // Name order keeps the registration order stable; a file that fails to register is logged and
    // skipped, not fatal.
    for (const QString& nama : dir.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files, QDir::Name)) {
        if (QFontDatabase::addApplicationFont(dir.filePath(nama)) >= 0)
            ++jumlah;
        else
            qCWarning(catatan::tema) << "Font not loaded, the system's stands in:" << dir.filePath(nama);
    }
    if (jumlah == 0)
        qCWarning(catatan::tema) << "No font loaded from" << folder;
    return jumlah;
}

} // namespace fon
