/*
 * Implements the label-setting value types. Each enum class maps its value to a stored name and
 * display texts by switch, and semua() fixes the pop-up order. dariNama goes through the shared
 * cariNama search. PengaturanLabel::salin overlays an Ubah on a copy. opsi() turns the record's
 * size index and language into the OpsiLabel the drawing uses, whose titik() and kunci() give its
 * dot size and its comparison text.
 */
#include "data/atur_label.h"

#include "data/atur_cetak.h"

#include <algorithm>
#include <cmath>

namespace {

// Shared lookup for the enum classes with nama(): it returns the first table entry whose stored
// name equals the text. Both an absent text and an unmatched one fall back to bawaan, so reading a
// stored name never fails.
template <typename E, std::size_t N>
E cariNama(const std::array<E, N>& semua, const std::optional<QString>& nama, E bawaan)
{
    if (!nama)
        return bawaan;
    for (E e : semua)
        if (e.nama() == *nama)
            return e;
    return bawaan;
}

} // namespace

QString BahasaLabel::nama() const
{
    switch (_n) {
    case pdf:
        return QStringLiteral("pdf");
    case tspl:
        return QStringLiteral("tspl");
    case zpl:
        return QStringLiteral("zpl");
    case escpos:
        return QStringLiteral("escpos");
    }
    return {};
}

QString BahasaLabel::label() const
{
    switch (_n) {
    case pdf:
        // Names the platform's printer system, e.g. "PDF (driver CUPS)" in a non-Windows build.
        return QStringLiteral("PDF (driver ") + atur_cetak::jenisPrinter() + QLatin1Char(')');
    case tspl:
        return QStringLiteral("TSPL — printer label bercelah");
    case zpl:
        return QStringLiteral("ZPL — printer Zebra");
    case escpos:
        return QStringLiteral("ESC/POS — printer struk thermal");
    }
    return {};
}

QString BahasaLabel::keterangan() const
{
    switch (_n) {
    case pdf:
        return QStringLiteral("Lewat driver printer. Cocok untuk printer apa pun yang drivernya terpasang; "
                              "ukuran kertas di driver harus sama dengan ukuran label.");
    case tspl:
        return QStringLiteral("Xprinter, iWare, TSC, Gprinter & sejenisnya dengan kertas label berjarak. "
                              "Ukuran & jarak label dikirim langsung, tanpa atur driver.");
    case zpl:
        return QStringLiteral("Zebra (ZD/GK/GT) dan printer lain yang memakai bahasa ZPL. "
                              "Ukuran label dikirim langsung.");
    case escpos:
        return QStringLiteral("Printer kasir 58/80 mm yang dipakai mencetak label. "
                              "Gambar label dikirim sebagai raster.");
    }
    return {};
}

const std::array<BahasaLabel, 4>& BahasaLabel::semua()
{
    static const std::array<BahasaLabel, 4> s{pdf, tspl, zpl, escpos};
    return s;
}

BahasaLabel BahasaLabel::dariNama(const std::optional<QString>& nama, BahasaLabel bawaan)
{
    return cariNama(semua(), nama, bawaan);
}

QString PemisahLabel::nama() const
{
    switch (_n) {
    case jarak:
        return QStringLiteral("jarak");
    case potong:
        return QStringLiteral("potong");
    case lompat:
        return QStringLiteral("lompat");
    }
    return {};
}

QString PemisahLabel::label() const
{
    switch (_n) {
    case jarak:
        return QStringLiteral("Beri jarak");
    case potong:
        return QStringLiteral("Potong kertas");
    case lompat:
        return QStringLiteral("Lompat ke label berikutnya");
    }
    return {};
}

const std::array<PemisahLabel, 3>& PemisahLabel::semua()
{
    static const std::array<PemisahLabel, 3> s{jarak, potong, lompat};
    return s;
}

PemisahLabel PemisahLabel::dariNama(const std::optional<QString>& nama, PemisahLabel bawaan)
{
    return cariNama(semua(), nama, bawaan);
}

