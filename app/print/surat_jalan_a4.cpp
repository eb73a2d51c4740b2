/*
 * Builds the A4 PDF delivery note for a stock transfer. The page holds a letterhead, three blocks
 * of document and branch data, the item table with an empty receiving column, the totals, a note
 * for the receiver and optional signature places. The page is put together as a flat list of
 * elements in reading order. The content switches from the print settings decide the sender name
 * and signatures. The list goes to pdf::alirHalaman only after the theme is loaded.
 */
#include "print/surat_jalan_a4.h"

#include "print/cetak_surat_jalan.h"
#include "print/nota_a4.h"
#include "print/nota_a4_dokumen.h"
#include "print/warna_dokumen.h"

namespace nota_a4 {

namespace {

// Widths of the five columns NO, SKU, NAMA BARANG, JUMLAH and DITERIMA, in that order. The header
// and every item row pass this same list to pdf::barisKolom, so their columns line up.
const QList<double> lebarKolomBarangKirim{24, 72, 0, 52.5, 48};
const pdf::Garis garisLuar{0.75, warna_dokumen::garisTabel};
const pdf::Garis garisDalam{0.75, warna_dokumen::garisDalam};

// One table row boxed with only a top and a bottom rule. The bottom defaults to an empty Garis, so
// a row in the middle of the table draws only its top rule.
pdf::Elemen barisTabel(const QList<pdf::Elemen>& sel, const pdf::Garis& atas, const pdf::Garis& bawah = {})
{
    pdf::GayaKotak g;
    g.atas = atas;
    g.bawah = bawah;
    return pdf::kotak(pdf::barisKolom(lebarKolomBarangKirim, sel, pdf::Silang::tengah), g);
}

pdf::Elemen tabelBarangKirim(const DetailTransferStok& t)
{
    const auto kepala = [](const QString& s, pdf::Rata rata = pdf::Rata::kiri) {
        return selDok(s, 10, {.padV = 5, .rata = rata, .tebal = true, .warna = warna_dokumen::judul});
    };
    const auto sel = [](const QString& s, double ukuran, const OpsiSel& opsi) {
        OpsiSel o = opsi;
        o.padV = 6;
        return selDok(s, ukuran, o);
    };
    QList<pdf::Elemen> baris;
    // Each row takes the light inner rule on top, and only the last row also takes the outer rule
    // below, which closes the frame. Numbering is one-based, so the third row shows 3.
    for (qsizetype i = 0; i < t.baris.size(); ++i) {
        const BarisTransfer& b = t.baris.at(i);
        pdf::GayaKotak tengah;
        tengah.rataIsi = pdf::Silang::tengah;
        // A missing SKU goes through atauStrip. The last cell is a small centred box in the
        // DITERIMA column, which the receiver ticks.
        baris << barisTabel({sel(QString::number(i + 1), 12, {.warna = warna_dokumen::judul}),
                             sel(atauStrip(b.sku), 11.5, {.warna = warna_dokumen::judul}),
                             sel(b.nama, 12.5, {.tebal = true}),
                             sel(QString::number(b.qty), 13, {.rata = pdf::Rata::kanan, .tebal = true}),
                             pdf::kotak(kotakKecil(), tengah)},
                            garisDalam, i == t.baris.size() - 1 ? garisLuar : pdf::Garis{});
    }
    // The header sits under the outer rule. With no item rows it also takes the outer rule below,
    // so an empty transfer still prints a closed frame.
    const pdf::Elemen kepalaTabel =
        barisTabel({kepala(QStringLiteral("NO")), kepala(QStringLiteral("SKU")),
                    kepala(QStringLiteral("NAMA BARANG")), kepala(QStringLiteral("JUMLAH"), pdf::Rata::kanan),
                    kepala(QStringLiteral("DITERIMA"), pdf::Rata::tengah)},
                   garisLuar, baris.isEmpty() ? garisLuar : pdf::Garis{});
    // The header row is handed to pdf::tabel apart from the item rows.
    return pdf::tabel({kepalaTabel}, baris);
}

} // namespace

// The parameters are taken by value, so they live in the coroutine frame across the co_await
// below.
QCoro::Task<QByteArray> pdfSuratJalanA4(DetailTransferStok t, QString alamat, QString namaToko,
                                        QString telepon, PengaturanCetak atur)
{
    const IsiDokumen isi = atur.isi;
    aturSkala(isi);
    QList<pdf::Elemen> halaman{kopDokumen(namaToko, kontakToko(alamat, telepon, isi),
                                           QStringLiteral("SURAT JALAN"),
                                           QStringLiteral("Transfer stok · ") + t.kode, isi)};
    halaman << garisKop();
    halaman << tigaKolom(
        {blokPasangan(QStringLiteral("Dokumen"),
                   {{QStringLiteral("Nomor"), t.kode},
                    {QStringLiteral("Dikirim"), cetak_surat_jalan::waktuSuratJalan(t.dibuat)}},
                   46),
         blokPasangan(QStringLiteral("Dari cabang"), {{QStringLiteral("Cabang"), atauStrip(t.dariCabang)}}, 46),
         blokPasangan(QStringLiteral("Ke cabang"), {{QStringLiteral("Cabang"), atauStrip(t.keCabang)}}, 46)});
    halaman << pdf::jarak(13.5) << judulKecil(QStringLiteral("Daftar barang")) << tabelBarangKirim(t);
    halaman << pdf::jarak(7.5)
            << teksDok(QStringLiteral("Total %1 jenis · %2 unit").arg(t.baris.size()).arg(t.totalQty()), 13,
                     {.tebal = true, .rata = pdf::Rata::kanan});
    halaman << pdf::jarak(6)
            << teksDok(QStringLiteral(
                         "Penerima memeriksa jumlah dan kondisi barang, lalu mencentang kolom \"Diterima\". "
                         "Selisih dilaporkan ke cabang pengirim."),
                     10.5, {.tinggi = 1.4, .warna = warna_dokumen::sekunder});
    // The sender's name is filled in only when the staff switch is on. A missing or all-space
    // dibuatOleh leaves the sender's place blank.
    const QString pengirim = isi.staf ? t.dibuatOleh.value_or(QString()).trimmed() : QString();
    // With the signature switch off, areaTtd receives nullptr instead of a signature row.
    halaman << pdf::jarak(25.5)
            << areaTtd(isi.ttd ? barisTtd({{QStringLiteral("Pengirim"), pengirim},
                                             {QStringLiteral("Pembawa"), QString()},
                                             {QStringLiteral("Penerima"), QString()}},
                                            37.5)
                                : nullptr);
    const pdf::Format format = formatA4(atur.margin, 48, 44);

    // Everything above only builds element data; the theme is loaded before the elements are
    // flowed onto pages.
    co_await muatTema();
    co_return pdf::alirHalaman(format, halaman);
}

} // namespace nota_a4
