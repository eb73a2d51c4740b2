/*
 * Registers font files from the assets folder with Qt's application font database and remembers
 * the family each path gave. The folder is the one set through aturFolderAset, else
 * aset::folder(). muat builds the path and answers a cached family, or it registers the file
 * through daftarkanBerkas, which throws GagalMuatFont for an unreadable or invalid file. Both
 * caches are function-local statics shared by every caller.
 */
#include "print/pdf/font_pdf.h"

#include "utils/aset.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>

namespace font_pdf {
namespace {

QString& folderDiatur()
{
    // An empty value means no folder was set.
    static QString folder;
    return folder;
}

QHash<QString, QString>& keluargaPerBerkas()
{
    static QHash<QString, QString> peta;
    return peta;
}

QString daftarkanBerkas(const QString& jalur)
{
    QFile f(jalur);
    if (!f.open(QIODevice::ReadOnly))
        throw GagalMuatFont(QStringLiteral("Font tidak bisa dibaca: %1 (%2)").arg(jalur, f.errorString()).toStdString());
    const int id = QFontDatabase::addApplicationFontFromData(f.readAll());
    // A negative id means Qt rejected the data; only the first family of the file is used.
    const QStringList keluarga = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    if (keluarga.isEmpty())
        throw GagalMuatFont(QStringLiteral("Berkas bukan font yang sah: %1").arg(jalur).toStdString());
    return keluarga.first();
}

} // namespace

QString folderAset()
{
    if (!folderDiatur().isEmpty())
        return folderDiatur();
    return aset::folder();
}

void aturFolderAset(const QString& folder)
{
    folderDiatur() = folder;
}

QString muat(const QString& namaBerkas)
{
    const QString jalur = folderAset() + QStringLiteral("/fonts/") + namaBerkas;
    auto& peta = keluargaPerBerkas();
    // The cache is keyed by full path, so after the folder changes the same file name is
    // registered again from the new folder.
    if (auto it = peta.constFind(jalur); it != peta.constEnd())
        return *it;
    const QString keluarga = daftarkanBerkas(jalur);
    // Only a successful registration is stored, so a failed file is tried again on the next call.
    peta.insert(jalur, keluarga);
    return keluarga;
}

} // namespace font_pdf
