#include "print/nota_a4_wo.h"

#include "print/nota_a4.h"
#include "print/nota_a4_halaman.h"
#include "print/struk_teks.h"
#include "theme/warna_tetap.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "utils/jam.h"

#include <QPainter>
#include <QPainterPath>

namespace nota_a4 {

namespace {

const QColor abu444NotaA4Wo = QColor::fromRgba(::warna::kelabu735);
const QColor abu555NotaA4Wo = QColor::fromRgba(::warna::kelabu665);
const QColor abu666 = QColor::fromRgba(::warna::kelabu600);
const QColor abu888NotaA4Wo = QColor::fromRgba(::warna::kelabu465);
const QColor abuBDB = QColor::fromRgba(::warna::kelabu260);
const QColor garisDDD = QColor::fromRgba(::warna::kelabu135);
const QColor garisEEE = QColor::fromRgba(::warna::kelabu65);
const QColor merah = QColor::fromRgba(::warna::merah500);
const QColor putihNotaA4Wo = QColor::fromRgba(::warna::putih);

// Column widths of the item table; 0 takes the rest.
const QList<double> lebarKolomNotaA4Wo{27, 0, 34.5, 75, 46.5};

QString atauStrip(const QString& s)
{
    const QString t = s.trimmed();
    return t.isEmpty() ? QStringLiteral("-") : t;
}
QString atauStrip(const std::optional<QString>& s) { return atauStrip(s.value_or(QString())); }

QString teksGejala(const WoRuvo& wo) { return wo.gejala.join(QStringLiteral(", ")); }

pdf::Elemen barisKolomWo(const QList<pdf::Elemen>& sel, std::optional<QColor> latar = std::nullopt)
{
    pdf::GayaKotak g;
    g.atas = pdf::Garis{0.75, garisEEE};
    g.latar = latar;
    return pdf::kotak(pdf::barisKolom(lebarKolomNotaA4Wo, sel, pdf::Silang::tengah), g);
}

pdf::Elemen kepala(const WoRuvo& wo, const QString& namaToko, const QString& alamat, const QString& telepon,
                   const IsiDokumen& isi)
{
    QStringList kontak;
    if (isi.alamat) {
        if (!alamat.trimmed().isEmpty())
            kontak << alamat.trimmed();
        if (!telepon.trimmed().isEmpty())
            kontak << telepon.trimmed();
    }
    QList<pdf::Sel> sel;
    if (isi.logo)
        sel << _kotakLogo(namaToko, 44) << pdf::sela(9);
    sel << pdf::fleks(pdf::kolom(
        {_teks(namaToko, 18, {.tebal = true}), pdf::jarak(1.5),
         _teks(kontak.join(QStringLiteral(" · ")), 11.5, {.tinggi = 1.5, .warna = abu444NotaA4Wo})}));
    QList<pdf::Elemen> judul{
        _teks(QStringLiteral("PERINTAH KERJA"), 23, {.tebal = true, .rata = pdf::Rata::kanan}),
        pdf::jarak(2.25), _teks(wo.kode, 12, {.warna = abu444NotaA4Wo, .rata = pdf::Rata::kanan})};
    if (isi.kendaraan && !wo.plat.trimmed().isEmpty())
        judul << _platPil(wo.plat.trimmed());
    sel << pdf::sela(16.5) << pdf::kolom(judul, pdf::Silang::akhir);
    return pdf::baris(sel);
}

pdf::Elemen info(const WoRuvo& wo, const IsiDokumen& isi)
{
    QList<pdf::Elemen> blok{_blokInfo(QStringLiteral("Pelanggan"),
                                      {{QStringLiteral("Nama"), atauStrip(wo.pelanggan)},
                                       {QStringLiteral("Telepon"), atauStrip(wo.hpPelanggan)}},
                                      78)};
    if (isi.kendaraan) {
        const qint64 km = wo.odometer.value_or(0);
        blok << _blokInfo(QStringLiteral("Kendaraan"),
                          {{QStringLiteral("Unit"), atauStrip(wo.kendaraan)},
                           {QStringLiteral("Warna"), atauStrip(wo.warna)},
                           {QStringLiteral("Odometer"), km >= 1 ? format::angka(km) + QStringLiteral(" km") : QStringLiteral("-")}},
                          78);
    }
    QList<QPair<QString, QString>> kerja{{QStringLiteral("Masuk"), struk::tanggalWaktuWeb(wo.masuk)},
                                         {QStringLiteral("Target"), atauStrip(wo.eta)},
                                         {QStringLiteral("Bay"), atauStrip(wo.bay)}};
    if (isi.staf) {
        kerja.push_back({QStringLiteral("Mekanik"), wo.mekanikNama.value_or(QStringLiteral("Belum ditugaskan"))});
        kerja.push_back({QStringLiteral("Dibuat oleh"), atauStrip(wo.dibuatOleh)});
    }
    blok << _blokInfo(QStringLiteral("Pengerjaan"), kerja, 78);
    return _tigaKolom(blok);
}

QString teksJumlah(const WoRuvo& wo, qint64 jumlah) { return wo.garansi ? QStringLiteral("GRATIS") : format::rp(jumlah); }

pdf::Elemen keluhan(const WoRuvo& wo)
{
    const QString gejala = teksGejala(wo);
    if (wo.keluhan.trimmed().isEmpty() && gejala.isEmpty())
        return pdf::kolom({});
    QString label = QStringLiteral("KELUHAN PELANGGAN");
    if (!gejala.isEmpty())
        label += QStringLiteral(" · ") + gejala.toUpper();
    const pdf::Elemen kiri =
        pdf::kolom({_teks(label, 10, {.jarakHuruf = 0.75, .warna = abu555NotaA4Wo}), pdf::jarak(2.25),
                    _teks(atauStrip(wo.keluhan), 12.5, {.tinggi = 1.55})});
    pdf::GayaKotak gEst;
    gEst.lebar = 135;
    gEst.luar.kiri = 10.5;
    gEst.dalam.kiri = 10.5;
    gEst.kiri = pdf::Garis{0.75, garisEEE};
    const pdf::Elemen est = pdf::kotak(
        pdf::kolom({_teks(QStringLiteral("ESTIMASI"), 10, {.jarakHuruf = 0.75, .warna = abu555NotaA4Wo}),
                    pdf::jarak(1.5), _teks(teksJumlah(wo, wo.total()), 17, {.tebal = true})}),
        gEst);
    pdf::GayaKotak g;
    g.luar.atas = 12;
    g.dalam = pdf::Tepi::hv(10.5, 9);
    g.atas = g.bawah = g.kanan = pdf::Garis{0.75, garisDDD};
    g.kiri = pdf::Garis{2.25, merah};
    return pdf::kotak(pdf::baris({pdf::fleks(kiri), est}), g);
}

pdf::Elemen tabelItemNotaA4Wo(const WoRuvo& wo)
{
    const auto kepalaSel = [](const QString& t, pdf::Rata rata) {
        return _sel(t, 11.5, {.padV = 5, .rata = rata, .tebal = true, .warna = putihNotaA4Wo});
    };
    const QList<pdf::Elemen> kepala{
        pdf::kotak(pdf::barisKolom(lebarKolomNotaA4Wo,
                                   {kepalaSel(QStringLiteral("NO"), pdf::Rata::kiri),
                                    kepalaSel(QStringLiteral("URAIAN PEKERJAAN & PART"), pdf::Rata::kiri),
                                    kepalaSel(QStringLiteral("QTY"), pdf::Rata::tengah),
                                    kepalaSel(QStringLiteral("ESTIMASI"), pdf::Rata::kanan),
                                    kepalaSel(QStringLiteral("SELESAI"), pdf::Rata::tengah)},
                                   pdf::Silang::tengah),
                   {.latar = warna::tinta})};
    QList<pdf::Elemen> isi;
    int no = 0;
    const auto grup = [&](const QString& nama, const QList<ItemWoRuvo>& daftar) {
        if (daftar.isEmpty())
            return;
        isi << pdf::kotak(_teks(nama, 9.5, {.jarakHuruf = 0.45, .tebal = true}),
                          {.dalam = pdf::Tepi::hv(5.25, 2.25), .latar = QColor::fromRgba(::warna::pasir85)});
        for (const ItemWoRuvo& i : daftar) {
            isi << barisKolomWo(
                {_sel(QString::number(++no), 11.5, {.warna = abu666}), _sel(i.nama, 11.5),
                 _sel(i.jasa ? QString() : frt::qtyTeks(i.qty), 11.5, {.rata = pdf::Rata::tengah}),
                 _sel(teksJumlah(wo, i.jumlah()), 11.5, {.rata = pdf::Rata::kanan}),
                 pdf::kotak(_kotakCentang(i.selesai),
                            {.dalam = pdf::Tepi::hv(0, 2.25), .rataIsi = pdf::Silang::tengah})});
        }
    };
    grup(QStringLiteral("SPAREPART"), wo.part());
    grup(QStringLiteral("JASA"), wo.pekerjaan());
    if (no == 0)
        isi << pdf::kotak(_teks(QStringLiteral("Belum ada item."), 12, {.warna = abu666}),
                          {.dalam = pdf::Tepi::semua(6)});
    isi << barisKolomWo(
        {pdf::kolom({}),
         _sel(QStringLiteral("TOTAL ESTIMASI"), 10, {.padV = 5, .tebal = true, .warna = abu444NotaA4Wo}),
         pdf::kolom({}),
         _sel(teksJumlah(wo, wo.total()), 12.5, {.padV = 5, .rata = pdf::Rata::kanan, .tebal = true}),
         pdf::kolom({})},
        QColor::fromRgba(::warna::pasir35));
    return pdf::tabel(kepala, isi, pdf::Garis{0.75, garisDDD});
}

pdf::Elemen pemeriksaanTeks(const QString& teks)
{
    pdf::GayaKotak g;
    g.dalam = pdf::Tepi::hv(0, 1.5);
    g.bawah = pdf::Garis{0.5, garisDDD, 1};
    return pdf::kotak(pdf::baris({pdf::fleks(_teks(teks, 11)), _kotakKecil(), pdf::sela(3), _kotakKecil()},
                                 pdf::Silang::tengah),
                      g);
}

pdf::Elemen daftarPemeriksaan(const QStringList& pemeriksaan)
{
    QList<pdf::Elemen> isi{_judulKecil(QStringLiteral("Pemeriksaan titik"))};
    if (pemeriksaan.isEmpty()) {
        isi << _teks(QStringLiteral("Belum ada item pemeriksaan diatur."), 11, {.warna = abu666});
    } else {
        const qsizetype separuh = (pemeriksaan.size() + 1) / 2;
        QList<pdf::Elemen> kiri, kanan;
        for (qsizetype i = 0; i < pemeriksaan.size(); ++i)
            (i < separuh ? kiri : kanan) << pemeriksaanTeks(pemeriksaan.at(i));
        isi << pdf::baris({pdf::fleks(pdf::kolom(kiri)), pdf::sela(12), pdf::fleks(pdf::kolom(kanan))});
    }
    isi << pdf::jarak(4.5)
        << pdf::baris({_teks(QStringLiteral("Kolom 1 = baik"), 10.5, {.warna = abu666}), pdf::sela(10.5),
                       _teks(QStringLiteral("Kolom 2 = perlu tindakan"), 10.5, {.warna = abu666})});
    return pdf::kolom(isi);
}

pdf::Elemen daftarKondisi(const QStringList& kondisi)
{
    QList<pdf::Elemen> isi{_judulKecil(QStringLiteral("Kondisi unit saat masuk"))};
    if (kondisi.isEmpty())
        isi << _teks(QStringLiteral("Belum ada item kondisi diatur."), 11, {.warna = abu666});
    for (const QString& k : kondisi) {
        pdf::GayaKotak kotakK;
        kotakK.lebar = kotakK.tinggi = 8.25;
        kotakK.garisSemua(pdf::Garis{0.9, warna::garisKotak});
        isi << pdf::kotak(pdf::baris({pdf::kotak(nullptr, kotakK), pdf::sela(6), pdf::fleks(_teks(k, 11.5)),
                                      _teks(QStringLiteral("______"), 11.5, {.warna = abuBDB})}),
                          {.dalam = pdf::Tepi{0, 0, 0, 3}});
    }
    QList<pdf::Elemen> garisTulis;
    for (int i = 0; i < 4; ++i) {
        pdf::GayaKotak g;
        g.tinggi = 17.25;
        g.bawah = pdf::Garis{0.75, garisEEE};
        garisTulis << pdf::kotak(nullptr, g);
    }
    pdf::GayaKotak catatan;
    catatan.tinggi = 82.5;
    catatan.garisSemua(pdf::Garis{0.75, garisDDD});
    isi << pdf::jarak(10.5) << _judulKecil(QStringLiteral("Catatan tambahan mekanik"))
        << pdf::kotak(pdf::kolom(garisTulis), catatan);
    return pdf::kolom(isi);
}

pdf::Elemen kolomTtd(const QString& label, const QString& nama)
{
    pdf::GayaKotak garis;
    garis.atas = pdf::Garis{0.75, warna::garisKotak};
    garis.dalam.atas = 3;
    return pdf::kolom({_teks(label, 11, {.warna = abu666, .rata = pdf::Rata::tengah}), pdf::jarak(34.5),
                       pdf::kotak(_teks(nama, 11.5, {.tebal = true, .rata = pdf::Rata::tengah}), garis)});
}

pdf::Elemen kaki(const WoRuvo& wo, const IsiDokumen& isi)
{
    QList<pdf::Elemen> blok{
        _teks(QStringLiteral("Pekerjaan tambahan di luar daftar ini hanya dikerjakan setelah persetujuan "
                             "pelanggan. Bengkel tidak bertanggung jawab atas barang pribadi yang "
                             "tertinggal di kendaraan."),
              10.5, {.tinggi = 1.6, .warna = abu666})};
    if (isi.ttd) {
        const QString mekanik = isi.staf ? wo.mekanikNama.value_or(QStringLiteral("Belum ditugaskan")) : QString();
        const QString sa = isi.staf ? atauStrip(wo.dibuatOleh) : QString();
        blok << pdf::jarak(12)
             << pdf::baris({pdf::fleks(kolomTtd(QStringLiteral("Pelanggan"), atauStrip(wo.pelanggan))),
                            pdf::sela(13.5), pdf::fleks(kolomTtd(QStringLiteral("Mekanik"), mekanik)),
                            pdf::sela(13.5), pdf::fleks(kolomTtd(QStringLiteral("Service advisor"), sa))});
    }
    pdf::GayaKotak g;
    g.atas = pdf::Garis{0.75, garisDDD};
    g.dalam.atas = 10.5;
    const QString dicetak =
        wo.kode + QStringLiteral(" · dicetak dari OvraPOS · ") + struk::tanggalWaktuWeb(jam::sekarang());
    return pdf::kolom(
        {pdf::kotak(pdf::kolom(blok), g), pdf::jarak(9), _teks(dicetak, 10, {.warna = abu888NotaA4Wo})});
}

} // namespace

pdf::Elemen _kotakCentang(bool dicentang)
{
    const QColor tepi = dicentang ? QColor::fromRgba(::warna::hitam) : warna::garisKotak;
    return pdf::lukisan(QSizeF(10.5, 10.5), [dicentang, tepi](QPainter& p, QSizeF uk) {
        const double t = 0.975;
        p.setPen(QPen(tepi, t));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(t / 2, t / 2, uk.width() - t, uk.height() - t));
        if (!dicentang)
            return;
        const double w = uk.width(), h = uk.height();
        const auto titik = [w, h](double x, double y) { return QPointF(x * w, h - y * h); };
        QPainterPath jalur(titik(0.22, 0.50));
        jalur.lineTo(titik(0.42, 0.28));
        jalur.lineTo(titik(0.80, 0.76));
        p.setPen(QPen(QColor::fromRgba(::warna::hitam), 1.2));
        p.drawPath(jalur);
    });
}

