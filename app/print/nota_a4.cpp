/*
 * Builds the shared pieces of A4 documents set in Roboto: the page format, the theme fonts, text
 * styles, and small blocks (padded cells, a logo box of shop initials, small headings,
 * three-column rows, label/value blocks and an empty check box). Every size passes through `poin`,
 * and text sizes are also multiplied by the global `skalaDok`. That factor is read by `gayaDok`
 * each time a style is built, so `aturSkala` must run before a document's elements are created.
 * Its value persists until the next `aturSkala` call.
 */
#include "print/nota_a4.h"

#include "print/pdf/font_pdf.h"

#include <QRegularExpression>

namespace nota_a4 {

// A document-wide factor, 1.0 until `aturSkala` sets it, shared by every style built afterwards.
double skalaDok = 1.0;

namespace {
const QString keluargaRoboto = QStringLiteral("Roboto");
}

void aturSkala(const IsiDokumen& isi) { skalaDok = isi.skala(); }

pdf::Format formatA4(const QString& margin, double sisi, double atas)
{
    // "s" halves the top and bottom margins, "l" makes them 1.5 times larger, and any other value
    // leaves them as given. Side margins never change; for example, `atas` 40 with "s" becomes
    // `poin(20)`.
    const double f = margin == QLatin1String("s") ? 0.5 : margin == QLatin1String("l") ? 1.5 : 1.0;
    pdf::Format format;
    // These are the A4 dimensions in PDF points (210 × 297 mm).
    format.lebar = 595.2756;
    format.tinggi = 841.8898;
    format.margin = pdf::Tepi{poin(sisi), poin(atas * f), poin(sisi), poin(atas * f)};
    return format;
}

QCoro::Task<Tema> muatTema()
{
    Tema t;
    t.font = font_pdf::muat(QStringLiteral("Roboto-Regular.ttf"));
    t.fontTebal = font_pdf::muat(QStringLiteral("Roboto-Bold.ttf"));
    co_return t;
}

pdf::Gaya gayaDok(double ukuranPx, const OpsiGaya& opsi)
{
    pdf::Gaya g;
    g.keluarga = keluargaRoboto;
    // The pixel size is first converted with `poin`, then scaled by the document factor.
    g.ukuran = poin(ukuranPx) * skalaDok;
    g.tebal = opsi.tebal;
    g.jarakHuruf = opsi.jarakHuruf.value_or(0);
    // `tinggi` is a line-height multiple turned into extra spacing, e.g. 1.5 at size 10 adds 5.
    // Without it, no spacing is added.
    g.spasiBaris = opsi.tinggi ? (*opsi.tinggi - 1) * g.ukuran : 0;
    g.warna = opsi.warna;
    g.rata = opsi.rata;
    g.utuh = opsi.utuh;
    g.kode = opsi.kode;
    return g;
}

pdf::Elemen teksDok(const QString& teks, double ukuranPx, const OpsiGaya& opsi)
{
    return pdf::teks(teks, gayaDok(ukuranPx, opsi));
}

pdf::Elemen selDok(const QString& teks, double ukuranPx, const OpsiSel& opsi)
{
    pdf::GayaKotak g;
    g.dalam = pdf::Tepi{poin(opsi.padKiri), poin(opsi.padV), poin(opsi.padKanan), poin(opsi.padV)};
    return pdf::kotak(teksDok(teks, ukuranPx,
                              {.tebal = opsi.tebal,
                               .warna = opsi.warna,
                               .rata = opsi.rata,
                               .utuh = opsi.utuh,
                               .kode = opsi.kode}),
                      g);
}

// Empty or whitespace-only text becomes "-", so a missing value still prints a mark.
QString atauStrip(const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? QStringLiteral("-") : t;
}

QString atauStrip(const std::optional<QString>& s) { return atauStrip(s.value_or(QString())); }

// Takes the first letters of the first two words, uppercased: "toko maju jaya" gives "TM", a
// single word gives one letter, and a blank name gives "OP".
QString inisialToko(const QString& namaToko)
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

pdf::Elemen kotakLogo(const QString& namaToko, double ukuranPx)
{
    pdf::GayaKotak g;
    g.lebar = g.tinggi = poin(ukuranPx);
    g.latar = warna_dokumen::hitam;
    g.sudut = 0.3 * poin(ukuranPx);
    g.rataIsi = g.rataIsiV = pdf::Silang::tengah;
    // The initials are set at 40% of the box size, bold, in the paper colour on the black square.
    return pdf::kotak(teksDok(inisialToko(namaToko), 0.4 * ukuranPx, {.tebal = true, .warna = warna_dokumen::kertas}), g);
}

pdf::Elemen judulKecil(const QString& teks)
{
    pdf::GayaKotak g;
    g.dalam.bawah = 4.5;
    return pdf::kotak(teksDok(teks.toUpper(), 10, {.jarakHuruf = 0.75, .warna = warna_dokumen::judul}), g);
}

pdf::Elemen tigaKolom(const QList<pdf::Elemen>& kolom)
{
    QList<pdf::Sel> sel;
    // The 15-wide gaps go only between columns, never before the first, and every column shares
    // the width as `fleks`.
    for (const pdf::Elemen& k : kolom) {
        if (!sel.isEmpty())
            sel.push_back(pdf::sela(15));
        sel.push_back(pdf::fleks(k));
    }
    return pdf::baris(sel, pdf::Silang::awal);
}

pdf::Elemen blokPasangan(const QString& judul, const QList<QPair<QString, QString>>& baris, double lebarLabelPx)
{
    QList<pdf::Elemen> isi{judulKecil(judul)};
    pdf::GayaKotak g;
    // Each pair row gets 2.7 of vertical padding. The label column has a fixed width, so values in
    // all rows start at the same x.
    g.dalam = pdf::Tepi::hv(0, 2.7);
    for (const auto& [label, nilai] : baris) {
        isi.push_back(
            pdf::kotak(pdf::baris({pdf::tetap(poin(lebarLabelPx), teksDok(label, 12, {.warna = warna_dokumen::judul})),
                                   pdf::sela(6), pdf::fleks(teksDok(nilai, 12, {.tebal = true}))}),
                       g));
    }
    return pdf::kolom(isi);
}

pdf::Elemen kotakKecil()
{
    pdf::GayaKotak g;
    // An 8.25-point empty square with a 0.9 border, drawn with no content.
    g.lebar = g.tinggi = 8.25;
    g.garisSemua(pdf::Garis{0.9, warna_dokumen::garisKotak});
    return pdf::kotak(nullptr, g);
}

} // namespace nota_a4
