// The token store on the user's real keyring (gnome-keyring in the test
// environment), and the refusal to work without one.
#include "services/penyimpanan_aman.h"
#include "services/penyimpanan_token_aman.h"

#include "program_uji.h"
#include "uji.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QUuid>

class TstKeyring : public QObject {
    Q_OBJECT

    // Entries of this run are filed under their own name, so parallel runs
    // never see each other's values.
    QString layanan = QStringLiteral("Ovra POS uji ") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    // Set-up skipped the whole run: there is nothing to clean up.
    bool dilewati = false;

private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        if (qEnvironmentVariableIsSet("OVRA_UJI_TANPA_KEYRING"))
            return;
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            dilewati = true;
            QSKIP("no D-Bus session: run inside scripts/test-env.sh");
        }
    }

    void cleanupTestCase()
    {
        if (dilewati || qEnvironmentVariableIsSet("OVRA_UJI_TANPA_KEYRING"))
            return;
        auto k = penyimpanan_aman::keyring(layanan);
        uji::tunggu(k->hapus(QString::fromLatin1(PenyimpananTokenAman::kunciPerangkat)));
    }

    void pasanganPulangPergi()
    {
        if (qEnvironmentVariableIsSet("OVRA_UJI_TANPA_KEYRING"))
            QSKIP("child run");
        PenyimpananTokenAman token(penyimpanan_aman::keyring(layanan));
        QVERIFY(!uji::tunggu(token.baca()));
        const TokenPasangan p{QStringLiteral("akses-ü"), QDateTime::fromMSecsSinceEpoch(1'760'000'003'580LL), QStringLiteral("ref")};
        uji::tunggu(token.simpan(p));
        QCOMPARE(*uji::tunggu(token.baca()), p);
        const auto mentah = uji::tunggu(penyimpanan_aman::keyring(layanan)->baca(QStringLiteral("zv_token")));
        QCOMPARE(*mentah, QStringLiteral(R"({"a":"akses-ü","e":1760000003580,"r":"ref"})"));
        uji::tunggu(token.hapus());
        QVERIFY(!uji::tunggu(token.baca()));
        uji::tunggu(token.hapus());  // deleting nothing is fine
    }

    void idPerangkatTetapSetelahMulaiUlang()
    {
        if (qEnvironmentVariableIsSet("OVRA_UJI_TANPA_KEYRING"))
            QSKIP("child run");
        const QString id = uji::tunggu(PenyimpananTokenAman(penyimpanan_aman::keyring(layanan)).idPerangkat());
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch());
        QCOMPARE(uji::tunggu(PenyimpananTokenAman(penyimpanan_aman::keyring(layanan)).idPerangkat()), id);
    }

    void tanpaKeyringGagalJelas()
    {
        // Without a reachable keyring nothing is stored anywhere: every
        // operation fails with the message for the user. Run in a child
        // process whose session bus does not exist.
        if (qEnvironmentVariableIsSet("OVRA_UJI_TANPA_KEYRING")) {
            auto k = penyimpanan_aman::keyring(layanan);
            PenyimpananTokenAman token(k);
            const TokenPasangan p{QStringLiteral("a"), QDateTime::fromMSecsSinceEpoch(1), QStringLiteral("r")};
            try {
                uji::tunggu(token.simpan(p));
                QFAIL("write did not fail");
            } catch (const PenyimpananAmanGagal& e) {
                QVERIFY(QString::fromUtf8(e.what()).startsWith(PenyimpananAmanGagal::pesanUmum()));
            }
            QVERIFY_THROWS_EXCEPTION(PenyimpananAmanGagal, uji::tunggu(token.baca()));
            QVERIFY_THROWS_EXCEPTION(PenyimpananAmanGagal, uji::tunggu(token.idPerangkat()));
            return;
        }
        QProcess anak;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("OVRA_UJI_TANPA_KEYRING"), QStringLiteral("1"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + uji::folderSementara() + QStringLiteral("/tidak-ada"));
        env.insert(QStringLiteral("HOME"), uji::folderSementara());
        env.insert(QStringLiteral("XDG_DATA_HOME"), uji::folderSementara() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), uji::folderSementara() + QStringLiteral("/config"));
        anak.setProcessEnvironment(env);
        anak.start(QCoreApplication::applicationFilePath(), uji::argumenUjiIni({QStringLiteral("tanpaKeyringGagalJelas")}));
        QVERIFY(anak.waitForFinished(60000));
        QVERIFY2(anak.exitCode() == 0, anak.readAllStandardOutput().constData());
        // Nothing fell back to a file in the child's home.
        QProcess cari;
        cari.start(QStringLiteral("grep"), {QStringLiteral("-rl"), QStringLiteral("zv_"), uji::folderSementara()});
        QVERIFY(cari.waitForFinished());
        QCOMPARE(cari.readAllStandardOutput(), QByteArray());
    }
};

QTEST_GUILESS_MAIN(TstKeyring)
#include "tst_keyring.moc"
