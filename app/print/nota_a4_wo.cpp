/*
 * Lays out a work order as an A4 PDF for the workshop floor: a letterhead with a plate badge,
 * customer, vehicle and job blocks, the complaint with its estimate, an item table with completion
 * tick boxes, the inspection and intake-condition checklists and a footer with terms and three
 * signature columns. pdfPerintahKerjaA4 sets the document scale, builds every element from the
 * WoRuvo and the lists passed in, then lets halamanDokumen lay them out once the fonts are loaded.
 * A warranty order prints "GRATIS" for every amount through teksJumlah, and the print switches
 * decide which blocks, names and the badge appear.
 */
#include "print/nota_a4_wo.h"

#include "print/nota_a4.h"
#include "print/nota_a4_halaman.h"
#include "print/struk_teks.h"
#include "print/warna_dokumen.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "utils/jam.h"

#include <QPainter>
#include <QPainterPath>

namespace nota_a4 {

namespace {

// A square tick box, ticked or empty.
pdf::Elemen kotakCentang(bool dicentang)
{
    // A ticked box gets a black border, an empty one the lighter box colour.
    const QColor tepi = dicentang ? warna_dokumen::hitam : warna_dokumen::garisKotak;
    return pdf::lukisan(QSizeF(10.5, 10.5), [dicentang, tepi](QPainter& p, QSizeF uk) {
        const double t = 0.975;
        p.setPen(QPen(tepi, t));
        p.setBrush(Qt::NoBrush);
        // The stroke is centred on the path, so insetting the square by half the pen width keeps
        // the whole border inside the 10.5 point drawing area.
        p.drawRect(QRectF(t / 2, t / 2, uk.width() - t, uk.height() - t));
        if (!dicentang)
            return;
        const double w = uk.width(), h = uk.height();
        // Tick points are given as fractions of the box with y measured up from the bottom, hence
        // h − y·h.
        const auto titik = [w, h](double x, double y) { return QPointF(x * w, h - y * h); };
        QPainterPath jalur(titik(0.22, 0.50));
        jalur.lineTo(titik(0.42, 0.28));
        jalur.lineTo(titik(0.80, 0.76));
        p.setPen(QPen(QColor(warna_dokumen::hitam), 1.2));
        p.drawPath(jalur);
    });
}

// Column widths of the item table; 0 takes the rest. The quantity and
// estimate columns grow with the widest figure; the description keeps at
// least 150 points.
pdf::Kolom kolomItemWo() { return pdf::kolomTabel({27, 0, 34.5, 75, 46.5}, {2, 3}, 150); }

// An empty symptom list gives an empty string, which keluhan tests to decide whether to add them
// to its caption.
QString teksGejala(const WoRuvo& wo) { return wo.gejala.join(QStringLiteral(", ")); }

pdf::Elemen barisKolomWo(const pdf::Kolom& kolom, const QList<pdf::Elemen>& sel,
                         std::optional<QColor> latar = std::nullopt)
{
    pdf::GayaKotak g;
    g.atas = pdf::Garis{0.75, warna_dokumen::garisDalam};
    g.latar = latar;
    // Each row gets a rule above it rather than below, and its cells are centred across the row.
    return pdf::kotak(pdf::barisKolom(kolom, sel, pdf::Silang::tengah), g);
}

pdf::Elemen kepala(const WoRuvo& wo, const QString& namaToko, const QString& alamat, const QString& telepon,
                   const IsiDokumen& isi)
{
    QStringList kontak;
    // Address and phone share one line joined by " · ", and the address switch hides both.
    if (isi.alamat) {
        if (!alamat.trimmed().isEmpty())
            kontak << alamat.trimmed();
        if (!telepon.trimmed().isEmpty())
            kontak << telepon.trimmed();
    }
    QList<pdf::Sel> sel;
    if (isi.logo)
        sel << kotakLogo(namaToko, 44) << pdf::sela(9);
    sel << pdf::fleks(pdf::kolom(
        {teksDok(namaToko, 18, {.tebal = true}), pdf::jarak(1.5),
         teksDok(kontak.join(QStringLiteral(" · ")), 11.5, {.tinggi = 1.5, .warna = warna_dokumen::redup})}));
    QList<pdf::Elemen> judul{
        teksDok(QStringLiteral("PERINTAH KERJA"), 23, {.tebal = true, .rata = pdf::Rata::kanan}),
        pdf::jarak(2.25), teksDok(wo.kode, 12, {.warna = warna_dokumen::redup, .rata = pdf::Rata::kanan})};
    // The plate is trimmed before the test so a plate of blanks gets no badge.
    if (isi.kendaraan && !wo.plat.trimmed().isEmpty())
        judul << platPil(wo.plat.trimmed());
    sel << pdf::sela(16.5) << pdf::kolom(judul, pdf::Silang::akhir);
    return pdf::baris(sel);
}

pdf::Elemen info(const WoRuvo& wo, const IsiDokumen& isi)
{
    QList<pdf::Elemen> blok{blokPasangan(QStringLiteral("Pelanggan"),
                                      {{QStringLiteral("Nama"), atauStrip(wo.pelanggan)},
                                       {QStringLiteral("Telepon"), atauStrip(wo.hpPelanggan)}},
                                      78)};
    if (isi.kendaraan) {
        // A missing odometer counts as 0, and any reading below 1 prints as "-".
        const qint64 km = wo.odometer.value_or(0);
        blok << blokPasangan(QStringLiteral("Kendaraan"),
                          {{QStringLiteral("Unit"), atauStrip(wo.kendaraan)},
                           {QStringLiteral("Warna"), atauStrip(wo.warna)},
                           {QStringLiteral("Odometer"), km >= 1 ? format::angka(km) + QStringLiteral(" km") : QStringLiteral("-")}},
                          78);
    }
    QList<QPair<QString, QString>> kerja{{QStringLiteral("Masuk"), struk::tanggalWaktuWeb(wo.masuk)},
                                         {QStringLiteral("Target"), atauStrip(wo.eta)},
                                         {QStringLiteral("Bay"), atauStrip(wo.bay)}};
    if (isi.staf) {
        // value_or fills in "Belum ditugaskan" only when no mechanic is set; a name that is set
        // but empty stays empty.
        kerja.push_back({QStringLiteral("Mekanik"), wo.mekanikNama.value_or(QStringLiteral("Belum ditugaskan"))});
        kerja.push_back({QStringLiteral("Dibuat oleh"), atauStrip(wo.dibuatOleh)});
    }
    blok << blokPasangan(QStringLiteral("Pengerjaan"), kerja, 78);
    return tigaKolom(blok);
}

// Under warranty every amount, the total included, prints as "GRATIS" instead of a figure.
QString teksJumlah(const WoRuvo& wo, qint64 jumlah) { return wo.garansi ? QStringLiteral("GRATIS") : format::rp(jumlah); }

pdf::Elemen keluhan(const WoRuvo& wo)
{
    const QString gejala = teksGejala(wo);
    // With neither complaint text nor symptoms the whole box, its estimate included, is left out;
    // the item table still carries the total.
    if (wo.keluhan.trimmed().isEmpty() && gejala.isEmpty())
        return pdf::kolom({});
    QString label = QStringLiteral("KELUHAN PELANGGAN");
    // Symptoms are appended to the caption in upper case after " · ".
    if (!gejala.isEmpty())
        label += QStringLiteral(" · ") + gejala.toUpper();
    const pdf::Elemen kiri =
        pdf::kolom({teksDok(label, 10, {.jarakHuruf = 0.75, .warna = warna_dokumen::judul}), pdf::jarak(2.25),
                    teksDok(atauStrip(wo.keluhan), 12.5, {.tinggi = 1.55})});
    pdf::GayaKotak gEst;
    // The estimate sits in a fixed 135 point box on the right, set off from the complaint by its
    // own left rule.
    gEst.lebar = 135;
    gEst.luar.kiri = 10.5;
    gEst.dalam.kiri = 10.5;
    gEst.kiri = pdf::Garis{0.75, warna_dokumen::garisDalam};
    const pdf::Elemen est = pdf::kotak(
        pdf::kolom({teksDok(QStringLiteral("ESTIMASI"), 10, {.jarakHuruf = 0.75, .warna = warna_dokumen::judul}),
                    pdf::jarak(1.5), teksDok(teksJumlah(wo, wo.total()), 17, {.tebal = true, .utuh = true})}),
        gEst);
    pdf::GayaKotak g;
    g.luar.atas = 12;
    g.dalam = pdf::Tepi::hv(10.5, 9);
    g.atas = g.bawah = g.kanan = pdf::Garis{0.75, warna_dokumen::garisTabel};
    // A thicker coloured left edge marks the box; the other three sides use the thin table rule.
    g.kiri = pdf::Garis{2.25, warna_dokumen::tandaEstimasi};
    return pdf::kotak(pdf::baris({pdf::fleks(kiri), est}), g);
}

pdf::Elemen tabelItemWo(const WoRuvo& wo)
{
    const auto kepalaSel = [](const QString& t, pdf::Rata rata) {
        return selDok(t, 11.5, {.padV = 5, .rata = rata, .tebal = true, .warna = warna_dokumen::kertas});
    };
    const pdf::Kolom kolom = kolomItemWo();
    const QList<pdf::Elemen> kepala{
        pdf::kotak(pdf::barisKolom(kolom,
                                   {kepalaSel(QStringLiteral("NO"), pdf::Rata::kiri),
                                    kepalaSel(QStringLiteral("URAIAN PEKERJAAN & PART"), pdf::Rata::kiri),
                                    kepalaSel(QStringLiteral("QTY"), pdf::Rata::tengah),
                                    kepalaSel(QStringLiteral("ESTIMASI"), pdf::Rata::kanan),
                                    kepalaSel(QStringLiteral("SELESAI"), pdf::Rata::tengah)},
                                   pdf::Silang::tengah),
                   {.latar = warna_dokumen::tinta})};
    QList<pdf::Elemen> isi;
    int no = 0;
    // Both groups share the running number `no`; an empty list adds neither its band nor any row.
    const auto grup = [&](const QString& nama, const QList<ItemWoRuvo>& daftar) {
        if (daftar.isEmpty())
            return;
        isi << pdf::kotak(teksDok(nama, 9.5, {.jarakHuruf = 0.45, .tebal = true}),
                          {.dalam = pdf::Tepi::hv(5.25, 2.25), .latar = warna_dokumen::latarKelompokTua});
        for (const ItemWoRuvo& i : daftar) {
            isi << barisKolomWo(
                kolom,
                {selDok(QString::number(++no), 11.5, {.warna = warna_dokumen::sekunder}), selDok(i.nama, 11.5),
                 selDok(i.jasa ? QString() : frt::qtyTeks(i.qty), 11.5, {.rata = pdf::Rata::tengah, .utuh = true}),
                 selDok(teksJumlah(wo, i.jumlah()), 11.5, {.rata = pdf::Rata::kanan, .utuh = true}),
                 pdf::kotak(kotakCentang(i.selesai),
                            {.dalam = pdf::Tepi::hv(0, 2.25), .rataIsi = pdf::Silang::tengah})});
        }
    };
    // Parts are listed before jobs, the reverse of the service note's order.
    grup(QStringLiteral("SPAREPART"), wo.part());
    grup(QStringLiteral("JASA"), wo.pekerjaan());
    // With no items at all a placeholder row keeps the table from showing only its heading and
    // total.
    if (no == 0)
        isi << pdf::kotak(teksDok(QStringLiteral("Belum ada item."), 12, {.warna = warna_dokumen::sekunder}),
                          {.dalam = pdf::Tepi::semua(6)});
    // The total row fills only the description and estimate columns; the empty cells keep it on
    // the table's column grid.
    isi << barisKolomWo(
        kolom,
        {pdf::kolom({}),
         selDok(QStringLiteral("TOTAL ESTIMASI"), 10, {.padV = 5, .tebal = true, .warna = warna_dokumen::redup}),
         pdf::kolom({}),
         selDok(teksJumlah(wo, wo.total()), 12.5, {.padV = 5, .rata = pdf::Rata::kanan, .tebal = true, .utuh = true}),
         pdf::kolom({})},
        warna_dokumen::latarTotal);
    return pdf::tabel(kepala, isi, pdf::Garis{0.75, warna_dokumen::garisTabel});
}

pdf::Elemen pemeriksaanTeks(const QString& teks)
{
    pdf::GayaKotak g;
    g.dalam = pdf::Tepi::hv(0, 1.5);
    g.bawah = pdf::Garis{0.5, warna_dokumen::garisTabel, 1};
    // Two empty boxes per check, matching the legend below: the first for good, the second for
    // action needed.
    return pdf::kotak(pdf::baris({pdf::fleks(teksDok(teks, 11)), kotakKecil(), pdf::sela(3), kotakKecil()},
                                 pdf::Silang::tengah),
                      g);
}

pdf::Elemen daftarPemeriksaan(const QStringList& pemeriksaan)
{
    QList<pdf::Elemen> isi{judulKecil(QStringLiteral("Pemeriksaan titik"))};
    if (pemeriksaan.isEmpty()) {
        isi << teksDok(QStringLiteral("Belum ada item pemeriksaan diatur."), 11, {.warna = warna_dokumen::sekunder});
    } else {
        // The left column takes the extra item of an odd count: 5 checks give separuh = 3, so
        // items 0–2 go left and 3–4 right.
        const qsizetype separuh = (pemeriksaan.size() + 1) / 2;
        QList<pdf::Elemen> kiri, kanan;
        for (qsizetype i = 0; i < pemeriksaan.size(); ++i)
            (i < separuh ? kiri : kanan) << pemeriksaanTeks(pemeriksaan.at(i));
        isi << pdf::baris({pdf::fleks(pdf::kolom(kiri)), pdf::sela(12), pdf::fleks(pdf::kolom(kanan))});
    }
    isi << pdf::jarak(4.5)
        << pdf::baris({teksDok(QStringLiteral("Kolom 1 = baik"), 10.5, {.warna = warna_dokumen::sekunder}), pdf::sela(10.5),
                       teksDok(QStringLiteral("Kolom 2 = perlu tindakan"), 10.5, {.warna = warna_dokumen::sekunder})});
    return pdf::kolom(isi);
}

pdf::Elemen daftarKondisi(const QStringList& kondisi)
{
    QList<pdf::Elemen> isi{judulKecil(QStringLiteral("Kondisi unit saat masuk"))};
    if (kondisi.isEmpty())
        isi << teksDok(QStringLiteral("Belum ada item kondisi diatur."), 11, {.warna = warna_dokumen::sekunder});
    for (const QString& k : kondisi) {
        pdf::GayaKotak kotakK;
        // Each condition gets an 8.25 point square bordered on all sides and a blank underline to
        // fill in by hand.
        kotakK.lebar = kotakK.tinggi = 8.25;
        kotakK.garisSemua(pdf::Garis{0.9, warna_dokumen::garisKotak});
        isi << pdf::kotak(pdf::baris({pdf::kotak(nullptr, kotakK), pdf::sela(6), pdf::fleks(teksDok(k, 11.5)),
                                      teksDok(QStringLiteral("______"), 11.5, {.warna = warna_dokumen::isianKosong})}),
                          {.dalam = pdf::Tepi{0, 0, 0, 3}});
    }
    QList<pdf::Elemen> garisTulis;
    // Four ruled lines of 17.25 points each, 69 points in all, inside the 82.5 point notes box.
    for (int i = 0; i < 4; ++i) {
        pdf::GayaKotak g;
        g.tinggi = 17.25;
        g.bawah = pdf::Garis{0.75, warna_dokumen::garisDalam};
        garisTulis << pdf::kotak(nullptr, g);
    }
    pdf::GayaKotak catatan;
    catatan.tinggi = 82.5;
    catatan.garisSemua(pdf::Garis{0.75, warna_dokumen::garisTabel});
    isi << pdf::jarak(10.5) << judulKecil(QStringLiteral("Catatan tambahan mekanik"))
        << pdf::kotak(pdf::kolom(garisTulis), catatan);
    return pdf::kolom(isi);
}

pdf::Elemen kolomTtd(const QString& label, const QString& nama)
{
    pdf::GayaKotak garis;
    garis.atas = pdf::Garis{0.75, warna_dokumen::garisKotak};
    garis.dalam.atas = 3;
    // 34.5 points of room to sign between the caption and the name line.
    return pdf::kolom({teksDok(label, 11, {.warna = warna_dokumen::sekunder, .rata = pdf::Rata::tengah}), pdf::jarak(34.5),
                       pdf::kotak(teksDok(nama, 11.5, {.tebal = true, .rata = pdf::Rata::tengah}), garis)});
}

pdf::Elemen kaki(const WoRuvo& wo, const IsiDokumen& isi)
{
    QList<pdf::Elemen> blok{
        teksDok(QStringLiteral("Pekerjaan tambahan di luar daftar ini hanya dikerjakan setelah persetujuan "
                             "pelanggan. Bengkel tidak bertanggung jawab atas barang pribadi yang "
                             "tertinggal di kendaraan."),
              10.5, {.tinggi = 1.6, .warna = warna_dokumen::sekunder})};
    if (isi.ttd) {
        // Without the staff switch the mechanic and advisor columns keep their captions and lines
        // but get blank names; the customer's name is always printed.
        const QString mekanik = isi.staf ? wo.mekanikNama.value_or(QStringLiteral("Belum ditugaskan")) : QString();
        const QString sa = isi.staf ? atauStrip(wo.dibuatOleh) : QString();
        blok << pdf::jarak(12)
             << pdf::baris({pdf::fleks(kolomTtd(QStringLiteral("Pelanggan"), atauStrip(wo.pelanggan))),
                            pdf::sela(13.5), pdf::fleks(kolomTtd(QStringLiteral("Mekanik"), mekanik)),
                            pdf::sela(13.5), pdf::fleks(kolomTtd(QStringLiteral("Service advisor"), sa))});
    }
    pdf::GayaKotak g;
    g.atas = pdf::Garis{0.75, warna_dokumen::garisTabel};
    g.dalam.atas = 10.5;
    // The order code, the app line and the current time, formatted without a local-time
    // conversion.
    const QString dicetak =
        wo.kode + QStringLiteral(" · dicetak dari OvraPOS · ") + struk::tanggalWaktuWeb(jam::sekarang());
    return pdf::kolom(
        {pdf::kotak(pdf::kolom(blok), g), pdf::jarak(9), teksDok(dicetak, 10, {.warna = warna_dokumen::tintaSamar})});
}

} // namespace

QCoro::Task<QByteArray> pdfPerintahKerjaA4(WoRuvo wo, QString alamatToko, QStringList kondisi, QString namaToko,
                                           QStringList pemeriksaan, QString teleponToko, PengaturanCetak atur)
{
    const IsiDokumen& isi = atur.isi;
    aturSkala(isi);
    // The complaint box brings its own 12 point top margin, so no gap is placed before it.
    const QList<pdf::Elemen> badan{kepala(wo, namaToko, alamatToko, teleponToko, isi),
                                   pdf::jarak(13.5),
                                   pdf::kotak(nullptr, {.latar = warna_dokumen::tinta, .tinggi = 1.5}),
                                   pdf::jarak(12),
                                   info(wo, isi),
                                   keluhan(wo),
                                   pdf::jarak(12),
                                   tabelItemWo(wo),
                                   pdf::jarak(12),
                                   pdf::baris({pdf::fleks(daftarPemeriksaan(pemeriksaan)), pdf::sela(13.5),
                                               pdf::tetap(172.5, daftarKondisi(kondisi))})};
    const pdf::Elemen bawah = kaki(wo, isi);
    // 48 px sides and 44 px top and bottom, before the margin setting adjusts them.
    const pdf::Format format = formatA4(atur.margin, 48, 44);
    // One page only when all three lists fit: at most 8 items, 24 checks and 8 conditions; any
    // larger list makes the document flow over pages.
    const bool satuHalaman = wo.item.size() <= 8 && pemeriksaan.size() <= 24 && kondisi.size() <= 8;
    co_return co_await halamanDokumen(format, badan, bawah, satuHalaman);
}

} // namespace nota_a4
