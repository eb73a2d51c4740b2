#include "services/dialog_cetak_sistem.h"

#include "utils/catatan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#ifndef Q_OS_WIN
#include <dlfcn.h>
#endif

namespace dialog_cetak_sistem {

namespace {

// The folder of the application library, where the module lies beside it.
QString folderPustaka()
{
#ifndef Q_OS_WIN
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&folderPustaka), &info) && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
#endif
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
}

} // namespace

Fungsi buka(const QString& jalur)
{
    // Never unloaded: the dialog's code must stay while any printout runs.
    QLibrary modul(jalur);
    if (!modul.load()) {
        qCWarning(catatan::cetak) << "modul dialog cetak tidak bisa dimuat:" << modul.errorString();
        return nullptr;
    }
    using Pintu = Fungsi (*)();
    const auto pintu = reinterpret_cast<Pintu>(modul.resolve("ovra_dialog_cetak_sistem"));
    if (!pintu) {
        qCWarning(catatan::cetak) << "modul dialog cetak tanpa titik masuk:" << modul.errorString();
        return nullptr;
    }
    return pintu();
}

Fungsi fungsi()
{
    static const Fungsi f = buka(QDir(folderPustaka()).filePath(QStringLiteral("cetak_sistem")));
    return f;
}

} // namespace dialog_cetak_sistem
