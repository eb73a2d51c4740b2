// The host program: opens the toolkit, loads the application library from
// the "data" folder beside the executable and runs the event loop.
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QString>

#include <cstdio>
#include <vector>

namespace {

using EntryFn = int (*)(int, const char* const*);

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
        argsUtf8.push_back(QString::fromLocal8Bit(argv[i]).toUtf8());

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
    auto entry = reinterpret_cast<EntryFn>(lib.resolve("ovra_app_main"));
    if (!entry) {
        std::fprintf(stderr, "pelta: titik masuk aplikasi tidak ditemukan di %s\n",
            qPrintable(lib.fileName()));
        return 3;
    }

    std::vector<const char*> ptrs;
    for (const auto& a : argsUtf8)
        ptrs.push_back(a.constData());
    ptrs.push_back(nullptr);
    const int rc = entry(static_cast<int>(argsUtf8.size()), ptrs.data());
    if (rc != 0)
        return rc;
    return qapp.exec();
}
