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

    // The service summary: 15 lines at most, part quantities, the total and
    // the first five non-empty notes written by a person.
    void pesanServis()
    {
        WoRuvo wo;
        wo.kode = QStringLiteral("WO-2412-0031");
        wo.pelanggan = QStringLiteral(" Siti ");
        wo.kendaraan = QStringLiteral("Honda Vario");
        wo.plat = QStringLiteral("B 3456 KJT");
        for (int i = 0; i < 17; ++i) {
            ItemWoRuvo it;
            it.nama = QStringLiteral("Baris %1").arg(i + 1);
            it.jasa = i == 0;
            it.qty = i == 0 ? 1.5 : 2;
            it.harga = 100000;
            it.diskon = i == 0 ? 10000 : 0;
            wo.item.append(it);
        }
        for (int i = 0; i < 7; ++i)
            wo.catatan.append({i == 1 ? QStringLiteral("  ") : QStringLiteral(" catatan %1 ").arg(i), QStringLiteral("Joko"),
                QDateTime(), i != 2});
        const QString t = wa::susunPesanWaServis(wo, QStringLiteral("Bengkel Maju"), QDateTime(QDate(2026, 12, 5), QTime(9, 0)));
        const QStringList b = t.split(QLatin1Char('\n'));
        QCOMPARE(b[0], QStringLiteral("Halo Siti,"));
        QCOMPARE(b[1], QStringLiteral("terima kasih sudah servis di Bengkel Maju. Berikut ringkasan servis WO-2412-0031 "
                                      "(5/12/2026) untuk Honda Vario · B 3456 KJT:"));
        QCOMPARE(b[2], QString());
        QCOMPARE(b[3], QStringLiteral("- Baris 1: Rp 140.000"));
        QCOMPARE(b[4], QStringLiteral("- Baris 2 x2: Rp 200.000"));
        QCOMPARE(b[18], QStringLiteral("- … dan 2 item lainnya"));
        QCOMPARE(b[20], QStringLiteral("*Total: Rp 3.340.000*"));
        QCOMPARE(b.mid(21), (QStringList{QString(), QStringLiteral("Catatan mekanik:"), QStringLiteral("- catatan 0"),
            QStringLiteral("- catatan 3"), QStringLiteral("- catatan 4"), QStringLiteral("- catatan 5"),
            QStringLiteral("- catatan 6"), QString(), QStringLiteral("Terima kasih.")}));

        WoRuvo kosong;
        kosong.kode = QStringLiteral("WO-1");
        QCOMPARE(wa::susunPesanWaServis(kosong, QStringLiteral(" "), QDateTime(QDate(2026, 1, 2), QTime())),
            QStringLiteral("Halo,\nterima kasih sudah servis. Berikut ringkasan servis WO-1 (2/1/2026):\n\n\n*Total: Rp 0*\n\nTerima kasih."));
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
