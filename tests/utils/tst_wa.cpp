// The WhatsApp number, link and reminder text, and the shop's name in
// every message.
#include "utils/wa.h"

#include <QTest>

class TstWa : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nomor_data()
    {
        QTest::addColumn<QString>("hp");
        QTest::addColumn<QString>("nomor");
        // Non-digits are dropped, and a leading 0 is replaced by the 62 country code.
        QTest::newRow("nol di depan") << "0812-3456 7890" << "6281234567890";
        // A number starting with 8 gets 62 put in front.
        QTest::newRow("dari 8") << "81234567890" << "6281234567890";
        QTest::newRow("+62") << "+62 812 3456 7890" << "6281234567890";
        // A number already starting with 62 is kept as it is, even when a 0 follows.
        QTest::newRow("62 lalu 0 tetap") << "620812345678" << "620812345678";
        QTest::newRow("62 enam digit") << "621234" << "";
        // Too short a number gives no result. After conversion, the 8 digits here are rejected and
        // the 9 digits of the next row are accepted.
        QTest::newRow("terlalu pendek") << "0812345" << "";
        QTest::newRow("sembilan digit") << "08123456" << "628123456";
        // A placeholder number has no WhatsApp number.
        QTest::newRow("nomor sistem") << "TMP0042" << "";
        QTest::newRow("kosong") << "" << "";
    }
    void nomor()
    {
        QFETCH(QString, hp);
        QFETCH(QString, nomor);
        // `value_or` turns a rejected number (empty optional) into an empty string, so rejected
        // rows expect "".
        QCOMPARE(wa::nomorWa(hp).value_or(QString()), nomor);
    }

    void tautanUtuh()
    {
        const QString t = wa::tautanWa(QStringLiteral("0812345678"), QStringLiteral("a b\nc+d&e#f"));
        // In the link text a blank becomes `%20`, unlike `kueri::enkode`'s `+`. Newline, `+`, `&`
        // and `#` are percent-escaped so the text survives as one query value.
        QCOMPARE(t, QStringLiteral("https://wa.me/62812345678?text=a%20b%0Ac%2Bd%26e%23f"));
        // Without a usable number the link has an empty path and carries only the text.
        QCOMPARE(wa::tautanWa(QStringLiteral("TMP1"), QStringLiteral("x")), QStringLiteral("https://wa.me/?text=x"));
    }

    void pengingat()
    {
        QList<wa::KendaraanPengingat> k;
        // Five vehicles are made, the second with a blank model name.
        for (int i = 1; i <= 5; ++i)
            k.append({QStringLiteral("B %1 A").arg(i), i == 2 ? QStringLiteral("  ") : QStringLiteral(" Honda Beat ")});
        // The expected text lists only the first three vehicles. A blank model is written as
        // "Kendaraan", and the customer and shop names appear trimmed.
        QCOMPARE(wa::susunPesanWaPengingat(k, QStringLiteral(" Siti "), QStringLiteral(" Bengkel Maju "), true),
            QStringLiteral("Halo Siti,\nkami dari Bengkel Maju mengingatkan bahwa kendaraan Anda sudah waktunya servis berkala:\n\n"
                           "- Honda Beat (B 1 A)\n- Kendaraan (B 2 A)\n- Honda Beat (B 3 A)\n\n"
                           "Silakan hubungi kami untuk jadwal servis. Terima kasih."));
        // With no name the greeting is just "Halo,". With a blank shop and `false` a generic
        // sentence is used, and an empty list leaves only blank lines between the intro and the
        // closing.
        QCOMPARE(wa::susunPesanWaPengingat({}, QString(), QStringLiteral("  "), false),
            QStringLiteral("Halo,\nkami mengingatkan jadwal servis berkala kendaraan Anda:\n\n\n"
                           "Silakan hubungi kami untuk jadwal servis. Terima kasih."));
    }

    // Every message names the shop trimmed, after " di " in the two
    // thank-you messages and after " dari " in the other three.
    void namaToko_data()
    {
        QTest::addColumn<QString>("pesan");
        QTest::addColumn<QString>("bagian");
        const QString toko = QStringLiteral("  Bengkel Maju ");
        // Only `kode` is set. Every message is built from a mostly default `RincianPesan`, so each
        // row tests the shop name alone.
        wa::RincianPesan r;
        r.kode = QStringLiteral("X-1");
        QTest::newRow("pengingat") << wa::susunPesanWaPengingat({}, QString(), toko, false)
                                   << "kami dari Bengkel Maju mengingatkan";
        QTest::newRow("estimasi") << wa::susunPesanWaEstimasi({r, std::nullopt, std::nullopt}, toko)
                                  << "berikut estimasi biaya dari Bengkel Maju:";
        QTest::newRow("servis") << wa::susunPesanWaServis({r, {}}, toko, QDateTime(QDate(2026, 1, 2), QTime()))
                                << "terima kasih sudah servis di Bengkel Maju. Berikut";
        QTest::newRow("tagih") << wa::susunPesanWaTagih({}, toko) << "kami dari Bengkel Maju mengingatkan tagihan";
        QTest::newRow("nota") << wa::susunPesanWaNota({r, QDateTime(QDate(2026, 1, 2), QTime()), 0, false, 0}, toko)
                              << "terima kasih sudah servis di Bengkel Maju";
    }
    void namaToko()
    {
        QFETCH(QString, pesan);
        QFETCH(QString, bagian);
        // On failure the whole message is printed, to show where the shop name went.
        QVERIFY2(pesan.contains(bagian), qPrintable(pesan));
    }
};

QTEST_GUILESS_MAIN(TstWa)
#include "tst_wa.moc"
