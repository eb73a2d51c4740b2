// The work-order documents: text lines, dot-matrix text, dot-matrix PDF and
// A4, the PDFs read back with poppler.
#include "utils/aset.h"
#include "print/dokumen_dm_wo.h"
#include "print/nota_a4_wo.h"
#include "print/pdf/font_pdf.h"
#include "print/wo_teks.h"

#include "poppler_uji.h"
#include "uji.h"

#include <QTest>

namespace pu = poppler_uji;

namespace {

// Builds a work-order item. In the expected texts, an item with jasa set lands under PEKERJAAN and
// one without it under SPAREPART; selesai drives the tick.
ItemWoRuvo item(const QString& nama, bool jasa, double qty, qint64 harga, bool selesai = false)
{
    ItemWoRuvo i;
    i.nama = nama;
    i.jasa = jasa;
    i.qty = qty;
    i.harga = harga;
    i.selesai = selesai;
    return i;
}

// The sample order has two services and one part of quantity 1.5, which prints as "1,5" with a
// decimal comma. An odometer of 0 still prints a Kilometer line in the receipt text.
WoRuvo woContoh()
{
    WoRuvo wo;
    wo.id = 7;
    wo.kode = QStringLiteral("WO-2412-0007");
    wo.masuk = QDateTime(QDate(2024, 12, 5), QTime(9, 7));
    wo.plat = QStringLiteral("B 1234 XY");
    wo.kendaraan = QStringLiteral("Honda Vario 125");
    wo.warna = QStringLiteral("Hitam");
    wo.odometer = 0;
    wo.pelanggan = QStringLiteral("Budi Santoso Wirakusumah"); // 24 characters
    wo.hpPelanggan = QStringLiteral("0812-3456-789");
    wo.mekanikNama = QStringLiteral("Joko");
    wo.keluhan = QStringLiteral("Mesin brebet saat gas");
    wo.gejala = {QStringLiteral("Brebet"), QStringLiteral("Boros")};
    wo.item = {item(QStringLiteral("Servis CVT"), true, 1, 75000, true),
               item(QStringLiteral("Ganti oli"), true, 1, 25000),
               item(QStringLiteral("Oli mesin"), false, 1.5, 60000, true)};
    return wo;
}

// Defaults to 58 mm paper, the 32-column receipt of teks32Kolom.
PengaturanCetak aturWo(KertasCetak kertas = KertasCetak::mm58)
{
    PengaturanCetak a = PengaturanCetak::bawaan(JenisCetak::wo);
    a.kertas = kertas;
    return a;
}

QStringList teksDmWoCetak(const DokumenDmTeks& dok)
{
    QStringList out;
    // Body lines come first, then footer lines. Each line is the plain concatenation of its
    // pieces' text, so bold and other piece attributes are dropped.
    for (const QList<BarisDm>& bagian : {dok.baris, dok.kaki})
        for (const BarisDm& b : bagian) {
            QString s;
            for (const PotongDm& p : b.potong)
                s += p.teks;
            out << s;
        }
    return out;
}

// The middle list goes to the builder as the condition list and the last one as the inspection
// list, so a4Halaman's "Titik" rows are inspection points.
QByteArray pdfA4(const WoRuvo& wo, const QStringList& kondisi, const QStringList& pemeriksaan,
                 PengaturanCetak atur = aturWo(KertasCetak::a4))
{
    return uji::tunggu(nota_a4::pdfPerintahKerjaA4(wo, QStringLiteral("Jl. Merdeka 1"), kondisi,
                                                   QStringLiteral("Bengkel Maju"), pemeriksaan,
                                                   QStringLiteral("021-555"), atur));
}

// For "X" and 3 this yields X1, X2, X3; an n of 0 gives an empty list.
QStringList nama(const QString& awal, int n)
{
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("%1%2").arg(awal).arg(i);
    return out;
}

} // namespace

