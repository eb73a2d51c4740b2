#include "print/nota_a4_halaman.h"

#include "print/nota_a4.h"
#include "theme/warna_tetap.h"

using namespace pdf;

namespace nota_a4 {

Elemen _platPil(const QString& plat)
{
    GayaKotak g;
    g.luar.atas = 6;
    g.dalam = Tepi::hv(9, 3.75);
    g.latar = warna::tinta;
    g.sudut = 6;
    return kotak(_teks(plat, 15, {.tebal = true, .warna = QColor::fromRgba(::warna::putih)}), g);
}

QByteArray _halamanTunggal(const Format& format, const QList<Elemen>& isi, const Elemen& kaki)
{
    return satuHalaman(format, isi, kaki);
}

QByteArray _halamanAlir(const Format& format, QList<Elemen> isi, const Elemen& kaki)
{
    return alirHalaman(format, denganKaki(std::move(isi), kaki, 22.5));
}

} // namespace nota_a4
