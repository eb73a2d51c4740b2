/*
 * Builds the cash-out voucher for dot-matrix paper in two forms from one record: a list of text
 * lines for direct printing, and a PDF laid out on the dot-matrix base. Both forms show the same
 * four header pairs, then the description, the amount between two rules, the amount in words, an
 * optional recorder line and, when signatures are on, a three-person signature block. The PDF form
 * must finish awaiting `DmDasar::muat` before it lays anything out. The voucher code from
 * `kodeKasKeluar` titles both forms.
 */
#include "print/kas_keluar_dm.h"

#include "print/cetak_kas_keluar.h"
#include "print/dm_dasar.h"
#include "print/struk_teks.h"
#include "utils/format.h"

namespace {

// Both renderings take their header fields from this one list, so the text form and the PDF show
// the same fields in the same order.
QList<PasanganDm> pasanganKasKeluar(const PengeluaranRuvo& p)
{
    return {{QStringLiteral("NO."), cetak_kas_keluar::kodeKasKeluar(p.id)},
            {QStringLiteral("TANGGAL"), cetak_kas_keluar::tanggalBukti(p.tanggal)},
            {QStringLiteral("KATEGORI"), p.kategori},
            {QStringLiteral("DIBAYAR DARI"), cetak_kas_keluar::dibayarDari(p)}};
}

} // namespace

namespace dokumen_dm_teks {

DokumenDmTeks teksBuktiKasKeluarDotMatrix(const PengeluaranRuvo& p, const QString& alamat,
                                          const QString& namaToko, const QString& telepon,
                                          const PengaturanCetak& atur)
{
    DmTeks dm(atur);
    DokumenDmTeks dok;
    dok.judul = cetak_kas_keluar::kodeKasKeluar(p.id);
    QList<BarisDm>& b = dok.baris;
    // The order of the appends is the printed order, from the letterhead down to the amount in
    // words.
    b << dm.kop(alamat, QStringLiteral("BUKTI KAS KELUAR"), namaToko, telepon);
    b << dm.dataDuaKolom(pasanganKasKeluar(p));
    b << dm.dataSatuBaris(QStringLiteral("KETERANGAN"), p.keterangan);
    b << dm.garis({.putus = true})
      << dm.nilai(QStringLiteral("JUMLAH (Rp)"), format::angka(p.jumlah), dm.lebar(), true) << dm.garis()
      << dm.paragraf(struk::formatTerbilang(p.jumlah));
    // The recorder line is added only when the staff switch is on and the name is not blank after
    // trimming, so a name of only spaces prints nothing.
    if (atur.isi.staf && !p.oleh.trimmed().isEmpty())
        b << dm.jarak() << dm.dataSatuBaris(QStringLiteral("DICATAT OLEH"), p.oleh);
    if (atur.isi.ttd) {
        // Signatures go into `kaki` rather than `baris`, apart from the body lines. Only the Kasir
        // column is prefilled, with the trimmed recorder name; Penerima and Pemilik stay empty for
        // handwriting.
        dok.kaki << dm.garis({.putus = true}) << dm.jarak()
                 << dm.ttd({{QStringLiteral("Penerima"), QString()},
                            {QStringLiteral("Kasir"), p.oleh.trimmed()},
                            {QStringLiteral("Pemilik"), QString()}});
    }
    return dok;
}

} // namespace dokumen_dm_teks

namespace dokumen_dm {

QCoro::Task<QByteArray> pdfBuktiKasKeluarDotMatrix(PengeluaranRuvo p, QString alamat, QString namaToko,
                                                   QString telepon, PengaturanCetak atur)
{
    const DmDasar dm = co_await DmDasar::muat(std::move(atur));
    // The amount row is set at 1.25 times the base size, so it is larger than the rest of the
    // body.
    const double besar = 1.25 * dm.ukuranDasar;
    QList<pdf::Elemen> isi = dm.kop(alamat, QStringLiteral("BUKTI KAS KELUAR"), namaToko, telepon);
    isi << dm.dataDuaKolom(pasanganKasKeluar(p), 96)
        << dm.dataSatuBaris(QStringLiteral("KETERANGAN"), p.keterangan, 96);
    // This sequence mirrors the text form: a dashed rule, the amount row, a solid rule, then the
    // amount in words. Here the spacing is given explicitly through `jarak`.
    isi << dm.jarak(4) << dm.garis(true) << dm.jarak(6)
        << pdf::baris(
               {pdf::fleks(dm.teks(QStringLiteral("JUMLAH (Rp)"), {.tebal = true, .ukuran = besar})),
                dm.teks(format::angka(p.jumlah), {.rata = pdf::Rata::kanan, .tebal = true, .ukuran = besar})},
               pdf::Silang::tengah)
        << dm.jarak(4) << dm.garis() << dm.jarak(4) << dm.teks(struk::formatTerbilang(p.jumlah));
    if (dm.isi().staf && !p.oleh.trimmed().isEmpty())
        isi << dm.jarak(6) << dm.dataSatuBaris(QStringLiteral("DICATAT OLEH"), p.oleh, 96);
    if (dm.isi().ttd) {
        // The rule, the spacing and the signature row are wrapped in one `satuBlok` element
        // instead of being appended one by one.
        isi << dm.satuBlok({dm.jarak(8), dm.garis(true), dm.jarak(10),
                            dm.barisTtd({dm.kolomTtd(QStringLiteral("Penerima"), 130),
                                         dm.kolomTtd(QStringLiteral("Kasir"), 130, p.oleh.trimmed()),
                                         dm.kolomTtd(QStringLiteral("Pemilik"), 130)})});
    }
    // The voucher code passed here becomes the document's title, as `judul` does in the text form.
    co_return co_await dm.dokumen(isi, cetak_kas_keluar::kodeKasKeluar(p.id));
}

} // namespace dokumen_dm
