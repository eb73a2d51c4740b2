#pragma once
// The badge colours of the direct-purchase view: text on fill.
#include "theme/warna.h"

#include "theme/warna_tetap.h"

#include <QColor>

#include <utility>

namespace warna_belanja {

// (fill, text) of a purpose: blue for stock, grey for a work order, amber
// for anything else.
inline std::pair<QColor, QColor> keperluan(const QString& kode)
{
    if (kode == QLatin1String("stok"))
        return {QColor::fromRgba(warna::biru55), QColor::fromRgba(warna::biru555)};
    if (kode == QLatin1String("wo"))
        return {QColor::fromRgba(warna::abu55), QColor::fromRgba(warna::abu745)};
    return {QColor::fromRgba(warna::jingga90), QColor::fromRgba(warna::peringatan)};
}

// (fill, text) of a status: green once posted, else amber.
inline std::pair<QColor, QColor> status(const QString& kode)
{
    if (kode == QLatin1String("posted"))
        return {QColor::fromRgba(warna::hijau90), QColor::fromRgba(warna::sukses)};
    return {QColor::fromRgba(warna::jingga90), QColor::fromRgba(warna::peringatan)};
}

} // namespace warna_belanja
