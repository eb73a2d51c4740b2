/*
 * Builds the A4 PDF of a cash-out receipt. It collects the page elements from top to bottom: the
 * letterhead, three blocks of pairs (document, expense, recorded by), the description box, the
 * amount box with the amount in words, the signature area and the printed-by line. It then awaits
 * muatTema and flows the elements into pages. aturSkala is called before any element is built.
 */
#include "print/kas_keluar_a4.h"

#include "print/cetak_kas_keluar.h"
#include "print/nota_a4.h"
#include "print/nota_a4_dokumen.h"
#include "print/struk_teks.h"
#include "print/warna_dokumen.h"
#include "utils/format.h"

namespace nota_a4 {

namespace {

// Trimmed text, or "-" when it is blank or whitespace.
QString ada(const QString& s)
{
    return s.trimmed().isEmpty() ? QStringLiteral("-") : s.trimmed();
}

// A thin-ruled, rounded box around the description, which reads "-" when it is empty.
pdf::Elemen kotakKeterangan(const QString& keterangan)
{
    pdf::GayaKotak g;
    g.dalam = pdf::Tepi::semua(9);
    g.garisSemua(pdf::Garis{0.75, warna_dokumen::garisTabel});
    g.sudut = 3;
    return pdf::kotak(teksDok(ada(keterangan), 13, {.tinggi = 1.5}), g);
}

// A heavier box with the JUMLAH label flexed to the left, the amount on the right and the amount
// in words beneath them.
pdf::Elemen kotakJumlah(qint64 jumlah)
{
    pdf::GayaKotak g;
    g.dalam = pdf::Tepi::hv(12, 9);
    g.garisSemua(pdf::Garis{1.2, warna_dokumen::tinta});
    g.sudut = 4.5;
    return pdf::kotak(
        pdf::kolom({pdf::baris({pdf::fleks(teksDok(QStringLiteral("JUMLAH"), 13,
                                                 {.tebal = true, .warna = warna_dokumen::judul})),
                                teksDok(format::rp(jumlah), 24, {.tebal = true, .rata = pdf::Rata::kanan})},
                               pdf::Silang::tengah),
                    pdf::jarak(4.5),
                    teksDok(struk::formatTerbilang(jumlah), 11.5, {.tinggi = 1.4, .warna = warna_dokumen::sekunder})}),
        g);
}

} // namespace

QCoro::Task<QByteArray> pdfBuktiKasKeluarA4(PengeluaranRuvo p, QString alamat, QString namaToko,
                                            QString telepon, PengaturanCetak atur)
{
    const IsiDokumen isi = atur.isi;
    // This is called before any element is built, so it precedes all the helpers below.
    aturSkala(isi);
    const QString kode = cetak_kas_keluar::kodeKasKeluar(p.id);

    QList<QPair<QString, QString>> dicatat;
    // The recorder's name appears only when staff is shown; the time is always shown, as "-" when
    // it is absent.
    if (isi.staf)
        dicatat.push_back({QStringLiteral("Oleh"), ada(p.oleh)});
    dicatat.push_back(
        {QStringLiteral("Waktu"), p.dicatat ? struk::tanggalWaktuWeb(*p.dicatat) : QStringLiteral("-")});

    QList<pdf::Elemen> halaman{
        kopDokumen(namaToko, kontakToko(alamat, telepon, isi), QStringLiteral("BUKTI KAS KELUAR"), kode, isi)};
    halaman << garisKop();
    halaman << tigaKolom({blokPasangan(QStringLiteral("Dokumen"),
                                     {{QStringLiteral("Nomor"), kode},
                                      {QStringLiteral("Tanggal"), cetak_kas_keluar::tanggalBukti(p.tanggal)}},
                                     54),
                           blokPasangan(QStringLiteral("Pengeluaran"),
                                     {{QStringLiteral("Kategori"), ada(p.kategori)},
                                      {QStringLiteral("Dibayar dari"), cetak_kas_keluar::dibayarDari(p)}},
                                     74),
                           blokPasangan(QStringLiteral("Dicatat"), dicatat, 40)});
    halaman << pdf::jarak(13.5) << judulKecil(QStringLiteral("Keterangan")) << kotakKeterangan(p.keterangan);
    halaman << pdf::jarak(12) << kotakJumlah(p.jumlah) << pdf::jarak(25.5);
    halaman << areaTtd(
        isi.ttd ? barisTtd({{QStringLiteral("Penerima"), QString()},
                             {QStringLiteral("Disetujui"), QString()},
                             {QStringLiteral("Kasir / pencatat"), isi.staf ? p.oleh.trimmed() : QString()}},
                            37.5)
                : nullptr);
    halaman << pdf::jarak(9) << barisDicetak(kode);
    const pdf::Format format = formatA4(atur.margin, 48, 44);

    // The theme is awaited just before the pages are flowed, after the elements have been
    // assembled.
    co_await muatTema();
    co_return pdf::alirHalaman(format, halaman);
}

} // namespace nota_a4
