/*
 * Turns the finished A4 body and footer into PDF bytes and supplies the plate badge that the note
 * and work order letterheads share.
 */
#include "print/nota_a4_halaman.h"

#include "print/nota_a4.h"
#include "print/warna_dokumen.h"

namespace nota_a4 {

pdf::Elemen platPil(const QString& plat)
{
    pdf::GayaKotak g;
    g.luar.atas = 6;
    g.dalam = pdf::Tepi::hv(9, 3.75);
    g.latar = warna_dokumen::tinta;
    g.sudut = 6;
    return pdf::kotak(teksDok(plat, 15, {.tebal = true, .warna = warna_dokumen::kertas}), g);
}

QCoro::Task<QByteArray> halamanDokumen(pdf::Format format, QList<pdf::Elemen> isi, pdf::Elemen kaki,
                                        bool satuHalaman)
{
    // The fonts must be loaded before layout can measure text; the returned theme itself is not
    // used here.
    co_await muatTema();
    if (satuHalaman)
        co_return pdf::satuHalaman(format, isi, kaki);
    // In the flowing layout the footer follows the body after a 22.5 point gap.
    co_return pdf::alirHalaman(format, pdf::denganKaki(std::move(isi), kaki, 22.5));
}

} // namespace nota_a4
