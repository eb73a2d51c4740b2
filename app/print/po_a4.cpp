/*
 * Builds the A4 purchase-order PDF. totalPo works out the subtotal, discount, tax, shipping and
 * grand total from a DetailPo. pdfPurchaseOrderA4 stacks the page elements in order: the
 * letterhead and its rule, three blocks of supplier, order and delivery details, the item table,
 * and the notes beside the totals column. It then adds a footer of signatures and a printed-by
 * line and passes everything to halamanDokumen. Each helper in the anonymous namespace returns one
 * pdf::Elemen. kolomTotalPo calls totalPo itself, so the printed totals follow the same arithmetic
 * that totalPo exposes.
 */
#include "print/po_a4.h"

#include "print/nota_a4.h"
#include "print/nota_a4_dokumen.h"
#include "print/nota_a4_halaman.h"
#include "print/struk_teks.h"
#include "print/warna_dokumen.h"
#include "utils/bulat.h"
#include "utils/format.h"
#include "utils/frt.h"

namespace nota_a4 {

TotalPo totalPo(const DetailPo& po)
{
    TotalPo t;
    t.subtotal = po.subtotal();
    // The discount is a percentage of the subtotal, rounded by bulat::utuh. For example, a
    // subtotal of 1,000,000 at 2.5 percent gives 25,000.
    t.diskon = bulat::utuh(static_cast<double>(t.subtotal) * po.diskonPersen / 100);
    // Tax is charged on the subtotal after the discount and never on shipping. In the example,
    // 975,000 at 11 percent gives 107,250.
    t.pajak = bulat::utuh(static_cast<double>(t.subtotal - t.diskon) * po.pajakPersen / 100);
    t.ongkir = po.ongkir;
    // With shipping of 50,000, the example total is 1,000,000 − 25,000 + 107,250 + 50,000 =
    // 1,132,250.
    t.total = t.subtotal - t.diskon + t.pajak + t.ongkir;
    return t;
}

namespace {

// The code column grows with the longest code, and the quantity, price and
// amount columns with the widest figure; the name keeps at least 160 px.
// Short of room, a code breaks after its hyphens and a figure is set
// smaller.
pdf::Kolom kolomBarangPo()
{
    // The seven widths follow the cell order of tabelBarang: No, Kode, Nama, Qty, Satuan, Harga,
    // Jumlah. Indices {1, 3, 5, 6} name the code, quantity, price and amount columns, so they must
    // change together with that cell order.
    return pdf::kolomTabel({poin(28), poin(78), 0, poin(44), poin(52), poin(84), poin(92)}, {1, 3, 5, 6},
                           poin(160));
}

pdf::Elemen barisKolomPo(const pdf::Kolom& kolom, const QList<pdf::Elemen>& sel, const pdf::GayaKotak& gaya)
{
    // The header row and every item row go through this helper, so all their cells line up on the
    // same kolom and are centred vertically.
    return pdf::kotak(pdf::barisKolom(kolom, sel, pdf::Silang::tengah), gaya);
}

pdf::Elemen tabelBarang(const DetailPo& po)
{
    const pdf::Kolom kolom = kolomBarangPo();
    // The header cells are bold, in the paper colour, on the ink-coloured band set at the end of
    // judul.
    const auto kepala = [](const QString& s, pdf::Rata rata, double padKanan = 7) {
        return selDok(s, 11.5, {.padKanan = padKanan, .padV = 5, .rata = rata, .tebal = true, .warna = warna_dokumen::kertas});
    };
    // The number column keeps little room on its right, so that "No" and
    // two-digit numbers stay on one line in its 28 px.
    const QList<pdf::Elemen> judul{barisKolomPo(kolom, {kepala(QStringLiteral("No"), pdf::Rata::kiri, 2),
                                                   kepala(QStringLiteral("Kode"), pdf::Rata::kiri),
                                                   kepala(QStringLiteral("Nama barang"), pdf::Rata::kiri),
                                                   kepala(QStringLiteral("Qty"), pdf::Rata::tengah),
                                                   kepala(QStringLiteral("Satuan"), pdf::Rata::tengah),
                                                   kepala(QStringLiteral("Harga"), pdf::Rata::kanan),
                                                   kepala(QStringLiteral("Jumlah"), pdf::Rata::kanan)},
                                                  {.latar = warna_dokumen::tinta})};
    // Each item row draws a thin line on its top edge, which separates it from the row above.
    pdf::GayaKotak garis;
    garis.atas = pdf::Garis{0.75, warna_dokumen::garisDalam};
    QList<pdf::Elemen> baris;
    for (qsizetype i = 0; i < po.baris.size(); ++i) {
        const BarisPo& b = po.baris.at(i);
        baris << barisKolomPo(
            kolom,
            {selDok(QString::number(i + 1), 11.5, {.padKanan = 2, .warna = warna_dokumen::sekunder}),
             selDok(atauStrip(b.sku), 10.5, {.warna = warna_dokumen::sekunder, .kode = true}),
             selDok(b.nama, 11.5, {.tebal = true}),
             selDok(frt::qtyTeks(double(b.qty)), 11.5, {.rata = pdf::Rata::tengah, .utuh = true}),
             selDok(atauStrip(b.satuan), 11, {.rata = pdf::Rata::tengah}),
             selDok(format::rp(b.hargaBeli), 11.5, {.rata = pdf::Rata::kanan, .utuh = true}),
             selDok(format::rp(b.totalBaris), 11.5, {.rata = pdf::Rata::kanan, .tebal = true, .utuh = true})},
            garis);
    }
    // With no lines, the table gets a single message cell instead of a header over an empty body.
    // That cell is not split by kolom.
    if (baris.isEmpty())
        baris << selDok(QStringLiteral("Belum ada barang."), 12,
                      {.padKanan = 6, .padKiri = 6, .padV = 6, .warna = warna_dokumen::sekunder});
    return pdf::tabel(judul, baris, pdf::Garis{0.75, warna_dokumen::garisTabel});
}

pdf::Elemen barisTotalPo(const QString& label, const QString& nilai, bool tebal)
{
    return pdf::kotak(
        pdf::baris({pdf::fleks(teksDok(label, tebal ? 13 : 12, {.tebal = tebal, .warna = warna_dokumen::judul})),
                    teksDok(nilai, tebal ? 15 : 12, {.tebal = tebal, .rata = pdf::Rata::kanan, .utuh = true})},
                   pdf::Silang::tengah),
        {.dalam = pdf::Tepi::hv(0, 2.25)});
}

pdf::Elemen kolomTotalPo(const DetailPo& po)
{
    const TotalPo t = totalPo(po);
    // The subtotal always prints. The discount, tax and shipping rows print only when their
    // amounts are above 0, and the total row always closes the column.
    QList<pdf::Elemen> isi{barisTotalPo(QStringLiteral("Subtotal"), format::rp(t.subtotal), false)};
    if (t.diskon > 0)
        isi << barisTotalPo(QStringLiteral("Diskon ") + format::persenTeks(po.diskonPersen),
                          QString(QChar(0x2212)) + format::rp(t.diskon), false);
    if (t.pajak > 0)
        isi << barisTotalPo(QStringLiteral("PPN ") + format::persenTeks(po.pajakPersen), format::rp(t.pajak),
                          false);
    if (t.ongkir > 0)
        isi << barisTotalPo(QStringLiteral("Ongkos kirim"), format::rp(t.ongkir), false);
    pdf::GayaKotak akhir;
    akhir.luar.atas = 3;
    akhir.atas = pdf::Garis{1.2, warna_dokumen::tinta};
    // The grand-total row sits in its own box, with 3 points of space and a 1.2-point rule above
    // it.
    isi << pdf::kotak(barisTotalPo(QStringLiteral("TOTAL PESANAN"), format::rp(t.total), true), akhir);
    return pdf::kolom(isi);
}

pdf::Elemen blokCatatan(const QString& catatan)
{
    // Notes that are empty or only whitespace give a zero-height spacer, so the notes-and-totals
    // row at the bottom still lays out.
    if (catatan.trimmed().isEmpty())
        return pdf::jarak(0);
    return pdf::kolom(
        {judulKecil(QStringLiteral("Catatan")), teksDok(catatan.trimmed(), 11.5, {.tinggi = 1.5})});
}

} // namespace

QCoro::Task<QByteArray> pdfPurchaseOrderA4(DetailPo po, QString alamat, QString namaToko, QString telepon,
                                           PengaturanCetak atur)
{
    const IsiDokumen isi = atur.isi;
    aturSkala(isi);

    // The branch always prints. The creator prints only when staff names are enabled, and the
    // request code only when the order came from one.
    QList<QPair<QString, QString>> dikirim{{QStringLiteral("Cabang"), atauStrip(po.cabang)}};
    if (isi.staf)
        dikirim.push_back({QStringLiteral("Dibuat oleh"), atauStrip(po.oleh)});
    if (po.kodePermintaan)
        dikirim.push_back({QStringLiteral("Dari PR"), *po.kodePermintaan});

    QList<pdf::Elemen> halaman{
        kopDokumen(namaToko, kontakToko(alamat, telepon, isi), QStringLiteral("PURCHASE ORDER"), po.kode, isi)};
    halaman << garisKop();
    halaman << tigaKolom({blokPasangan(QStringLiteral("Kepada pemasok"),
                                     {{QStringLiteral("Nama"), atauStrip(po.namaPemasok)},
                                      {QStringLiteral("Telepon"), atauStrip(po.teleponPemasok)}},
                                     60),
                           blokPasangan(QStringLiteral("Pesanan"),
                                     {{QStringLiteral("Tanggal"),
                                       po.dibuat ? struk::tanggalWaktuWeb(*po.dibuat) : QStringLiteral("-")},
                                      {QStringLiteral("Estimasi tiba"), atauStrip(po.eta)},
                                      {QStringLiteral("Pembayaran"), atauStrip(po.metode)}},
                                     84),
                           blokPasangan(QStringLiteral("Dikirim ke"), dikirim, 70)});
    halaman << pdf::jarak(12) << tabelBarang(po) << pdf::jarak(12);
    halaman << pdf::baris(
        {pdf::fleks(blokCatatan(po.catatan)), pdf::sela(18), pdf::tetap(187.5, kolomTotalPo(po))});

    // With signatures off, nullptr goes to areaTtd. The "ordered by" name stays blank when staff
    // names are off, matching the rule for the details block.
    const pdf::Elemen ttd = isi.ttd
        ? barisTtd({{QStringLiteral("Dipesan oleh"), isi.staf ? atauStrip(po.oleh) : QString()},
                     {QStringLiteral("Disetujui"), QString()},
                     {QStringLiteral("Pemasok"), atauStrip(po.namaPemasok)}},
                    34.5)
        : nullptr;
    const pdf::Elemen kaki = pdf::kolom({areaTtd(ttd), pdf::jarak(9), barisDicetak(po.kode)});
    const pdf::Format format = formatA4(atur.margin, 48, 44);
    // The last argument is whether the order has at most 12 lines. For example, 12 lines gives
    // true and 13 gives false.
    co_return co_await halamanDokumen(format, halaman, kaki, po.baris.size() <= 12);
}

} // namespace nota_a4
