// Every text document that can be printed on a receipt roll, filled with long
// values: no line is wider than the roll (32 columns on 58 mm, 48 on 80 mm),
// and no value loses a character on the way (the shop name may be in
// upper case).
#include "print/wo_teks.h"
#include "data/aturan_printer.h"
#include "print/teks_cetak_uji.h"
#include "print/cetak_kas_keluar.h"
#include "print/cetak_surat_jalan.h"
#include "print/struk_teks.h"

#include "uji.h"

#include <QRegularExpression>
#include <QTest>

namespace {

const QString namaToko = QStringLiteral("Bengkel Maju Jaya Motor Spesialis Injeksi dan Kelistrikan");
const QString alamatToko =
    QStringLiteral("Jl. Raya Kalimalang Blok C No. 123, Duren Sawit, Jakarta Timur 13440");
const QString teleponToko = QStringLiteral("021-86612345 / 0812-3456-7890");
// One word longer than either roll.
const QString kataPanjang = QStringLiteral("PT.SumberMakmurSejahteraAbadiSentosaJayaRaya");
const QString pelanggan = QStringLiteral("Siti Rahmawati Kusumaningtyas Ramadhani");
// Contains a non-ASCII middle dot; the 40-letter unit row replaces it with a hyphen.
const QString unit = QStringLiteral("Honda Vario 125 · B 3456 KJT");
const QString printerPanjang = QStringLiteral("EPSON_TM-T82X_Receipt_Printer_USB001 (Kasir Depan)");

DataStruk strukPanjang()
{
    // Every field holds a long or extreme value: amounts of up to 13 digits, texts longer than
    // either roll, and an unbreakable word in names, notes, payments and the footer.
    DataStruk d;
    d.namaToko = namaToko;
    d.alamatToko = alamatToko;
    d.teleponToko = teleponToko;
    d.npwp = QStringLiteral("01.234.567.8-901.000");
    d.footer = QStringLiteral(
                   "Terima kasih atas kunjungan Anda, garansi servis berlaku 7 hari sejak tanggal nota\n") +
        kataPanjang;
    d.noNota = QStringLiteral("INV-2412-BEKASI-000012345");
    d.kodeWo = QStringLiteral("WO-2412-0031");
    d.waktu = QDateTime(QDate(2024, 12, 5), QTime(9, 7));
    d.kasir = QStringLiteral("Rahmawati Kusumaningrum Wijayakusuma");
    d.pelanggan = pelanggan;
    d.tipePelanggan = QStringLiteral("Pelanggan Korporat Platinum");
    d.unit = unit;
    d.plat = QStringLiteral("B 3456 KJT");
    d.km = 15234;
    d.baris = {
        BarisStruk{QStringLiteral("Servis besar injeksi, pembersihan throttle body dan kalibrasi sensor"),
                   true, 99.9, 999999999, 99899999900,
                   QStringLiteral("Diskon grosir pelanggan korporat platinum 12,5%")},
        BarisStruk{kataPanjang, false, 9999, 999999999, 9998999990001, kataPanjang},
    };
    d.subtotalJasa = 99899999900;
    d.subtotalPart = 9998999990001;
    d.diskonOtomatis = 999999999999;
    d.diskonManual = 999999999;
    d.alasanDiskon = QStringLiteral("Kompensasi keterlambatan pengerjaan dan komplain pelanggan tetap");
    d.kodeVoucher = QStringLiteral("AKHIRTAHUNSUPERHEMAT2024");
    d.cakupanDiskon = QStringLiteral("split");
    d.diskonJasa = 499999999;
    d.diskonPart = 500000000;
    d.ppn = 999999999999;
    d.persenPpn = 11.5;
    d.total = 9999999999999;
    d.uangMuka = 999999999999;
    d.metode = MetodeBayar::kartu;
    d.detailMetode = QStringLiteral("EDC BCA Debit 4567 **** **** 1234 a.n. Siti Rahmawati");
    d.bayarCampuran = {
        BayarCampuranStruk{9999999999999,
                           QStringLiteral("Transfer Bank (BCA 1234567890 a.n. PT Maju Jaya Motor)")},
        BayarCampuranStruk{999999999, kataPanjang}};
    d.kembali = 999999999;
    d.catatanServis = {QStringLiteral("Ganti kampas rem depan dalam 1.000 km lagi, periksa juga tekanan ban"),
                       kataPanjang};
    return d;
}

WoRuvo woPanjang()
{
    // A work order with a long vehicle, complaint and mechanic, plus one finished service and one
    // part of quantity 9999.
    WoRuvo wo;
    wo.kode = QStringLiteral("WO-2412-0031");
    wo.masuk = QDateTime(QDate(2024, 12, 5), QTime(9, 7));
    wo.plat = QStringLiteral("B 3456 KJT");
    wo.kendaraan = QStringLiteral("Honda Vario 125 CBS ISS Sporty Edition Matte Black");
    wo.odometer = 1234567;
    wo.pelanggan = pelanggan;
    wo.hpPelanggan = QStringLiteral("0812-3456-7890 / 021-8661234");
    wo.mekanikNama = kataPanjang;
    wo.keluhan =
        QStringLiteral("Mesin brebet saat gas dibuka penuh di tanjakan, lampu indikator injeksi menyala");
    ItemWoRuvo jasa;
    jasa.nama = QStringLiteral("Servis besar injeksi, pembersihan throttle body dan kalibrasi sensor");
    jasa.jasa = true;
    jasa.selesai = true;
    ItemWoRuvo part;
    part.nama = kataPanjang;
    part.qty = 9999;
    wo.item = {jasa, part};
    return wo;
}

PengeluaranRuvo pengeluaranPanjang()
{
    // akun is set, so the paying-source line prints a long text; the test data reads it with
    // *p.akun.
    PengeluaranRuvo p;
    p.id = 123456789;
    p.jumlah = 9999999999999;
    p.tanggal = QDateTime(QDate(2024, 12, 5), QTime(9, 7));
    p.kategori = QStringLiteral("Perbaikan dan pemeliharaan gedung bengkel");
    p.keterangan =
        QStringLiteral("Pembelian cat tembok, semen dan upah tukang untuk ruang tunggu pelanggan ") +
        kataPanjang;
    p.oleh = QStringLiteral("Rahmawati Kusumaningrum Wijayakusuma");
    p.akun = QStringLiteral("Kas Besar Cabang Bekasi Timur (Brankas Utama)");
    return p;
}

DetailTransferStok transferPanjang()
{
    // Both item rows have long codes or names, and the target branch is the unbreakable word.
    DetailTransferStok t;
    t.kode = QStringLiteral("TS-2412-BEKASI-000012345");
    t.dariCabang = QStringLiteral("Cabang Pusat Jakarta Timur Kalimalang");
    t.keCabang = kataPanjang;
    t.dibuatOleh = QStringLiteral("Rahmawati Kusumaningrum Wijayakusuma");
    t.dibuat = QDateTime(QDate(2024, 12, 5), QTime(9, 7));
    t.baris = {BarisTransfer{999999, QStringLiteral("OLI-SHELL-HELIX-HX7-10W40-4L-KALENG-ASLI"),
                             QStringLiteral("Oli Shell Helix HX7 10W-40 4 Liter kemasan kaleng")},
               BarisTransfer{3, kataPanjang, kataPanjang}};
    return t;
}

// Default document contents with signatures turned on, so footers are printed too.
IsiDokumen semuaIsi()
{
    IsiDokumen isi;
    isi.ttd = true;
    return isi;
}

// The defaults for one document kind on one roll, with the given printer name and full contents.
PengaturanCetak aturRol(JenisCetak jenis, KertasCetak kertas, std::optional<QString> printer)
{
    PengaturanCetak a = PengaturanCetak::bawaan(jenis);
    a.kertas = kertas;
    a.printer = std::move(printer);
    a.isi = semuaIsi();
    return a;
}

QString tanpaSpasi(QString s)
{
    // Every kind of whitespace is removed, so a value broken across lines, padded or right-aligned
    // still matches as one run of characters.
    return s.remove(QRegularExpression(QStringLiteral("\\s")));
}

} // namespace

