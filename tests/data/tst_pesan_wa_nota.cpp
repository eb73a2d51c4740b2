// The WhatsApp message of a past sale note, from the record: the walk-in
// greeting, 15 lines at most, the discount line, and the status line of a
// paid, an owed and a void note.
#include "data/pesan_wa.h"

#include <QTest>

class TstPesanWaNota : public QObject {
    Q_OBJECT

    static NotaRiwayat nota()
    {
        // Service line: 1.5 × 60 000 − 10 000 = 80 000, shown without a quantity. Part line: 2 ×
        // 55 000 = 110 000, shown with "x2". The message total reads the total field (250 000),
        // not the item sum (190 000).
        NotaRiwayat n;
        n.kode = QStringLiteral("INV-2603-0007");
        n.waktu = QDateTime(QDate(2026, 3, 6), QTime(9, 5));
        n.pelanggan = QStringLiteral("Budi");
        n.total = 250000;
        ItemRiwayat jasa;
        jasa.nama = QStringLiteral("Servis CVT");
        jasa.jasa = true;
        jasa.qty = 1.5;
        jasa.harga = 60000;
        jasa.diskon = 10000;
        ItemRiwayat part;
        part.nama = QStringLiteral("Oli MPX 0,8L");
        part.qty = 2;
        part.harga = 55000;
        n.item = {jasa, part};
        return n;
    }

private Q_SLOTS:
    // " Budi " is trimmed. Both names beginning with "Umum" get the greeting without a name. A
    // void note shows the void line even with money still owed. A non-zero discount adds its line
    // before the total.
    void pesanNota_data()
    {
        QTest::addColumn<QString>("pelanggan");
        QTest::addColumn<bool>("batal");
        QTest::addColumn<qint64>("sisa");
        QTest::addColumn<qint64>("diskon");
        QTest::addColumn<QString>("salam");
        QTest::addColumn<QStringList>("akhir");
        QTest::newRow("lunas") << "Budi" << false << qint64(0) << qint64(0) << "Halo Budi,"
                               << QStringList{"*Total: Rp 250.000*", "Status: LUNAS"};
        QTest::newRow("piutang, diskon")
            << " Budi " << false << qint64(100000) << qint64(15000) << "Halo Budi,"
            << QStringList{"Diskon: Rp 15.000", "*Total: Rp 250.000*", "Sisa tagihan: Rp 100.000"};
        QTest::newRow("umum, batal") << "Umum (walk-in)" << true << qint64(100000) << qint64(0) << "Halo,"
                                     << QStringList{"*Total: Rp 250.000*", "Nota ini sudah dibatalkan."};
        QTest::newRow("umum lain") << "Umum Bengkel" << false << qint64(0) << qint64(0) << "Halo,"
                                   << QStringList{"*Total: Rp 250.000*", "Status: LUNAS"};
    }
    void pesanNota()
    {
        QFETCH(QString, pelanggan);
        QFETCH(bool, batal);
        QFETCH(qint64, sisa);
        QFETCH(qint64, diskon);
        NotaRiwayat n = nota();
        n.pelanggan = pelanggan;
        n.batal = batal;
        n.sisaPiutang = sisa;
        // The discount is split between the automatic and manual parts, so 15 000 becomes 5 000 +
        // 10 000. The discount line shows their sum.
        n.diskonOtomatis = diskon / 3;
        n.diskonManual = diskon - diskon / 3;
        // Spaces around the shop name are trimmed in the thanks line.
        const QStringList b = wa::susunPesanWaNota(n, QStringLiteral(" Bengkel Maju ")).split(u'\n');
        QTEST(b.first(), "salam");
        QCOMPARE(b.at(1),
                 QStringLiteral("terima kasih sudah servis di Bengkel Maju. Berikut rincian nota "
                                "INV-2603-0007 (6/3/2026):"));
        // A blank line comes before and after the two item lines.
        QCOMPARE(b.mid(2, 4),
                 (QStringList{QString(), QStringLiteral("- Servis CVT: Rp 80.000"),
                              QStringLiteral("- Oli MPX 0,8L x2: Rp 110.000"), QString()}));
        QFETCH(QStringList, akhir);
        // Each row's closing lines are followed by a blank line and the sign-off.
        QCOMPARE(b.mid(6), (akhir + QStringList{QString(), QStringLiteral("Terima kasih.")}));
    }

    // Seventeen lines list fifteen and the rest as a count; no shop name
    // drops the shop part.
    void tujuhBelasBaris()
    {
        // These parts keep the default quantity, and each line still shows "x1", unlike service
        // lines, which never show a quantity.
        NotaRiwayat n = nota();
        n.item.clear();
        for (int i = 0; i < 17; ++i) {
            ItemRiwayat it;
            it.nama = QStringLiteral("Part %1").arg(i + 1);
            it.harga = 1000;
            n.item.append(it);
        }
        // A shop name of only spaces drops the "di …" part, just like an empty one.
        const QStringList b = wa::susunPesanWaNota(n, QStringLiteral("  ")).split(u'\n');
        QCOMPARE(b.at(1),
                 QStringLiteral("terima kasih sudah servis. Berikut rincian nota INV-2603-0007 (6/3/2026):"));
        QCOMPARE(b.at(3), QStringLiteral("- Part 1 x1: Rp 1.000"));
        QCOMPARE(b.at(17), QStringLiteral("- Part 15 x1: Rp 1.000"));
        QCOMPARE(b.at(18), QStringLiteral("- … dan 2 item lainnya"));
        // A blank line follows the count line of the remaining items.
        QCOMPARE(b.at(19), QString());
    }
};

QTEST_GUILESS_MAIN(TstPesanWaNota)
#include "tst_pesan_wa_nota.moc"
