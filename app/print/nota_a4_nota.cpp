/*
 * Lays out a service note or a cost estimate as an A4 PDF: a letterhead with an optional plate
 * badge, three info blocks, an item table grouped into services and parts, the payment text or
 * disclaimer beside a totals column, the service notes and a signed footer. pdfNotaA4 sets the
 * document scale first, builds every element from the DataStruk and the print switches, then hands
 * them to halamanDokumen, which waits for the fonts and lays out one page or a flow of pages. The
 * estimate flag changes titles and captions, hides the service notes and puts a disclaimer where
 * the payment lines would go.
 */
#include "print/nota_a4_nota.h"

#include "print/nota_a4.h"
#include "print/nota_a4_halaman.h"
#include "print/struk_teks.h"
#include "print/warna_dokumen.h"
#include "utils/format.h"
#include "utils/frt.h"
#include "utils/jam.h"

#include <QRegularExpression>

namespace nota_a4 {

namespace {

// A signature column: caption, room to sign, a line and the name.
pdf::Elemen tandaTangan(const QString& label, const QString& nama)
{
    // The top rule of this box is the signing line; the 3.75 points of padding keep the name clear
    // of it.
    pdf::GayaKotak garis;
    garis.atas = pdf::Garis{0.75, warna_dokumen::tintaPudar};
    garis.dalam.atas = 3.75;
    pdf::GayaKotak lebar;
    // A fixed 112.5 point width keeps both signature columns the same size whatever the length of
    // the names.
    lebar.lebar = 112.5;
    return pdf::kotak(
        pdf::kolom({teksDok(label, 11.5, {.warna = warna_dokumen::judul, .rata = pdf::Rata::tengah}), pdf::jarak(39),
                    pdf::kotak(teksDok(nama, 12, {.tebal = true, .rata = pdf::Rata::tengah}), garis)}),
        lebar);
}

// Put in front of discount amounts so they read as deductions in the totals column.
const QString minus = QString(QChar(0x2212));

// Column widths of the item table in px; 0 takes the rest. The quantity,
// price and amount columns grow with the widest figure; the description
// keeps at least 180 px.
const QList<double> lebarKolom{poin(34), 0, poin(60), poin(110), poin(122)};

// Columns 2 to 4 (quantity, price, amount) grow to their widest figure; the description keeps at
// least poin(180) = 135 points.
pdf::Kolom kolomItem() { return pdf::kolomTabel(lebarKolom, {2, 3, 4}, poin(180)); }

// A missing optional becomes an empty string, so callers only need isEmpty to test both missing
// and blank values.
QString rapi(const std::optional<QString>& s) { return s ? s->trimmed() : QString(); }

// The vehicle without its plate, which has a badge of its own.
QString unitTanpaPlat(const DataStruk& d, const QString& plat)
{
    QString unit = rapi(d.unit);
    // Without a plate nothing is removed and the unit text is kept as given, apart from trimming.
    if (plat.isEmpty())
        return unit;
    static const QRegularExpression pemisahUjung(QStringLiteral("^\\s*·\\s*|\\s*·\\s*$"));
    // Every occurrence of the plate is removed, then one separator left dangling at either end.
    // Example: unit "Scooter 125 · AB 12 CD" with plate "AB 12 CD" becomes "Scooter 125 · ", and
    // the pattern strips the trailing " · " to leave "Scooter 125".
    unit.remove(plat);
    return unit.remove(pemisahUjung).trimmed();
}

pdf::Elemen kepalaKolom(const QString& label, int kolomKe, pdf::Rata rata = pdf::Rata::kiri)
{
    // Only the last column, index lebarKolom.size() − 1 = 4, gets 12 points of right padding,
    // matching the 12 that barisItem gives the amount cell so the heading lines up with the
    // figures below it.
    return selDok(label, 11,
                {.padKanan = kolomKe == lebarKolom.size() - 1 ? 12.0 : 8.0, .padKiri = 8, .padV = 10, .rata = rata,
                 .tebal = true, .warna = warna_dokumen::kertas});
}

pdf::Elemen barisBerlatar(const pdf::Kolom& kolom, const QList<pdf::Elemen>& sel, const QColor& latar)
{
    pdf::GayaKotak g;
    g.latar = latar;
    // Each item row draws its own thin bottom rule, which separates consecutive rows.
    g.bawah = pdf::Garis{0.75, warna_dokumen::garisDalam};
    return pdf::kotak(pdf::barisKolom(kolom, sel), g);
}

pdf::Elemen pitaGrup(const QString& nama)
{
    pdf::GayaKotak g;
    g.latar = warna_dokumen::latarKelompok;
    g.dalam = pdf::Tepi::hv(6, 5.25);
    // The group name is upper-cased and letter-spaced here, so callers pass it in normal case.
    return pdf::kotak(teksDok(nama.toUpper(), 10.5, {.jarakHuruf = 0.45, .tebal = true, .warna = warna_dokumen::redup}), g);
}

pdf::Elemen barisItem(const pdf::Kolom& kolom, int no, const BarisStruk& b)
{
    // Figure cells are unbreakable, so a long amount shrinks on its own line instead of wrapping.
    const auto sel = [](const QString& t, pdf::Rata rata, double kanan = 8) {
        return selDok(t, 12.5, {.padKanan = kanan, .padKiri = 8, .padV = 11, .rata = rata, .utuh = true});
    };
    // A discount label, when the line has one, goes under the item name in a smaller, darker line.
    QList<pdf::Elemen> uraian{teksDok(b.nama, 12.5)};
    if (b.labelDiskon)
        uraian << teksDok(*b.labelDiskon, 10.5, {.warna = warna_dokumen::tintaTua});
    return barisBerlatar(
        kolom,
        {selDok(QString::number(no), 12.5, {.padKanan = 8, .padKiri = 8, .padV = 11, .warna = warna_dokumen::sekunder}),
         pdf::kotak(pdf::kolom(uraian), {.dalam = pdf::Tepi::hv(6, 8.25)}),
         sel(b.jasa ? QString() : frt::qtyTeks(b.qty), pdf::Rata::tengah),
         sel(format::rp(b.jasa ? b.jumlah : b.harga), pdf::Rata::kanan),
         sel(format::rp(b.jumlah), pdf::Rata::kanan, 12)},
        no % 2 == 1 ? warna_dokumen::latarSelang : warna_dokumen::kertas);
}

pdf::Elemen tabelItem(const DataStruk& d)
{
    const pdf::Kolom kolom = kolomItem();
    // The heading is one ink-filled row with bold paper-coloured labels, given to the table as its
    // header list.
    const QList<pdf::Elemen> kepala{
        pdf::kotak(pdf::barisKolom(kolom,
                                   {kepalaKolom(QStringLiteral("NO"), 0),
                                    kepalaKolom(QStringLiteral("URAIAN JASA & SPAREPART"), 1),
                                    kepalaKolom(QStringLiteral("QTY"), 2, pdf::Rata::tengah),
                                    kepalaKolom(QStringLiteral("HARGA"), 3, pdf::Rata::kanan),
                                    kepalaKolom(QStringLiteral("JUMLAH"), 4, pdf::Rata::kanan)}),
                   {.latar = warna_dokumen::tinta})};
    QList<pdf::Elemen> baris;
    int no = 0;
    // Services come before parts; each pass scans all lines and keeps their order. With 2 service
    // and 3 part lines, services are numbered 1–2 and parts 3–5.
    for (const bool jasa : {true, false}) {
        QList<pdf::Elemen> grup;
        for (const BarisStruk& b : d.baris)
            if (b.jasa == jasa)
                grup << barisItem(kolom, ++no, b);
        // A group with no lines gets no band either, so a note with only parts shows a single
        // group.
        if (!grup.isEmpty())
            baris << pitaGrup(jasa ? QStringLiteral("Jasa Servis") : QStringLiteral("Sparepart & Bahan")) << grup;
    }
    return pdf::tabel(kepala, baris, pdf::Garis{0.75, warna_dokumen::garisTabel});
}

QList<QPair<QString, QString>> barisTotal(const DataStruk& d, bool estimasi, const QString& tipe)
{
    QList<QPair<QString, QString>> r{{QStringLiteral("Jasa servis"), format::rp(d.subtotalJasa)},
                                     {QStringLiteral("Sparepart & bahan"), format::rp(d.subtotalPart)}};
    // A zero automatic discount gets no row; the customer type is added in brackets only when it
    // is known.
    if (d.diskonOtomatis > 0)
        r.push_back({QStringLiteral("Diskon otomatis") + (tipe.isEmpty() ? QString() : QStringLiteral(" (") + tipe + QLatin1Char(')')),
                     minus + format::rp(d.diskonOtomatis)});
    // Manual discounts are listed in the order the data gives them, each as a deduction.
    for (const auto& [label, jumlah] : d.barisDiskonManual())
        r.push_back({label, minus + format::rp(jumlah)});
    // Whether the PPN row shows is decided by the data together with the estimate flag.
    if (!d.sembunyikanPpn(estimasi))
        r.push_back({QStringLiteral("PPN ") + format::persenTeks(d.persenPpn), format::rp(d.ppn)});
    return r;
}

pdf::Elemen kolomTotal(const DataStruk& d, bool estimasi, const QString& tipe)
{
    QList<pdf::Elemen> isi;
    for (const auto& [label, nilai] : barisTotal(d, estimasi, tipe))
        isi << pdf::kotak(pdf::baris({pdf::fleks(teksDok(label, 12.5, {.warna = warna_dokumen::judul})),
                                      teksDok(nilai, 12.5, {.tebal = true, .utuh = true})}),
                          {.dalam = pdf::Tepi::hv(0, 1.5)});
    // A 0.75 point rule with 9 points above and below separates the subtotals from the grand
    // total.
    isi << pdf::kotak(nullptr, {.luar = pdf::Tepi::hv(0, 9), .latar = warna_dokumen::garisTabel, .tinggi = 0.75});
    // The label on one line at its size; the total takes the rest of the
    // row, set smaller where the largest total does not fit beside it.
    isi << pdf::baris(
        {teksDok(estimasi ? QStringLiteral("TOTAL ESTIMASI") : QStringLiteral("TOTAL"), 13,
                 {.jarakHuruf = 0.4875, .tebal = true, .warna = warna_dokumen::redup, .utuh = true}),
         pdf::sela(6),
         pdf::fleks(
             teksDok(format::rp(d.total), 27, {.tebal = true, .rata = pdf::Rata::kanan, .utuh = true}))},
        pdf::Silang::akhir);
    // The total in words, right-aligned under the figure.
    isi << pdf::jarak(4.5)
        << teksDok(struk::formatTerbilang(d.total), 11.5, {.warna = warna_dokumen::judul, .rata = pdf::Rata::kanan});
    return pdf::kolom(isi);
}

pdf::Elemen barisKepala(const DataStruk& d, const IsiDokumen& isi, bool estimasi, const QString& plat)
{
    QStringList kontak;
    // The address fills the first contact line; phone and NPWP share the second, joined by " · ".
    // With the switches off or every field blank there is no contact text and no gap under the
    // name.
    if (isi.alamat && !d.alamatToko.trimmed().isEmpty())
        kontak << d.alamatToko.trimmed();
    QStringList baris2;
    if (isi.alamat && !d.teleponToko.trimmed().isEmpty())
        baris2 << d.teleponToko.trimmed();
    if (isi.npwp && !d.npwp.trimmed().isEmpty())
        baris2 << QStringLiteral("NPWP ") + d.npwp.trimmed();
    if (!baris2.isEmpty())
        kontak << baris2.join(QStringLiteral(" · "));

    QList<pdf::Elemen> toko{teksDok(d.namaToko, 19, {.tebal = true})};
    if (!kontak.isEmpty())
        toko << pdf::jarak(1.5)
             << teksDok(kontak.join(QLatin1Char('\n')), 11.5, {.tinggi = 1.5, .warna = warna_dokumen::redup});

    QList<pdf::Elemen> judul{
        teksDok(estimasi ? QStringLiteral("ESTIMASI BIAYA") : QStringLiteral("NOTA SERVIS"), 26,
              {.tebal = true, .rata = pdf::Rata::kanan}),
        pdf::jarak(2.25)};
    // A blank note number leaves the subtitle out instead of printing an empty line.
    if (!d.noNota.isEmpty())
        judul << teksDok(d.noNota, 12.5, {.warna = warna_dokumen::redup, .rata = pdf::Rata::kanan});
    // The plate badge needs both the vehicle switch and a non-empty plate.
    if (isi.kendaraan && !plat.isEmpty())
        judul << platPil(plat);

    QList<pdf::Sel> sel;
    // The logo box is 46 wide here, against 44 in the office letterheads.
    if (isi.logo)
        sel << kotakLogo(d.namaToko, 46) << pdf::sela(9);
    sel << pdf::fleks(pdf::kolom(toko)) << pdf::sela(16.5) << pdf::kolom(judul, pdf::Silang::akhir);
    return pdf::baris(sel);
}

pdf::Elemen blokInfo(const DataStruk& d, const IsiDokumen& isi, const QString& tipe, const QString& plat)
{
    const QString strip = QStringLiteral("-");
    // All three blocks use a 70 px label column so their values start at the same offset.
    QList<pdf::Elemen> blok{blokPasangan(QStringLiteral("Pelanggan"),
                                      {{QStringLiteral("Nama"), d.namaPelanggan()},
                                       {QStringLiteral("Tipe"), tipe.isEmpty() ? strip : tipe},
                                       {QStringLiteral("Telepon"), strip}},
                                      70)};
    // Without the vehicle switch only two blocks are passed to tigaKolom.
    if (isi.kendaraan) {
        const QString unit = unitTanpaPlat(d, plat);
        blok << blokPasangan(QStringLiteral("Kendaraan"),
                          {{QStringLiteral("Unit"), unit.isEmpty() ? strip : unit},
                           {QStringLiteral("Odometer"), d.km ? format::angka(*d.km) + QStringLiteral(" km") : strip},
                           {QStringLiteral("Plat"), plat.isEmpty() ? strip : plat}},
                          70);
    }
    const QString wo = rapi(d.kodeWo);
    QList<QPair<QString, QString>> kerja{{QStringLiteral("Work order"), wo.isEmpty() ? strip : wo},
                                         {QStringLiteral("Tanggal"), struk::tanggalWaktuWeb(d.waktu)}};
    // The cashier row appears only with the staff switch.
    if (isi.staf)
        kerja.push_back({QStringLiteral("Kasir"), d.kasir});
    blok << blokPasangan(QStringLiteral("Pengerjaan"), kerja, 70);
    return tigaKolom(blok);
}

pdf::Elemen blokKaki(const DataStruk& d, const IsiDokumen& isi, bool estimasi)
{
    // The footer text flexes and takes whatever width the signature columns leave.
    QList<pdf::Sel> sel{pdf::fleks(teksDok(d.footer.trimmed(), 11, {.tinggi = 1.6, .warna = warna_dokumen::catatanKaki}))};
    // With the signature switch two fixed 112.5 point columns follow. The cashier's name is left
    // blank without the staff switch, leaving only the line to sign.
    if (isi.ttd) {
        sel << pdf::sela(19.5)
            << tandaTangan(estimasi ? QStringLiteral("Disetujui pelanggan") : QStringLiteral("Pelanggan"),
                            d.namaPelanggan())
            << pdf::sela(33) << tandaTangan(QStringLiteral("Kasir"), isi.staf ? d.kasir : QString());
    }
    // The note number and its separator are left out when the note has no number.
    QString dicetak = d.noNota.isEmpty() ? QString() : d.noNota + QStringLiteral(" · ");
    dicetak += QStringLiteral("dicetak dari OvraPOS · ") + struk::tanggalWaktuWeb(jam::sekarang());
    pdf::GayaKotak g;
    g.atas = pdf::Garis{0.75, warna_dokumen::garisTabel};
    g.dalam.atas = 16.5;
    return pdf::kotak(pdf::kolom({pdf::baris(sel, pdf::Silang::akhir), pdf::jarak(12),
                                  teksDok(dicetak, 10.5, {.warna = warna_dokumen::tintaPudar})}),
                      g);
}

} // namespace

QString teksBayar(const DataStruk& d)
{
    QStringList r;
    // The lines build up in a fixed order: an unsettled down payment, then one payment
    // description, then the receiver. Example: total 500000, unsettled down payment 200000, paid
    // by a non-cash method, gives "Uang muka" with 200000, then the method with 500000 − 200000 =
    // 300000, then "Diterima oleh" and the cashier.
    if (d.uangMuka > 0 && !d.lunasUangMuka)
        r << QStringLiteral("Uang muka ") + format::rp(d.uangMuka);
    if (d.lunasUangMuka) {
        // When the down payment settles the note, a down payment below 1 is shown as the whole
        // total.
        r << QStringLiteral("Dibayar uang muka ") + format::rp(d.uangMuka < 1 ? d.total : d.uangMuka);
    } else if (!d.bayarCampuran.isEmpty()) {
        // Mixed payments list each part with its own label; change is added only when it is
        // positive.
        for (const BayarCampuranStruk& b : d.bayarCampuran)
            r << b.label + QLatin1Char(' ') + format::rp(b.jumlah);
        if (d.kembali > 0)
            r << QStringLiteral("Kembali ") + format::rp(d.kembali);
    } else if (d.metode == MetodeBayar::tunai) {
        // Cash always shows both the amount paid and the change, even a change of zero.
        r << QStringLiteral("Tunai ") + format::rp(d.dibayar) + QStringLiteral(" · kembali ") + format::rp(d.kembali);
    } else {
        // Other methods show what remains after the down payment, with the method detail in
        // brackets when one is given.
        QString baris = struk::labelMetode(d.metode) + QLatin1Char(' ') + format::rp(d.total - d.uangMuka);
        if (!d.detailMetode.isEmpty())
            baris += QStringLiteral(" (") + d.detailMetode + QLatin1Char(')');
        r << baris;
    }
    r << QStringLiteral("Diterima oleh ") + d.kasir;
    return r.join(QLatin1Char('\n'));
}

QCoro::Task<QByteArray> pdfNotaA4(DataStruk d, bool estimasi, PengaturanCetak atur)
{
    // `atur` is taken by value and lives in the coroutine frame, so this reference stays valid
    // across the wait at the end.
    const IsiDokumen& isi = atur.isi;
    // The scale must be set before any teksDok call below; every element is built before the only
    // co_await, so all sizes use this document's scale.
    aturSkala(isi);

    const QString tipe = rapi(d.tipePelanggan);
    const QString plat = rapi(d.plat);

    // Letterhead, a 1.5 point ink rule, the info blocks, the item table, then the payment and
    // totals row.
    QList<pdf::Elemen> halaman{barisKepala(d, isi, estimasi, plat),
                               pdf::jarak(16.5),
                               pdf::kotak(nullptr, {.latar = warna_dokumen::tinta, .tinggi = 1.5}),
                               pdf::jarak(15),
                               blokInfo(d, isi, tipe, plat),
                               pdf::jarak(19.5),
                               tabelItem(d),
                               pdf::jarak(16.5)};
    // The estimate's two-line disclaimer takes the place of the payment lines.
    const QString keterangan = estimasi ? QStringLiteral("Estimasi ini bukan nota dan bukan bukti pembayaran.\n"
                                                         "Harga dan jumlah dapat berubah mengikuti pekerjaan.")
                                        : teksBayar(d);
    halaman << pdf::baris(
        {pdf::fleks(
             pdf::kolom({judulKecil(estimasi ? QStringLiteral("Catatan") : QStringLiteral("Pembayaran")),
                         teksDok(keterangan, 12.5, {.tinggi = 1.6, .warna = warna_dokumen::judul})})),
         pdf::sela(19.5), pdf::tetap(217.5, kolomTotal(d, estimasi, tipe))});
    // Service notes appear only on a real note, each as a bulleted paragraph with 2.25 points
    // under it.
    if (!estimasi && !d.catatanServis.isEmpty()) {
        halaman << pdf::jarak(13.5) << judulKecil(QStringLiteral("Catatan servis"));
        for (const QString& c : d.catatanServis)
            halaman << pdf::kotak(teksDok(QStringLiteral("•  ") + c, 12.5, {.tinggi = 1.5, .warna = warna_dokumen::judul}),
                                  {.dalam = {.bawah = 2.25}});
    }
    const pdf::Elemen kaki = blokKaki(d, isi, estimasi);
    // 56 px sides and 52 px top and bottom, which formatA4 then adjusts for the margin setting.
    const pdf::Format format = formatA4(atur.margin, 56, 52);
    // Up to 12 item lines go on one page with the footer at the page bottom; more lines flow over
    // pages.
    co_return co_await halamanDokumen(format, halaman, kaki, d.baris.size() <= 12);
}

} // namespace nota_a4
