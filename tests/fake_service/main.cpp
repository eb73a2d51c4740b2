// The sample service, standalone: serves the sample data on loopback so that
// the app can be run and tried by hand.
//   fake_service [--port N] [--umur-akses DETIK] [--umur-refresh DETIK] [--wo-tambahan N]
#include "fake_server.h"
#include "sampel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    cli.setApplicationDescription(QStringLiteral("Layanan contoh Ovra POS"));
    cli.addHelpOption();
    QCommandLineOption optPort(QStringLiteral("port"), QStringLiteral("Port loopback."), QStringLiteral("port"), QStringLiteral("8787"));
    QCommandLineOption optAkses(QStringLiteral("umur-akses"), QStringLiteral("Umur token akses (detik)."), QStringLiteral("detik"), QStringLiteral("3600"));
    QCommandLineOption optRefresh(QStringLiteral("umur-refresh"), QStringLiteral("Umur token refresh (detik)."), QStringLiteral("detik"), QStringLiteral("86400"));
    QCommandLineOption optWo(QStringLiteral("wo-tambahan"), QStringLiteral("Jumlah work order tambahan."), QStringLiteral("jumlah"), QStringLiteral("0"));
    cli.addOptions({optPort, optAkses, optRefresh, optWo});
    cli.process(app);

    fake::OpsiSampel opsi;
    opsi.umurAksesDetik = cli.value(optAkses).toInt();
    opsi.umurRefreshDetik = cli.value(optRefresh).toInt();
    opsi.woTambahan = cli.value(optWo).toInt();
    fake::Sampel sampel(opsi);
    fake::FakeServer server;
    fake::pasangSampel(server, sampel);
    QTextStream out(stdout);
    if (!server.dengar(static_cast<quint16>(cli.value(optPort).toUInt()))) {
        QTextStream(stderr) << "fake_service: port " << cli.value(optPort) << " tidak bisa dipakai\n";
        return 1;
    }
    out << "Layanan contoh berjalan di " << server.baseUrl() << "\n";
    for (const QString& baris : fake::catatanSampel())
        out << "  " << baris << "\n";
    out.flush();
    return app.exec();
}
