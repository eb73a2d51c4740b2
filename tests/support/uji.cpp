/*
 * Points the preferences, the standard paths and the lost-write memory of a test process at one
 * temporary folder. That folder lives in a function-local static until it is replaced or the
 * process ends. Also waits on the shared client until it is idle.
 */
#include "uji.h"

#include "services/fon.h"
#include "services/layanan.h"
#include "services/preferensi.h"
#include "ui_state/ingatan_tak_pasti.h"

#include <QCoreApplication>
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
    // Replacing the pointer deletes any earlier folder together with its files.
    folder() = std::make_unique<QTemporaryDir>();
    Preferensi::instance().aturBerkas(QDir(folder()->path()).filePath(QStringLiteral("preferensi.json")));
    ingatanBaru();
}

void siapkanLayar()
{
    siapkanLingkungan();
    fon::muatFon(fon::folderFon());
}

QString folderSementara() { return folder() ? folder()->path() : QString(); }

void ingatanBaru()
{
    // The memory of lost writes keeps its files in this run's own folder,
    // a new one for each test.
    static int nomor = 0;
    const QString dasar = folder() ? folder()->path() : QDir::tempPath();
    // Each call names a new folder from the process id and a counter: pid 4321 on the third call
    // gives tak-pasti-4321-3. Without siapkanLingkungan, the folder falls under the system temp
    // folder.
    IngatanTakPasti::aplikasi().aturFolder(
        QDir(dasar).filePath(QStringLiteral("tak-pasti-%1-%2").arg(QCoreApplication::applicationPid()).arg(++nomor)));
}

bool tungguMenganggur(int batasMs)
{
    // Polls the client while events keep being processed, so requests under way can finish during
    // the wait.
    return QTest::qWaitFor(
        [] {
            const ApiKlien* k = layanan::klien();
            return !k || k->berjalan() == 0;
        },
        batasMs);
}

} // namespace uji
