#pragma once
// A real CUPS raw queue for one test: its device is a socket on loopback
// that the test reads byte for byte. The queue is removed with the object.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>

#include <atomic>

namespace uji {

class AntreanCups {
public:
    AntreanCups() = default;
    AntreanCups(const AntreanCups&) = delete;
    AntreanCups& operator=(const AntreanCups&) = delete;
    ~AntreanCups()
    {
        if (!_nama.isEmpty())
            jalankan(QStringLiteral("lpadmin"), {QStringLiteral("-x"), _nama});
    }

    // Whether a CUPS scheduler answers on this machine.
    static bool penjadwalJalan()
    {
        QProcess p;
        p.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
        return p.waitForFinished(10000) && p.readAllStandardOutput().contains("is running");
    }

    // Listens on a free loopback port and adds a raw queue pointing there.
    bool siapkan()
    {
        if (!_server.listen(QHostAddress::LocalHost, 0))
            return false;
        QObject::connect(&_server, &QTcpServer::newConnection, &_server, [this] {
            while (QTcpSocket* s = _server.nextPendingConnection()) {
                ++_sambungan;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { _data += s->readAll(); });
                QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
                    _data += s->readAll();
                    ++_selesai;
                    s->deleteLater();
                });
            }
        });
        static std::atomic<int> urut{0};
        _nama = QStringLiteral("ovra_uji_%1_%2").arg(QCoreApplication::applicationPid()).arg(urut++);
        return jalankan(QStringLiteral("lpadmin"),
                        {QStringLiteral("-p"), _nama, QStringLiteral("-E"), QStringLiteral("-v"),
                         QStringLiteral("socket://127.0.0.1:%1").arg(_server.serverPort())});
    }

    // Makes the queue refuse new jobs.
    bool tolak() { return jalankan(QStringLiteral("cupsreject"), {_nama}); }

    QString nama() const { return _nama; }

    // Waits until n connections have delivered their bytes and closed.
    bool tungguSelesai(int n = 1, int ms = 60000)
    {
        QDeadlineTimer batas(ms);
        while (_selesai < n && !batas.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        return _selesai >= n;
    }
    int sambungan() const { return _sambungan; }
    QByteArray data() const { return _data; }

private:
    static bool jalankan(const QString& program, const QStringList& argumen)
    {
        QProcess p;
        p.start(program, argumen);
        return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTcpServer _server;
    QString _nama;
    QByteArray _data;
    int _sambungan = 0;
    int _selesai = 0;
};

} // namespace uji
