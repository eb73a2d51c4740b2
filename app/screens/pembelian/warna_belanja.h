#pragma once
// The badge colours of the direct-purchase view: text on fill.
#include "theme/warna.h"

#include <QColor>

#include <utility>

namespace warna_belanja {

inline constexpr QRgb biruTeks = 0xFF2A5BB8;
inline constexpr QRgb biruIsi = 0xFFE6EEFB;
inline constexpr QRgb abuTeks = 0xFF3A3F47;
inline constexpr QRgb abuIsi = 0xFFEEF0F3;
inline constexpr QRgb amberIsi = 0xFFFBF0D6;
inline constexpr QRgb hijauIsi = 0xFFDCF3E6;
inline constexpr QRgb kotakTotal = 0xFFF6F7F9;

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
