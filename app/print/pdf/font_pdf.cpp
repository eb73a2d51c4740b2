#include "print/pdf/font_pdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QHash>

namespace font_pdf {
namespace {

QString& folderDiatur()
{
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
    const QString dirProgram = QCoreApplication::applicationDirPath();
    for (const QString& calon : {dirProgram + QStringLiteral("/data/assets"), dirProgram + QStringLiteral("/assets")})
        if (QDir(calon + QStringLiteral("/fonts")).exists())
            return calon;
    return QStringLiteral(OVRA_SOURCE_ASSETS_DIR);
}

void aturFolderAset(const QString& folder)
{
    folderDiatur() = folder;
}

QString muat(const QString& namaBerkas)
{
    const QString jalur = folderAset() + QStringLiteral("/fonts/") + namaBerkas;
    auto& peta = keluargaPerBerkas();
    if (auto it = peta.constFind(jalur); it != peta.constEnd())
        return *it;
    const QString keluarga = daftarkanBerkas(jalur);
    peta.insert(jalur, keluarga);
    return keluarga;
}

} // namespace font_pdf
