#include "print/nota_a4_dokumen.h"

#include "print/nota_a4.h"
#include "print/struk_teks.h"
#include "theme/warna_tetap.h"
#include "utils/jam.h"

using namespace pdf;

namespace nota_a4 {

namespace {
const QColor abu888 = QColor::fromRgba(::warna::kelabu465);
const QColor garisTipis = QColor::fromRgba(::warna::kelabu135);
} // namespace

QString _kontak(const QString& alamat, const QString& telepon, const IsiDokumen& isi)
{
    if (!isi.alamat)
        return {};
    QStringList k;
    for (const QString& s : {alamat.trimmed(), telepon.trimmed()})
        if (!s.isEmpty())
            k << s;
    return k.join(QStringLiteral(" · "));
}

Elemen _kopDokumen(const QString& namaToko, const QString& kontak, const QString& judul,
                   const QString& subjudul, const IsiDokumen& isi)
{
    QList<Sel> sel;
    if (isi.logo)
        sel << _kotakLogo(namaToko, 44) << sela(9);
    sel << fleks(kolom({_teks(namaToko, 18, {.tebal = true}), jarak(1.5),
                        _teks(kontak, 11.5, {.tinggi = 1.5, .warna = warna::redup})}))
        << sela(16.5)
        << kolom({_teks(judul, 23, {.tebal = true, .rata = Rata::kanan}), jarak(2.25),
                  _teks(subjudul, 12, {.warna = warna::redup, .rata = Rata::kanan})},
                 Silang::akhir);
    return baris(sel);
}

QList<Elemen> _garisKop()
{
    return {jarak(13.5), kotak(nullptr, {.latar = warna::tinta, .tinggi = 1.5}), jarak(12)};
}

Elemen _barisTtd(const QList<QPair<QString, QString>>& kolomTtd, double ruang)
{
    GayaKotak garis;
    garis.atas = Garis{0.75, warna::garisKotak};
    garis.dalam.atas = 3;
    QList<Sel> sel;
    for (const auto& [label, nama] : kolomTtd) {
        if (!sel.isEmpty())
            sel << sela(13.5);
        sel << fleks(kolom({_teks(label, 11, {.warna = warna::sekunder, .rata = Rata::tengah}), jarak(ruang),
                            kotak(_teks(nama, 11.5, {.tebal = true, .rata = Rata::tengah}), garis)}));
    }
    return baris(sel);
}

Elemen _areaTtd(Elemen isi)
{
    GayaKotak g;
    g.atas = Garis{0.75, garisTipis};
    g.dalam.atas = 10.5;
    return kotak(isi ? isi : jarak(0), g);
}

Elemen _barisDicetak(const QString& kode)
{
    return _teks(kode + QStringLiteral(" · dicetak dari OvraPOS · ") +
                     struk::tanggalWaktuWeb(jam::sekarang().toLocalTime()),
                 10, {.warna = abu888});
}

} // namespace nota_a4
