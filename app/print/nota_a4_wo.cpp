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

using namespace pdf;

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

Elemen barisKolomWo(const QList<Elemen>& sel, std::optional<QColor> latar = std::nullopt)
{
    GayaKotak g;
    g.atas = Garis{0.75, garisEEE};
    g.latar = latar;
    return kotak(pdf::barisKolom(lebarKolomNotaA4Wo, sel, Silang::tengah), g);
}

Elemen kepala(const WoRuvo& wo, const QString& namaToko, const QString& alamat, const QString& telepon,
              const IsiDokumen& isi)
{
    QStringList kontak;
    if (isi.alamat) {
        if (!alamat.trimmed().isEmpty())
            kontak << alamat.trimmed();
        if (!telepon.trimmed().isEmpty())
            kontak << telepon.trimmed();
    }
    QList<Sel> sel;
    if (isi.logo)
        sel << _kotakLogo(namaToko, 44) << sela(9);
    sel << fleks(kolom({_teks(namaToko, 18, {.tebal = true}), jarak(1.5),
                        _teks(kontak.join(QStringLiteral(" · ")), 11.5, {.tinggi = 1.5, .warna = abu444NotaA4Wo})}));
    QList<Elemen> judul{_teks(QStringLiteral("PERINTAH KERJA"), 23, {.tebal = true, .rata = Rata::kanan}), jarak(2.25),
                        _teks(wo.kode, 12, {.warna = abu444NotaA4Wo, .rata = Rata::kanan})};
    if (isi.kendaraan && !wo.plat.trimmed().isEmpty())
        judul << _platPil(wo.plat.trimmed());
    sel << sela(16.5) << kolom(judul, Silang::akhir);
    return baris(sel);
}

