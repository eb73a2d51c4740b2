#include "services/pembuka_tautan.h"
#include "utils/wa.h"

#include "uji.h"

#include <QTest>

namespace {

// Opens nothing: records the links, and answers as the test says.
struct PembukaUji : PembukaTautan {
    bool berhasil = true;
    QList<QUrl> dibuka;
    QStringList disalin;
    bool buka(const QUrl& url) override
    {
        dibuka.append(url);
        return berhasil;
    }
    void salin(const QString& teks) override { disalin.append(teks); }
};

} // namespace

class TstWa : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nomor_data()
    {
        QTest::addColumn<QString>("hp");
        QTest::addColumn<QString>("nomor");
        QTest::newRow("nol di depan") << "0812-3456 7890" << "6281234567890";
        QTest::newRow("dari 8") << "81234567890" << "6281234567890";
        QTest::newRow("+62") << "+62 812 3456 7890" << "6281234567890";
        QTest::newRow("62 lalu 0 tetap") << "620812345678" << "620812345678";
        QTest::newRow("62 enam digit") << "621234" << "";
        QTest::newRow("terlalu pendek") << "0812345" << "";
        QTest::newRow("sembilan digit") << "08123456" << "628123456";
        QTest::newRow("nomor sistem") << "TMP0042" << "";
        QTest::newRow("kosong") << "" << "";
    }
    void nomor()
    {
        QFETCH(QString, hp);
        QFETCH(QString, nomor);
        QCOMPARE(wa::nomorWa(hp).value_or(QString()), nomor);
    }

    void tautanUtuh()
    {
        const QString t = wa::tautanWa(QStringLiteral("0812345678"), QStringLiteral("a b\nc+d&e#f"));
        QCOMPARE(t, QStringLiteral("https://wa.me/62812345678?text=a%20b%0Ac%2Bd%26e%23f"));
        QCOMPARE(wa::tautanWa(QStringLiteral("TMP1"), QStringLiteral("x")), QStringLiteral("https://wa.me/?text=x"));
    }

    void pengingat()
    {
        QList<wa::KendaraanPengingat> k;
        for (int i = 1; i <= 5; ++i)
            k.append({QStringLiteral("B %1 A").arg(i), i == 2 ? QStringLiteral("  ") : QStringLiteral(" Honda Beat ")});
        QCOMPARE(wa::susunPesanWaPengingat(k, QStringLiteral(" Siti "), QStringLiteral(" Bengkel Maju "), true),
            QStringLiteral("Halo Siti,\nkami dari Bengkel Maju mengingatkan bahwa kendaraan Anda sudah waktunya servis berkala:\n\n"
                           "- Honda Beat (B 1 A)\n- Kendaraan (B 2 A)\n- Honda Beat (B 3 A)\n\n"
                           "Silakan hubungi kami untuk jadwal servis. Terima kasih."));
        QCOMPARE(wa::susunPesanWaPengingat({}, QString(), QStringLiteral("  "), false),
            QStringLiteral("Halo,\nkami mengingatkan jadwal servis berkala kendaraan Anda:\n\n\n"
                           "Silakan hubungi kami untuk jadwal servis. Terima kasih."));
    }

    void buka_data()
    {
        QTest::addColumn<QString>("hp");
        QTest::addColumn<bool>("berhasil");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("nomor sah") << "0812345678" << true << "WhatsApp dibuka — periksa pesan lalu tekan kirim.";
        QTest::newRow("tanpa nomor") << "TMP0042" << true << "WhatsApp dibuka — pilih kontak pelanggan (nomor belum tersimpan).";
        QTest::newRow("gagal dibuka") << "0812345678" << false << "WhatsApp tidak bisa dibuka. Tautan disalin: tempel di browser.";
    }
    void buka()
    {
        QFETCH(QString, hp);
        QFETCH(bool, berhasil);
        PembukaUji p;
        p.berhasil = berhasil;
        QTEST(uji::tunggu(wa::bukaWa(p, hp, QStringLiteral("Halo"))), "pesan");
        QCOMPARE(p.dibuka.size(), 1);
        QCOMPARE(p.dibuka[0].scheme(), QStringLiteral("https"));
        QCOMPARE(p.disalin, berhasil ? QStringList() : QStringList{wa::tautanWa(hp, QStringLiteral("Halo"))});
    }

    void hanyaHttpsDibuka_data()
    {
        QTest::addColumn<QString>("tautan");
        QTest::addColumn<bool>("boleh");
        QTest::newRow("https") << " https://wa.me/62812?text=a " << true;
        QTest::newRow("http") << "http://wa.me/62812" << false;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("tanpa host") << "https:///x" << false;
        QTest::newRow("garis miring terbalik") << "https://wa.me\\@evil.com/" << false;
        QTest::newRow("perintah") << "calc.exe" << false;
    }
    void hanyaHttpsDibuka()
    {
        QFETCH(QString, tautan);
        QFETCH(bool, boleh);
        PembukaUji p;
        QCOMPARE(pembuka_tautan::bukaAman(p, tautan), boleh);
        QCOMPARE(p.dibuka.size(), boleh ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TstWa)
#include "tst_wa.moc"
