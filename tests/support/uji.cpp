#include "uji.h"

#include "services/fon.h"
#include "services/layanan.h"
#include "services/preferensi.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

namespace uji {
namespace {
std::unique_ptr<QTemporaryDir>& folder()
{
    static std::unique_ptr<QTemporaryDir> d;
    return d;
}
} // namespace

void siapkanLingkungan()
{
    QStandardPaths::setTestModeEnabled(true);
    folder() = std::make_unique<QTemporaryDir>();
    Preferensi::instance().aturBerkas(QDir(folder()->path()).filePath(QStringLiteral("preferensi.json")));
}

void siapkanLayar()
{
    siapkanLingkungan();
    fon::muatFon(fon::folderFon());
}

QString folderSementara() { return folder() ? folder()->path() : QString(); }

bool tungguMenganggur(int batasMs)
{
    return QTest::qWaitFor(
        [] {
            const ApiKlien* k = layanan::klien();
            return !k || k->berjalan() == 0;
        },
        batasMs);
}

} // namespace uji
