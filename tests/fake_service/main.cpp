// The sample service, standalone: serves the sample data on loopback so that
// the app can be run and tried by hand.
//   fake_service [--port N] [--umur-akses DETIK] [--umur-refresh DETIK] [--wo-tambahan N]
//                [--estimasi-tambahan N] [--booking-tambahan N] [--pelanggan-tambahan N]
//                [--part-tambahan N]
//                [--jam-maju DETIK] [--alihkan POLA] [--putus POLA] [--tunda POLA=MS]
// The last four switch faults on, to try the app's failure paths; POLA is a
// path of the service such as /cash-sessions/open or /catalog/{id}, or *
// for every path, and may start with a method and a colon to touch that
// method alone (POST:/expenses leaves the list load of /expenses alone).
// Each may be given more than once.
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
    QCommandLineOption optEst(QStringLiteral("estimasi-tambahan"), QStringLiteral("Jumlah estimasi tambahan."), QStringLiteral("jumlah"), QStringLiteral("0"));
    QCommandLineOption optBk(QStringLiteral("booking-tambahan"), QStringLiteral("Jumlah booking tambahan."), QStringLiteral("jumlah"), QStringLiteral("0"));
    QCommandLineOption optPlg(QStringLiteral("pelanggan-tambahan"),
        QStringLiteral("Jumlah pelanggan tambahan (masing-masing dengan satu kendaraan dan riwayat servisnya)."), QStringLiteral("jumlah"), QStringLiteral("0"));
    QCommandLineOption optPart(QStringLiteral("part-tambahan"), QStringLiteral("Jumlah sparepart tambahan."),
        QStringLiteral("jumlah"), QStringLiteral("0"));
    QCommandLineOption optMaju(QStringLiteral("jam-maju"),
        QStringLiteral("Jam layanan lebih maju dari jam aplikasi (detik): token lebih cepat kedaluwarsa."), QStringLiteral("detik"), QStringLiteral("0"));
    QCommandLineOption optAlihkan(QStringLiteral("alihkan"),
        QStringLiteral("Jawab 302 ke port lain untuk jalur ini; port lain itu melaporkan setiap permintaan yang sampai."), QStringLiteral("pola"));
    QCommandLineOption optPutus(QStringLiteral("putus"),
        QStringLiteral("Proses permintaan ke jalur ini (hanya metode ini bila diawali METODE:, "
                       "mis. POST:/expenses) lalu putuskan koneksi tanpa jawaban."),
        QStringLiteral("[metode:]pola"));
    QCommandLineOption optTunda(QStringLiteral("tunda"),
        QStringLiteral("Jawab jalur ini terlambat ([metode:]pola=ms)."), QStringLiteral("[metode:]pola=ms"));
    cli.addOptions({optPort, optAkses, optRefresh, optWo, optEst, optBk, optPlg, optPart, optMaju, optAlihkan, optPutus, optTunda});
    cli.process(app);

    fake::OpsiSampel opsi;
    opsi.umurAksesDetik = cli.value(optAkses).toInt();
    opsi.umurRefreshDetik = cli.value(optRefresh).toInt();
    opsi.woTambahan = cli.value(optWo).toInt();
    opsi.estimasiTambahan = cli.value(optEst).toInt();
    opsi.bookingTambahan = cli.value(optBk).toInt();
    opsi.pelangganTambahan = cli.value(optPlg).toInt();
    opsi.partTambahan = cli.value(optPart).toInt();
    opsi.jamMajuDetik = cli.value(optMaju).toInt();
    opsi.notaTersimpanContoh = true;
    fake::Sampel sampel(opsi);
    fake::FakeServer server;
    fake::pasangSampel(server, sampel);
    QTextStream out(stdout);
    if (!server.dengar(static_cast<quint16>(cli.value(optPort).toUInt()))) {
        QTextStream(stderr) << "fake_service: port " << cli.value(optPort) << " tidak bisa dipakai\n";
        return 1;
    }
    out << "Layanan contoh berjalan di " << server.baseUrl() << "\n";

    // The other origin of the redirects: it answers nothing useful and
    // reports every request that reaches it.
    fake::FakeServer lain;
    QObject::connect(&lain, &fake::FakeServer::diterima, &lain, [](const fake::Permintaan& p) {
        QTextStream(stderr) << "fake_service: server lain menerima " << p.method << ' ' << p.jalurLengkap()
                            << (p.adaHeader("Authorization") ? " DENGAN token" : "") << "\n";
    });
    if (cli.isSet(optAlihkan)) {
        lain.dengar();
        for (const QString& pola : cli.values(optAlihkan)) {
            server.gangguan(pola.toUtf8(), fake::Gangguan::alihkan(lain.baseUrl()));
            out << "  Gangguan: " << pola << " dialihkan ke " << lain.baseUrl() << "\n";
        }
    }
    for (const QString& pola : cli.values(optPutus)) {
        server.gangguan(pola.toUtf8(), fake::Gangguan::terputus());
        out << "  Gangguan: " << pola << " diputus setelah dibaca\n";
    }
    for (const QString& t : cli.values(optTunda)) {
        const qsizetype sama = t.lastIndexOf(QLatin1Char('='));
        const int ms = sama < 0 ? 0 : t.mid(sama + 1).toInt();
        if (ms <= 0) {
            QTextStream(stderr) << "fake_service: --tunda perlu pola=ms, bukan " << t << "\n";
            return 1;
        }
        server.gangguan(t.left(sama).toUtf8(), fake::Gangguan::tunda(ms));
        out << "  Gangguan: " << t.left(sama) << " dijawab " << ms << " ms kemudian\n";
    }
    for (const QString& baris : fake::catatanSampel())
        out << "  " << baris << "\n";
    out.flush();
    return app.exec();
}
