// The shift summary as roll text: the whole 32-column summary line for line,
// the label/value and centred rules, the blocks that come and go, and the
// signature lines at several widths.
#include "print/cetak_shift.h"

#include "dokumen_uji.h"

#include <QTest>

using namespace dokumen_uji;

class TstCetakShift : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void ringkasan32Kolom()
    {
        RingkasanShift r = ringkasanShift();
        // Taking 5.000 off the counted cash gives a shortfall: expected 200.000 + 150.000 - 30.000
        // = 320.000 against 315.000 counted.
        r.kasFisik -= 5000;
        // The breakdown is given smallest note first but prints largest first. It prints as given
        // even though it sums to 204.000.
        r.pecahan = {{1000, 4}, {100000, 2}};
        // Leading and trailing spaces are trimmed, and the note wraps at a space: adding
        // "dilaporkan" to the 24-character first line would pass 32.
        r.catatan = QStringLiteral("  Uang receh kurang, sudah dilaporkan ke SPV  ");
        const QString garis(32, QLatin1Char('-'));
        const QString ganda(32, QLatin1Char('='));
        QCOMPARE(cetak_shift::susunRingkasanShift(r, 32),
                 QStringList({
                     "          BENGKEL MAJU",
                     "    Jl. Merdeka 10, Bandung",
                     "           022-123456",
                     "        RINGKASAN SHIFT",
                     garis,
                     "Kasir                       Rina",
                     "Dibuka          5 Mei 2025 08:00",
                     "Ditutup         5 Mei 2025 17:00",
                     "Jumlah nota                   12",
                     garis,
                     "Kas awal              Rp 200.000",
                     "Penjualan tunai       Rp 150.000",
                     "Pengeluaran tunai     -Rp 30.000",
                     ganda,
                     "Kas diharapkan        Rp 320.000",
                     "Kas hitung fisik      Rp 315.000",
                     "Selisih (KURANG)       -Rp 5.000",
                     ganda,
                     "PENJUALAN PER METODE",
                     "Tunai                 Rp 150.000",
                     "QRIS                   Rp 50.000",
                     "Total penjualan       Rp 200.000",
                     garis,
                     "RINCIAN HITUNG FISIK",
                     "100.000 x 2           Rp 200.000",
                     "1.000 x 4               Rp 4.000",
                     garis,
                     "Catatan:",
                     "Uang receh kurang, sudah",
                     "dilaporkan ke SPV",
                     garis,
                     "",
                     "",
                     "Kasir: " + QString(24, QLatin1Char('_')),
                     "",
                     "Pemilik/SPV: " + QString(18, QLatin1Char('_')),
                     "",
                 }));
    }

    void tandaTangan_data()
    {
        QTest::addColumn<int>("kolom");
        QTest::addColumn<int>("kasir");
        QTest::addColumn<int>("spv");
        // The underscores stop at 24 for the cashier and 20 for the supervisor at 48 columns. They
        // do not drop below 8 and 6 at 10 columns, so at narrow widths these lines run past the
        // paper.
        QTest::newRow("58 mm") << 32 << 24 << 18;
        QTest::newRow("80 mm, batas atas") << 48 << 24 << 20;
        QTest::newRow("20") << 20 << 13 << 6;
        QTest::newRow("10, batas bawah") << 10 << 8 << 6;
    }
    void tandaTangan()
    {
        QFETCH(int, kolom);
        QFETCH(int, kasir);
        QFETCH(int, spv);
        const QStringList b = cetak_shift::susunRingkasanShift(ringkasanShift(), kolom);
        // The cashier line is fourth from the end and the supervisor line second from the end,
        // with blank lines around them.
        QCOMPARE(b.at(b.size() - 4), "Kasir: " + QString(kasir, QLatin1Char('_')));
        QCOMPARE(b.at(b.size() - 2), "Pemilik/SPV: " + QString(spv, QLatin1Char('_')));
    }

    // Every line but the signature lines and a value wider than the paper
    // keeps to the paper's width.
    void lebarKertas_data()
    {
        QTest::addColumn<int>("kolom");
        QTest::newRow("58 mm") << 32;
        QTest::newRow("80 mm") << 48;
        QTest::newRow("sempit") << 20;
    }
    void lebarKertas()
    {
        QFETCH(int, kolom);
        RingkasanShift r = ringkasanShift();
        // A long address, extra cash rows (one of them negative) and 9999 notes of 100.000 push
        // widths up. Only the signature lines may pass the column limit.
        r.alamatToko = QStringLiteral("Jl. Raya Bogor No. 27, Cimanggis, Depok, Jawa Barat 16451");
        r.shift.uangMukaTunai = 250000;
        r.shift.cicilanPiutangTunai = 1750000;
        r.shift.setoranTarikTunai = -20000;
        r.pecahan = {{100000, 9999}};
        for (const QString& s : cetak_shift::susunRingkasanShift(r, kolom))
            QVERIFY2(s.size() <= kolom || s.startsWith(QStringLiteral("Kasir: ")) ||
                         s.startsWith(QStringLiteral("Pemilik/SPV: ")),
                     qPrintable(s));
    }

    // A label and value that do not fit together: the label wrapped, the
    // value right-aligned under it.
    void labelPanjang()
    {
        RingkasanShift r = ringkasanShift();
        // The 29-character name cannot share a line with "Kasir", so the label stands alone. The
        // value goes on the next line, right-aligned: 3 spaces + 29 = 32.
        r.namaKasir = QStringLiteral("Rina Lestari Wulandari Kusuma");
        const QStringList b = cetak_shift::susunRingkasanShift(r, 32);
        const qsizetype i = b.indexOf(QStringLiteral("Kasir"));
        QVERIFY(i > 0);
        QCOMPARE(b.at(i + 1), QStringLiteral("   Rina Lestari Wulandari Kusuma"));
        // A value wider than the paper stays whole.
        const QStringList sempit = cetak_shift::susunRingkasanShift(r, 20);
        // At 20 columns the name is wider than the paper and appears whole, with no padding.
        QVERIFY(sempit.contains(QStringLiteral("Rina Lestari Wulandari Kusuma")));
    }

    void bagianMunculHilang()
    {
        RingkasanShift r = ringkasanShift();
        // Names and phone of only spaces count as missing. With no shop lines, the centred title
        // comes first.
        r.namaToko = QStringLiteral("  ");
        r.alamatToko.clear();
        r.teleponToko = QStringLiteral(" ");
        r.namaKasir = QStringLiteral("  ");
        r.shift.dibuka.reset();
        r.shift.perMetode = {{QStringLiteral("cash"), 0}};
        r.shift.pengeluaranTunai = 0;
        r.shift.kasBon = 40000;
        r.shift.returTunai = -10000;
        r.kasFisik = r.shift.kasDiharapkan() + 1000;
        const QStringList b = cetak_shift::susunRingkasanShift(r, 32);
        // Without a shop the title is the only head line.
        QCOMPARE(b.at(0), QStringLiteral("        RINGKASAN SHIFT"));
        QCOMPARE(b.at(1), QString(32, QLatin1Char('-')));
        // The line found under "Kasir" is the signature line, because a blank cashier name leaves
        // out the cashier row.
        QCOMPARE(baris(b, QStringLiteral("Kasir")), "Kasir: " + QString(24, QLatin1Char('_')));
        QVERIFY(baris(b, QStringLiteral("Dibuka")).isEmpty());
        QVERIFY(baris(b, QStringLiteral("Pengeluaran")).isEmpty());
        // Cash advances print as a deduction. A negative cash return keeps its own minus after the
        // "-Rp" prefix.
        QCOMPARE(baris(b, QStringLiteral("Kas bon")), QStringLiteral("Kas bon               -Rp 40.000"));
        QCOMPARE(baris(b, QStringLiteral("Retur")), QStringLiteral("Retur tunai          -Rp -10.000"));
        // Counted cash 1.000 above expected is marked LEBIH with a "+" sign. A method list holding
        // only zero cash prints "(belum ada penjualan)" and a zero total.
        QCOMPARE(baris(b, QStringLiteral("Selisih")), QStringLiteral("Selisih (LEBIH)        +Rp 1.000"));
        QVERIFY(b.contains(QStringLiteral("(belum ada penjualan)")));
        QCOMPARE(baris(b, QStringLiteral("Total penjualan")),
                 QStringLiteral("Total penjualan             Rp 0"));
        QVERIFY(!b.contains(QStringLiteral("RINCIAN HITUNG FISIK")));
        QVERIFY(!b.contains(QStringLiteral("Catatan:")));

        // When counted cash equals the expected cash, the line reads "(kas pas)" and the zero has
        // no sign.
        r.kasFisik = r.shift.kasDiharapkan();
        QCOMPARE(baris(cetak_shift::susunRingkasanShift(r, 32), QStringLiteral("Selisih")),
                 QStringLiteral("Selisih (kas pas)           Rp 0"));
    }
};

QTEST_GUILESS_MAIN(TstCetakShift)
#include "tst_cetak_shift.moc"
