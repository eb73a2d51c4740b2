#pragma once
// A real CUPS raw queue for one test: its device is a socket on loopback
// that the test reads byte for byte. The queue is removed with the object.
// Queues go only to the scheduler named by CUPS_SERVER, the private one that
// scripts/test-env.sh starts for the run, never to the machine's own.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <cups/cups.h>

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

    // Whether the run's own scheduler is named and answers.
    static bool penjadwalJalan()
    {
        if (!adaPenjadwalSendiri())
            return false;
        QProcess p;
        p.start(QStringLiteral("lpstat"), {QStringLiteral("-r")});
        return p.waitForFinished(10000) && p.readAllStandardOutput().contains("is running");
    }

    // The test environment (scripts/test-env.sh) promises a scheduler: then
    // a missing one is a failure, not a reason to skip.
    static bool penjadwalDijanjikan() { return qEnvironmentVariableIsSet("OVRA_UJI_CUPS"); }

    // Set when a check was skipped for want of a scheduler.
    static bool& adaYangDilewati()
    {
        static bool dilewati = false;
        return dilewati;
    }

    // A text attribute of the queue's newest job (IPP Get-Job-Attributes),
    // as CUPS writes it; empty when the job or the attribute is missing.
    QString atributJobTerakhir(const char* atribut) const
    {
        const QByteArray nama = _nama.toUtf8();
        cups_job_t* job = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &job, nama.constData(), 0, CUPS_WHICHJOBS_ALL);
        int id = 0;
        for (int i = 0; i < n; ++i)
            id = std::max(id, job[i].id);
        cupsFreeJobs(n, job);
        if (id == 0)
            return {};
        ipp_t* minta = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
        const QByteArray uri = "ipp://localhost/jobs/" + QByteArray::number(id);
        ippAddString(minta, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
        ippAddString(minta, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
        ipp_t* jawab = cupsDoRequest(CUPS_HTTP_DEFAULT, minta, "/");
        QString hasil;
        if (ipp_attribute_t* a = jawab ? ippFindAttribute(jawab, atribut, IPP_TAG_ZERO) : nullptr) {
            char teks[1024];
            ippAttributeString(a, teks, sizeof teks);
            hasil = QString::fromUtf8(teks);
        }
        ippDelete(jawab);
        return hasil;
    }

    // Listens on a free loopback port and adds a raw queue pointing there.
    bool siapkan()
    {
        if (!adaPenjadwalSendiri() || !_server.listen(QHostAddress::LocalHost, 0))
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
    static bool adaPenjadwalSendiri() { return !qEnvironmentVariableIsEmpty("CUPS_SERVER"); }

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

// At the top of a check that needs the scheduler: skips without one, or
// fails when the test environment promised one.
#define UJI_PERLU_CUPS()                                                                                      \
    do {                                                                                                      \
        if (!uji::AntreanCups::penjadwalJalan()) {                                                            \
            if (uji::AntreanCups::penjadwalDijanjikan())                                                      \
                QFAIL("Penjadwal CUPS tidak berjalan, padahal lingkungan uji menyediakannya.");               \
            uji::AntreanCups::adaYangDilewati() = true;                                                       \
            QSKIP("Penjadwal CUPS tidak berjalan (jalankan lewat scripts/test-env.sh).");                     \
        }                                                                                                     \
    } while (false)

// QTEST_MAIN for programs with such checks: a run that skipped one and
// failed nothing ends with the code CTest reads as "skipped".
#define UJI_MAIN_CUPS(KelasUji, KelasAplikasi)                                                                \
    int main(int argc, char** argv)                                                                           \
    {                                                                                                         \
        KelasAplikasi aplikasi(argc, argv);                                                                   \
        KelasUji kelas;                                                                                       \
        QTEST_SET_MAIN_SOURCE_PATH                                                                            \
        const int gagal = QTest::qExec(&kelas, argc, argv);                                                     \
        return gagal == 0 && uji::AntreanCups::adaYangDilewati() ? 77 : gagal;                                \
    }