class TstWoCetak : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        uji::siapkanLingkungan();
        // Points font_pdf at the asset folder before any PDF is built.
        font_pdf::aturFolderAset(aset::folder());
    }

    void teks32Kolom()
    {
        const QStringList b = cetak_wo::susunWoTeks(woContoh(), QStringLiteral("Jl. Merdeka 1"), 32,
                                                    QStringLiteral("Bengkel Maju"), QStringLiteral("021-555"), aturWo());
        // Values are right-aligned to column 32, e.g. "No. WO" plus 14 spaces plus the
        // 12-character code. The 24-character name does not fit beside "Pelanggan", so it goes on
        // its own line, indented by two. The part marked done still shows "[ ]". The signature
        // rule is 14 + 4 + 14 = 32 columns.
        const QStringList harap{
            QStringLiteral("          BENGKEL MAJU"),
            QStringLiteral("         Jl. Merdeka 1"),
            QStringLiteral("            021-555"),
            QStringLiteral("         PERINTAH KERJA"),
            QString(32, QLatin1Char('-')),
            QStringLiteral("No. WO              WO-2412-0007"),
            QStringLiteral("Masuk           5 Des 2024 09:07"),
            QStringLiteral("No. Polisi             B 1234 XY"),
            QStringLiteral("Kendaraan        Honda Vario 125"),
            QStringLiteral("Kilometer                      0"),
            QStringLiteral("Pelanggan"),
            QStringLiteral("  Budi Santoso Wirakusumah"),
            QStringLiteral("Telepon            0812-3456-789"),
            QStringLiteral("Mekanik                     Joko"),
            QString(32, QLatin1Char('-')),
            QStringLiteral("KELUHAN"),
            QStringLiteral("Mesin brebet saat gas"),
            QString(32, QLatin1Char('-')),
            QStringLiteral("PEKERJAAN"),
            QStringLiteral("[x] Servis CVT"),
            QStringLiteral("[ ] Ganti oli"),
            QString(32, QLatin1Char('-')),
            QStringLiteral("SPAREPART"),
            QStringLiteral("[ ] 1,5 x Oli mesin"),
            QString(32, QLatin1Char('-')),
            QString(),
            QString(),
            QStringLiteral("Pelanggan         Mekanik"),
            QString(),
            QString(),
            QString(14, QLatin1Char('_')) + QStringLiteral("    ") + QString(14, QLatin1Char('_')),
        };
        QCOMPARE(b, harap);
    }

    void teksTanpaItemDanSaklar()
    {
        WoRuvo wo = woContoh();
        wo.item.clear();
        wo.keluhan.clear();
        wo.odometer.reset();
        // 80 mm paper, built at a width of 48.
        PengaturanCetak a = aturWo(KertasCetak::mm80);
        a.isi.kendaraan = false;
        a.isi.staf = false;
        a.isi.alamat = false;
        const QStringList b = cetak_wo::susunWoTeks(wo, QStringLiteral("Jl. Merdeka 1"), 48,
                                                    QStringLiteral("Bengkel Maju"), QStringLiteral("021-555"), a);
        const qsizetype pekerjaan = b.indexOf(QStringLiteral("PEKERJAAN"));
        const qsizetype part = b.indexOf(QStringLiteral("SPAREPART"));
        // An empty complaint and empty item lists each print "-" under their heading rather than
        // nothing.
        QCOMPARE(b.value(b.indexOf(QStringLiteral("KELUHAN")) + 1), QStringLiteral("-"));
        QCOMPARE(b.value(pekerjaan + 1), QStringLiteral("-"));
        QCOMPARE(b.value(part + 1), QStringLiteral("-"));
        const QString semua = b.join(QLatin1Char('\n'));
        // "Mekanik" with trailing spaces matches a padded label row but not the caption row, where
        // "Mekanik" ends the line after four spaces.
        for (const char* hilang : {"Jl. Merdeka", "021-555", "No. Polisi", "Kendaraan", "Kilometer", "Mekanik   "})
            QVERIFY2(!semua.contains(QLatin1String(hilang)), hilang);
        // Both signature captions stay without the staff switch.
        QVERIFY(b.contains(QStringLiteral("Pelanggan").leftJustified(22) + QStringLiteral("    Mekanik")));
        // No line of the 48-column text runs past its width.
        for (const QString& s : b)
            QVERIFY(s.size() <= 48);
    }

    void dotMatrixTeks_data()
    {
        QTest::addColumn<bool>("kecil");
        QTest::addColumn<int>("lebar");
        QTest::newRow("80 kolom") << false << 80;
        // The small setting gives 96 columns in place of 80.
        QTest::newRow("kecil 96 kolom") << true << 96;
    }
    void dotMatrixTeks()
    {
        QFETCH(bool, kecil);
        QFETCH(int, lebar);
        WoRuvo wo = woContoh();
        // Adds a service and a part, so each section has more than one row and the numbering can
        // be followed into the parts.
        wo.item << item(QStringLiteral("Setel klep"), true, 1, 50000) << item(QStringLiteral("Busi"), false, 2, 20000);
        PengaturanCetak a = aturWo(KertasCetak::dm);
        a.isi.kecil = kecil;
        const DokumenDmTeks dok = dokumen_dm_teks::teksPerintahKerjaDotMatrix(
            wo, QStringLiteral("Jl. Merdeka 1"), QStringLiteral("Bengkel Maju"), QStringLiteral("021-555"), a);
        QCOMPARE(dok.judul, wo.kode);
        const QStringList b = teksDmWoCetak(dok);
        // The name column takes what the fixed columns leave: 3 for the number, 5 for the
        // quantity, 9 for the tick and three single spaces, 20 in all. At 80 columns the name gets
        // 60; at 96 it gets 76.
        const int w = lebar - 20;
        const auto baris = [&](const QString& no, const QString& nama, const QString& qty, const QString& tanda) {
            return no.leftJustified(3) + QLatin1Char(' ') + nama.leftJustified(w) + QLatin1Char(' ') + qty
                + QLatin1Char(' ') + tanda;
        };
        const qsizetype i = b.indexOf(QStringLiteral("PEKERJAAN"));
        QVERIFY(i > 0);
        // The heading, three services, the SPAREPART heading and two parts.
        const QStringList tabel = b.mid(i, 7);
        // Services leave the quantity blank, while a part's quantity is centred in its five
        // columns, as " 1,5 " or "  2  ". Numbering runs from 01 to 05 across both sections.
        const QStringList harap{QStringLiteral("PEKERJAAN"),
                                baris(QStringLiteral("01"), QStringLiteral("Servis CVT"), QStringLiteral("     "), QStringLiteral("   [x]   ")),
                                baris(QStringLiteral("02"), QStringLiteral("Ganti oli"), QStringLiteral("     "), QStringLiteral("   [ ]   ")),
                                baris(QStringLiteral("03"), QStringLiteral("Setel klep"), QStringLiteral("     "), QStringLiteral("   [ ]   ")),
                                QStringLiteral("SPAREPART"),
                                // A done part is never ticked.
                                baris(QStringLiteral("04"), QStringLiteral("Oli mesin"), QStringLiteral(" 1,5 "), QStringLiteral("   [ ]   ")),
                                baris(QStringLiteral("05"), QStringLiteral("Busi"), QStringLiteral("  2  "), QStringLiteral("   [ ]   "))};
        QCOMPARE(tabel, harap);
        // A filled row takes the page width exactly.
        QCOMPARE(tabel.at(1).size(), lebar);
        QVERIFY(b.contains(QStringLiteral("Mesin brebet saat gas")));
        QVERIFY(b.contains(QStringLiteral("Gejala: Brebet, Boros")));
    }

    void dotMatrixTanpaItem()
    {
        WoRuvo wo = woContoh();
        wo.item.clear();
        // A complaint of only blanks counts as empty and prints "-". The address and phone are
        // passed empty too.
        wo.keluhan = QStringLiteral("   ");
        wo.gejala.clear();
        PengaturanCetak a = aturWo(KertasCetak::dm);
        // With staff off, every "Mekanik" text is dropped from both the text and the PDF, while
        // "Pelanggan" stays.
        a.isi.staf = false;
        const QStringList b = teksDmWoCetak(dokumen_dm_teks::teksPerintahKerjaDotMatrix(
            wo, QString(), QStringLiteral("Bengkel Maju"), QString(), a));
        QVERIFY(b.contains(QStringLiteral("Belum ada item.")));
        QVERIFY(!b.contains(QStringLiteral("PEKERJAAN")));
        QVERIFY(!b.contains(QStringLiteral("SPAREPART")));
        QCOMPARE(b.value(b.indexOf(QStringLiteral("KELUHAN")) + 1), QStringLiteral("-"));
        QVERIFY(!b.join(QLatin1Char('\n')).contains(QStringLiteral("Mekanik")));

        const QByteArray pdf = uji::tunggu(dokumen_dm::pdfPerintahKerjaDotMatrix(
            wo, QString(), QStringLiteral("Bengkel Maju"), QString(), a));
        const QString t = pu::teks(pdf);
        QVERIFY(t.contains(QStringLiteral("Belum ada item.")));
        QCOMPARE(t.count(QStringLiteral("PEKERJAAN")), 1); // the header only
        QVERIFY(!t.contains(QStringLiteral("SPAREPART")));
        QVERIFY(t.contains(QStringLiteral("Pelanggan")));
        QVERIFY(!t.contains(QStringLiteral("Mekanik")));
    }

    void dotMatrixPdf()
    {
        const QByteArray pdf = uji::tunggu(dokumen_dm::pdfPerintahKerjaDotMatrix(
            woContoh(), QStringLiteral("Jl. Merdeka 1"), QStringLiteral("Bengkel Maju"), QStringLiteral("021-555"),
            aturWo(KertasCetak::dm)));
        // The dot-matrix page width in points, as in the delivery-note test.
        QCOMPARE(pu::ukuranHalaman(pdf).width(), 684.0);
        const QString t = pu::teks(pdf);
        // "KILOMETER" is printed even though the sample's odometer is 0.
        for (const char* s : {"PERINTAH KERJA", "WO-2412-0007", "KELUHAN", "Gejala: Brebet, Boros", "PEKERJAAN",
                              "SPAREPART", "01", "03", "Servis CVT", "1,5", "Mekanik", "KILOMETER"})
            QVERIFY2(t.contains(QLatin1String(s)), s);
        // The number column runs on into the parts.
        const auto kata = pu::kata(pdf);
        // In the sample, "03" is the only part, so it must sit below the SPAREPART heading.
        QVERIFY(pu::cari(kata, QStringLiteral("03")).yMin > pu::cari(kata, QStringLiteral("SPAREPART")).yMin);
    }

    // Up to 8 lines, 24 points and 8 conditions the footer is pinned to the
    // bottom of one page; beyond any of them the document flows and the
    // footer follows the body.
    void a4Halaman_data()
    {
        QTest::addColumn<int>("item");
        QTest::addColumn<int>("titik");
        QTest::addColumn<int>("kondisi");
        QTest::addColumn<bool>("alir");
        QTest::addColumn<int>("halaman");
        // Each of the next three rows passes one limit alone: it flows yet still fits one page.
        // Only when all three limits are passed does the footer go to a second page.
        QTest::newRow("satu halaman") << 5 << 6 << 3 << false << 1;
        QTest::newRow("9 item") << 9 << 0 << 0 << true << 1;
        QTest::newRow("25 titik") << 0 << 25 << 0 << true << 1;
        QTest::newRow("9 kondisi") << 0 << 0 << 9 << true << 1;
        QTest::newRow("semuanya lebih") << 9 << 25 << 9 << true << 2;
    }
    void a4Halaman()
    {
        QFETCH(int, item);
        QFETCH(int, titik);
        QFETCH(int, kondisi);
        QFETCH(bool, alir);
        QFETCH(int, halaman);
        WoRuvo wo = woContoh();
        wo.item.clear();
        for (const QString& n : nama(QStringLiteral("Pekerjaan"), item))
            wo.item << ::item(n, true, 1, 10000);
        const QByteArray pdf = pdfA4(wo, nama(QStringLiteral("Kondisi"), kondisi), nama(QStringLiteral("Titik"), titik));
        QCOMPARE(pu::jumlahHalaman(pdf), halaman);
        const auto kata = pu::kata(pdf);
        // This word belongs to the print line at the foot, which must be on the last page.
        const pu::Kata cetak = pu::cari(kata, QStringLiteral("OvraPOS"));
        QCOMPARE(cetak.halaman, halaman);
        // Pinned: the print line sits on the bottom margin (33 points).
        const bool diBawah = cetak.yMax > 841.89 - 33 - 6;
        // The footer is pinned exactly when the row does not flow.
        QVERIFY2(diBawah != alir, qPrintable(QString::number(cetak.yMax)));
    }

    void a4TitikDuaLajur()
    {
        const auto kata = pu::kata(pdfA4(woContoh(), {}, nama(QStringLiteral("Titik"), 5)));
        const double kiri = pu::cari(kata, QStringLiteral("Titik1")).xMin;
        // Five inspection points: the first three share the left column's x. The fourth starts a
        // second column more than 100 points to the right, level with the first row.
        QCOMPARE(pu::cari(kata, QStringLiteral("Titik2")).xMin, kiri);
        QCOMPARE(pu::cari(kata, QStringLiteral("Titik3")).xMin, kiri);
        QVERIFY(pu::cari(kata, QStringLiteral("Titik4")).xMin > kiri + 100);
        QCOMPARE(pu::cari(kata, QStringLiteral("Titik5")).xMin, pu::cari(kata, QStringLiteral("Titik4")).xMin);
        QCOMPARE(pu::cari(kata, QStringLiteral("Titik4")).yMin, pu::cari(kata, QStringLiteral("Titik1")).yMin);
        // With no inspection or condition items, the PDF prints a placeholder for each.
        const QString t = pu::teks(pdfA4(woContoh(), {}, {}));
        QVERIFY(t.contains(QStringLiteral("Belum ada item pemeriksaan diatur.")));
        QVERIFY(t.contains(QStringLiteral("Belum ada item kondisi diatur.")));
    }

    void a4Garansi()
    {
        WoRuvo wo = woContoh();
        wo.garansi = true;
        const QString t = pu::teks(pdfA4(wo, {}, {}));
        // Three lines, the callout and the total row.
        QCOMPARE(t.count(QStringLiteral("GRATIS")), 5);
        // A warranty order shows no rupiah amount anywhere.
        QVERIFY(!t.contains(QStringLiteral("Rp ")));

        wo.garansi = false;
        const QString biasa = pu::teks(pdfA4(wo, {}, {}));
        QCOMPARE(biasa.count(QStringLiteral("GRATIS")), 0);
        // 75.000 + 25.000 + 1,5 × 60.000
        QVERIFY(biasa.contains(QStringLiteral("Rp 190.000")));
        // The part's own line: 1.5 × 60.000 = 90.000.
        QVERIFY(biasa.contains(QStringLiteral("Rp 90.000")));
    }

    // A twelve-digit estimate prints whole at its size on the item's line,
    // the total row and the callout: the quantity and estimate columns grow.
    void a4AngkaDuaBelasDigit()
    {
        WoRuvo wo = woContoh();
        wo.item = {item(QStringLiteral("Mesin Genset"), false, 1, 999999999999)};
        const QByteArray pdf = pdfA4(wo, {}, {});
        const QString t = pu::teks(pdf);
        QVERIFY2(t.contains(QRegularExpression(QStringLiteral("Mesin Genset\\s+1\\s+Rp 999\\.999\\.999\\.999"))),
                 qPrintable(t));
        QVERIFY(t.contains(QRegularExpression(QStringLiteral("TOTAL ESTIMASI\\s+Rp 999\\.999\\.999\\.999"))));
        const auto kata = pu::kata(pdf);
        const pu::Kata nama = pu::cari(kata, QStringLiteral("Genset"));
        // The amount appears on the item's line, the total row and the callout.
        const QList<pu::Kata> angka = pu::semua(kata, QStringLiteral("999.999.999.999"));
        QCOMPARE(angka.size(), 3);
        int diBaris = 0;
        for (const pu::Kata& k : angka)
            if (qAbs(k.yMax - nama.yMax) < 1) {
                ++diBaris;
                QVERIFY2(qAbs(k.tinggi() - nama.tinggi()) < 0.1, qPrintable(QString::number(k.tinggi())));
            }
        QCOMPARE(diBaris, 1);
    }

    void a4Isi()
    {
        WoRuvo wo = woContoh();
        // 12500 prints with a thousands dot and the km unit. Without a mechanic, the PDF says
        // "Belum ditugaskan".
        wo.odometer = 12500;
        wo.mekanikNama.reset();
        QString t = pu::teks(pdfA4(wo, {}, {}));
        QVERIFY(t.contains(QStringLiteral("12.500 km")));
        QVERIFY(t.contains(QStringLiteral("Belum ditugaskan")));
        // Spaces are removed before matching, so the check does not depend on how poppler spaces
        // the extracted words.
        QVERIFY(QString(t).remove(QLatin1Char(' ')).contains(QStringLiteral("KELUHANPELANGGAN·BREBET,BOROS")));
        // With the address switch on, the address and phone share one line, split by a middle dot.
        QVERIFY(t.contains(QStringLiteral("Jl. Merdeka 1 · 021-555")));

        // An empty complaint and symptoms, and an odometer of 0, for a second render with the
        // staff and address switches off.
        wo.keluhan.clear();
        wo.gejala.clear();
        wo.odometer = 0;
        PengaturanCetak a = aturWo(KertasCetak::a4);
        a.isi.staf = false;
        a.isi.alamat = false;
        t = pu::teks(pdfA4(wo, {}, {}, a));
        // There is no complaint block when the complaint and symptoms are both empty.
        QVERIFY(!QString(t).remove(QLatin1Char(' ')).contains(QStringLiteral("KELUHANPELANGGAN")));
        QVERIFY(t.contains(QStringLiteral("TOTAL ESTIMASI")));
        QVERIFY(!t.contains(QStringLiteral("Dibuat oleh")));
        QVERIFY(!t.contains(QStringLiteral("Belum ditugaskan")));
        QVERIFY(!t.contains(QStringLiteral("021-555")));
        // The "Service advisor" caption stays with staff off, while "Dibuat oleh" and the mechanic
        // placeholder go.
        QVERIFY(t.contains(QStringLiteral("Service advisor")));
        // An odometer of 0 prints no km value.
        QVERIFY(!t.contains(QStringLiteral(" km")));
    }
};

QTEST_MAIN(TstWoCetak)
#include "tst_wo_cetak.moc"
