/*
 * Turns print settings into PDF layout elements for a continuous-form, dot-matrix-style sheet, and
 * then into paged document bytes. A DmDasar is made by dengan, or by muat which wraps it, and
 * holds the settings, two font names and a base text size. Every builder (text, gaps, rules,
 * boxes, signature columns, label/value rows, letterhead) reads dmPenuh, the content switches and
 * ukuranDasar from that state, so one settings object fixes the look of the whole page. dokumen
 * copies the engine before the page flow runs.
 */
#include "print/dm_dasar.h"

#include "print/pdf/font_pdf.h"
#include "print/warna_dokumen.h"
#include "utils/bulat.h"

#include <QStringList>

namespace {

// A whitespace-only string counts as empty here.
bool teksKosong(const QString& s) { return s.trimmed().isEmpty(); }

} // namespace

QCoro::Task<DmDasar> DmDasar::muat(PengaturanCetak atur)
{
    co_return dengan(std::move(atur));
}

DmDasar DmDasar::dengan(PengaturanCetak atur)
{
    DmDasar d;
    d.font = font_pdf::muat(QStringLiteral("JetBrainsMono-Regular.ttf"));
    d.fontTebal = font_pdf::muat(QStringLiteral("JetBrainsMono-Bold.ttf"));
    // With the small switch on, the base size becomes 9 × 0.85 = 7.65 points, and every derived
    // size scales with it.
    d.ukuranDasar = atur.isi.kecil ? 9 * 0.85 : 9;
    d.atur = std::move(atur);
    return d;
}

pdf::Elemen DmDasar::teks(const QString& isi, const OpsiTeksDm& opsi) const
{
    pdf::Gaya g;
    g.keluarga = opsi.tebal ? fontTebal : font;
    g.tebal = opsi.tebal;
    g.ukuran = opsi.ukuran.value_or(ukuranDasar);
    g.warna = warna_dokumen::hitam;
    g.spasiBaris = 1.5;
    g.rata = opsi.rata;
    g.tanpaCadangan = true;
    return pdf::teks(isi, g);
}

double DmDasar::tinggiJarak(double tinggi) const
{
    // Worked: a 7-point gap on a half sheet is 7 × 0.55 = 3.85, which rounds to 4.
    return atur.dmPenuh ? tinggi : static_cast<double>(bulat::utuh(tinggi * 0.55));
}

pdf::Elemen DmDasar::jarak(double tinggi) const
{
    return pdf::jarak(tinggiJarak(tinggi));
}

pdf::Elemen DmDasar::garis(bool putus) const
{
    // The dashed variant draws the rule as the top border of an empty box. The solid variant fills
    // an empty box 0.7 high.
    if (putus)
        return pdf::kotak(nullptr, {.atas = pdf::Garis{0.7, warna_dokumen::hitam, 3}, .tinggi = 0.7});
    return pdf::kotak(nullptr, {.latar = warna_dokumen::hitam, .tinggi = 0.7});
}

pdf::Elemen DmDasar::satuBlok(QList<pdf::Elemen> isi) const
{
    return pdf::satuBlok(pdf::kolom(std::move(isi)));
}

pdf::Elemen DmDasar::kotak(bool dicentang) const
{
    pdf::GayaKotak g;
    g.lebar = g.tinggi = ukuranDasar;
    g.garisSemua(pdf::Garis{0.8, warna_dokumen::hitam});
    g.rataIsi = g.rataIsiV = pdf::Silang::tengah;
    // The box is a square one base size wide, and a checked box shows a bold x at 0.9 of that
    // size, centred.
    return pdf::kotak(dicentang ? teks(QStringLiteral("x"), {.tebal = true, .ukuran = 0.9 * ukuranDasar}) : nullptr, g);
}

pdf::Elemen DmDasar::kolomTtd(const QString& label, double lebar, const QString& nama) const
{
    pdf::GayaKotak g;
    g.lebar = lebar;
    // The name sits in a box whose top border is the signing line, below the label and a gap of 34
    // points (full sheet) or 22 points (half sheet).
    g.tinggiMin = 1.5 * ukuranDasar;
    g.atas = pdf::Garis{0.7, warna_dokumen::hitam};
    g.dalam.atas = 3;
    g.rataIsi = pdf::Silang::tengah;
    return pdf::kolom({teks(label + QLatin1Char(','), {.rata = pdf::Rata::tengah}),
                       pdf::jarak(atur.dmPenuh ? 34 : 22),
                       pdf::kotak(teks(nama, {.rata = pdf::Rata::tengah}), g)},
                      pdf::Silang::tengah);
}

pdf::Elemen DmDasar::barisTtd(const QList<pdf::Elemen>& kolom) const
{
    // An empty flexible cell goes before, between and after the columns, so the columns spread
    // evenly across the width.
    QList<pdf::Sel> sel{pdf::fleks(pdf::sela(0))};
    for (const pdf::Elemen& k : kolom)
        sel << k << pdf::fleks(pdf::sela(0));
    return pdf::baris(sel);
}

