#pragma once
// The colours of the printed documents: inks, rules and fills on white
// paper, apart from the screens' palette. One name per colour, by what it
// paints.
#include <QColor>

namespace warna_dokumen {

inline constexpr QRgb kertas = 0xFFFFFFFF;        // the paper, text on a dark bar
inline constexpr QRgb hitam = 0xFF000000;         // dot-matrix ink, a ticked box
inline constexpr QRgb tinta = 0xFF201E1D;         // body text, dark bars and rules
inline constexpr QRgb tintaTua = 0xFF333333;      // a discount line under an item
inline constexpr QRgb redup = 0xFF444444;         // contacts, document numbers
inline constexpr QRgb judul = 0xFF555555;         // labels and small titles
inline constexpr QRgb sekunder = 0xFF666666;      // row numbers, notes
inline constexpr QRgb garisKotak = 0xFF757575;    // frames of boxes and signature lines
inline constexpr QRgb catatanKaki = 0xFF777777;   // the footer text
inline constexpr QRgb tintaSamar = 0xFF888888;    // the "printed at" line
inline constexpr QRgb tintaPudar = 0xFFAAAAAA;    // faint text and signature rules
inline constexpr QRgb isianKosong = 0xFFBDBDBD;   // blanks to fill in by hand
inline constexpr QRgb garisTabel = 0xFFDDDDDD;    // table frames and thin rules
inline constexpr QRgb garisDalam = 0xFFEEEEEE;    // rules between rows
inline constexpr QRgb latarSelang = 0xFFFAFAFA;   // every other row of a table
inline constexpr QRgb latarTotal = 0xFFF7F6F4;    // a table's total row
inline constexpr QRgb latarKelompok = 0xFFF2F1EF; // a group heading in a table
inline constexpr QRgb latarKelompokTua = 0xFFECEAE6; // a group heading of a work order
inline constexpr QRgb tandaEstimasi = 0xFFEC3013; // the estimate's marker

} // namespace warna_dokumen
