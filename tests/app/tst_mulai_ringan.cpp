// The shipped program up to its first frame: the libraries it needs only
// later (printing's libcups with its TLS and Kerberos libraries, Qt's print
// support with the system print dialog) are not loaded yet, so that they
// cost neither start-up time nor memory.
#include <QFile>
#include <QProcess>
#include <QTest>

class TstMulaiRingan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void frameTanpaPustakaCetak()
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OVRA_TANDA_FRAME"), QStringLiteral("1"));
        p.setProcessEnvironment(env);
        const QString pelta = qEnvironmentVariable("OVRA_PELTA");
        QVERIFY2(!pelta.isEmpty(), "OVRA_PELTA tidak diisi (jalankan lewat CTest)");
        p.start(pelta, {});
        QVERIFY2(p.waitForStarted(10000), qPrintable(p.errorString()));
        QByteArray err;
        QTRY_VERIFY_WITH_TIMEOUT((err += p.readAllStandardError()).contains("ovra-frame-pertama "), 30000);
        QFile maps(QStringLiteral("/proc/%1/maps").arg(p.processId()));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray dimuat = maps.readAll();
        p.kill();
        p.waitForFinished(5000);
        QVERIFY(dimuat.contains("libapp.so"));
        QVERIFY2(!dimuat.contains("libcups.so"), "libcups dimuat sebelum frame pertama");
        QVERIFY2(!dimuat.contains("libQt6PrintSupport.so"), "Qt PrintSupport dimuat sebelum frame pertama");
    }
};

QTEST_GUILESS_MAIN(TstMulaiRingan)
#include "tst_mulai_ringan.moc"
