// Opening a WhatsApp message: only a safe link is opened, a failure copies it.
#include "services/pembuka_wa.h"
#include "utils/wa.h"

#include "uji.h"

#include <QTest>

namespace {

// Opens nothing: records the links, and answers as the test says.
struct PembukaUji : PembukaTautan {
    // Sets what buka returns, so a test can make opening fail.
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

class TstPembukaWa : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buka_data()
    {
        QTest::addColumn<QString>("hp");
        QTest::addColumn<bool>("berhasil");
        QTest::addColumn<QString>("pesan");
        // A proper number opens a chat with that number. "TMP0042" is not a number, so WhatsApp
        // opens without a contact. A failed open copies the link and says so.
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
        // bukaWa is awaited, and the message it returns is compared with the table's pesan column.
        QTEST(uji::tunggu(wa::bukaWa(p, hp, QStringLiteral("Halo"))), "pesan");
        // In every row exactly one https link is passed to buka, even when there is no number.
        QCOMPARE(p.dibuka.size(), 1);
        QCOMPARE(p.dibuka[0].scheme(), QStringLiteral("https"));
        // Text is copied only after a failed open, and what is copied is exactly wa::tautanWa for
        // the same number and text.
        QCOMPARE(p.disalin, berhasil ? QStringList() : QStringList{wa::tautanWa(hp, QStringLiteral("Halo"))});
    }

    void hanyaHttpsDibuka_data()
    {
        QTest::addColumn<QString>("tautan");
        QTest::addColumn<bool>("boleh");
        // Blanks at the ends are allowed. http, file, a link without a host, a backslash before
        // "@" and a bare program name are refused.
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
        // A refused link never calls buka, and an allowed one calls it once.
        QCOMPARE(p.dibuka.size(), boleh ? 1 : 0);
    }
};

QTEST_GUILESS_MAIN(TstPembukaWa)
#include "tst_pembuka_wa.moc"