QString JenisKode::nama() const
{
    // Any value other than qr reports itself as "barcode".
    return _n == qr ? QStringLiteral("qr") : QStringLiteral("barcode");
}

QString JenisKode::label() const
{
    return _n == qr ? QStringLiteral("QR code") : QStringLiteral("Barcode");
}

const std::array<JenisKode, 2>& JenisKode::semua()
{
    static const std::array<JenisKode, 2> s{barcode, qr};
    return s;
}

const std::array<UkuranLabel, 4>& UkuranLabel::semua()
{
    static const std::array<UkuranLabel, 4> s{
        UkuranLabel{QStringLiteral("40 × 30 mm"), 40, 30},
        UkuranLabel{QStringLiteral("50 × 30 mm"), 50, 30},
        UkuranLabel{QStringLiteral("60 × 40 mm"), 60, 40},
        UkuranLabel{QStringLiteral("50 × 20 mm"), 50, 20},
    };
    return s;
}

const UkuranLabel& UkuranLabel::pada(int indeks)
{
    // Out-of-range indexes are clamped rather than rejected: -1 gives the 40 × 30 mm entry and 7
    // gives the 50 × 20 mm entry.
    return semua()[std::clamp(indeks, 0, 3)];
}

QSize OpsiLabel::titik() const
{
    // The division first, in double precision, as the printers count.
    const double perMm = dpi / 25.4;
    // Example at 40 × 30 mm and 203 dpi: 203 / 25.4 ≈ 7.992 dots per mm, so 319.69 → 319 and
    // 239.76 → 239 dots. At 300 dpi the same label is 472 × 354.
    return QSize(static_cast<int>(std::floor(ukuran.lebarMm * perMm)),
                 static_cast<int>(std::floor(ukuran.tinggiMm * perMm)));
}

QString OpsiLabel::kunci() const
{
    const auto d = [](bool b) { return b ? QLatin1Char('1') : QLatin1Char('0'); };
    // The flags are written in the fixed order bengkel, nama, kode, harga, so with only harga off
    // the middle part reads "1110".
    return ukuran.label + QLatin1Char('|') + QString::number(dpi) + QLatin1Char('|') + d(bengkel) + d(nama) +
        d(kode) + d(harga) + QLatin1Char('|') + jenisKode.nama();
}

PengaturanLabel PengaturanLabel::salin(const Ubah& u) const
{
    PengaturanLabel a = *this;
    if (u.printer)
        a.printer = *u.printer;
    // Unlike printer, whose outer optional decides whether it changes at all, each of these fields
    // takes the Ubah value when it is set and keeps this record's value otherwise.
    a.ukuran = u.ukuran.value_or(ukuran);
    a.dpi = u.dpi.value_or(dpi);
    a.bengkel = u.bengkel.value_or(bengkel);
    a.nama = u.nama.value_or(nama);
    a.kode = u.kode.value_or(kode);
    a.harga = u.harga.value_or(harga);
    a.bahasa = u.bahasa.value_or(bahasa);
    a.jenisKode = u.jenisKode.value_or(jenisKode);
    a.celah = u.celah.value_or(celah);
    a.putar = u.putar.value_or(putar);
    a.balik = u.balik.value_or(balik);
    a.kertasMm = u.kertasMm.value_or(kertasMm);
    a.pemisah = u.pemisah.value_or(pemisah);
    return a;
}

OpsiLabel PengaturanLabel::opsi() const
{
    OpsiLabel o;
    // The index goes through pada, so an out-of-range ukuran still yields a size from the table.
    o.ukuran = UkuranLabel::pada(ukuran);
    o.dpi = bahasa == BahasaLabel::escpos ? 203 : dpi;
    o.bengkel = bengkel;
    o.nama = nama;
    o.kode = kode;
    o.harga = harga;
    o.jenisKode = jenisKode;
    // printer, bahasa, celah, putar, balik, kertasMm and pemisah do not reach the options, so
    // changing them leaves OpsiLabel::kunci() unchanged. The exception is bahasa switching to or
    // from ESC/POS, which moves dpi.
    return o;
}
