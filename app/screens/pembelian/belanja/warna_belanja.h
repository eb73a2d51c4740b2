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
        return {QColor::fromRgba(warna::isiInfo), QColor::fromRgba(warna::teksInfo)};
    if (kode == QLatin1String("wo"))
        return {QColor::fromRgba(warna::isiNetral), QColor::fromRgba(warna::teksNetral)};
    return {QColor::fromRgba(warna::isiPeringatan), QColor::fromRgba(warna::peringatan)};
}

// (fill, text) of a status: green once posted, else amber.
inline std::pair<QColor, QColor> status(const QString& kode)
{
    if (kode == QLatin1String("posted"))
        return {QColor::fromRgba(warna::isiSukses), QColor::fromRgba(warna::sukses)};
    return {QColor::fromRgba(warna::isiPeringatan), QColor::fromRgba(warna::peringatan)};
}

} // namespace warna_belanja
