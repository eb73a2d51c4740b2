#pragma once
// The fixed colours pages and widgets use beside the accent family
// (theme/tema.h) and the kit's named colours (theme/warna.h): one name per
// colour, its family and a tone that grows with darkness.
#include "theme/warna.h"
#include "utils/nada.h"

#include <QColor>
#include <QString>

#include <utility>

namespace warna {

inline constexpr QRgb putih = 0xFFFFFFFF;
inline constexpr QRgb hitam = 0xFF000000;

// Cool greys of the pages: backgrounds, rules and muted text (the number grows with darkness).
inline constexpr QRgb abu15 = 0xFFFBFBFC;
inline constexpr QRgb abu25 = 0xFFF7F8FA;
inline constexpr QRgb abu40 = 0xFFEEF3FC;
inline constexpr QRgb abu41 = 0xFFF3F4F6;
inline constexpr QRgb abu55 = 0xFFEEF0F3;
inline constexpr QRgb abu60 = 0xFFE9F6EE;
inline constexpr QRgb abu65 = 0xFFECEEF1;
inline constexpr QRgb abu75 = 0xFFE9EBEE;
inline constexpr QRgb abu85 = 0xFFE6E8EC;
inline constexpr QRgb abu95 = 0xFFE3E6EA;
inline constexpr QRgb abu120 = 0xFFDCDFE4;
inline constexpr QRgb abu150 = 0xFFD5D8DD;
inline constexpr QRgb abu210 = 0xFFC4C8CE;
inline constexpr QRgb abu250 = 0xFFB9BEC6;
inline constexpr QRgb abu265 = 0xFFB5BAC2;
inline constexpr QRgb abu370 = 0xFF9AA0A8;
inline constexpr QRgb abu430 = 0xFF8A9099;
inline constexpr QRgb abu605 = 0xFF5D636D;
inline constexpr QRgb abu745 = 0xFF3A3F47;
inline constexpr QRgb abu860 = 0xFF1F2329;

// Warm greys of a few tinted boxes and the print preview.
inline constexpr QRgb pasir30 = 0xFFFBFAF3;
inline constexpr QRgb pasir31 = 0xFFFDF1F1;
inline constexpr QRgb pasir70 = 0xFFF1EEE9;

// Blues: information badges and links.
inline constexpr QRgb biru55 = 0xFFE6EEFB;
inline constexpr QRgb biru445 = 0xFF4A7BD0;
inline constexpr QRgb biru555 = 0xFF2A5BB8;
inline constexpr QRgb biru556 = 0xFF2F5FB3;
inline constexpr QRgb biru565 = 0xFF1F5FBF;

// Greens: success fills and the online dot.
inline constexpr QRgb hijau75 = 0xFFE3F4EA;
inline constexpr QRgb hijau90 = 0xFFDCF3E6;
inline constexpr QRgb hijau180 = 0xFFBFE3CC;
inline constexpr QRgb hijau450 = 0xFF3DDC84;
inline constexpr QRgb hijau635 = 0xFF16A34A;
inline constexpr QRgb hijau636 = 0xFF22995A;

// Ambers and oranges: warnings and pending states.
inline constexpr QRgb jingga55 = 0xFFFDF7E6;
inline constexpr QRgb jingga65 = 0xFFFDF4E1;
inline constexpr QRgb jingga80 = 0xFFFFF1D6;
inline constexpr QRgb jingga90 = 0xFFFBF0D6;
inline constexpr QRgb jingga95 = 0xFFFDE3D0;
inline constexpr QRgb jingga260 = 0xFFF0D58A;
inline constexpr QRgb jingga400 = 0xFFE8B54A;
inline constexpr QRgb jingga401 = 0xFFF5B83D;
inline constexpr QRgb jingga510 = 0xFFD9A520;
inline constexpr QRgb jingga630 = 0xFFB45309;
inline constexpr QRgb jingga650 = 0xFFB26A00;
inline constexpr QRgb jingga655 = 0xFFB07A00;
inline constexpr QRgb jingga670 = 0xFFA86A00;
inline constexpr QRgb jingga760 = 0xFF7A5200;

// Reds: errors, void and destructive actions.
inline constexpr QRgb merah41 = 0xFFFDECED;
inline constexpr QRgb merah55 = 0xFFFBE6E7;
inline constexpr QRgb merah210 = 0xFFEAA9AC;
inline constexpr QRgb merah480 = 0xFFD8323A;
inline constexpr QRgb merah510 = 0xFFE81123;
inline constexpr QRgb merah610 = 0xFFA81E24;

// A tone's badge fill and text colour.
inline constexpr std::pair<QRgb, QRgb> nada(Nada n)
{
    switch (n) {
    case Nada::redup:
        return {abu85, abu605};
    case Nada::sekunder:
        return {abu55, sekunder};
    case Nada::samar:
        return {abu55, samar};
    case Nada::info:
        return {biru55, biru555};
    case Nada::peringatan:
        return {jingga90, peringatan};
    case Nada::sukses:
        return {hijau90, sukses};
    case Nada::galat:
        return {merah41, galat};
    case Nada::netral:
        break;
    }
    return {abu55, abu745};
}
// A tone's text colour.
inline QColor teksNada(Nada n)
{
    return QColor::fromRgba(nada(n).second);
}

// A colour as a style sheet writes it ("#dcdfe4").
inline QString css(QRgb c)
{
    return QColor::fromRgba(c).name();
}

} // namespace warna
