#include "print/nota_a4.h"

#include "print/pdf/font_pdf.h"

#include <QRegularExpression>

namespace nota_a4 {

double _skala = 1.0;

namespace {
const QString keluargaRoboto = QStringLiteral("Roboto");
}

void aturSkala(const IsiDokumen& isi) { _skala = isi.skala(); }

pdf::Format _formatA4(const QString& margin, double sisi, double atas)
{
    const double f = margin == QLatin1String("s") ? 0.5 : margin == QLatin1String("l") ? 1.5 : 1.0;
    pdf::Format format;
    format.lebar = 595.2756;
    format.tinggi = 841.8898;
    format.margin = pdf::Tepi{_p(sisi), _p(atas * f), _p(sisi), _p(atas * f)};
    return format;
}

QCoro::Task<Tema> _tema()
{
    Tema t;
    t.font = font_pdf::muat(QStringLiteral("Roboto-Regular.ttf"));
    t.fontTebal = font_pdf::muat(QStringLiteral("Roboto-Bold.ttf"));
    co_return t;
}

pdf::Gaya _gaya(double ukuranPx, const OpsiGaya& opsi)
{
    pdf::Gaya g;
    g.keluarga = keluargaRoboto;
    g.ukuran = _p(ukuranPx) * _skala;
    g.tebal = opsi.tebal;
    g.jarakHuruf = opsi.jarakHuruf.value_or(0);
    g.spasiBaris = opsi.tinggi ? (*opsi.tinggi - 1) * g.ukuran : 0;
    g.warna = opsi.warna;
    g.rata = opsi.rata;
    return g;
}

pdf::Elemen _teks(const QString& teks, double ukuranPx, const OpsiGaya& opsi)
{
    return pdf::teks(teks, _gaya(ukuranPx, opsi));
}

pdf::Elemen _sel(const QString& teks, double ukuranPx, const OpsiSel& opsi)
{
    pdf::GayaKotak g;
    g.dalam = pdf::Tepi{_p(opsi.padKiri), _p(opsi.padV), _p(opsi.padKanan), _p(opsi.padV)};
    return pdf::kotak(_teks(teks, ukuranPx, {.tebal = opsi.tebal, .warna = opsi.warna, .rata = opsi.rata}),
                      g);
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

pdf::Elemen _kotakLogo(const QString& namaToko, double ukuranPx)
{
    pdf::GayaKotak g;
    g.lebar = g.tinggi = _p(ukuranPx);
    g.latar = warna::logo;
    g.sudut = 0.3 * _p(ukuranPx);
    g.rataIsi = g.rataIsiV = pdf::Silang::tengah;
    return pdf::kotak(_teks(_inisial(namaToko), 0.4 * ukuranPx, {.tebal = true, .warna = warna::inisial}), g);
}

pdf::Elemen _judulKecil(const QString& teks)
{
    pdf::GayaKotak g;
    g.dalam.bawah = 4.5;
    return pdf::kotak(_teks(teks.toUpper(), 10, {.jarakHuruf = 0.75, .warna = warna::judul}), g);
}

pdf::Elemen _tigaKolom(const QList<pdf::Elemen>& kolom)
{
    QList<pdf::Sel> sel;
    for (const pdf::Elemen& k : kolom) {
        if (!sel.isEmpty())
            sel.push_back(pdf::sela(15));
        sel.push_back(pdf::fleks(k));
    }
    return pdf::baris(sel, pdf::Silang::awal);
}

pdf::Elemen _blokInfo(const QString& judul, const QList<QPair<QString, QString>>& baris, double lebarLabelPx)
{
    QList<pdf::Elemen> isi{_judulKecil(judul)};
    pdf::GayaKotak g;
    g.dalam = pdf::Tepi::hv(0, 2.7);
    for (const auto& [label, nilai] : baris) {
        isi.push_back(
            pdf::kotak(pdf::baris({pdf::tetap(_p(lebarLabelPx), _teks(label, 12, {.warna = warna::judul})),
                                   pdf::sela(6), pdf::fleks(_teks(nilai, 12, {.tebal = true}))}),
                       g));
    }
    return pdf::kolom(isi);
}

pdf::Elemen _kotakKecil()
{
    pdf::GayaKotak g;
    g.lebar = g.tinggi = 8.25;
    g.garisSemua(pdf::Garis{0.9, warna::garisKotak});
    return pdf::kotak(nullptr, g);
}

} // namespace nota_a4
