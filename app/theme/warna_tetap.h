#pragma once
// The fixed colours pages and widgets use beside the accent family
// (theme/tema.h) and the kit's named colours (theme/warna.h), one name per
// colour by the part it plays.
#include "theme/warna.h"
#include "utils/nada.h"

#include <QColor>
#include <QString>

#include <utility>

namespace warna {

// Grounds of windows, panels and boxes.
inline constexpr QRgb putih = 0xFFFFFFFF;           // white
inline constexpr QRgb latarJendela = 0xFFF3F4F6;    // the window, a hovered row
inline constexpr QRgb latarPanel = 0xFFF7F8FA;      // a panel's header, toolbar and side strips
inline constexpr QRgb latarBarisKuat = 0xFFFBFBFC;  // a report's emphasised row
inline constexpr QRgb latarCatatan = 0xFFEEF3FC;    // a service note
inline constexpr QRgb latarSukses = 0xFFE9F6EE;     // a settled payment
inline constexpr QRgb latarPratinjau = 0xFFE9EBEE;  // behind a print preview
inline constexpr QRgb kertasDm = 0xFFFBFAF3;        // the paper of a dot-matrix preview
inline constexpr QRgb pitaKelompok = 0xFFF1EEE9;    // a group band of a print preview
inline constexpr QRgb latarBatal = 0xFFFDF1F1;      // a voided note's box
inline constexpr QRgb latarBentrok = 0xFFFDF7E6;    // a booking that overlaps another
inline constexpr QRgb latarPeringatan = 0xFFFDF4E1; // a warning strip, a cash difference

// Rules and frames.
inline constexpr QRgb garisBaris = 0xFFECEEF1;      // between the rows of a list or table
inline constexpr QRgb garisPanel = 0xFFE3E6EA;      // between panels and their parts
inline constexpr QRgb garisBingkai = 0xFFDCDFE4;    // the frame of bars, cards and fields
inline constexpr QRgb garisKertas = 0xFFD5D8DD;     // the edges and holes of a previewed paper
inline constexpr QRgb garisSumbu = 0xFFB9BEC6;      // a chart's axis, a report's strong rule
inline constexpr QRgb garisSukses = 0xFFBFE3CC;     // the frame of a settled payment
inline constexpr QRgb garisBentrok = 0xFFF0D58A;    // the frame of an overlapping booking
inline constexpr QRgb garisPeringatan = 0xFFE8B54A; // the rules of a warning strip

// Badge fills, by tone.
inline constexpr QRgb isiNetral = 0xFFEEF0F3;     // neutral
inline constexpr QRgb isiRedup = 0xFFE6E8EC;      // dimmed
inline constexpr QRgb isiInfo = 0xFFE6EEFB;       // information
inline constexpr QRgb isiAktif = 0xFFE3F4EA;      // active
inline constexpr QRgb isiSukses = 0xFFDCF3E6;     // success
inline constexpr QRgb isiBaru = 0xFFFFF1D6;       // new, or above the usual
inline constexpr QRgb isiPeringatan = 0xFFFBF0D6; // warning
inline constexpr QRgb isiTerlambat = 0xFFFDE3D0;  // overdue
inline constexpr QRgb isiGalat = 0xFFFDECED;      // error
inline constexpr QRgb isiTerblokir = 0xFFFBE6E7;  // blocked
inline constexpr QRgb isiGalatMati = 0xFFEAA9AC;  // a disabled destructive button

// Texts beside the kit's (theme/warna.h).
inline constexpr QRgb teksTegas = 0xFF1F2329;         // body text of a detail
inline constexpr QRgb teksNetral = 0xFF3A3F47;        // on a neutral badge
inline constexpr QRgb teksRedup = 0xFF5D636D;         // on a dimmed badge
inline constexpr QRgb teksLemah = 0xFF8A9099;         // quiet text: labels, empty states, secondary figures
inline constexpr QRgb teksKosong = 0xFF9AA0A8;        // a missing value, an idle icon
inline constexpr QRgb teksMati = 0xFFC4C8CE;          // a figure that does not apply
inline constexpr QRgb tandaRedup = 0xFFB5BAC2;        // the mark of a part line, a dash for none
inline constexpr QRgb teksInfo = 0xFF2A5BB8;          // on an information badge, links to a record
inline constexpr QRgb teksPart = 0xFF1F5FBF;          // the part badge
inline constexpr QRgb teksProses = 0xFF2F5FB3;        // a work order in progress
inline constexpr QRgb teksTerlambat = 0xFFB45309;     // on an overdue badge
inline constexpr QRgb teksKurang = 0xFFB26A00;        // a short stock, an uneven count
inline constexpr QRgb teksNadaAmber = 0xFFB07A00;     // a report figure of the amber tone
inline constexpr QRgb teksBelumSiap = 0xFFA86A00;     // a printer setting not ready yet
inline constexpr QRgb teksPeringatanTua = 0xFF7A5200; // a warning strip's text
inline constexpr QRgb teksBatal = 0xFFA81E24;         // a void title, a destructive link

// Dots and swatches.
inline constexpr QRgb titikSiap = 0xFF22995A;     // ready
inline constexpr QRgb titikDaring = 0xFF3DDC84;   // the server is reachable
inline constexpr QRgb titikLuring = 0xFFF5B83D;   // the server is not reachable
inline constexpr QRgb titikMenunggu = 0xFFD9A520; // waiting, not set
inline constexpr QRgb titikProses = 0xFF4A7BD0;   // a work order in progress
inline constexpr QRgb titikGalat = 0xFFD8323A;    // failed (also an error line)
inline constexpr QRgb contohHijau = 0xFF16A34A;   // the green swatch of the theme dialog
inline constexpr QRgb sorotTutup = 0xFFE81123;    // the window's close button when hovered

// A tone's badge fill and text colour.
inline constexpr std::pair<QRgb, QRgb> nada(Nada n)
{
    switch (n) {
    case Nada::redup:
        return {isiRedup, teksRedup};
    case Nada::sekunder:
        return {isiNetral, sekunder};
    case Nada::samar:
        return {isiNetral, samar};
    case Nada::info:
        return {isiInfo, teksInfo};
    case Nada::peringatan:
        return {isiPeringatan, peringatan};
    case Nada::sukses:
        return {isiSukses, sukses};
    case Nada::galat:
        return {isiGalat, galat};
    case Nada::netral:
        break;
    }
    return {isiNetral, teksNetral};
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
