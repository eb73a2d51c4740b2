#pragma once
// The badge colours of the direct-purchase view: text on fill.
#include "theme/warna.h"

#include "theme/warna_tetap.h"

#include <QColor>

#include <utility>

namespace warna_belanja {

inline constexpr QRgb biruTeks = warna::biru555;
inline constexpr QRgb biruIsi = warna::biru55;
inline constexpr QRgb abuTeks = warna::abu745;
inline constexpr QRgb abuIsi = warna::abu55;
inline constexpr QRgb amberIsi = warna::jingga90;
inline constexpr QRgb hijauIsi = warna::hijau90;
inline constexpr QRgb kotakTotal = warna::abu30;

// (fill, text) of a purpose: blue for stock, grey for a work order, amber
// for anything else.
inline std::pair<QColor, QColor> keperluan(const QString& kode)
{
    if (kode == QLatin1String("stok"))
        return {QColor::fromRgba(biruIsi), QColor::fromRgba(biruTeks)};
    if (kode == QLatin1String("wo"))
        return {QColor::fromRgba(abuIsi), QColor::fromRgba(abuTeks)};
    return {QColor::fromRgba(amberIsi), QColor::fromRgba(warna::peringatan)};
}

// (fill, text) of a status: green once posted, else amber.
inline std::pair<QColor, QColor> status(const QString& kode)
{
    if (kode == QLatin1String("posted"))
        return {QColor::fromRgba(hijauIsi), QColor::fromRgba(warna::sukses)};
    return {QColor::fromRgba(amberIsi), QColor::fromRgba(warna::peringatan)};
}

} // namespace warna_belanja
