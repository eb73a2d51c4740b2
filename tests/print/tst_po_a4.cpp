// The purchase order as an A4 PDF: its totals, rows and page composition,
// read back with poppler.
#include "print/po_a4.h"
#include "utils/format.h"

#include "dokumen_uji.h"
#include "poppler_uji.h"
#include "uji.h"

#include <QTest>

using namespace dokumen_uji;

namespace {

// Starts from the po kind's defaults, applies the optional edit, and builds the A4 PDF with the
// shop's fixture address, name and phone from dokumen_uji.
QByteArray pdfPoA4(const DetailPo& po, const std::function<void(PengaturanCetak&)>& ubah = {})
{
    PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::po);
    if (ubah)
        ubah(a);
    return uji::tunggu(nota_a4::pdfPurchaseOrderA4(po, alamat, toko, telepon, a));
}

// The totals column as "label|value" lines, read from the right of the page.
QStringList barisTotal(const QByteArray& b)
{
    QStringList out;
    // A label, then two or more spaces, then a value of one word or two words joined by one space,
    // such as "Rp 1.000.000".
    static const QRegularExpression re(QStringLiteral("^\\s*(\\S.*\\S)\\s{2,}(\\S+ ?\\S*)\\s*$"));
    bool mulai = false;
    for (const QString& s : poppler_uji::teks(b).split(QLatin1Char('\n'))) {
        // On lines longer than 80 characters only the last 60 are read, where the totals column
        // sits: a 100-character line is read from index 40. Shorter lines are read whole.
        const QString kanan = s.mid(s.size() > 80 ? s.size() - 60 : 0);
        // Reading starts at the Subtotal line and stops after the TOTAL PESANAN line, so rows in
        // the table above or the text below are not taken.
        mulai = mulai || kanan.contains(QStringLiteral("Subtotal"));
        if (!mulai)
            continue;
        const auto m = re.match(kanan);
        if (m.hasMatch())
            out << m.captured(1).trimmed() + QLatin1Char('|') + m.captured(2);
        if (kanan.contains(QStringLiteral("TOTAL PESANAN")))
            break;
    }
    return out;
}

} // namespace

