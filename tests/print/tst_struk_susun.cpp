/*
 * Checks struk::susunStruk, the plain-text receipt layout, against notes laid out by hand at 32,
 * 48 and 70 columns. It also checks the wrapping helpers that layout uses. susunStrukSusun takes
 * its content switches from the stored settings of the receipt or estimate kind, so a test that
 * saves settings changes later output. For that reason init() resets the stored settings before
 * every slot. Most slots start from struk_uji::lengkap(), change a few fields and locate lines
 * relative to the TOTAL line.
 */
#include "print/struk_teks.h"
#include "services/pengaturan_cetak.h"
#include "struk_uji.h"
#include "uji.h"

#include <QTest>

namespace {

// The sample note laid out by hand from the layout rules.
const QStringList struk58{
    QStringLiteral("       BENGKEL MAJU JAYA"),
    QStringLiteral("  Jl. Sudirman No. 10, Bandung"),
    QStringLiteral("       022-123456 · NPWP"),
    QStringLiteral("      01.234.567.8-901.000"),
    QStringLiteral("--------------------------------"),
    QStringLiteral("Nota               INV-2505-0001"),
    QStringLiteral("Work order               WO-0042"),
    QStringLiteral("Tanggal         5 Mei 2025 09:07"),
    QStringLiteral("Kasir                        Ani"),
    QStringLiteral("Pelanggan  Budi Santoso · Member"),
    QStringLiteral("Unit"),
    QStringLiteral("   Honda Vario 125 · D 1234 AB ·"),
    QStringLiteral("                       12.500 km"),
    QStringLiteral("--------------------------------"),
    QStringLiteral("JASA SERVIS"),
    QStringLiteral("Servis besar injeksi"),
    QStringLiteral("dan pembersihan"),
    QStringLiteral("throttle body         Rp 135.000"),
    QStringLiteral("Diskon 10%"),
    QStringLiteral("Ganti oli              Rp 25.000"),
    QStringLiteral("SPAREPART & BAHAN"),
    QStringLiteral("Oli Mesin Federal Ultratec"),
    QStringLiteral("10W-30 0,8 L"),
    QStringLiteral("2 x Rp 55.000         Rp 110.000"),
    QStringLiteral("Kampas rem"),
    QStringLiteral("Diskon Rp 5.000"),
    QStringLiteral("1 x Rp 45.000          Rp 40.000"),
    QStringLiteral("--------------------------------"),
    QStringLiteral("Jasa servis           Rp 160.000"),
    QStringLiteral("Sparepart & bahan     Rp 150.000"),
    QStringLiteral("Diskon otomatis"),
    QStringLiteral("(Member)              -Rp 10.000"),
    QStringLiteral("Diskon manual"),
    QStringLiteral("(Langganan) · khusus"),
    QStringLiteral("Jasa                  -Rp 15.000"),
    QStringLiteral("PPN 11%                Rp 31.350"),
    QStringLiteral("================================"),
    QStringLiteral("TOTAL                 Rp 316.350"),
    QStringLiteral("================================"),
    QStringLiteral("Uang Muka             -Rp 50.000"),
    QStringLiteral("Tunai                 Rp 200.000"),
    QStringLiteral("QRIS (BCA)             Rp 66.350"),
    QStringLiteral("--------------------------------"),
    QStringLiteral("CATATAN SERVIS"),
    QStringLiteral("• Ganti kampas rem depan dalam"),
    QStringLiteral("  1.000 km lagi"),
    QStringLiteral("• Cek tekanan ban"),
    QStringLiteral("--------------------------------"),
    QStringLiteral("Terima kasih atas kunjungan Anda"),
    QStringLiteral("Garansi servis 7 hari"),
    QStringLiteral(""),
    QStringLiteral("         INV-2505-0001"),
};
// On the 80 mm roll (48 columns), the customer and unit values fit beside their labels. The long
// part name stays on one line instead of wrapping as at 58 mm.
const QStringList struk80{
    QStringLiteral("               BENGKEL MAJU JAYA"),
    QStringLiteral("          Jl. Sudirman No. 10, Bandung"),
    QStringLiteral("     022-123456 · NPWP 01.234.567.8-901.000"),
    QStringLiteral("------------------------------------------------"),
    QStringLiteral("Nota                               INV-2505-0001"),
    QStringLiteral("Work order                               WO-0042"),
    QStringLiteral("Tanggal                         5 Mei 2025 09:07"),
    QStringLiteral("Kasir                                        Ani"),
    QStringLiteral("Pelanggan                  Budi Santoso · Member"),
    QStringLiteral("Unit     Honda Vario 125 · D 1234 AB · 12.500 km"),
    QStringLiteral("------------------------------------------------"),
    QStringLiteral("JASA SERVIS"),
    QStringLiteral("Servis besar injeksi dan pembersihan"),
    QStringLiteral("throttle body                         Rp 135.000"),
    QStringLiteral("Diskon 10%"),
    QStringLiteral("Ganti oli                              Rp 25.000"),
    QStringLiteral("SPAREPART & BAHAN"),
    QStringLiteral("Oli Mesin Federal Ultratec 10W-30 0,8 L"),
    QStringLiteral("2 x Rp 55.000                         Rp 110.000"),
    QStringLiteral("Kampas rem"),
    QStringLiteral("Diskon Rp 5.000"),
    QStringLiteral("1 x Rp 45.000                          Rp 40.000"),
    QStringLiteral("------------------------------------------------"),
    QStringLiteral("Jasa servis                           Rp 160.000"),
    QStringLiteral("Sparepart & bahan                     Rp 150.000"),
    QStringLiteral("Diskon otomatis (Member)              -Rp 10.000"),
    QStringLiteral("Diskon manual (Langganan) · khusus"),
    QStringLiteral("Jasa                                  -Rp 15.000"),
    QStringLiteral("PPN 11%                                Rp 31.350"),
    QStringLiteral("================================================"),
    QStringLiteral("TOTAL                                 Rp 316.350"),
    QStringLiteral("================================================"),
    QStringLiteral("Uang Muka                             -Rp 50.000"),
    QStringLiteral("Tunai                                 Rp 200.000"),
    QStringLiteral("QRIS (BCA)                             Rp 66.350"),
    QStringLiteral("------------------------------------------------"),
    QStringLiteral("CATATAN SERVIS"),
    QStringLiteral("• Ganti kampas rem depan dalam 1.000 km lagi"),
    QStringLiteral("• Cek tekanan ban"),
    QStringLiteral("------------------------------------------------"),
    QStringLiteral("Terima kasih atas kunjungan Anda"),
    QStringLiteral("Garansi servis 7 hari"),
    QStringLiteral(""),
    QStringLiteral("                 INV-2505-0001"),
};
// The A5 layout uses 70 columns with lebar set. It puts each item and its price on one line and
// adds the amount in words right after TOTAL.
const QStringList strukA5{
    QStringLiteral("                          BENGKEL MAJU JAYA"),
    QStringLiteral("                     Jl. Sudirman No. 10, Bandung"),
    QStringLiteral("                022-123456 · NPWP 01.234.567.8-901.000"),
    QStringLiteral("----------------------------------------------------------------------"),
    QStringLiteral("Nota                                                     INV-2505-0001"),
    QStringLiteral("Work order                                                     WO-0042"),
    QStringLiteral("Tanggal                                               5 Mei 2025 09:07"),
    QStringLiteral("Kasir                                                              Ani"),
    QStringLiteral("Pelanggan                                        Budi Santoso · Member"),
    QStringLiteral("Unit                           Honda Vario 125 · D 1234 AB · 12.500 km"),
    QStringLiteral("----------------------------------------------------------------------"),
    QStringLiteral("JASA SERVIS"),
    QStringLiteral("Servis besar injeksi dan pembersihan throttle body          Rp 135.000"),
    QStringLiteral("Diskon 10%"),
    QStringLiteral("Ganti oli                                                    Rp 25.000"),
    QStringLiteral("SPAREPART & BAHAN"),
    QStringLiteral("Oli Mesin Federal Ultratec 10W-30 0,8 L"),
    QStringLiteral("2 x Rp 55.000                                               Rp 110.000"),
    QStringLiteral("Kampas rem"),
    QStringLiteral("Diskon Rp 5.000"),
    QStringLiteral("1 x Rp 45.000                                                Rp 40.000"),
    QStringLiteral("----------------------------------------------------------------------"),
    QStringLiteral("Jasa servis                                                 Rp 160.000"),
    QStringLiteral("Sparepart & bahan                                           Rp 150.000"),
    QStringLiteral("Diskon otomatis (Member)                                    -Rp 10.000"),
    QStringLiteral("Diskon manual (Langganan) · khusus Jasa                     -Rp 15.000"),
    QStringLiteral("PPN 11%                                                      Rp 31.350"),
    QStringLiteral("======================================================================"),
    QStringLiteral("TOTAL                                                       Rp 316.350"),
    QStringLiteral("Terbilang: Tiga ratus enam belas ribu tiga ratus lima puluh rupiah"),
    QStringLiteral("======================================================================"),
    QStringLiteral("Uang Muka                                                   -Rp 50.000"),
    QStringLiteral("Tunai                                                       Rp 200.000"),
    QStringLiteral("QRIS (BCA)                                                   Rp 66.350"),
    QStringLiteral("----------------------------------------------------------------------"),
    QStringLiteral("CATATAN SERVIS"),
    QStringLiteral("• Ganti kampas rem depan dalam 1.000 km lagi"),
    QStringLiteral("• Cek tekanan ban"),
    QStringLiteral("----------------------------------------------------------------------"),
    QStringLiteral("Terima kasih atas kunjungan Anda"),
    QStringLiteral("Garansi servis 7 hari"),
    QStringLiteral(""),
    QStringLiteral("                            INV-2505-0001"),
};

// Reads the current stored settings of the estimate or receipt kind and passes their content
// switches to susunStruk with the column width. The estimasi flag picks both the settings kind and
// the estimate layout.
QStringList susunStrukSusun(const DataStruk& d, int kolom, bool lebar = false, bool estimasi = false)
{
    const IsiDokumen isi = pengaturan_cetak::pengaturanUntuk(estimasi ? JenisCetak::estimasi : JenisCetak::struk).isi;
    return struk::susunStruk(d, isi, kolom, lebar, estimasi);
}

// The lines between the last single rule before the totals and the end.
bool berisi(const QStringList& baris, const QString& teks) { return baris.contains(teks); }

} // namespace

