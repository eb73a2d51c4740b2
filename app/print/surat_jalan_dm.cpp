/*
 * Makes the dot-matrix delivery note of a stock transfer in two forms from the same data.
 * dokumen_dm_teks builds a DokumenDmTeks of monospace lines, split into body rows and footer rows.
 * dokumen_dm builds a PDF from elements laid out by a loaded DmDasar. Both forms take their header
 * fields, row numbers and sender name from the shared helpers at the top. Both then follow the
 * same order: item table, TOTAL line, the optional DIKIRIM OLEH line and signature row, and the
 * closing printed-from line.
 */
#include "print/surat_jalan_dm.h"

#include "print/cetak_surat_jalan.h"
#include "print/dm_dasar.h"

namespace {

// The last line of both forms.
const QString dicetak = QStringLiteral("Dicetak dari OvraPOS");

// Header fields shared by both forms, as label and value pairs for the two-column data block.
QList<PasanganDm> pasanganSuratJalan(const DetailTransferStok& t)
{
    return {{QStringLiteral("NO."), t.kode},
            {QStringLiteral("TANGGAL"), cetak_surat_jalan::waktuSuratJalan(t.dibuat)},
            {QStringLiteral("DARI CABANG"), t.dariCabang},
            {QStringLiteral("KE CABANG"), t.keCabang}};
}

QString nomor(qsizetype i)
{
    // One-based and zero-padded to two digits: index 0 gives "01" and index 11 gives "12". From
    // index 99 on, the number simply takes three characters.
    return QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

QString pengirim(const DetailTransferStok& t)
{
    // A missing creator and one of only spaces both give an empty string. The callers test for
    // that to drop the DIKIRIM OLEH line.
    return t.dibuatOleh.value_or(QString()).trimmed();
}

// NO (3), the name (N), SKU (18) and QTY (7, right) joined by one space; the
// name's further lines follow indented by four.
QList<BarisDm> barisTabel(const DmTeks& dm, const QString& no, const QString& nama, const QString& sku,
                          const QString& qty, bool tebal)
{
    // The fixed part of a row is 31 characters: NO 3, SKU 18 and QTY 7, plus three separating
    // spaces. The name gets the rest, so at a width of 80 the name column is 49 wide.
    const int n = dm.lebar() - 31;
    const QStringList bagian = DmTeks::bungkus(nama, n);
    QList<BarisDm> out{BarisDm::teks(DmTeks::kiri(no, 3) + QLatin1Char(' ') +
                                         DmTeks::kiri(bagian.first(), n) + QLatin1Char(' ') +
                                         DmTeks::kiri(sku, 18) + QLatin1Char(' ') + DmTeks::kanan(qty, 7),
                                     tebal)};
    // Continuation lines of a long name carry only four spaces and the text. NO, SKU and QTY
    // appear on the first line alone.
    for (qsizetype i = 1; i < bagian.size(); ++i)
        out << BarisDm::teks(QStringLiteral("    ") + bagian.at(i), tebal);
    return out;
}

} // namespace

namespace dokumen_dm_teks {

DokumenDmTeks teksSuratJalanDotMatrix(const DetailTransferStok& t, const QString& alamat,
                                      const QString& namaToko, const QString& telepon,
                                      const PengaturanCetak& atur)
{
    DmTeks dm(atur);
    const DmTeks::OpsiGaris putus{.putus = true};
    DokumenDmTeks dok;
    dok.judul = t.kode;
    // b refers into dok, so each << below appends straight to the body lines.
    QList<BarisDm>& b = dok.baris;
    b << dm.kop(alamat, QStringLiteral("SURAT JALAN TRANSFER"), namaToko, telepon);
    b << dm.dataDuaKolom(pasanganSuratJalan(t));
    // The bold header row sits between two dashed rules, and the item rows follow it.
    b << dm.garis(putus)
      << barisTabel(dm, QStringLiteral("NO"), QStringLiteral("NAMA BARANG"), QStringLiteral("SKU"),
                    QStringLiteral("QTY"), true)
      << dm.garis(putus);
    for (qsizetype i = 0; i < t.baris.size(); ++i) {
        const BarisTransfer& barang = t.baris.at(i);
        b << barisTabel(dm, nomor(i), barang.nama, barang.sku, QString::number(barang.qty), false);
    }

    // Footer lines go into dok.kaki, kept apart from the rows in dok.baris.
    QList<BarisDm>& k = dok.kaki;
    k << dm.garis(putus)
      << dm.nilai(QStringLiteral("TOTAL"), cetak_surat_jalan::ringkasan(t), dm.lebar(), true) << dm.garis();
    // This line needs both the staff switch and a non-blank name. The signature row below needs
    // only the signature switch, and it passes the sender's name whatever the staff switch says.
    if (atur.isi.staf && !pengirim(t).isEmpty())
        k << dm.dataSatuBaris(QStringLiteral("DIKIRIM OLEH"), pengirim(t));
    if (atur.isi.ttd) {
        k << dm.jarak()
          << dm.ttd({{QStringLiteral("Pengirim"), pengirim(t)},
                     {QStringLiteral("Pembawa"), QString()},
                     {QStringLiteral("Penerima"), QString()}});
    }
    k << dm.teks(dicetak);
    return dok;
}

} // namespace dokumen_dm_teks

namespace dokumen_dm {

namespace {

// One PDF row: NO, SKU and QTY have fixed widths, and the name fills what is left through
// pdf::fleks. The same function draws the bold header and the plain item rows.
pdf::Elemen barisBarangKirim(const DmDasar& dm, const QString& no, const QString& nama,
                                 const QString& sku, const QString& qty, bool tebal)
{
    return pdf::baris({pdf::tetap(28, dm.teks(no, {.tebal = tebal})),
                       pdf::fleks(dm.teks(nama, {.tebal = tebal})),
                       pdf::tetap(120, dm.teks(sku, {.tebal = tebal})),
                       pdf::tetap(56, dm.teks(qty, {.rata = pdf::Rata::kanan, .tebal = tebal}))});
}

} // namespace

QCoro::Task<QByteArray> pdfSuratJalanDotMatrix(DetailTransferStok t, QString alamat, QString namaToko,
                                               QString telepon, PengaturanCetak atur)
{
    // The settings are moved into DmDasar::muat, and the rest reads them back through dm.isi().
    const DmDasar dm = co_await DmDasar::muat(std::move(atur));
    QList<pdf::Elemen> isi = dm.kop(alamat, QStringLiteral("SURAT JALAN TRANSFER"), namaToko, telepon);
    isi << dm.dataDuaKolom(pasanganSuratJalan(t), 90);
    isi << dm.jarak(4) << dm.garis(true) << dm.jarak(4)
        << barisBarangKirim(dm, QStringLiteral("NO"), QStringLiteral("NAMA BARANG"), QStringLiteral("SKU"),
                    QStringLiteral("QTY"), true)
        << dm.jarak(3) << dm.garis(true) << dm.jarak(4);
    for (qsizetype i = 0; i < t.baris.size(); ++i) {
        const BarisTransfer& b = t.baris.at(i);
        // Each item row is boxed with vertical padding of 1.5 only, spacing the rows apart.
        isi << pdf::kotak(barisBarangKirim(dm, nomor(i), b.nama, b.sku, QString::number(b.qty), false),
                          {.dalam = pdf::Tepi::hv(0, 1.5)});
    }

    // The closing lines are gathered on their own and added through satuBlok as one element.
    QList<pdf::Elemen> blok{
        dm.jarak(4),
        dm.garis(true),
        dm.jarak(4),
        pdf::baris({pdf::fleks(dm.teks(QStringLiteral("TOTAL"), {.tebal = true})),
                    dm.teks(cetak_surat_jalan::ringkasan(t), {.rata = pdf::Rata::kanan, .tebal = true})}),
        dm.jarak(4),
        dm.garis()};
    if (dm.isi().staf && !pengirim(t).isEmpty())
        blok << dm.jarak(6) << dm.dataSatuBaris(QStringLiteral("DIKIRIM OLEH"), pengirim(t), 90);
    if (dm.isi().ttd) {
        blok << dm.jarak(10)
             << dm.barisTtd({dm.kolomTtd(QStringLiteral("Pengirim"), 130, pengirim(t)),
                             dm.kolomTtd(QStringLiteral("Pembawa"), 130),
                             dm.kolomTtd(QStringLiteral("Penerima"), 130)});
    }
    // The printed-from line is set at 0.92 of the base size.
    blok << dm.jarak(8) << dm.teks(dicetak, {.ukuran = 0.92 * dm.ukuranDasar});
    isi << dm.satuBlok(blok);
    // The transfer code goes to dm.dokumen with the elements, just as the text form puts it in
    // dok.judul.
    co_return co_await dm.dokumen(isi, t.kode);
}

} // namespace dokumen_dm