// Each private slot is a Qt Test function; initTestCase runs once before them.
class TstPoA4 : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    void total_data()
    {
        QTest::addColumn<double>("diskon");
        QTest::addColumn<double>("pajak");
        QTest::addColumn<qint64>("ongkir");
        QTest::addColumn<QStringList>("harap");
        // Discounts print with the minus sign U+2212.
        const QString minus(QChar(0x2212));
        // 10% of 1.000.000 is 100.000; 11% tax on the 900.000 left is 99.000; the total is
        // 999.000.
        QTest::newRow("diskon dan ppn")
            << 10.0 << 11.0 << qint64(0)
            << QStringList{"Subtotal|Rp 1.000.000", "Diskon 10%|" + minus + "Rp 100.000", "PPN 11%|Rp 99.000",
                           "TOTAL PESANAN|Rp 999.000"};
        // Zero discount and zero tax print no row at all.
        QTest::newRow("semua nol") << 0.0 << 0.0 << qint64(0)
                                   << QStringList{"Subtotal|Rp 1.000.000", "TOTAL PESANAN|Rp 1.000.000"};
        // 2,5% (comma decimal) is 25.000 off, and 25.000 shipping brings the total back to
        // 1.000.000.
        QTest::newRow("koma dan ongkir")
            << 2.5 << 0.0 << qint64(25000)
            << QStringList{"Subtotal|Rp 1.000.000", "Diskon 2,5%|" + minus + "Rp 25.000",
                           "Ongkos kirim|Rp 25.000", "TOTAL PESANAN|Rp 1.000.000"};
        // 0.00004 % of 1.000.000 is 0.4 rupiah: rounded to 0, no row.
        QTest::newRow("persen terlalu kecil")
            << 0.00004 << 11.0 << qint64(0)
            << QStringList{"Subtotal|Rp 1.000.000", "PPN 11%|Rp 110.000", "TOTAL PESANAN|Rp 1.110.000"};
    }
    void total()
    {
        QFETCH(double, diskon);
        QFETCH(double, pajak);
        QFETCH(qint64, ongkir);
        QFETCH(QStringList, harap);
        // The fixture's lines give a subtotal of 1.000.000, as each row's expected text shows.
        DetailPo po = dokumen_uji::po();
        po.diskonPersen = diskon;
        po.pajakPersen = pajak;
        po.ongkir = ongkir;
        QCOMPARE(barisTotal(pdfPoA4(po)), harap);
    }

    void totalDariBaris()
    {
        DetailPo po = dokumen_uji::po();
        po.totalAkhir = 1; // the service's figure is not what prints
        po.ongkir = 25000;
        // From the lines: subtotal 1.000.000, discount 100.000, tax 99.000, shipping 25.000, total
        // 999.000 + 25.000 = 1.024.000.
        QCOMPARE(nota_a4::totalPo(po), (nota_a4::TotalPo{1000000, 100000, 99000, 25000, 1024000}));
        po.baris.clear();
        // With no lines only shipping is left, so the total equals it.
        QCOMPARE(nota_a4::totalPo(po), (nota_a4::TotalPo{0, 0, 0, 25000, 25000}));
    }

    void isiDanBaris()
    {
        DetailPo po = dokumen_uji::po();
        // The leading space and the note's outer spaces are trimmed in print; the cleared code
        // prints "-".
        po.kodePermintaan = QStringLiteral(" PR-0009");
        po.baris[1].sku.clear();
        po.catatan = QStringLiteral("  Kirim sebelum jam 10  ");
        const QByteArray b = pdfPoA4(po);
        // The rendered first page is saved as an image, and the test needs the save to succeed.
        QVERIFY(simpanTangkapan(poppler_uji::gambar(b, 1, 60), QStringLiteral("purchase_order_a4")));
        QCOMPARE(poppler_uji::jumlahHalaman(b), 1);
        const QString s = poppler_uji::teks(b);
        for (const char* w :
             {"PURCHASE ORDER", "PO-2505-0001", "CV Sumber Makmur", "0811-222-333", "5 Mei 2025 09:07",
              "Estimasi tiba", "Transfer", "Dibuat oleh", "Budi", "Dari PR", "PR-0009",
              "Kirim sebelum jam 10", "Dipesan oleh", "Disetujui", "Pemasok"})
            QVERIFY2(s.contains(QString::fromUtf8(w)), w);
        QVERIFY(s.contains(QRegularExpression(
            QStringLiteral("No\\s+Kode\\s+Nama barang\\s+Qty\\s+Satuan\\s+Harga\\s+Jumlah"))));
        QVERIFY(s.contains(QRegularExpression(
            QStringLiteral("1\\s+SKU-OLI\\s+Oli Mesin\\s+10\\s+pcs\\s+Rp 50.000\\s+Rp 500.000"))));
        QVERIFY(s.contains(QRegularExpression(QStringLiteral("2\\s+-\\s+Kampas Rem"))));
        // With no arrival date the field prints "-".
        QVERIFY(s.contains(QRegularExpression(QStringLiteral("Estimasi tiba\\s+-"))));
    }

    // Twelve-digit figures print whole, each one word at the row's size:
    // the quantity, price and amount columns grow with them.
    void angkaDuaBelasDigit()
    {
        DetailPo po = dokumen_uji::po();
        po.diskonPersen = 0;
        po.pajakPersen = 0;
        po.baris = {barisPo(QStringLiteral("Mesin Genset"), 1, 900000000000),
                    barisPo(QStringLiteral("Baut Roda"), 999999, 99999)};
        const QByteArray b = pdfPoA4(po);
        QVERIFY(simpanTangkapan(poppler_uji::gambar(b, 1, 60), QStringLiteral("purchase_order_a4_besar")));
        const QString s = poppler_uji::teks(b);
        QVERIFY2(s.contains(QRegularExpression(QStringLiteral(
                     "Mesin Genset\\s+1\\s+pcs\\s+Rp 900\\.000\\.000\\.000\\s+Rp 900\\.000\\.000\\.000\\n"))),
                 qPrintable(s));
        QVERIFY(s.contains(QRegularExpression(
            QStringLiteral("Baut Roda\\s+999999\\s+pcs\\s+Rp 99\\.999\\s+Rp 99\\.998\\.900\\.001\\n"))));
        QVERIFY(s.contains(QRegularExpression(QStringLiteral("Subtotal\\s+Rp 999\\.998\\.900\\.001\\n"))));
        QVERIFY(s.contains(QRegularExpression(QStringLiteral("TOTAL PESANAN\\s+Rp 999\\.998\\.900\\.001\\n"))));
        const auto kata = poppler_uji::kata(b);
        const double tinggi = poppler_uji::cari(kata, QStringLiteral("Genset")).tinggi();
        int besar = 0;
        for (const auto& k : kata)
            if (k.teks == QStringLiteral("900.000.000.000")) {
                ++besar;
                QVERIFY2(qAbs(k.tinggi() - tinggi) < 0.1, qPrintable(QString::number(k.tinggi())));
            }
        QCOMPARE(besar, 2);
    }

    // A long part code prints whole in its column where the row has room;
    // where twelve-digit figures take the room it breaks only after its
    // hyphens, and one without hyphens is set smaller on its line. Read
    // back, the code column's lines are the code in order, each line but
    // the last ending at a hyphen.
    void kodePanjang_data()
    {
        QTest::addColumn<QString>("kode");
        QTest::addColumn<qint64>("harga");
        QTest::addColumn<bool>("satuBaris");
        // A 24-character code with three hyphens.
        const QString kode24 = QStringLiteral("KMP-KERAMIK-WALK-24CHARS");
        QTest::newRow("ada ruang") << kode24 << qint64(50000) << true;
        QTest::newRow("dua belas digit") << kode24 << qint64(900000000000) << true;
        // Lengthened with more hyphenated parts, the code no longer fits beside twelve-digit
        // figures and breaks across lines.
        QTest::newRow("tanpa ruang") << kode24 + QStringLiteral("-ORIGINAL-BENDIX-DEPAN-KIRI")
                                     << qint64(900000000000) << false;
        QTest::newRow("tanpa tanda hubung")
            << QStringLiteral("KMPKERAMIKWALK24CHARSORIGINALBENDIX") << qint64(900000000000) << true;
    }
    void kodePanjang()
    {
        QFETCH(QString, kode);
        QFETCH(qint64, harga);
        QFETCH(bool, satuBaris);
        DetailPo po = dokumen_uji::po();
        po.baris = {barisPo(QStringLiteral("Kampas Rem Keramik"), 1, harga)};
        po.baris[0].sku = kode;
        const QByteArray b = pdfPoA4(po);
        QVERIFY(simpanTangkapan(poppler_uji::gambar(b, 1, 60),
                                QStringLiteral("purchase_order_a4_kode_") +
                                    QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_')));
        const auto kata = poppler_uji::kata(b);
        // The header's "Kode" and, on its line, "Nama barang".
        const auto judulKode = poppler_uji::cari(kata, QStringLiteral("Kode"));
        // The code column's right edge is taken as the left of the "Nama" on the header's line.
        double kananKolom = 0;
        for (const auto& k : poppler_uji::semua(kata, QStringLiteral("Nama")))
            if (qAbs(k.yMin - judulKode.yMin) < 1)
                kananKolom = k.xMin;
        QVERIFY(judulKode.halaman == 1 && kananKolom > judulKode.xMax);
        // The code column's words under its header, line by line.
        QMap<int, QString> baris;
        // Words on page 1 below the header, inside the code column and within 100 pt, are joined
        // per rounded top edge; QMap keeps the keys ascending, so the lines come out top to
        // bottom.
        for (const auto& k : kata)
            if (k.halaman == 1 && k.yMin > judulKode.yMax && k.xMin > judulKode.xMin - 1 &&
                k.xMax < kananKolom && k.yMin < judulKode.yMax + 100)
                baris[qRound(k.yMin)] += k.teks;
        const QStringList potong = baris.values();
        // Joined, the lines must give back the whole code, and every line but the last must end at
        // a hyphen.
        QVERIFY2(potong.join(QString()) == kode, qPrintable(potong.join(u'|')));
        for (qsizetype i = 0; i + 1 < potong.size(); ++i)
            QVERIFY2(potong.at(i).endsWith(u'-'), qPrintable(potong.join(u'|')));
        QVERIFY2((potong.size() == 1) == satuBaris, qPrintable(potong.join(u'|')));
        // The row's figures keep its size: a code that breaks gives up its
        // room first (one without hyphens shares the shortage with them).
        if (!kode.contains(u'-'))
            return;
        const auto nama = poppler_uji::cari(kata, QStringLiteral("Keramik"));
        int figur = 0;
        // format::angka gives the figure as printed; both the price and the amount must be on the
        // item's line at its height.
        for (const auto& k : poppler_uji::semua(kata, format::angka(harga)))
            if (qAbs(k.yMax - nama.yMax) < 1) {
                ++figur;
                QVERIFY2(qAbs(k.tinggi() - nama.tinggi()) < 0.1, qPrintable(QString::number(k.tinggi())));
            }
        QCOMPARE(figur, 2);
    }

    void sakelarDanKosong()
    {
        DetailPo po = dokumen_uji::po();
        po.baris.clear();
        po.namaPemasok.clear();
        // No lines, no supplier name, and staff and signature off.
        const QString s = poppler_uji::teks(pdfPoA4(po, [](PengaturanCetak& a) {
            a.isi.staf = false;
            a.isi.ttd = false;
        }));
        QVERIFY(s.contains(QStringLiteral("Belum ada barang.")));
        QVERIFY(!s.contains(QStringLiteral("Dari PR")));
        QVERIFY(!s.contains(QStringLiteral("Dibuat oleh")));
        QVERIFY(!s.contains(QStringLiteral("Dipesan oleh")));
        QVERIFY(!s.contains(QStringLiteral("Budi")));
        // The footer carries the order number even with everything else off.
        QVERIFY(s.contains(QStringLiteral("PO-2505-0001 · dicetak dari OvraPOS")));

        // With only staff off, the signature block stays.
        const QString t = poppler_uji::teks(pdfPoA4(po, [](PengaturanCetak& a) { a.isi.staf = false; }));
        // Without the staff switch the orderer's line stays empty; the
        // supplier's reads "-" without a name.
        QVERIFY(t.contains(QStringLiteral("Dipesan oleh")));
        QVERIFY(!t.contains(QStringLiteral("Budi")));
    }

    // Up to 12 lines the footer sits at the foot of one page; from 13 it
    // follows the body.
    void komposisiHalaman()
    {
        // Builds an order of n lines of 1000 each and returns the page and bottom edge of the
        // footer's "dicetak".
        const auto kakiY = [](int jumlahBaris) {
            DetailPo po = dokumen_uji::po();
            po.baris.clear();
            for (int i = 0; i < jumlahBaris; ++i)
                po.baris << barisPo(QStringLiteral("Barang %1").arg(i), 1, 1000);
            const QByteArray b = pdfPoA4(po);
            const auto k = poppler_uji::cari(poppler_uji::kata(b), QStringLiteral("dicetak"));
            return QPair<int, double>(k.halaman, k.yMax);
        };
        const auto tunggal = kakiY(12);
        const auto alir = kakiY(13);
        QCOMPARE(tunggal.first, 1);
        // With 12 lines the footer's bottom is past 800 pt, at the foot of the page.
        QVERIFY2(tunggal.second > 800, qPrintable(QString::number(tunggal.second)));
        QCOMPARE(alir.first, 1);
        // With 13 lines it stays on page 1 but sits over 100 pt higher, right after the body.
        QVERIFY2(alir.second < tunggal.second - 100, qPrintable(QString::number(alir.second)));
        const auto banyak = kakiY(60);
        // Sixty lines spill onto a second page at least.
        QVERIFY(banyak.first >= 2);
    }
};

QTEST_MAIN(TstPoA4)
#include "tst_po_a4.moc"
