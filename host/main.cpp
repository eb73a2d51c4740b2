// The host program: opens the toolkit, loads the application library from
// the "data" folder beside the executable, hands it the arguments and the
// platform services, and runs the event loop.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QString>
#include <QStringDecoder>

#include <cstdio>
#include <vector>

// The application's platform services (app/services/platform_host.h); the
// host only passes them on.
struct LayananPlatform;

namespace {

using EntryFn = int (*)(int, const char* const*, const LayananPlatform*);
using LayananFn = const LayananPlatform* (*)();

// An argument as UTF-8; one that is not valid text in the system's encoding
// arrives empty, as on Windows.
QByteArray argumenUtf8(const char* arg)
{
    QStringDecoder dekoder(QStringDecoder::System);
    const QString teks = dekoder(QByteArrayView(arg));
    return dekoder.hasError() ? QByteArray() : teks.toUtf8();
}

bool adaLayar()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    if (!adaLayar()) {
        std::fprintf(stderr,
                     "pelta: tidak ada layar (DISPLAY/WAYLAND_DISPLAY kosong). "
                     "Program ini butuh layar grafis untuk berjalan.\n");
        return 2;
    }

    // The arguments after the program name go to the application as UTF-8.
    std::vector<QByteArray> argsUtf8;
    for (int i = 1; i < argc; ++i)
        argsUtf8.push_back(argumenUtf8(argv[i]));

    int qtArgc = 1;
    QApplication qapp(qtArgc, argv);

    const QString dataDir = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    QLibrary lib(QDir(dataDir).filePath(QStringLiteral("app")));
    lib.setLoadHints(QLibrary::ExportExternalSymbolsHint);
    if (!lib.load()) {
        std::fprintf(stderr, "pelta: pustaka aplikasi tidak bisa dimuat: %s\n",
                     qPrintable(lib.errorString()));
        return 3;
    }
    auto entry = reinterpret_cast<EntryFn>(lib.resolve("ovra_app_mulai"));
    auto layananSendiri = reinterpret_cast<LayananFn>(lib.resolve("ovra_layanan_platform"));
    if (!entry || !layananSendiri) {
        std::fprintf(stderr, "pelta: titik masuk aplikasi tidak ditemukan di %s\n",
                     qPrintable(lib.fileName()));
        return 3;
    }

    std::vector<const char*> ptrs;
    for (const auto& a : argsUtf8)
        ptrs.push_back(a.constData());
    ptrs.push_back(nullptr);
    // The platform services, handed in their order (file-open dialog, secure
    // storage, printing, display information, window management): on Linux
    // the toolkit itself is the platform, so they are the library's own.
    const int rc = entry(static_cast<int>(argsUtf8.size()), ptrs.data(), layananSendiri());
    if (rc != 0)
        return rc;
    return qapp.exec();
}
