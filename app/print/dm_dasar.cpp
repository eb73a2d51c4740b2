#include "print/dm_dasar.h"

#include "print/pdf/font_pdf.h"
#include "theme/warna_tetap.h"
#include "utils/bulat.h"

#include <QStringList>

using namespace pdf;

namespace {

const QColor hitam = QColor::fromRgba(warna::hitam);

bool kosongDmDasar(const QString& s) { return s.trimmed().isEmpty(); }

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
    d.ukuranDasar = atur.isi.kecil ? 9 * 0.85 : 9;
    d.atur = std::move(atur);
    return d;
}

Elemen DmDasar::teks(const QString& isi, const OpsiTeksDm& opsi) const
{
    Gaya g;
    g.keluarga = opsi.tebal ? fontTebal : font;
    g.tebal = opsi.tebal;
    g.ukuran = opsi.ukuran.value_or(ukuranDasar);
    g.warna = hitam;
    g.spasiBaris = 1.5;
    g.rata = opsi.rata;
    g.tanpaCadangan = true;
    return pdf::teks(isi, g);
}

double DmDasar::tinggiJarak(double tinggi) const
{
    return atur.dmPenuh ? tinggi : static_cast<double>(bulat::utuh(tinggi * 0.55));
}

Elemen DmDasar::jarak(double tinggi) const
{
    return pdf::jarak(tinggiJarak(tinggi));
}

Elemen DmDasar::garis(bool putus) const
{
    if (putus)
        return pdf::kotak(nullptr, {.atas = Garis{0.7, hitam, 3}, .tinggi = 0.7});
    return pdf::kotak(nullptr, {.latar = hitam, .tinggi = 0.7});
}

Elemen DmDasar::satuBlok(QList<Elemen> isi) const
{
    return pdf::satuBlok(pdf::kolom(std::move(isi)));
}

Elemen DmDasar::kotak(bool dicentang) const
{
    GayaKotak g;
    g.lebar = g.tinggi = ukuranDasar;
    g.garisSemua(Garis{0.8, hitam});
    g.rataIsi = g.rataIsiV = Silang::tengah;
    return pdf::kotak(dicentang ? teks(QStringLiteral("x"), {.tebal = true, .ukuran = 0.9 * ukuranDasar}) : nullptr, g);
}

Elemen DmDasar::kolomTtd(const QString& label, double lebar, const QString& nama) const
{
    GayaKotak g;
    g.lebar = lebar;
    g.tinggiMin = 1.5 * ukuranDasar;
    g.atas = Garis{0.7, hitam};
    g.dalam.atas = 3;
    g.rataIsi = Silang::tengah;
    return kolom({teks(label + QLatin1Char(','), {.rata = Rata::tengah}),
                  pdf::jarak(atur.dmPenuh ? 34 : 22),
                  pdf::kotak(teks(nama, {.rata = Rata::tengah}), g)},
                 Silang::tengah);
}

Elemen DmDasar::barisTtd(const QList<Elemen>& kolom) const
{
    QList<Sel> sel{fleks(sela(0))};
    for (const Elemen& k : kolom)
        sel << k << fleks(sela(0));
    return baris(sel);
}

Elemen DmDasar::dataSatuBaris(const QString& label, const QString& nilai, double lebarLabel) const
{
    const GayaKotak bawah{.dalam = {.bawah = 2}};
    const QString isi = nilai.isEmpty() ? QStringLiteral("-") : nilai;
    return pdf::kotak(baris({tetap(lebarLabel, teks(label)), fleks(teks(QStringLiteral(": ") + isi))}), bawah);
}

QList<Elemen> DmDasar::dataDuaKolom(const QList<QPair<QString, QString>>& pasangan, double lebarLabel) const
{
    auto kolomData = [&](int i) -> Elemen {
        if (i >= pasangan.size())
            return pdf::jarak(0);
        return baris({tetap(lebarLabel, teks(pasangan[i].first)), fleks(teks(QStringLiteral(": ") + pasangan[i].second))});
    };
    const GayaKotak bawah{.dalam = {.bawah = 2}};
    QList<Elemen> hasil;
    for (int i = 0; i < pasangan.size(); i += 2)
        hasil.push_back(pdf::kotak(baris({fleks(kolomData(i)), sela(24), fleks(kolomData(i + 1))}), bawah));
    return hasil;
}

QList<Elemen> DmDasar::kop(const QString& alamat, const QString& judul, const QString& namaToko,
                           const QString& telp, const QString& npwp) const
{
    QStringList kontak;
    if (atur.isi.alamat && !kosongDmDasar(telp))
        kontak << QStringLiteral("Telp ") + telp;
    if (atur.isi.npwp && !kosongDmDasar(npwp))
        kontak << QStringLiteral("NPWP ") + npwp;

    QStringList barisKop;
    if (atur.isi.alamat && !kosongDmDasar(alamat))
        barisKop << alamat.trimmed();
    if (!kontak.isEmpty())
        barisKop << kontak.join(QStringLiteral(" · "));
    if (!atur.dmPenuh && barisKop.size() > 1)
        barisKop = QStringList{barisKop.join(QStringLiteral(" · "))};

    QList<Elemen> kiri;
    if (!kosongDmDasar(namaToko))
        kiri << teks(namaToko.toUpper(), {.tebal = true, .ukuran = 1.45 * ukuranDasar});
    for (const QString& b : barisKop)
        kiri << teks(b);

    return {
        baris({fleks(kolom(kiri, Silang::regang)), sela(20),
               teks(judul, {.rata = Rata::kanan, .tebal = true, .ukuran = 1.4 * ukuranDasar})}),
        jarak(6), garis(), jarak(2), garis(), jarak(7),
    };
}

Format DmDasar::format() const
{
    Format f;
    f.lebar = 684;
    f.tinggi = atur.dmPenuh ? 792 : 396;
    const double tepi = atur.margin == QLatin1String("s") ? 7.2 : atur.margin == QLatin1String("l") ? 36 : 18;
    f.margin = Tepi{36, tepi, 36, tepi};
    return f;
}

QByteArray DmDasar::dokumenSekarang(const QList<Elemen>& isi, const QString& kode) const
{
    const QString lanjutan = kode.isEmpty() ? QStringLiteral("(lanjutan)") : kode + QStringLiteral(" (lanjutan)");
    FungsiHalaman kepala = [this, lanjutan](int i, int) -> Elemen {
        if (i == 1)
            return nullptr;
        return kolom({teks(lanjutan, {.tebal = true}), pdf::jarak(4)});
    };
    FungsiHalaman kaki = [this](int i, int n) -> Elemen {
        if (n <= 1)
            return nullptr;
        return teks(QStringLiteral("hal %1/%2").arg(i).arg(n), {.rata = Rata::kanan, .ukuran = 0.9 * ukuranDasar});
    };
    return alirHalaman(format(), isi, kepala, kaki);
}

QCoro::Task<QByteArray> DmDasar::dokumen(QList<Elemen> isi, QString kode) const
{
    // Copied so that the build does not depend on this engine outliving the call.
    const DmDasar diri = *this;
    co_return diri.dokumenSekarang(isi, kode);
}