Elemen info(const WoRuvo& wo, const IsiDokumen& isi)
{
    QList<Elemen> blok{_blokInfo(QStringLiteral("Pelanggan"),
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

Elemen keluhan(const WoRuvo& wo)
{
    const QString gejala = teksGejala(wo);
    if (wo.keluhan.trimmed().isEmpty() && gejala.isEmpty())
        return kolom({});
    QString label = QStringLiteral("KELUHAN PELANGGAN");
    if (!gejala.isEmpty())
        label += QStringLiteral(" · ") + gejala.toUpper();
    const Elemen kiri = kolom({_teks(label, 10, {.jarakHuruf = 0.75, .warna = abu555NotaA4Wo}), jarak(2.25),
                               _teks(atauStrip(wo.keluhan), 12.5, {.tinggi = 1.55})});
    GayaKotak gEst;
    gEst.lebar = 135;
    gEst.luar.kiri = 10.5;
    gEst.dalam.kiri = 10.5;
    gEst.kiri = Garis{0.75, garisEEE};
    const Elemen est = kotak(kolom({_teks(QStringLiteral("ESTIMASI"), 10, {.jarakHuruf = 0.75, .warna = abu555NotaA4Wo}),
                                    jarak(1.5), _teks(teksJumlah(wo, wo.total()), 17, {.tebal = true})}),
                             gEst);
    GayaKotak g;
    g.luar.atas = 12;
    g.dalam = Tepi::hv(10.5, 9);
    g.atas = g.bawah = g.kanan = Garis{0.75, garisDDD};
    g.kiri = Garis{2.25, merah};
    return kotak(baris({fleks(kiri), est}), g);
}

Elemen tabelItemNotaA4Wo(const WoRuvo& wo)
{
    const auto kepalaSel = [](const QString& t, Rata rata) {
        return _sel(t, 11.5, {.padV = 5, .rata = rata, .tebal = true, .warna = putihNotaA4Wo});
    };
    const QList<Elemen> kepala{kotak(pdf::barisKolom(lebarKolomNotaA4Wo,
                                                     {kepalaSel(QStringLiteral("NO"), Rata::kiri),
                                                      kepalaSel(QStringLiteral("URAIAN PEKERJAAN & PART"), Rata::kiri),
                                                      kepalaSel(QStringLiteral("QTY"), Rata::tengah),
                                                      kepalaSel(QStringLiteral("ESTIMASI"), Rata::kanan),
                                                      kepalaSel(QStringLiteral("SELESAI"), Rata::tengah)},
                                                     Silang::tengah),
                                     {.latar = warna::tinta})};
    QList<Elemen> isi;
    int no = 0;
    const auto grup = [&](const QString& nama, const QList<ItemWoRuvo>& daftar) {
        if (daftar.isEmpty())
            return;
        isi << kotak(_teks(nama, 9.5, {.jarakHuruf = 0.45, .tebal = true}),
                     {.dalam = Tepi::hv(5.25, 2.25), .latar = QColor::fromRgba(::warna::pasir85)});
        for (const ItemWoRuvo& i : daftar) {
            isi << barisKolomWo({_sel(QString::number(++no), 11.5, {.warna = abu666}), _sel(i.nama, 11.5),
                                 _sel(i.jasa ? QString() : frt::qtyTeks(i.qty), 11.5, {.rata = Rata::tengah}),
                                 _sel(teksJumlah(wo, i.jumlah()), 11.5, {.rata = Rata::kanan}),
                                 kotak(_kotakCentang(i.selesai),
                                       {.dalam = Tepi::hv(0, 2.25), .rataIsi = Silang::tengah})});
        }
    };
    grup(QStringLiteral("SPAREPART"), wo.part());
    grup(QStringLiteral("JASA"), wo.pekerjaan());
    if (no == 0)
        isi << kotak(_teks(QStringLiteral("Belum ada item."), 12, {.warna = abu666}), {.dalam = Tepi::semua(6)});
    isi << barisKolomWo(
        {kolom({}), _sel(QStringLiteral("TOTAL ESTIMASI"), 10, {.padV = 5, .tebal = true, .warna = abu444NotaA4Wo}),
         kolom({}), _sel(teksJumlah(wo, wo.total()), 12.5, {.padV = 5, .rata = Rata::kanan, .tebal = true}),
         kolom({})},
        QColor::fromRgba(::warna::pasir35));
    return tabel(kepala, isi, Garis{0.75, garisDDD});
}

Elemen pemeriksaanTeks(const QString& teks)
{
    GayaKotak g;
    g.dalam = Tepi::hv(0, 1.5);
    g.bawah = Garis{0.5, garisDDD, 1};
    return kotak(baris({fleks(_teks(teks, 11)), _kotakKecil(), sela(3), _kotakKecil()}, Silang::tengah), g);
}

Elemen daftarPemeriksaan(const QStringList& pemeriksaan)
{
    QList<Elemen> isi{_judulKecil(QStringLiteral("Pemeriksaan titik"))};
    if (pemeriksaan.isEmpty()) {
        isi << _teks(QStringLiteral("Belum ada item pemeriksaan diatur."), 11, {.warna = abu666});
    } else {
        const qsizetype separuh = (pemeriksaan.size() + 1) / 2;
        QList<Elemen> kiri, kanan;
        for (qsizetype i = 0; i < pemeriksaan.size(); ++i)
            (i < separuh ? kiri : kanan) << pemeriksaanTeks(pemeriksaan.at(i));
        isi << baris({fleks(kolom(kiri)), sela(12), fleks(kolom(kanan))});
    }
    isi << jarak(4.5)
        << baris({_teks(QStringLiteral("Kolom 1 = baik"), 10.5, {.warna = abu666}), sela(10.5),
                  _teks(QStringLiteral("Kolom 2 = perlu tindakan"), 10.5, {.warna = abu666})});
    return kolom(isi);
}

Elemen daftarKondisi(const QStringList& kondisi)
{
    QList<Elemen> isi{_judulKecil(QStringLiteral("Kondisi unit saat masuk"))};
    if (kondisi.isEmpty())
        isi << _teks(QStringLiteral("Belum ada item kondisi diatur."), 11, {.warna = abu666});
    for (const QString& k : kondisi) {
        GayaKotak kotakK;
        kotakK.lebar = kotakK.tinggi = 8.25;
        kotakK.garisSemua(Garis{0.9, warna::garisKotak});
        isi << kotak(baris({kotak(nullptr, kotakK), sela(6), fleks(_teks(k, 11.5)),
                            _teks(QStringLiteral("______"), 11.5, {.warna = abuBDB})}),
                     {.dalam = Tepi{0, 0, 0, 3}});
    }
    QList<Elemen> garisTulis;
    for (int i = 0; i < 4; ++i) {
        GayaKotak g;
        g.tinggi = 17.25;
        g.bawah = Garis{0.75, garisEEE};
        garisTulis << kotak(nullptr, g);
    }
    GayaKotak catatan;
    catatan.tinggi = 82.5;
    catatan.garisSemua(Garis{0.75, garisDDD});
    isi << jarak(10.5) << _judulKecil(QStringLiteral("Catatan tambahan mekanik")) << kotak(kolom(garisTulis), catatan);
    return kolom(isi);
}

Elemen kolomTtd(const QString& label, const QString& nama)
{
    GayaKotak garis;
    garis.atas = Garis{0.75, warna::garisKotak};
    garis.dalam.atas = 3;
    return kolom({_teks(label, 11, {.warna = abu666, .rata = Rata::tengah}), jarak(34.5),
                  kotak(_teks(nama, 11.5, {.tebal = true, .rata = Rata::tengah}), garis)});
}

Elemen kaki(const WoRuvo& wo, const IsiDokumen& isi)
{
    QList<Elemen> blok{_teks(QStringLiteral("Pekerjaan tambahan di luar daftar ini hanya dikerjakan setelah persetujuan "
                                            "pelanggan. Bengkel tidak bertanggung jawab atas barang pribadi yang "
                                            "tertinggal di kendaraan."),
                             10.5, {.tinggi = 1.6, .warna = abu666})};
    if (isi.ttd) {
        const QString mekanik = isi.staf ? wo.mekanikNama.value_or(QStringLiteral("Belum ditugaskan")) : QString();
        const QString sa = isi.staf ? atauStrip(wo.dibuatOleh) : QString();
        blok << jarak(12)
             << baris({fleks(kolomTtd(QStringLiteral("Pelanggan"), atauStrip(wo.pelanggan))), sela(13.5),
                       fleks(kolomTtd(QStringLiteral("Mekanik"), mekanik)), sela(13.5),
                       fleks(kolomTtd(QStringLiteral("Service advisor"), sa))});
    }
    GayaKotak g;
    g.atas = Garis{0.75, garisDDD};
    g.dalam.atas = 10.5;
    const QString dicetak =
        wo.kode + QStringLiteral(" · dicetak dari OvraPOS · ") + struk::tanggalWaktuWeb(jam::sekarang());
    return kolom({kotak(kolom(blok), g), jarak(9), _teks(dicetak, 10, {.warna = abu888NotaA4Wo})});
}

} // namespace

Elemen _kotakCentang(bool dicentang)
{
    const QColor tepi = dicentang ? QColor::fromRgba(::warna::hitam) : warna::garisKotak;
    return lukisan(QSizeF(10.5, 10.5), [dicentang, tepi](QPainter& p, QSizeF uk) {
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
    const QList<Elemen> badan{kepala(wo, namaToko, alamatToko, teleponToko, isi),
                              jarak(13.5),
                              kotak(nullptr, {.latar = warna::tinta, .tinggi = 1.5}),
                              jarak(12),
                              info(wo, isi),
                              keluhan(wo),
                              jarak(12),
                              tabelItemNotaA4Wo(wo),
                              jarak(12),
                              baris({fleks(daftarPemeriksaan(pemeriksaan)), sela(13.5),
                                     tetap(172.5, daftarKondisi(kondisi))})};
    const Elemen bawah = kaki(wo, isi);
    co_await _tema();
    const Format format = _formatA4(atur.margin, 48, 44);
    if (wo.item.size() <= 8 && pemeriksaan.size() <= 24 && kondisi.size() <= 8)
        co_return _halamanTunggal(format, badan, bawah);
    co_return _halamanAlir(format, badan, bawah);
}

} // namespace nota_a4
