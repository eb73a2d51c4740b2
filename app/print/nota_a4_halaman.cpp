#include "print/nota_a4_halaman.h"

#include "print/nota_a4.h"
#include "theme/warna_tetap.h"

namespace nota_a4 {

pdf::Elemen _platPil(const QString& plat)
{
    pdf::GayaKotak g;
    g.luar.atas = 6;
    g.dalam = pdf::Tepi::hv(9, 3.75);
    g.latar = warna::tinta;
    g.sudut = 6;
    return pdf::kotak(_teks(plat, 15, {.tebal = true, .warna = QColor::fromRgba(::warna::putih)}), g);
}

QCoro::Task<QByteArray> _halamanDokumen(pdf::Format format, QList<pdf::Elemen> isi, pdf::Elemen kaki,
                                        bool satuHalaman)
{
    co_await _tema();
    if (satuHalaman)
        co_return pdf::satuHalaman(format, isi, kaki);
    co_return pdf::alirHalaman(format, pdf::denganKaki(std::move(isi), kaki, 22.5));
}

} // namespace nota_a4
