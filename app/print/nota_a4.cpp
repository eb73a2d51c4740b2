#include "print/nota_a4.h"

#include "print/pdf/font_pdf.h"

#include <QRegularExpression>

using namespace pdf;

namespace nota_a4 {

double _skala = 1.0;

namespace {
const QString keluargaRoboto = QStringLiteral("Roboto");
}

void aturSkala(const IsiDokumen& isi) { _skala = isi.skala(); }

Format _formatA4(const QString& margin, double sisi, double atas)
{
    const double f = margin == QLatin1String("s") ? 0.5 : margin == QLatin1String("l") ? 1.5 : 1.0;
    Format format;
    format.lebar = 595.2756;
    format.tinggi = 841.8898;
    format.margin = Tepi{_p(sisi), _p(atas * f), _p(sisi), _p(atas * f)};
    return format;
}

QCoro::Task<Tema> _tema()
{
    Tema t;
    t.font = font_pdf::muat(QStringLiteral("Roboto-Regular.ttf"));
    t.fontTebal = font_pdf::muat(QStringLiteral("Roboto-Bold.ttf"));
    co_return t;
}

Gaya _gaya(double ukuranPx, const OpsiGaya& opsi)
{
    Gaya g;
    g.keluarga = keluargaRoboto;
    g.ukuran = _p(ukuranPx) * _skala;
    g.tebal = opsi.tebal;
    g.jarakHuruf = opsi.jarakHuruf.value_or(0);
    g.spasiBaris = opsi.tinggi ? (*opsi.tinggi - 1) * g.ukuran : 0;
    g.warna = opsi.warna;
    g.rata = opsi.rata;
    return g;
}

Elemen _teks(const QString& teks, double ukuranPx, const OpsiGaya& opsi)
{
    return pdf::teks(teks, _gaya(ukuranPx, opsi));
}

Elemen _sel(const QString& teks, double ukuranPx, const OpsiSel& opsi)
{
    GayaKotak g;
    g.dalam = Tepi{_p(opsi.padKiri), _p(opsi.padV), _p(opsi.padKanan), _p(opsi.padV)};
    return kotak(_teks(teks, ukuranPx, {.tebal = opsi.tebal, .warna = opsi.warna, .rata = opsi.rata}), g);
}

QString _inisial(const QString& namaToko)
{
    static const QRegularExpression spasi(QStringLiteral("\\s+"));
    const QStringList kata = namaToko.trimmed().split(spasi, Qt::SkipEmptyParts);
    if (kata.isEmpty())
        return QStringLiteral("OP");
    QString hasil(kata[0].at(0));
    if (kata.size() > 1)
        hasil += kata[1].at(0);
    return hasil.toUpper();
}

Elemen _kotakLogo(const QString& namaToko, double ukuranPx)
{
    GayaKotak g;
    g.lebar = g.tinggi = _p(ukuranPx);
    g.latar = warna::logo;
    g.sudut = 0.3 * _p(ukuranPx);
    g.rataIsi = g.rataIsiV = Silang::tengah;
    return kotak(_teks(_inisial(namaToko), 0.4 * ukuranPx, {.tebal = true, .warna = warna::inisial}), g);
}

Elemen _judulKecil(const QString& teks)
{
    GayaKotak g;
    g.dalam.bawah = 4.5;
    return kotak(_teks(teks.toUpper(), 10, {.jarakHuruf = 0.75, .warna = warna::judul}), g);
}

Elemen _tigaKolom(const QList<Elemen>& kolom)
{
    QList<Sel> sel;
    for (const Elemen& k : kolom) {
        if (!sel.isEmpty())
            sel.push_back(sela(15));
        sel.push_back(fleks(k));
    }
    return baris(sel, Silang::awal);
}

Elemen _blokInfo(const QString& judul, const QList<QPair<QString, QString>>& baris, double lebarLabelPx)
{
    QList<Elemen> isi{_judulKecil(judul)};
    GayaKotak g;
    g.dalam = Tepi::hv(0, 2.7);
    for (const auto& [label, nilai] : baris) {
        isi.push_back(kotak(pdf::baris({tetap(_p(lebarLabelPx), _teks(label, 12, {.warna = warna::judul})),
                                        sela(6), fleks(_teks(nilai, 12, {.tebal = true}))}),
                            g));
    }
    return kolom(isi);
}

Elemen _kotakKecil()
{
    GayaKotak g;
    g.lebar = g.tinggi = 8.25;
    g.garisSemua(Garis{0.9, warna::garisKotak});
    return kotak(nullptr, g);
}

} // namespace nota_a4
