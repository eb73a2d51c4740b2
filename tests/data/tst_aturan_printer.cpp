// The printer page's rules without widgets: the edit buffer and its key,
// the paper rule, the printer entries, the test pages and the preview
// samples fitted to the switches.
#include "data/aturan_printer.h"
#include "print/teks_cetak_uji.h"
#include "print/contoh_pratinjau.h"

#include <QTest>

using namespace printer_page;

namespace {

// Builds an Atur with only the paper key set and every other field left at its default. Most tests
// start here so that the field under test is the only difference.
Atur atur(const QString& kertas)
{
    Atur a;
    a.kertas = kertas;
    return a;
}

// Counts only leading plain spaces and stops at the first other character. An empty string gives
// 0. The test page checks use it to measure centring.
int spasiDepan(const QString& s)
{
    int n = 0;
    while (n < s.size() && s.at(n) == QLatin1Char(' '))
        ++n;
    return n;
}

} // namespace

class TstAturanPrinter : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the paper stored in the settings, the key the buffer should show, and the
    // paper expected back after keAturan. The a5 row is the one case where the round trip does not
    // return what went in.
    void konversi_data()
    {
        QTest::addColumn<int>("kertas");
        QTest::addColumn<QString>("kunci");
        QTest::addColumn<int>("kembali");
        QTest::newRow("58") << int(KertasCetak::mm58) << "58" << int(KertasCetak::mm58);
        QTest::newRow("80") << int(KertasCetak::mm80) << "80" << int(KertasCetak::mm80);
        QTest::newRow("dm") << int(KertasCetak::dm) << "dm" << int(KertasCetak::dm);
        QTest::newRow("a4") << int(KertasCetak::a4) << "a4" << int(KertasCetak::a4);
        // The page offers no A5: shown and saved as A4.
        QTest::newRow("a5 reads as a4") << int(KertasCetak::a5) << "a4" << int(KertasCetak::a4);
    }
    void konversi()
    {
        QFETCH(int, kertas);
        QFETCH(QString, kunci);
        QFETCH(int, kembali);
        // Every field is set away from its default so that the full comparison below fails if dari
        // or keAturan drops any field. These values turn into the buffer strings "full", "teks"
        // and "s".
        PengaturanCetak p = PengaturanCetak::bawaan(JenisCetak::wo);
        p.kertas = KertasCetak::Nilai(kertas);
        p.printer = QStringLiteral("EPSON LX-310");
        p.salinan = 3;
        p.dmPenuh = true;
        p.teksLangsung = true;
        p.margin = QStringLiteral("l");
        p.potong = true;
        p.isi.kecil = true;
        p.isi.npwp = false;
        const Atur a = Atur::dari(p);
        QCOMPARE(a.kertas, kunci);
        QCOMPARE(a.formDm, QStringLiteral("full"));
        QCOMPARE(a.mode, QStringLiteral("teks"));
        QCOMPARE(a.ukuranHuruf, QStringLiteral("s"));
        // Only the paper is replaced in the expected settings, because the round trip must keep
        // every other field.
        PengaturanCetak balik = p;
        balik.kertas = KertasCetak::Nilai(kembali);
        QCOMPARE(a.keAturan(), balik);
        // No printer: empty in the buffer, none again in the settings.
        QVERIFY(!Atur::dari(PengaturanCetak::bawaan(JenisCetak::struk)).keAturan().printer);
    }

    // What the comparison key counts decides whether a kind reads unsaved.
    void kunciMenurutKertas_data()
    {
        QTest::addColumn<QString>("kertas");
        QTest::addColumn<QString>("bidang");
        QTest::addColumn<bool>("dihitung");
        const QStringList semua{QStringLiteral("58"), QStringLiteral("80"), QStringLiteral("dm"), QStringLiteral("a4")};
        for (const QString& k : semua) {
            // The expected flags are these: formDm counts only on dm, mode counts on every paper
            // except a4, margin counts only on dm and a4, and potong and ukuranHuruf count on
            // every paper.
            QTest::addRow("formDm on %s", qPrintable(k)) << k << "formDm" << (k == u"dm");
            QTest::addRow("mode on %s", qPrintable(k)) << k << "mode" << (k != u"a4");
            QTest::addRow("margin on %s", qPrintable(k)) << k << "margin" << (k == u"dm" || k == u"a4");
            QTest::addRow("potong on %s", qPrintable(k)) << k << "potong" << true;
            QTest::addRow("ukuranHuruf on %s", qPrintable(k)) << k << "ukuranHuruf" << true;
        }
    }
    void kunciMenurutKertas()
    {
        QFETCH(QString, kertas);
        QFETCH(QString, bidang);
        QFETCH(bool, dihitung);
        const Atur a = atur(kertas);
        // b is a copy of a with exactly one field changed to a non-default value. Any difference
        // in key therefore comes from that field alone.
        Atur b = a;
        if (bidang == u"formDm")
            b.formDm = QStringLiteral("full");
        else if (bidang == u"mode")
            b.mode = QStringLiteral("teks");
        else if (bidang == u"margin")
            b.margin = QStringLiteral("s");
        else if (bidang == u"potong")
            b.potong = true;
        else
            b.ukuranHuruf = QStringLiteral("s");
        // Passes when the keys differ exactly when the row says the field counts on that paper.
        QCOMPARE(a.kunci() != b.kunci(), dihitung);
    }

    void kertasBolakBalikTetapTersimpan()
    {
        const Atur simpan = atur(QStringLiteral("dm"));
        Atur kerja = simpan;
        kerja.kertas = QStringLiteral("a4");
        // Changing only the paper changes the key.
        QVERIFY(kerja.kunci() != simpan.kunci());
        kerja.kertas = QStringLiteral("dm");
        // Going back to the saved paper gives the saved key again, so the key depends only on
        // current values and not on the edits that led to them.
        QCOMPARE(kerja.kunci(), simpan.kunci());
        // Pins the whole key text of a default buffer on dm. Any change to the key's layout or to
        // a default breaks this comparison.
        QCOMPARE(simpan.kunci(), QStringLiteral("|dm|1|false|half|pdf|n|falsefalse|truetruetruetruetruetruen"));
    }

    void kertasHanyaA4_data()
    {
        QTest::addColumn<QString>("aktif");
        QTest::addColumn<QString>("kertas");
        QTest::addColumn<QString>("pesan");
        // Purchase Order and Surat Jalan Transfer are refused on any paper but A4, each with its
        // own message. Other kinds, and these two on a4, pass.
        QTest::newRow("po 58") << "po" << "58" << "Purchase Order selalu dicetak di kertas A4.";
        QTest::newRow("po dm") << "po" << "dm" << "Purchase Order selalu dicetak di kertas A4.";
        QTest::newRow("sj 80") << "sj" << "80" << "Surat Jalan Transfer selalu dicetak di kertas A4.";
        QTest::newRow("po a4") << "po" << "a4" << "";
        QTest::newRow("kk 58") << "kk" << "58" << "";
        QTest::newRow("struk dm") << "struk" << "dm" << "";
    }
    void kertasHanyaA4()
    {
        QFETCH(QString, aktif);
        QFETCH(QString, kertas);
        QFETCH(QString, pesan);
        // tolakKertas gives an optional message, and value_or turns "no refusal" into an empty
        // string. Rows that expect acceptance can then compare against "".
        QCOMPARE(tolakKertas(aktif, kertas).value_or(QString()), pesan);
    }

    void daftarPrinter()
    {
        PetaAtur simpan, draf;
        // Both maps get a default Atur for every document kind, so the lookups below always find
        // an entry.
        for (const Dokumen& d : dokumen())
            simpan[d.kunci] = draf[d.kunci] = Atur{};
        // wo and est save the same missing printer, and the list must show it only once.
        simpan[QStringLiteral("wo")].printer = QStringLiteral("EPSON LX-310 Gudang");
        simpan[QStringLiteral("est")].printer = QStringLiteral("EPSON LX-310 Gudang");
        // struk's draft names an installed printer, so it adds no entry. po's draft "kasir"
        // differs from "Kasir" only in case and becomes its own missing entry.
        draf[QStringLiteral("struk")].printer = QStringLiteral("Kasir");
        draf[QStringLiteral("po")].printer = QStringLiteral("kasir");
        const auto daftar = susunDaftar({QStringLiteral("Kasir"), QStringLiteral("PDF")}, simpan, draf);
        QStringList id;
        for (const Printer& p : daftar)
            id << p.id;
        // Installed first in their order, then the missing ones once each;
        // names compare case-sensitively.
        QCOMPARE(id, (QStringList{QString(), QStringLiteral("Kasir"), QStringLiteral("PDF"),
                                  QStringLiteral("EPSON LX-310 Gudang"), QStringLiteral("kasir")}));
        // The entry with the empty id is the ask-each-time dialog choice, and it always comes
        // first.
        QCOMPARE(daftar[0].nama, QStringLiteral("Tanya setiap kali cetak"));
        QCOMPARE(daftar[0].singkat, QStringLiteral("Dialog"));
        QVERIFY(daftar[1].ada);
        QCOMPARE(daftar[1].status, QStringLiteral("Terpasang"));
        // The system's printers say what they are: Windows printers in a
        // Windows build, the print system's (CUPS) printers elsewhere.
#ifdef Q_OS_WIN
        const QString harap = QStringLiteral("Windows/Printer Windows");
#else
        const QString harap = QStringLiteral("CUPS/Printer sistem");
#endif
        // Joins jenis and keterangan with '/' so a single comparison checks both against the
        // platform's expected text.
        QCOMPARE(daftar[1].jenis + QLatin1Char('/') + daftar[1].keterangan, harap);
        QVERIFY(!daftar[3].ada);
        QCOMPARE(daftar[3].status, QStringLiteral("Tidak ditemukan di komputer ini"));
        // 15 characters show 14 in a badge; 14 show whole.
        QCOMPARE(daftar[3].singkat, QStringLiteral("EPSON LX-310 G"));
        // printerSistem builds an entry directly. A name of exactly 14 characters is not cut.
        QCOMPARE(printerSistem(QStringLiteral("EPSON LX-310 G"), true).singkat, QStringLiteral("EPSON LX-310 G"));
        // pr looks an id up in the list. An unknown id still returns an entry, with the not-found
        // status.
        QCOMPARE(pr(daftar, QStringLiteral("Hilang")).status, QStringLiteral("Tidak ditemukan di komputer ini"));
    }

    void halamanUji_data()
    {
        QTest::addColumn<QString>("kertas");
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("baris1");
        QTest::addColumn<int>("baris9");
        QTest::addColumn<int>("baris10");
        // w is the line width for that paper, and the other columns are leading spaces. Example
        // for 58 mm: the 9-character title gives (32-9)/2 = 11, the 30-character closing line
        // gives (32-30)/2 = 1, and the 24-character last line gives (32-24)/2 = 4. The same
        // integer halving gives 19/9/12 at width 48, 35/25/28 at width 80 and 40/30/33 at width
        // 90.
        QTest::newRow("58 mm") << "58" << 32 << 11 << 1 << 4;
        QTest::newRow("80 mm") << "80" << 48 << 19 << 9 << 12;
        QTest::newRow("dot matrix") << "dm" << 80 << 35 << 25 << 28;
        QTest::newRow("A4") << "a4" << 90 << 40 << 30 << 33;
    }
    void halamanUji()
    {
        QFETCH(QString, kertas);
        QFETCH(int, w);
        QFETCH(int, baris1);
        QFETCH(int, baris9);
        QFETCH(int, baris10);
        const QStringList b = barisUji(QStringLiteral("wo"), atur(kertas));
        QCOMPARE(b.size(), 10);
        QCOMPARE(b[0], QString(baris1, QLatin1Char(' ')) + QStringLiteral("CETAK UJI"));
        QCOMPARE(spasiDepan(b[1]), (w - int(b[1].trimmed().size())) / 2);
        QCOMPARE(b[2], QString(w, QLatin1Char('-')));
        QCOMPARE(b[3], QStringLiteral("Dokumen : Work Order"));
        QCOMPARE(b[4], QStringLiteral("Printer : Dialog ") + atur_cetak::namaDialog());
        // The expected paper label comes from converting the buffer back to settings, so it always
        // matches KertasCetak's own label.
        QCOMPARE(b[5], QStringLiteral("Kertas  : ") + Atur(atur(kertas)).keAturan().kertas.label());
        // The ruler is exactly the line width and starts with the digits.
        QCOMPARE(b[7].size(), w);
        QVERIFY(b[7].startsWith(QStringLiteral("0123456789")));
        QCOMPARE(spasiDepan(b[8]), baris9);
        QCOMPARE(b[8].trimmed(), QStringLiteral("Jika tulisan ini terbaca utuh,"));
        QCOMPARE(spasiDepan(b[9]), baris10);
        QCOMPARE(b[9].trimmed(), QStringLiteral("pengaturan sudah sesuai."));
    }

    void halamanUjiPenggarisDanPrinter()
    {
        Atur a = atur(QStringLiteral("58"));
        a.printer = QStringLiteral("POS-58");
        const QStringList b = barisUji(QStringLiteral("struk"), a);
        // At width 32 the ruler repeats 0 to 9 three times, then adds "01" to fill the last two
        // columns.
        QCOMPARE(b[7], QStringLiteral("0123456789").repeated(3) + QStringLiteral("01"));
        // When a printer is named, the line shows just that name, with no "Dialog" prefix.
        QCOMPARE(b[4], QStringLiteral("Printer : POS-58"));
        QCOMPARE(b[5], QStringLiteral("Kertas  : Thermal 58 mm"));
    }

    void ujiStruk_data()
    {
        QTest::addColumn<int>("kertas");
        QTest::addColumn<int>("spasi");
        QTest::addColumn<int>("garis");
        // The 17-character title is centred: (32-17)/2 = 7 and (48-17)/2 = 15. The dashed rules
        // span the full paper width.
        QTest::newRow("58") << int(KertasCetak::mm58) << 7 << 32;
        QTest::newRow("80") << int(KertasCetak::mm80) << 15 << 48;
    }
    void ujiStruk()
    {
        QFETCH(int, kertas);
        QFETCH(int, spasi);
        QFETCH(int, garis);
        PengaturanCetak p = PengaturanCetak::bawaan(JenisCetak::struk);
        p.kertas = KertasCetak::Nilai(kertas);
        // barisUjiStruk reads the settings record directly rather than an Atur. It gives five
        // lines, with unpadded labels and a lowercase "dialog".
        const QStringList b = barisUjiStruk(p);
        QCOMPARE(b, (QStringList{QString(spasi, QLatin1Char(' ')) + QStringLiteral("CETAK UJI OVRAPOS"),
                                 QString(garis, QLatin1Char('-')),
                                 QStringLiteral("Printer: dialog ") + atur_cetak::namaDialog(),
                                 QStringLiteral("Kertas: ") + p.kertas.label(), QString(garis, QLatin1Char('-'))}));
    }

    // The switches take header fields and tax rows out of every sample.
    void saringSampel_data()
    {
        QTest::addColumn<QString>("kunci");
        QTest::addColumn<QStringList>("tanpaStaf");
        QTest::addColumn<QStringList>("tanpaKendaraan");
        QTest::newRow("struk") << "struk" << QStringList{"Kasir"} << QStringList{"No. Polisi", "KM"};
        QTest::newRow("sj") << "sj" << QStringList{"Dikirim oleh"} << QStringList{};
        QTest::newRow("kk") << "kk" << QStringList{"Dicatat oleh"} << QStringList{};
        QTest::newRow("po") << "po" << QStringList{"Dibuat oleh"} << QStringList{};
        QTest::newRow("est") << "est" << QStringList{"Dibuat oleh"} << QStringList{"Kendaraan", "No. Polisi", "KM"};
        QTest::newRow("wo") << "wo" << QStringList{"Service Adv.", "Mekanik"}
                            << QStringList{"Kendaraan", "No. Polisi", "KM / BBM"};
    }
    void saringSampel()
    {
        QFETCH(QString, kunci);
        QFETCH(QStringList, tanpaStaf);
        QFETCH(QStringList, tanpaKendaraan);
        // Collects the info field names of the filtered sample, in order, so that both removal and
        // order are checked.
        auto label = [&](const Atur& a) {
            QStringList l;
            for (const auto& [k, v] : pratinjau::saring(kunci, a).info)
                l << k;
            return l;
        };
        // The baseline has every switch at its default and so lists every field.
        const QStringList semua = label(Atur{});
        Atur a;
        a.staf = false;
        QStringList harap = semua;
        // removeOne must succeed, which proves each listed field is in the baseline. It removes
        // one occurrence and keeps the order of the rest.
        for (const QString& s : tanpaStaf)
            QVERIFY(harap.removeOne(s));
        QCOMPARE(label(a), harap);
        // Resets the buffer so that only the vehicle switch is off in the second check.
        a = Atur{};
        a.kendaraan = false;
        harap = semua;
        for (const QString& s : tanpaKendaraan)
            QVERIFY(harap.removeOne(s));
        QCOMPARE(label(a), harap);
    }

    void estimasiTanpaNpwp()
    {
        Atur a;
        a.npwp = false;
        const auto total = pratinjau::saring(QStringLiteral("est"), a).total;
        // With NPWP off, the estimate's totals shrink to Subtotal and the grand total.
        QCOMPARE(total.size(), 2);
        QCOMPARE(total[0].label, QStringLiteral("Subtotal"));
        QCOMPARE(total[1].label, QStringLiteral("TOTAL ESTIMASI"));
        QCOMPARE(total[1].nilai, QStringLiteral("2.290.000"));
        QCOMPARE(pratinjau::totalBesar(total), 2290000);
        // With default switches the estimate's total is 2,541,900. That is 251,900 more than
        // without NPWP, which is 11% of 2,290,000.
        QCOMPARE(pratinjau::totalBesar(pratinjau::saring(QStringLiteral("est"), Atur{}).total), 2541900);
        // totalBesar gives 0 for the work order sample.
        QCOMPARE(pratinjau::totalBesar(pratinjau::saring(QStringLiteral("wo"), Atur{}).total), 0);
    }

    void barisTabelDanKaki()
    {
        // barisDatar flattens the sample into group header rows and item rows.
        const auto struk = pratinjau::barisDatar(QStringLiteral("struk"));
        QCOMPARE(struk.size(), 6); // two groups, each with its row
        QVERIFY(struk[0].kelompok);
        QCOMPARE(struk[0].teks, QStringLiteral("JASA"));
        // struk[3] is the second item row, carrying its number, unit price and line total as
        // formatted text.
        QCOMPARE(struk[3].no, QStringLiteral("2."));
        QCOMPARE(struk[3].harga, QStringLiteral("85.000"));
        QCOMPARE(struk[3].jumlah, QStringLiteral("340.000"));
        const auto sj = pratinjau::barisDatar(QStringLiteral("sj"));
        QCOMPARE(sj.size(), 2); // one group: no group row
        // Surat jalan rows carry no prices.
        QVERIFY(sj[0].harga.isEmpty() && sj[0].jumlah.isEmpty());

        // A missing or all-blank footer falls back to the default thanks line, and struk uses its
        // own text when given.
        QCOMPARE(pratinjau::footerPratinjau(QStringLiteral("struk"), std::nullopt), QStringLiteral("Terima kasih."));
        QCOMPARE(pratinjau::footerPratinjau(QStringLiteral("est"), QStringLiteral("  ")), QStringLiteral("Terima kasih."));
        QCOMPARE(pratinjau::footerPratinjau(QStringLiteral("struk"), QStringLiteral("Garansi 7 hari")),
                 QStringLiteral("Garansi 7 hari"));
        // Work order gets no footer even when text is supplied.
        QCOMPARE(pratinjau::footerPratinjau(QStringLiteral("wo"), QStringLiteral("Garansi 7 hari")), QString());

        // A work order prints three named copies.
        QCOMPARE(pratinjau::labelSalinan(QStringLiteral("wo")),
                 (QStringList{QStringLiteral("Pelanggan"), QStringLiteral("Mekanik"), QStringLiteral("Arsip")}));
        // The third copy of a kk document gets a generic numbered label. value(2) returns an empty
        // string if the list is shorter, so the test fails instead of crashing.
        QCOMPARE(pratinjau::labelSalinan(QStringLiteral("kk")).value(2), QStringLiteral("Salinan 3"));
    }
};

QTEST_GUILESS_MAIN(TstAturanPrinter)
#include "tst_aturan_printer.moc"
