#pragma once
// Text styles and the fixed colours that recur next to the accent.
#include <QColor>
#include <QFont>

#include <optional>

namespace warna {

// Fixed colours of the kit.
inline constexpr QRgb teks = 0xFF1C1E22;      // default text
inline constexpr QRgb judul = 0xFF14161A;     // dialog and section titles
inline constexpr QRgb sekunder = 0xFF6B717B;  // secondary text
inline constexpr QRgb samar = 0xFFA3A8B0;     // faint text, disabled items
inline constexpr QRgb garis = 0xFFCFD3D9;     // borders
inline constexpr QRgb hover = 0xFFF5F6F8;     // hover background
inline constexpr QRgb sukses = 0xFF1D8A52;    // success text
inline constexpr QRgb galat = 0xFFC8262D;     // error text
inline constexpr QRgb peringatan = 0xFF946500; // warning text (amber)
inline constexpr QRgb penghalang = 0x7314161A; // barrier behind dialogs

enum class Dekor { tidak, garisBawah, coret };

// Named options of a text style: warna::t(13, {.c = W::aksen(), .w = 600}).
struct Opsi {
    QColor c = QColor::fromRgba(teks); // text colour, also of the decoration line
    int w = 400;                       // weight, 100..900
    std::optional<double> jarak{};     // letter spacing in pixels
    std::optional<double> tinggi{};     // line height as a multiple of the size
    Dekor dekor = Dekor::tidak;
};

struct GayaTeks {
    QFont font;
    QColor c;
    double ukuran = 0;            // size in logical pixels, as asked
    std::optional<double> tinggi; // line height as a multiple of the size

    // The line height in pixels: the asked multiple, else the font's own.
    double tinggiBaris() const;
};

inline constexpr const char* keluargaSans = "IBM Plex Sans";
inline constexpr const char* keluargaMono = "JetBrains Mono";

// Body text (IBM Plex Sans).
GayaTeks t(double ukuran, const Opsi& o = {});
// Amounts, codes and key hints (JetBrains Mono).
GayaTeks mono(double ukuran, const Opsi& o = {});

} // namespace warna
