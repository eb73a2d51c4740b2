// Notes and estimates as PDF, read back with poppler.
#include "utils/aset.h"
#include "print/nota_a4_nota.h"
#include "print/pdf/font_pdf.h"
#include "services/dokumen_dm.h"
#include "utils/jam.h"

#include "poppler_uji.h"
#include "struk_uji.h"
#include "uji.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>

namespace pu = poppler_uji;

namespace {

// A note of n part lines, paid exactly 50.000 in cash.
DataStruk notaBaris(int n)
{
    // Starts from the struk_uji::nota() fixture so every field not set here keeps that fixture's
    // value; only the lines and the money fields are replaced.
    DataStruk d = struk_uji::nota();
    d.baris.clear();
    // Each line is one unit at 1000, which the first dot-matrix page reads back as "1 1.000
    // 1.000"; the lines add up to n × 1000 and are never checked against the totals set below.
    for (int i = 1; i <= n; ++i)
        d.baris << struk_uji::part(QStringLiteral("Part nomor %1").arg(i), 1, 1000);
    // Subtotal, total and paid are all 50000 with no change, so n lines always give the same
    // payment block: the cash line "Rp 50.000 · kembali Rp 0" on A4 and the tempo figure 50.000 on
    // dot-matrix.
    d.subtotalPart = d.total = d.dibayar = 50000;
    d.kembali = 0;
    return d;
}

// The receipt kind's current settings, as the print path reads them.
PengaturanCetak aturStruk() { return pengaturan_cetak::pengaturanUntuk(JenisCetak::struk); }

} // namespace