pdf::Elemen DmDasar::dataSatuBaris(const QString& label, const QString& nilai, double lebarLabel) const
{
    const pdf::GayaKotak bawah{.dalam = {.bawah = 2}};
    // An empty value prints as "-" so the colon is never left dangling.
    const QString isi = nilai.isEmpty() ? QStringLiteral("-") : nilai;
    return pdf::kotak(
        pdf::baris({pdf::tetap(lebarLabel, teks(label)), pdf::fleks(teks(QStringLiteral(": ") + isi))}),
        bawah);
}

QList<pdf::Elemen> DmDasar::dataDuaKolom(const QList<QPair<QString, QString>>& pasangan,
                                         double lebarLabel) const
{
    // Pairs fill rows two at a time (0 and 1, 2 and 3, …). With an odd count, the last row's right
    // half is a zero-height gap.
    auto kolomData = [&](int i) -> pdf::Elemen {
        if (i >= pasangan.size())
            return pdf::jarak(0);
        return pdf::baris({pdf::tetap(lebarLabel, teks(pasangan[i].first)),
                           pdf::fleks(teks(QStringLiteral(": ") + pasangan[i].second))});
    };
    const pdf::GayaKotak bawah{.dalam = {.bawah = 2}};
    QList<pdf::Elemen> hasil;
    for (int i = 0; i < pasangan.size(); i += 2)
        hasil.push_back(pdf::kotak(
            pdf::baris({pdf::fleks(kolomData(i)), pdf::sela(24), pdf::fleks(kolomData(i + 1))}), bawah));
    return hasil;
}

QList<pdf::Elemen> DmDasar::kop(const QString& alamat, const QString& judul, const QString& namaToko,
                                const QString& telp, const QString& npwp) const
{
    QStringList kontak;
    if (atur.isi.alamat && !teksKosong(telp))
        kontak << QStringLiteral("Telp ") + telp;
    if (atur.isi.npwp && !teksKosong(npwp))
        kontak << QStringLiteral("NPWP ") + npwp;

    QStringList barisKop;
    if (atur.isi.alamat && !teksKosong(alamat))
        barisKop << alamat.trimmed();
    if (!kontak.isEmpty())
        barisKop << kontak.join(QStringLiteral(" · "));
    // On a half sheet, the address and the contact line are merged into one line to save height.
    if (!atur.dmPenuh && barisKop.size() > 1)
        barisKop = QStringList{barisKop.join(QStringLiteral(" · "))};

    QList<pdf::Elemen> kiri;
    if (!teksKosong(namaToko))
        kiri << teks(namaToko.toUpper(), {.tebal = true, .ukuran = 1.45 * ukuranDasar});
    for (const QString& b : barisKop)
        kiri << teks(b);

    return {
        pdf::baris({pdf::fleks(pdf::kolom(kiri, pdf::Silang::regang)), pdf::sela(20),
                    teks(judul, {.rata = pdf::Rata::kanan, .tebal = true, .ukuran = 1.4 * ukuranDasar})}),
        pdf::jarak(6),
        garis(),
        pdf::jarak(2),
        garis(),
        pdf::jarak(7),
    };
}

pdf::Format DmDasar::format() const
{
    pdf::Format f;
    f.lebar = 684;
    f.tinggi = atur.dmPenuh ? 792 : 396;
    // Only the side margins follow the margin setting: "s" gives 7.2, "l" gives 36, and anything
    // else gives 18 points. The other two edges stay at 36.
    const double tepi = atur.margin == QLatin1String("s") ? 7.2 : atur.margin == QLatin1String("l") ? 36 : 18;
    f.margin = pdf::Tepi{36, tepi, 36, tepi};
    return f;
}

QByteArray DmDasar::dokumenSekarang(const QList<pdf::Elemen>& isi, const QString& kode) const
{
    const QString lanjutan = kode.isEmpty() ? QStringLiteral("(lanjutan)") : kode + QStringLiteral(" (lanjutan)");
    // Page 1 has no header. Later pages repeat the code with "(lanjutan)", or that word alone when
    // the code is empty.
    pdf::FungsiHalaman kepala = [this, lanjutan](int i, int) -> pdf::Elemen {
        if (i == 1)
            return nullptr;
        return pdf::kolom({teks(lanjutan, {.tebal = true}), pdf::jarak(4)});
    };
    pdf::FungsiHalaman kaki = [this](int i, int n) -> pdf::Elemen {
        // A single-page document gets no page number.
        if (n <= 1)
            return nullptr;
        return teks(QStringLiteral("hal %1/%2").arg(i).arg(n),
                    {.rata = pdf::Rata::kanan, .ukuran = 0.9 * ukuranDasar});
    };
    return pdf::alirHalaman(format(), isi, kepala, kaki);
}

QCoro::Task<QByteArray> DmDasar::dokumen(QList<pdf::Elemen> isi, QString kode) const
{
    // Copied so that the build does not depend on this engine outliving the call.
    const DmDasar diri = *this;
    co_return diri.dokumenSekarang(isi, kode);
}