QCoro::Task<QByteArray> pdfPerintahKerjaA4(WoRuvo wo, QString alamatToko, QStringList kondisi, QString namaToko,
                                           QStringList pemeriksaan, QString teleponToko, PengaturanCetak atur)
{
    const IsiDokumen& isi = atur.isi;
    aturSkala(isi);
    const QList<pdf::Elemen> badan{kepala(wo, namaToko, alamatToko, teleponToko, isi),
                                   pdf::jarak(13.5),
                                   pdf::kotak(nullptr, {.latar = warna::tinta, .tinggi = 1.5}),
                                   pdf::jarak(12),
                                   info(wo, isi),
                                   keluhan(wo),
                                   pdf::jarak(12),
                                   tabelItemNotaA4Wo(wo),
                                   pdf::jarak(12),
                                   pdf::baris({pdf::fleks(daftarPemeriksaan(pemeriksaan)), pdf::sela(13.5),
                                               pdf::tetap(172.5, daftarKondisi(kondisi))})};
    const pdf::Elemen bawah = kaki(wo, isi);
    const pdf::Format format = _formatA4(atur.margin, 48, 44);
    const bool satuHalaman = wo.item.size() <= 8 && pemeriksaan.size() <= 24 && kondisi.size() <= 8;
    co_return co_await _halamanDokumen(format, badan, bawah, satuHalaman);
}

} // namespace nota_a4