// Qt Test runs each private slot as a test function: initTestCase once before all, init before
// each one, and each _data slot feeds its rows to the slot of the same name.
class TstNotaPdf : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Runs once before any PDF is built; font_pdf is pointed at the asset folder, and
        // bentukMenurutKertas checks the font families the PDFs list.
        uji::siapkanLingkungan();
        font_pdf::aturFolderAset(aset::folder());
    }

    // Before every test function the estimasi kind gets the same empty edit the scope guard in
    // isiBentukMenurutJenisSendiri makes when it exits.
    void init() { struk_uji::atur(JenisCetak::estimasi, [](PengaturanCetak&) {}); }

    void bentukMenurutKertas_data()
    {
        QTest::addColumn<int>("kertas");
        QTest::addColumn<int>("lebar");
        QTest::addColumn<QString>("font");
        // Dot-matrix pages are expected 684 pt wide; A4 is 595 pt once its 595.28 pt width is
        // rounded.
        QTest::newRow("dot-matrix") << int(KertasCetak::dm) << 684 << "JetBrainsMono";
        QTest::newRow("a4") << int(KertasCetak::a4) << 595 << "Roboto";
    }
    void bentukMenurutKertas()
    {
        QFETCH(int, kertas);
        QFETCH(int, lebar);
        QFETCH(QString, font);
        // Only the struk kind's paper changes; pdfNotaSesuaiKertas picks the form from it, and the
        // page width and fonts show which form it chose.
        struk_uji::atur(JenisCetak::struk, [&](PengaturanCetak& a) { a.kertas = KertasCetak::Nilai(kertas); });
        // The PDF bytes come back through uji::tunggu, which waits on the value
        // pdfNotaSesuaiKertas returns.
        const QByteArray pdf = uji::tunggu(dokumen_dm::pdfNotaSesuaiKertas(notaBaris(2), JenisCetak::struk));
        QCOMPARE(qRound(pu::ukuranHalaman(pdf).width()), lebar);
        // Each listed font must contain the row's family name; contains rather than equality lets
        // any prefix or style suffix in the listed name pass.
        for (const QString& f : pu::font(pdf))
            QVERIFY2(f.contains(font), qPrintable(f));
    }

    // The A4 form takes the content settings of the record's own kind
    // (struk for a note, estimasi for an estimate) whatever kind prints it;
    // the dot-matrix form keeps the printing kind's. Each row shows the
    // shop's address in one of the two kinds only.
    void isiBentukMenurutJenisSendiri_data()
    {
        QTest::addColumn<int>("jenis");
        QTest::addColumn<bool>("estimasi");
        QTest::addColumn<int>("kertas");
        QTest::addColumn<bool>("alamatSendiri");
        QTest::addColumn<bool>("alamatTampil");
        // The own kind's address switch is alamatSendiri and the printing kind's is its opposite,
        // so the address shows only when the content settings come from the kind that has the
        // switch on. On A4 and A5 alamatTampil equals alamatSendiri; on dm it is the opposite.
        QTest::newRow("nota, a4 lewat wo") << int(JenisCetak::wo) << false << int(KertasCetak::a4) << false << false;
        QTest::newRow("nota, a4 lewat wo, alamat") << int(JenisCetak::wo) << false << int(KertasCetak::a4) << true << true;
        // A note printed through the estimasi kind still takes struk's content settings on A4.
        QTest::newRow("nota, a4 lewat estimasi") << int(JenisCetak::estimasi) << false << int(KertasCetak::a4) << false << false;
        QTest::newRow("estimasi, a4 lewat struk") << int(JenisCetak::struk) << true << int(KertasCetak::a4) << false << false;
        // A5 counts as a non-dot-matrix form here, and the width check below expects 595 for it as
        // it does for A4.
        QTest::newRow("estimasi, a5 lewat struk") << int(JenisCetak::struk) << true << int(KertasCetak::a5) << true << true;
        // On dm the printing kind (wo) has the address switch on, so the address shows though
        // struk's is off.
        QTest::newRow("nota, dm lewat wo") << int(JenisCetak::wo) << false << int(KertasCetak::dm) << false << true;
        QTest::newRow("estimasi, dm lewat struk") << int(JenisCetak::struk) << true << int(KertasCetak::dm) << true << false;
    }
    void isiBentukMenurutJenisSendiri()
    {
        QFETCH(int, jenis);
        QFETCH(bool, estimasi);
        QFETCH(int, kertas);
        QFETCH(bool, alamatSendiri);
        QFETCH(bool, alamatTampil);
        // The record's own kind: estimasi when the record is an estimate, struk when it is a note.
        const JenisCetak sendiri = estimasi ? JenisCetak::estimasi : JenisCetak::struk;
        // QCOMPARE and QVERIFY return from the function on failure; the guard still gives both
        // kinds the empty edit, so the next row and later tests do not start from this row's paper
        // and address switches.
        const auto pulih = qScopeGuard([&] {
            struk_uji::atur(sendiri, [](PengaturanCetak&) {});
            struk_uji::atur(JenisCetak::Nilai(jenis), [](PengaturanCetak&) {});
        });
        // The record's own kind prints dot-matrix: its paper must not
        // choose the form.
        struk_uji::atur(sendiri, [&](PengaturanCetak& a) {
            // With its own kind on dm, an A4 page can only come from the printing kind's paper,
            // which the width check shows.
            a.kertas = KertasCetak::dm;
            a.isi.alamat = alamatSendiri;
        });
        struk_uji::atur(JenisCetak::Nilai(jenis), [&](PengaturanCetak& a) {
            a.kertas = KertasCetak::Nilai(kertas);
            // Opposite switch to the own kind's, so the address text tells which kind's content
            // settings were used.
            a.isi.alamat = !alamatSendiri;
        });
        const QByteArray pdf =
            uji::tunggu(dokumen_dm::pdfNotaSesuaiKertas(notaBaris(1), JenisCetak::Nilai(jenis), estimasi));
        // The width separates only dm (684) from every other paper (595).
        QCOMPARE(qRound(pu::ukuranHalaman(pdf).width()), kertas == KertasCetak::dm ? 684 : 595);
        QCOMPARE(pu::teks(pdf).contains(QStringLiteral("Jl. Merdeka 10")), alamatTampil);
    }

    void a4TunaiPasDanPajakNol()
    {
        // The text is split into its non-empty lines so the payment block can be found through its
        // neighbouring lines.
        const QStringList baris = pu::teks(uji::tunggu(nota_a4::pdfNotaA4(notaBaris(2), false, aturStruk())))
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The cash line states the exact 50.000 paid and 0 change; .* lets any text after it on
        // the line pass.
        const qsizetype i = baris.indexOf(QRegularExpression(QStringLiteral("^Tunai Rp 50\\.000 · kembali Rp 0 .*")));
        QVERIFY(i >= 0);
        QVERIFY(baris.at(i + 1).startsWith(QStringLiteral("Diterima oleh Rina ")));
        // The zero-rate tax row comes back at the end of the receiver's line, so the two sit on
        // one line of the extracted text.
        QVERIFY(baris.at(i + 1).contains(QRegularExpression(QStringLiteral("PPN 0% +Rp 0$"))));
        // The heading above the cash line may come back letter-spaced or whole; either passes.
        QVERIFY(baris.at(i - 1).startsWith(QStringLiteral("PE M B AYA R A N")) || baris.at(i - 1).contains(QStringLiteral("PEMBAYARAN")));
    }

    void teksBayar_data()
    {
        QTest::addColumn<DataStruk>("data");
        QTest::addColumn<QString>("harap");
        DataStruk lunas = notaBaris(1);
        lunas.uangMuka = 50000;
        lunas.lunasUangMuka = true;
        // With lunasUangMuka set, the whole 50.000 shows as paid by advance.
        QTest::newRow("lunas uang muka") << lunas << "Dibayar uang muka Rp 50.000\nDiterima oleh Rina";
        // The same object is edited after being stored in the row above; the expected text stays
        // the same with uangMuka 0, so the figure shown does not come from uangMuka.
        lunas.uangMuka = 0;
        QTest::newRow("lunas tanpa uang muka") << lunas << "Dibayar uang muka Rp 50.000\nDiterima oleh Rina";
        DataStruk campur = notaBaris(1);
        // 30.000 + 25.000 = 55.000 against a total of 50.000, so each part gets its own line and
        // change of 5.000 follows.
        campur.bayarCampuran = {{30000, QStringLiteral("Tunai")}, {25000, QStringLiteral("QRIS BCA")}};
        campur.kembali = 5000;
        QTest::newRow("campuran") << campur << "Tunai Rp 30.000\nQRIS BCA Rp 25.000\nKembali Rp 5.000\nDiterima oleh Rina";
        DataStruk kartu = notaBaris(1);
        kartu.metode = MetodeBayar::kartu;
        kartu.detailMetode = QStringLiteral("EDC BCA");
        // The card line shows what is left after the advance: 50.000 − 20.000 = 30.000, with the
        // method detail in brackets.
        kartu.uangMuka = 20000;
        QTest::newRow("kartu dengan uang muka")
            << kartu << "Uang muka Rp 20.000\nKartu Debit/Kredit Rp 30.000 (EDC BCA)\nDiterima oleh Rina";
    }
    void teksBayar()
    {
        QFETCH(DataStruk, data);
        QFETCH(QString, harap);
        // The whole payment text is compared, line breaks included.
        QCOMPARE(nota_a4::teksBayar(data), harap);
    }

    void a4Halaman_data()
    {
        QTest::addColumn<int>("jumlahBaris");
        QTest::addColumn<bool>("ttd");
        QTest::addColumn<int>("halaman");
        QTest::addColumn<bool>("lengkap");
        // Twelve lines fit one page with or without the signature block; thirteen take two.
        QTest::newRow("12 baris") << 12 << false << 1 << false;
        QTest::newRow("12 baris dengan tanda tangan") << 12 << true << 1 << false;
        QTest::newRow("13 baris") << 13 << true << 2 << false;
        // Plate, work order, customer type, automatic discount and address
        // all filled in: twelve lines no longer fit one page.
        QTest::newRow("12 baris, semua kolom terisi") << 12 << true << 2 << true;
    }
    void a4Halaman()
    {
        QFETCH(int, jumlahBaris);
        QFETCH(bool, ttd);
        QFETCH(int, halaman);
        QFETCH(bool, lengkap);
        // aturStruk reads these settings back, so the signature switch reaches pdfNotaA4 through
        // the value it is given.
        struk_uji::atur(JenisCetak::struk, [ttd](PengaturanCetak& a) { a.isi.ttd = ttd; });
        DataStruk d = notaBaris(jumlahBaris);
        if (lengkap) {
            d.plat = QStringLiteral("B 1234 KZX");
            d.unit = QStringLiteral("Honda Vario 125 · B 1234 KZX");
            d.kodeWo = QStringLiteral("WO-2412-0031");
            d.tipePelanggan = QStringLiteral("Member Gold");
            d.diskonOtomatis = 2500;
            // The total drops by the automatic discount, 50.000 − 2.500 = 47.500.
            d.total -= 2500;
            d.alamatToko = QStringLiteral("Jl. Raya Bogor KM 27 No. 15, Cimanggis, Depok, Jawa Barat 16451");
        }
        const QByteArray pdf = uji::tunggu(nota_a4::pdfNotaA4(d, false, aturStruk()));
        QCOMPARE(pu::jumlahHalaman(pdf), halaman);
        const auto kata = pu::kata(pdf);
        const pu::Kata dicetak = pu::cari(kata, QStringLiteral("dicetak"));
        // The footer ("dicetak") is on the last page in every row.
        QCOMPARE(dicetak.halaman, halaman);
        // The footer never stands alone: the last block goes with it.
        QCOMPARE(pu::cari(kata, QStringLiteral("Diterima")).halaman, halaman);
        if (halaman == 1) {
            // The footer sits at the bottom of the page, on the 39 pt margin.
            QVERIFY2(qAbs(dicetak.yMax - (841.89 - 39)) < 3, qPrintable(QString::number(dicetak.yMax)));
        } else {
            // The footer follows the content at once: its rule 22.5 pt under
            // the last table row, well above the bottom of the page.
            QVERIFY(dicetak.yMax < 841.89 - 39 - 100);
            // The title is still on page 1: the content starts on the first page when the footer
            // moves on to the next.
            QCOMPARE(pu::cari(kata, QStringLiteral("NOTA")).halaman, 1);
        }
    }

    // The layout takes its settings as a value: two values give two pages,
    // whatever the settings map holds (here the receipt's defaults).
    void a4MemakaiPengaturanDiberi()
    {
        // The settings map is forced empty, so anything the layout took from the map rather than
        // from its argument would give both PDFs the same settings.
        pengaturan_cetak::pengaturanCetak().aturPaksa({});
        PengaturanCetak lengkap = PengaturanCetak::bawaan(JenisCetak::struk);
        lengkap.kertas = KertasCetak::a4;
        PengaturanCetak ringkas = lengkap;
        // The compact value drops the tax number, sets small text and uses the "l" margin; all
        // else matches lengkap.
        ringkas.isi.npwp = false;
        ringkas.isi.kecil = true;
        ringkas.margin = QStringLiteral("l");

        const QByteArray pdfLengkap = uji::tunggu(nota_a4::pdfNotaA4(struk_uji::lengkap(), false, lengkap));
        const QByteArray pdfRingkas = uji::tunggu(nota_a4::pdfNotaA4(struk_uji::lengkap(), false, ringkas));
        QVERIFY(pu::teks(pdfLengkap).contains(QStringLiteral("NPWP 01.234.567.8-901.000")));
        QVERIFY(!pu::teks(pdfRingkas).contains(QStringLiteral("NPWP")));
        const pu::Kata besar = pu::cari(pu::kata(pdfLengkap), QStringLiteral("INV-2505-0001"));
        const pu::Kata kecil = pu::cari(pu::kata(pdfRingkas), QStringLiteral("INV-2505-0001"));
        // Small text is 0.85 times the normal height, within 0.01.
        QVERIFY2(qAbs(kecil.tinggi() / besar.tinggi() - 0.85) < 0.01, qPrintable(QString::number(kecil.tinggi())));
        // The large margin moves the first line down.
        QVERIFY(kecil.yMin > besar.yMin);
        // After both layouts, looking up struk's settings still gives its defaults.
        QCOMPARE(pengaturan_cetak::pengaturanUntuk(JenisCetak::struk), PengaturanCetak::bawaan(JenisCetak::struk));
    }

    void a4Estimasi()
    {
        // A fixed clock makes the printed date and time known; the source is cleared before any
        // check can return early.
        jam::aturSumber([] { return QDateTime(QDate(2025, 6, 1), QTime(8, 30)); });
        DataStruk d = notaBaris(1);
        // With no note number the estimate still prints, and the checks below read its footer's
        // time stamp.
        d.noNota.clear();
        const QString t = pu::teks(uji::tunggu(dokumen_dm::pdfNotaSesuaiKertas(d, JenisCetak::estimasi, true)));
        jam::aturSumber({});
        QVERIFY(t.contains(QStringLiteral("ESTIMASI BIAYA")));
        QVERIFY(t.contains(QStringLiteral("TOTAL ESTIMASI")));
        QVERIFY(t.contains(QStringLiteral("Estimasi ini bukan nota dan bukan bukti pembayaran.")));
        // An estimate prints no tax line and no receiver line; the approval line stands in for the
        // receiver's.
        QVERIFY(!t.contains(QStringLiteral("PPN")));
        QVERIFY(!t.contains(QStringLiteral("Diterima oleh")));
        QVERIFY(t.contains(QStringLiteral("Disetujui pelanggan")));
        // The footer starts on its own line after the content.
        QVERIFY(t.contains(QRegularExpression(QStringLiteral("\\n\\s*dicetak dari OvraPOS · 1 Jun 2025 08:30"))));
    }

    // Twelve-digit figures print whole on the item's line at its size: the
    // price and amount columns grow with them. The total row keeps its
    // label whole on one line beside the largest total, which is set
    // smaller to fit, on a note and on an estimate.
    void a4AngkaDuaBelasDigit_data()
    {
        QTest::addColumn<bool>("estimasi");
        QTest::addColumn<QString>("label");
        QTest::newRow("nota") << false << "TOTAL";
        QTest::newRow("estimasi") << true << "TOTAL ESTIMASI";
    }
    void a4AngkaDuaBelasDigit()
    {
        QFETCH(bool, estimasi);
        QFETCH(QString, label);
        DataStruk d = notaBaris(0);
        d.baris = {struk_uji::part(QStringLiteral("Mesin Genset"), 1, 999999999999)};
        d.subtotalPart = d.total = d.dibayar = 999999999999;
        const QByteArray pdf = uji::tunggu(nota_a4::pdfNotaA4(d, estimasi, aturStruk()));
        const QString t = pu::teks(pdf);
        // The price and amount print whole on the item's own line, not wrapped onto the next.
        QVERIFY2(t.contains(QRegularExpression(QStringLiteral(
                     "Mesin Genset\\s+1\\s+Rp 999\\.999\\.999\\.999\\s+Rp 999\\.999\\.999\\.999\\n"))),
                 qPrintable(t));
        // The label must start the text or follow a space, so "TOTAL" does not match inside
        // "SUBTOTAL".
        QVERIFY2(t.contains(QRegularExpression(QStringLiteral("(^|\\s)") + QRegularExpression::escape(label) +
                                               QStringLiteral(" +Rp 999\\.999\\.999\\.999\\n"))),
                 qPrintable(t));
        const auto kata = pu::kata(pdf);
        const pu::Kata nama = pu::cari(kata, QStringLiteral("Genset"));
        int diBaris = 0;
        const QList<pu::Kata> angka = pu::semua(kata, QStringLiteral("999.999.999.999"));
        // Words whose bottom is within 1 pt of the item name's are on the item's line; both
        // figures there must be the name's height, within 0.1 pt.
        for (const pu::Kata& k : angka)
            if (qAbs(k.yMax - nama.yMax) < 1) {
                ++diBaris;
                QVERIFY2(qAbs(k.tinggi() - nama.tinggi()) < 0.1, qPrintable(QString::number(k.tinggi())));
            }
        QCOMPARE(diBaris, 2);
        // Subtotal and total besides, and the cash line of a note.
        QVERIFY(angka.size() >= (estimasi ? 4 : 5));
    }

    void a4StafMatiDanKendaraan()
    {
        struk_uji::atur(JenisCetak::struk, [](PengaturanCetak& a) {
            a.kertas = KertasCetak::a4;
            // With the staff switch off, the staff name prints only once, in the receiver line.
            a.isi.staf = false;
        });
        DataStruk d = notaBaris(1);
        d.unit = QStringLiteral("Honda Beat · D 1234 AB");
        d.plat = QStringLiteral("D 1234 AB");
        // km 0 prints as "0 km"; after km is reset below, the odometer prints "-".
        d.km = 0;
        d.diskonOtomatis = 5000;
        d.tipePelanggan = QStringLiteral("Member");
        const QString t = pu::teks(uji::tunggu(nota_a4::pdfNotaA4(d, false, aturStruk())));
        QVERIFY(t.contains(QRegularExpression(QStringLiteral("Unit +Honda Beat +"))));
        QVERIFY(t.contains(QRegularExpression(QStringLiteral("Odometer +0 km"))));
        QVERIFY(t.contains(QStringLiteral("Diskon otomatis (Member)")));
        // The discount uses the minus sign U+2212, not a hyphen.
        QVERIFY(t.contains(QStringLiteral("−Rp 5.000")));
        QVERIFY(t.contains(QStringLiteral("Diterima oleh Rina")));
        // The staff name appears only in the receiver line.
        QCOMPARE(t.count(QStringLiteral("Rina")), 1);
        d.km.reset();
        QVERIFY(pu::teks(uji::tunggu(nota_a4::pdfNotaA4(d, false, aturStruk()))).contains(QRegularExpression(QStringLiteral("Odometer +- "))));
    }

    void dotMatrixBerlanjut()
    {
        struk_uji::atur(JenisCetak::struk, [](PengaturanCetak& a) { a.kertas = KertasCetak::dm; });
        // Sixty lines overflow one dot-matrix page, and the paid figure is a tempo debt.
        DataStruk d = notaBaris(60);
        d.metode = MetodeBayar::tempo;
        d.detailMetode = QStringLiteral("5 Jun");
        const QByteArray pdf = uji::tunggu(dokumen_dm::pdfNotaSesuaiKertas(d, JenisCetak::struk));
        const int n = pu::jumlahHalaman(pdf);
        QVERIFY(n > 1);
        const QString akhir = pu::teks(pdf, n);
        // Pages after the first repeat the note number marked as a continuation.
        QVERIFY(akhir.contains(QStringLiteral("NS-0001 (lanjutan)")));
        // The last page is numbered n of n.
        QVERIFY(akhir.contains(QStringLiteral("hal %1/%1").arg(n)));
        // The tempo method and its detail print in capitals, with the 50.000 amount on the last
        // page.
        QVERIFY(akhir.contains(QRegularExpression(QStringLiteral("TEMPO/PIUTANG \\(5 JUN\\) +50\\.000"))));
        QVERIFY(akhir.contains(QStringLiteral("NS-0001 · OvraPOS")));
        // The first page numbers lines with two digits, then the name, quantity, price and amount.
        QVERIFY(pu::teks(pdf, 1).contains(QRegularExpression(QStringLiteral("\\n01 +Part nomor 1 +1 +1\\.000 +1\\.000"))));
    }
};

QTEST_MAIN(TstNotaPdf)
#include "tst_nota_pdf.moc"
