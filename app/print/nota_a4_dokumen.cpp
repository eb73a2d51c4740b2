/*
 * Builds the letterhead, the ink rule under it, the signature row, the signature area and the
 * print line that the A4 office documents place on their pages. Each function returns a finished
 * pdf element styled through teksDok, so the caller must set the document scale with aturSkala
 * before calling any of them. kopDokumen takes the contact line that kontakToko builds, and
 * barisTtd's row is meant to sit inside areaTtd under its grey rule.
 */
#include "print/nota_a4_dokumen.h"

#include "print/nota_a4.h"
#include "print/struk_teks.h"
#include "print/warna_dokumen.h"
#include "utils/jam.h"

namespace nota_a4 {

QString kontakToko(const QString& alamat, const QString& telepon, const IsiDokumen& isi)
{
    // The address switch hides the whole contact line, phone included, even when a phone number is
    // set.
    if (!isi.alamat)
        return {};
    QStringList k;
    for (const QString& s : {alamat.trimmed(), telepon.trimmed()})
        if (!s.isEmpty())
            k << s;
    return k.join(QStringLiteral(" · "));
}

pdf::Elemen kopDokumen(const QString& namaToko, const QString& kontak, const QString& judul,
                        const QString& subjudul, const IsiDokumen& isi)
{
    QList<pdf::Sel> sel;
    // The 44 wide logo box and its 9 point gap are added only with the logo switch; the name
    // column flexes into whatever width the right-aligned title column leaves.
    if (isi.logo)
        sel << kotakLogo(namaToko, 44) << pdf::sela(9);
    sel << pdf::fleks(pdf::kolom({teksDok(namaToko, 18, {.tebal = true}), pdf::jarak(1.5),
                                  teksDok(kontak, 11.5, {.tinggi = 1.5, .warna = warna_dokumen::redup})}))
        << pdf::sela(16.5)
        << pdf::kolom({teksDok(judul, 23, {.tebal = true, .rata = pdf::Rata::kanan}), pdf::jarak(2.25),
                       teksDok(subjudul, 12, {.warna = warna_dokumen::redup, .rata = pdf::Rata::kanan})},
                      pdf::Silang::akhir);
    return pdf::baris(sel);
}

QList<pdf::Elemen> garisKop()
{
    return {pdf::jarak(13.5), pdf::kotak(nullptr, {.latar = warna_dokumen::tinta, .tinggi = 1.5}), pdf::jarak(12)};
}

pdf::Elemen barisTtd(const QList<QPair<QString, QString>>& kolomTtd, double ruang)
{
    pdf::GayaKotak garis;
    garis.atas = pdf::Garis{0.75, warna_dokumen::garisKotak};
    garis.dalam.atas = 3;
    QList<pdf::Sel> sel;
    for (const auto& [label, nama] : kolomTtd) {
        // The gap goes only between columns, so n columns get n − 1 gaps of 13.5, and an empty
        // list gives an empty row.
        if (!sel.isEmpty())
            sel << pdf::sela(13.5);
        // Every column flexes, so the columns share the row width equally whatever their captions
        // or names.
        sel << pdf::fleks(pdf::kolom(
            {teksDok(label, 11, {.warna = warna_dokumen::sekunder, .rata = pdf::Rata::tengah}), pdf::jarak(ruang),
             pdf::kotak(teksDok(nama, 11.5, {.tebal = true, .rata = pdf::Rata::tengah}), garis)}));
    }
    return pdf::baris(sel);
}

pdf::Elemen areaTtd(pdf::Elemen isi)
{
    pdf::GayaKotak g;
    g.atas = pdf::Garis{0.75, warna_dokumen::garisTabel};
    g.dalam.atas = 10.5;
    // A null element is replaced by a zero-height gap so the box still draws its top rule and
    // padding.
    return pdf::kotak(isi ? isi : pdf::jarak(0), g);
}

pdf::Elemen barisDicetak(const QString& kode)
{
    // The time is converted to local time before formatting, so the print line shows the
    // wall-clock time of the printing machine.
    return teksDok(kode + QStringLiteral(" · dicetak dari OvraPOS · ") +
                     struk::tanggalWaktuWeb(jam::sekarang().toLocalTime()),
                 10, {.warna = warna_dokumen::tintaSamar});
}

} // namespace nota_a4
