/*
 * Checks the label print settings: how a size index and a dpi become a label size in dots, the
 * default key and a key built from changed options, and the ESC/POS rule that draws at 203 dpi. It
 * also checks how salin keeps or clears the printer, and how the enum names are read.
 */
#include "data/atur_label.h"

#include <QTest>

class TstAturLabel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void titik_data()
    {
        QTest::addColumn<int>("ukuran");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QSize>("harap");
        // Both lists are indexed by size index i, so their order must match sizes 0 to 3. At 300
        // dpi, 40 × 30 mm is 472.44 × 354.33 dots, which gives 472 × 354.
        const QList<QSize> d203{{319, 239}, {399, 239}, {479, 319}, {399, 159}};
        const QList<QSize> d300{{472, 354}, {590, 354}, {708, 472}, {590, 236}};
        for (int i = 0; i < 4; ++i) {
            QTest::addRow("%d@203", i) << i << 203 << d203[i];
            QTest::addRow("%d@300", i) << i << 300 << d300[i];
        }
    }
    void titik()
    {
        // Rounded down, never to the nearest: 60 × 40 mm at 203 dpi is
        // 479.53 × 319.69 dots.
        QFETCH(int, ukuran);
        QFETCH(int, dpi);
        QFETCH(QSize, harap);
        QCOMPARE(PengaturanLabel{}.salin({.ukuran = ukuran, .dpi = dpi}).opsi().titik(), harap);
    }

    void bawaanDanKunci()
    {
        const PengaturanLabel a;
        QVERIFY(!a.printer);
        // The key joins the size label, the dpi, four option flags written as 1 or 0, and the code
        // type with "|". Switching bengkel and harga off turns 1111 into 0110, so those two
        // options sit first and last.
        QCOMPARE(a.opsi().kunci(), QStringLiteral("40 × 30 mm|203|1111|barcode"));
        const OpsiLabel o =
            a.salin({.ukuran = 3, .dpi = 300, .bengkel = false, .harga = false, .jenisKode = JenisKode::qr})
                .opsi();
        QCOMPARE(o.kunci(), QStringLiteral("50 × 20 mm|300|0110|qr"));
    }

    void escposSelalu203()
    {
        // The record keeps its own dpi; only ESC/POS draws at 203.
        const PengaturanLabel a = PengaturanLabel{}.salin({.dpi = 300, .bahasa = BahasaLabel::escpos});
        QCOMPARE(a.opsi().dpi, 203);
        QCOMPARE(a.salin({.bahasa = BahasaLabel::tspl}).opsi().dpi, 300);
        // Size index 9 is past the known sizes and comes out as 50 × 20 mm, the same size index 3
        // gives.
        QCOMPARE(PengaturanLabel{}.salin({.ukuran = 9}).opsi().ukuran.label, QStringLiteral("50 × 20 mm"));
    }

    void salinPrinter()
    {
        const PengaturanLabel a = PengaturanLabel{}.salin({.printer = QStringLiteral("Xprinter")});
        QCOMPARE(a.printer, QStringLiteral("Xprinter"));
        // Not named: kept; named as none: cleared.
        QCOMPARE(a.salin({.celah = 3}).printer, QStringLiteral("Xprinter"));
        // The gap is compared as 3.0, so it is held as a floating value even when it is set from
        // an int.
        QCOMPARE(a.salin({.celah = 3}).celah, 3.0);
        QVERIFY(!a.salin({.printer = std::optional<QString>()}).printer);
    }

    void namaEnum()
    {
        QCOMPARE(BahasaLabel::dariNama(QStringLiteral("zpl"), BahasaLabel::pdf), BahasaLabel::zpl);
        // Names are matched exactly: "ZPL" in capitals, "lompat " with a trailing space and a
        // missing name all fall back to the default that is passed in.
        QCOMPARE(BahasaLabel::dariNama(QStringLiteral("ZPL"), BahasaLabel::pdf), BahasaLabel::pdf);
        QCOMPARE(BahasaLabel::dariNama(std::nullopt, BahasaLabel::tspl), BahasaLabel::tspl);
        QCOMPARE(PemisahLabel::dariNama(QStringLiteral("lompat"), PemisahLabel::jarak), PemisahLabel::lompat);
        QCOMPARE(PemisahLabel::dariNama(QStringLiteral("lompat "), PemisahLabel::jarak), PemisahLabel::jarak);
    }
};

QTEST_GUILESS_MAIN(TstAturLabel)
#include "tst_atur_label.moc"