class TstLebarGulungan : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { uji::siapkanLingkungan(); }

    // Each row: a document at one roll's columns, and the long values that
    // must be found in it whole.
    void tidakLebihLebar_data()
    {
        QTest::addColumn<QStringList>("baris");
        QTest::addColumn<int>("kolom");
        QTest::addColumn<QStringList>("nilai");

        const DataStruk s = strukPanjang();
        // The unit with its odometer appended, checked as one value.
        const QString unitKm = s.unitDenganKm();
        const QStringList nilaiStruk{
            namaToko, alamatToko, pelanggan, unitKm, kataPanjang, s.bayarCampuran.first().label, s.kasir};
        const WoRuvo wo = woPanjang();
        const PengeluaranRuvo p = pengeluaranPanjang();
        const DetailTransferStok t = transferPanjang();
        for (const KertasCetak kertas : {KertasCetak::mm58, KertasCetak::mm80}) {
            // kolom() gives the roll's width in characters, used both to build and to check the
            // rows.
            const int k = kertas.kolom();
            // The roll is put in front of each row name, keeping the names unique across both
            // rolls.
            const QByteArray rol = kertas == KertasCetak::mm58 ? "58 mm" : "80 mm";
            QTest::newRow(rol + " struk") << struk::susunStruk(s, semuaIsi(), k, false) << k << nilaiStruk;
            DataStruk kartu = s;
            // Without mixed payments the receipt prints the single card payment, so its long
            // detail must survive.
            kartu.bayarCampuran.clear();
            QTest::newRow(rol + " struk kartu")
                << struk::susunStruk(kartu, semuaIsi(), k, false) << k << QStringList{s.detailMetode};
            // The extra true argument gives the row named estimate, checked only for shop, unit
            // and the long word.
            QTest::newRow(rol + " estimasi") << struk::susunStruk(s, semuaIsi(), k, false, true) << k
                                             << QStringList{namaToko, unitKm, kataPanjang};
            // A 40-character vehicle, plate and odometer without any dot.
            DataStruk polos = s;
            polos.unit = QStringLiteral("Honda Vario 125 - B 3456 KJT");
            QTest::newRow(rol + " unit 40 huruf")
                << struk::susunStruk(polos, semuaIsi(), k, false) << k << QStringList{polos.unitDenganKm()};
            QTest::newRow(rol + " work order")
                << cetak_wo::susunWoTeks(wo, alamatToko, k, namaToko, teleponToko,
                                         aturRol(JenisCetak::wo, kertas, std::nullopt))
                << k << QStringList{wo.kendaraan, wo.keluhan, kataPanjang, pelanggan};
            QTest::newRow(rol + " kas keluar")
                << cetak_kas_keluar::susunBuktiKasKeluar(p, alamatToko, k, namaToko, teleponToko, true,
                                                         semuaIsi())
                << k << QStringList{p.kategori, p.keterangan, *p.akun, p.oleh};
            QTest::newRow(rol + " surat jalan")
                << cetak_surat_jalan::susunSuratJalan(t, alamatToko, k, namaToko, teleponToko, semuaIsi())
                << k << QStringList{t.dariCabang, kataPanjang, t.baris.first().sku, t.baris.first().nama};
            // One row per document that has a test print, each given the long printer name, which
            // must appear whole along with the document's label.
            for (const printer_page::Dokumen& d : printer_page::dokumen()) {
                const auto atur = printer_page::Atur::dari(aturRol(d.jenis, kertas, printerPanjang));
                QTest::newRow(rol + " cetak uji " + d.kunci.toUtf8())
                    << printer_page::barisUji(d.kunci, atur) << k << QStringList{printerPanjang, d.label};
            }
            QTest::newRow(rol + " cetak uji struk")
                << printer_page::barisUjiStruk(aturRol(JenisCetak::struk, kertas, printerPanjang)) << k
                << QStringList{printerPanjang};
        }
    }

    void tidakLebihLebar()
    {
        QFETCH(QStringList, baris);
        QFETCH(int, kolom);
        QFETCH(QStringList, nilai);
        // Checked first: no line may exceed the column count, and the message shows the offending
        // line and its length.
        for (const QString& b : baris)
            QVERIFY2(b.size() <= kolom,
                     qPrintable(QStringLiteral("%1 > %2: \"%3\"").arg(b.size()).arg(kolom).arg(b)));
        // The lines are joined with nothing between them, so a value wrapped across lines joins
        // back up.
        const QString semua = tanpaSpasi(baris.join(QString()));
        for (const QString& n : nilai)
            QVERIFY2(semua.contains(tanpaSpasi(n), Qt::CaseInsensitive), qPrintable(n));
    }

    // A value wider than the roll wraps at its blanks, each line ending in
    // the last column; the label keeps its own line.
    void nilaiLebarDibungkusRataKanan()
    {
        // The 40-character value gets its own lines under the label: the first wraps at a blank
        // into 2 spaces plus 30 characters, and the rest is right-justified to 32.
        QCOMPARE(struk::kolomBungkus(QStringLiteral("Unit"),
                                      QStringLiteral("Honda Vario 125 - B 3456 KJT - 15.234 km"), 32),
                 (QStringList{QStringLiteral("Unit"), QStringLiteral("  Honda Vario 125 - B 3456 KJT -"),
                              QStringLiteral("                       15.234 km")}));
        // The 44-letter word has no blank, so it is cut hard at 32 columns and the other 12
        // letters are right-justified.
        QCOMPARE(struk::kolomBungkus(QStringLiteral("Kartu"), kataPanjang, 32),
                 (QStringList{QStringLiteral("Kartu"), kataPanjang.left(32),
                              kataPanjang.mid(32).rightJustified(32)}));
    }
};

// The receipt texts need no GUI, so the GUI-less main is enough.
QTEST_GUILESS_MAIN(TstLebarGulungan)
#include "tst_lebar_gulungan.moc"
