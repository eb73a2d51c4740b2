/*
 * Builds the plain lines of two test prints, both sized to the paper's column count. barisUji
 * serves a document kind's working settings and ends with a digit ruler exactly as wide as the
 * paper. barisUjiStruk serves the receipt dialog. Labelled values go through susun_teks::gantung,
 * so long names wrap instead of overflowing.
 */
#include "print/teks_cetak_uji.h"

#include "print/susun_teks.h"

namespace printer_page {

namespace {

// A zero or negative count gives an empty string, so text wider than the paper is left unshifted
// by tengah.
QString spasi(int n) { return n > 0 ? QString(n, QLatin1Char(' ')) : QString(); }

QString tengah(const QString& teks, int lebar) { return spasi((lebar - int(teks.size())) / 2) + teks; }

const QString namaBengkelUji = QStringLiteral("BENGKEL CONTOH SEJAHTERA");

} // namespace

QStringList barisUji(const QString& kunci, const Atur& atur)
{
    const PengaturanCetak p = atur.keAturan();
    const int w = p.kertas.kolom();
    const QString digit = QStringLiteral("0123456789");
    const QString garis(w, QLatin1Char('-'));
    // A long printer name wraps under itself: no line is wider than the paper.
    using susun_teks::gantung;
    // With no printer chosen, the printer line names the dialog instead.
    return QStringList{tengah(QStringLiteral("CETAK UJI"), w), tengah(namaBengkelUji, w), garis}
        << gantung(QStringLiteral("Dokumen : "), labelDokumen(kunci), w)
        << gantung(QStringLiteral("Printer : "),
                   atur.printer.isEmpty() ? QStringLiteral("Dialog ") + atur_cetak::namaDialog() : atur.printer, w)
        << gantung(QStringLiteral("Kertas  : "), p.kertas.label(), w)
        << QStringList{garis, digit.repeated(w / 10) + digit.left(w % 10),
                       tengah(QStringLiteral("Jika tulisan ini terbaca utuh,"), w),
                       tengah(QStringLiteral("pengaturan sudah sesuai."), w)};
}

QStringList barisUjiStruk(const PengaturanCetak& atur)
{
    const int k = atur.kertas.kolom();
    const QString garis(k, QLatin1Char('-'));
    const QString judul = QStringLiteral("CETAK UJI OVRAPOS");
    // The title is 17 characters long, so right-justifying it to (k + 17) / 2 centres it. At k =
    // 32 the width is 24, and 7 spaces come first.
    return QStringList{judul.rightJustified((k + 17) / 2), garis}
        << susun_teks::gantung(QStringLiteral("Printer: "),
                               atur.printer.value_or(QStringLiteral("dialog ") + atur_cetak::namaDialog()), k)
        << susun_teks::gantung(QStringLiteral("Kertas: "), atur.kertas.label(), k) << garis;
}

} // namespace printer_page
