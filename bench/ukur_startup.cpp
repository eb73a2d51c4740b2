// Measures, in one run, the time from process start to the first shown
// frame and the peak memory (VmHWM) of pelta and of the bare window, and
// prints both figures with their ratios.
//   bench_startup [--ulang N] [--tenang MS]
// The programs are taken from this program's folder; QT_QPA_PLATFORM is
// "offscreen" unless set.
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

struct Ukuran {
    double ms = 0;
    double mb = 0;
};

qint64 sekarangNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double vmHwmMb(qint64 pid)
{
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& baris : f.readAll().split('\n'))
        if (baris.startsWith("VmHWM:"))
            return baris.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

std::optional<Ukuran> sekali(const QString& program, int tenangMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("OVRA_TANDA_FRAME"), QStringLiteral("1"));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const qint64 mulai = sekarangNs();
    p.start(program, {});
    if (!p.waitForStarted(10000))
        return std::nullopt;
    QByteArray err;
    qint64 frame = -1;
    QElapsedTimer batas;
    batas.start();
    while (frame < 0 && batas.elapsed() < 30000 && p.state() == QProcess::Running) {
        p.waitForReadyRead(100);
        err += p.readAllStandardError();
        const int i = err.indexOf("ovra-frame-pertama ");
        const int akhir = i < 0 ? -1 : err.indexOf('\n', i);
        if (akhir > 0)
            frame = err.mid(i + 19, akhir - i - 19).trimmed().toLongLong();
    }
    std::optional<Ukuran> hasil;
    if (frame > 0) {
        // Let start-up settle (work after the first frame) before reading the peak.
        QThread::msleep(static_cast<unsigned long>(tenangMs));
        hasil = Ukuran{(frame - mulai) / 1e6, vmHwmMb(p.processId())};
    } else {
        std::fprintf(stderr, "%s: tidak ada frame pertama\n%s\n", qPrintable(program), err.constData());
    }
    p.kill();
    p.waitForFinished(5000);
    return hasil;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser cli;
    QCommandLineOption optUlang(QStringLiteral("ulang"), QStringLiteral("Jumlah putaran."), QStringLiteral("n"), QStringLiteral("7"));
    QCommandLineOption optTenang(QStringLiteral("tenang"), QStringLiteral("Tunggu setelah frame pertama (ms)."), QStringLiteral("ms"), QStringLiteral("1500"));
    cli.addOptions({optUlang, optTenang});
    cli.addHelpOption();
    cli.process(app);
    const int ulang = std::max(1, cli.value(optUlang).toInt());
    const int tenang = std::max(0, cli.value(optTenang).toInt());

    const QDir dir(QCoreApplication::applicationDirPath());
    const QString pelta = dir.filePath(QStringLiteral("pelta"));
    const QString kosong = dir.filePath(QStringLiteral("bench_jendela_kosong"));

    std::vector<double> tP, mP, tK, mK;
    // One warm-up of each, then alternate so both see the same machine state.
    sekali(kosong, 0);
    sekali(pelta, 0);
    for (int i = 0; i < ulang; ++i) {
        const auto k = sekali(kosong, tenang);
        const auto p = sekali(pelta, tenang);
        if (!k || !p)
            return 1;
        tK.push_back(k->ms);
        mK.push_back(k->mb);
        tP.push_back(p->ms);
        mP.push_back(p->mb);
    }
    const double wp = median(tP), wk = median(tK), mp = median(mP), mk = median(mK);
    // The fastest run shows the program's own cost when other load on the
    // machine spreads the medians.
    const double minP = *std::min_element(tP.begin(), tP.end()), minK = *std::min_element(tK.begin(), tK.end());
    std::printf("putaran: %d (median; tercepat), platform: %s\n", ulang,
        qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ? qgetenv("QT_QPA_PLATFORM").constData() : "offscreen");
    std::printf("%-22s %12s %12s %14s\n", "", "frame (ms)", "tercepat", "VmHWM (MB)");
    std::printf("%-22s %12.1f %12.1f %14.1f\n", "jendela kosong", wk, minK, mk);
    std::printf("%-22s %12.1f %12.1f %14.1f\n", "pelta", wp, minP, mp);
    std::printf("%-22s %11.2fx %11.2fx %+13.1f\n", "pelta / kosong", wp / wk, minP / minK, mp - mk);
    std::printf("target: <= 1.10x waktu, <= +20 MB memori: %s\n", (wp / wk <= 1.1 && mp - mk <= 20) ? "terpenuhi" : "TIDAK terpenuhi");
    return 0;
}