// Covers full notes per paper width, the content switches, the estimate layout, the payment block
// variants and the wrapping helpers.
class TstStrukSusun : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Prepares the test environment once, before the first slot.
    void initTestCase() { uji::siapkanLingkungan(); }
    // Runs before each slot and clears stored settings, so the switches saved by saklarIsi do not
    // leak into later slots.
    void init() { pengaturan_cetak::pengaturanCetak().aturPaksa({}); }

    // Each row pairs a column width and the wide flag with the whole expected note.
    void strukLengkap_data()
    {
        QTest::addColumn<int>("kolom");
        QTest::addColumn<bool>("lebar");
        QTest::addColumn<QStringList>("harap");
        QTest::newRow("58 mm") << 32 << false << struk58;
        QTest::newRow("80 mm") << 48 << false << struk80;
        QTest::newRow("A5") << 70 << true << strukA5;
    }

    // Comparing line by line first makes a failure name the first differing line. The size check
    // afterwards catches extra or missing lines at the end.
    void strukLengkap()
    {
        QFETCH(int, kolom);
        QFETCH(bool, lebar);
        QFETCH(QStringList, harap);
        const QStringList nyata = susunStrukSusun(struk_uji::lengkap(), kolom, lebar);
        for (int i = 0; i < std::min(nyata.size(), harap.size()); ++i)
            QCOMPARE(nyata.at(i), harap.at(i));
        QCOMPARE(nyata.size(), harap.size());
    }

    // Saving is asynchronous, so uji::tunggu waits for it before layout. With address, NPWP, staff
    // and vehicle off, the shop name is followed directly by the rule, and no Kasir or Unit row is
    // printed.
    void saklarIsi()
    {
        PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::struk);
        a.isi.alamat = false;
        a.isi.npwp = false;
        a.isi.staf = false;
        a.isi.kendaraan = false;
        uji::tunggu(pengaturan_cetak::simpanPengaturanCetak(JenisCetak::struk, a));
        const QStringList b = susunStrukSusun(struk_uji::lengkap(), 48);
        QCOMPARE(b.at(0), QStringLiteral("               BENGKEL MAJU JAYA"));
        QCOMPARE(b.at(1), QString(48, QLatin1Char('-')));
        for (const QString& l : b)
            QVERIFY2(!l.startsWith(QLatin1String("Kasir")) && !l.startsWith(QLatin1String("Unit")), qPrintable(l));
        // The estimate reads its own kind's switches.
        QVERIFY(berisi(susunStrukSusun(struk_uji::lengkap(), 48, false, true), QStringLiteral("          Jl. Sudirman No. 10, Bandung")));
    }

    // Strips the number, work order, tax, down payment, payments and notes, then lays out an
    // estimate at 32 columns. The centred title and its rule appear at indexes 5 and 6. With no
    // number, Tanggal follows directly.
    void estimasi()
    {
        DataStruk d = struk_uji::lengkap();
        d.noNota.clear();
        d.kodeWo.reset();
        d.ppn = 0;
        d.persenPpn = 0;
        d.uangMuka = 0;
        d.bayarCampuran.clear();
        d.catatanServis.clear();
        const QStringList b = susunStrukSusun(d, 32, false, true);
        QCOMPARE(b.at(5), QStringLiteral("         ESTIMASI BIAYA"));
        QCOMPARE(b.at(6), QString(32, QLatin1Char('-')));
        QVERIFY(b.at(7).startsWith(QLatin1String("Tanggal"))); // no number yet: no number row
        for (const QString& l : b)
            QVERIFY2(!l.startsWith(QLatin1String("PPN")) && !l.startsWith(QLatin1String("Tunai")), qPrintable(l));
        // After TOTAL come only the double rule, the disclaimer wrapped to 32 columns, a single
        // rule and the footer. No payment lines are printed.
        const qsizetype total = b.indexOf(QStringLiteral("TOTAL                 Rp 316.350"));
        QVERIFY(total > 0);
        QCOMPARE(b.mid(total + 1), (QStringList{QString(32, QLatin1Char('=')), QStringLiteral("Estimasi ini bukan nota dan"),
                                                QStringLiteral("bukan bukti pembayaran. Harga"),
                                                QStringLiteral("dan jumlah dapat berubah"),
                                                QStringLiteral("mengikuti pekerjaan."), QString(32, QLatin1Char('-')),
                                                QStringLiteral("Terima kasih atas kunjungan Anda"),
                                                QStringLiteral("Garansi servis 7 hari")}));
        // Once a number is set, the "No. estimasi" row takes index 7 ahead of Tanggal.
        d.noNota = QStringLiteral("EST-7");
        QCOMPARE(susunStrukSusun(d, 32, false, true).at(7), QStringLiteral("No. estimasi               EST-7"));
        // The cashier's estimate of a taxed note keeps its tax line.
        d.ppn = 1;
        QVERIFY(berisi(susunStrukSusun(d, 32, false, true), QStringLiteral("PPN 0%                      Rp 1")));
    }

    // Each row's expected lines lie between the double rule after TOTAL and the next single rule.
    void pembayaran_data()
    {
        QTest::addColumn<DataStruk>("data");
        QTest::addColumn<QStringList>("harap"); // the lines after the total's double rule, up to the rule

        // Cash exactly equal to the 316.350 total, with no down payment, still prints a Kembali
        // line of Rp 0.
        DataStruk tunai = struk_uji::lengkap();
        tunai.uangMuka = 0;
        tunai.bayarCampuran.clear();
        tunai.dibayar = 316350;
        QTest::newRow("tunai tanpa kembali") << tunai
            << QStringList{"Tunai                 Rp 316.350", "Kembali                     Rp 0"};

        // The fixture's mixed payment (Tunai 200.000, QRIS 66.350) is kept and kembali is set
        // directly to 3.650. With uangMuka at zero, no Uang Muka line appears.
        DataStruk campur = struk_uji::lengkap();
        campur.uangMuka = 0;
        campur.kembali = 3650;
        QTest::newRow("campuran dengan kembali") << campur
            << QStringList{"Tunai                 Rp 200.000", "QRIS (BCA)             Rp 66.350",
                           "Kembali                 Rp 3.650"};

        // A down payment covering the whole 316.350 prints the full deduction, then a "Dibayar
        // uang muka" line instead of method lines.
        DataStruk lunas = struk_uji::lengkap();
        lunas.lunasUangMuka = true;
        lunas.uangMuka = 316350;
        QTest::newRow("lunas uang muka") << lunas
            << QStringList{"Uang Muka            -Rp 316.350", "Dibayar uang muka     Rp 316.350"};

        // In 32 columns the card label does not fit beside its detail and amount, so the label
        // takes its own line. The amount is 316.350 - 50.000 = 266.350.
        DataStruk kartu = struk_uji::lengkap();
        kartu.bayarCampuran.clear();
        kartu.metode = MetodeBayar::kartu;
        kartu.detailMetode = QStringLiteral("EDC BCA");
        QTest::newRow("kartu") << kartu
            << QStringList{"Uang Muka             -Rp 50.000", "Kartu Debit/Kredit", "(EDC BCA)             Rp 266.350"};

        // Copied from the card case, so bayarCampuran is already empty. Credit with no detail and
        // no down payment gives one line holding the full total.
        DataStruk tempo = kartu;
        tempo.metode = MetodeBayar::tempo;
        tempo.detailMetode.clear();
        tempo.uangMuka = 0;
        QTest::newRow("tempo") << tempo << QStringList{"Tempo/Piutang         Rp 316.350"};
    }

    // total + 1 is the double rule, so payment lines start at total + 2. The line straight after
    // them must be a 32-dash rule.
    void pembayaran()
    {
        QFETCH(DataStruk, data);
        QFETCH(QStringList, harap);
        const QStringList b = susunStrukSusun(data, 32);
        const qsizetype total = b.indexOf(QStringLiteral("TOTAL                 Rp 316.350"));
        QVERIFY(total > 0);
        QCOMPARE(b.mid(total + 2, harap.size()), harap);
        QCOMPARE(b.at(total + 2 + harap.size()), QString(32, QLatin1Char('-')));
    }

    // With only items 0 and 2 kept, neither section heading prints. A receipt still prints a zero
    // tax line.
    void hanyaJasaTanpaJudul()
    {
        DataStruk d = struk_uji::lengkap();
        d.baris = {d.baris.at(0), d.baris.at(2)};
        d.ppn = 0;
        d.persenPpn = 0;
        const QStringList b = susunStrukSusun(d, 32);
        QVERIFY(!berisi(b, QStringLiteral("JASA SERVIS")));
        QVERIFY(!berisi(b, QStringLiteral("SPAREPART & BAHAN")));
        QVERIFY(berisi(b, QStringLiteral("PPN 0%                      Rp 0")));
        // Clearing the customer, their type and the automatic discount makes the customer row read
        // "Pelanggan Umum".
        d.pelanggan.reset();
        d.tipePelanggan.reset();
        d.diskonOtomatis = 0;
        QVERIFY(berisi(susunStrukSusun(d, 32), QStringLiteral("Pelanggan         Pelanggan Umum")));
    }

    // "TOTAL" and "Rp 150.000" fit, so they are padded to 32 as 5 + 17 spaces + 10. A 30-character
    // label and a 26-character value cannot share a line (30 + 1 + 26 > 32). The label then stands
    // alone and the value is right-justified as 6 spaces + 26.
    void kolomBungkus()
    {
        QCOMPARE(struk::kolomBungkus(QStringLiteral("TOTAL"), QStringLiteral("Rp 150.000"), 32),
                 QStringList{QStringLiteral("TOTAL                 Rp 150.000")});
        const QString label30 = QStringLiteral("Label yang panjangnya tiga pul");
        const QString nilai26 = QString(26, QLatin1Char('9'));
        QCOMPARE(struk::kolomBungkus(label30, nilai26, 32),
                 (QStringList{label30, QStringLiteral("      ") + nilai26}));
    }

    // A label breaks between its words, never inside one, on 58 and 80 mm
    // rolls: a word that does not fit beside the value moves the label to
    // lines of its own.
    void kolomBungkusUtuhKata_data()
    {
        // Rows give label, value, width and the exact expected lines.
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("nilai");
        QTest::addColumn<int>("kolom");
        QTest::addColumn<QStringList>("harap");
        // "Pelanggan" + space + 23 characters is 33 > 32, and 9 + 1 + 39 = 49 > 48. The value
        // moves to its own right-justified line even though it contains spaces. The 24-character
        // discount label with a 10-character value is split between words instead.
        const QString nama23 = QStringLiteral("Bambang Sutrisno Wijaya");
        QTest::newRow("58 mm, satu kata")
            << "Pelanggan" << nama23 << 32
            << QStringList{QStringLiteral("Pelanggan"), nama23.rightJustified(32)};
        const QString nama39 = QStringLiteral("CV Sumber Jaya Motor Sejahtera Abadi XY");
        QTest::newRow("80 mm, satu kata")
            << "Pelanggan" << nama39 << 48
            << QStringList{QStringLiteral("Pelanggan"), nama39.rightJustified(48)};
        QTest::newRow("58 mm, dibungkus antarkata")
            << "Diskon otomatis (Member)"
            << "-Rp 12.000" << 32
            << QStringList{QStringLiteral("Diskon otomatis"),
                           QStringLiteral("(Member)              -Rp 12.000")};
    }
    // Besides the exact lines, no produced line may be wider than the column count.
    void kolomBungkusUtuhKata()
    {
        QFETCH(QString, label);
        QFETCH(QString, nilai);
        QFETCH(int, kolom);
        QFETCH(QStringList, harap);
        const QStringList b = struk::kolomBungkus(label, nilai, kolom);
        QCOMPARE(b, harap);
        for (const QString& baris : b)
            QVERIFY(baris.size() <= kolom);
    }

    // Spaces alone give one empty line. A space exactly at the width ends the line and is dropped.
    // A double space between words leaves no trailing or leading space.
    void bungkusTeks_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<int>("lebar");
        QTest::addColumn<QStringList>("harap");
        QTest::newRow("spasi saja") << "   " << 5 << QStringList{""};
        QTest::newRow("spasi tepat di batas") << "abcd efgh" << 4 << QStringList{"abcd", "efgh"};
        QTest::newRow("spasi di awal kata") << "ab  cdef" << 5 << QStringList{"ab", "cdef"};
    }

    // Compares bungkusTeks output with each row's expected lines.
    void bungkusTeks()
    {
        QFETCH(QString, teks);
        QFETCH(int, lebar);
        QFETCH(QStringList, harap);
        QCOMPARE(struk::bungkusTeks(teks, lebar), harap);
    }
};

// QTEST_GUILESS_MAIN starts only a QCoreApplication, enough for text layout.
QTEST_GUILESS_MAIN(TstStrukSusun)
#include "tst_struk_susun.moc"
