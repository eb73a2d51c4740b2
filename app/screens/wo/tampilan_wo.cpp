#include "screens/wo/tampilan_wo.h"

#include "theme/warna_tetap.h"

namespace {

WarnaTahap warnaTahapDari(QRgb latar, QRgb teks, QRgb titik)
{
    return {QColor::fromRgba(latar), QColor::fromRgba(teks), QColor::fromRgba(titik)};
}

} // namespace

namespace tampilan_wo {

WarnaTahap warnaTahap(const TahapWoRuvo& tahap)
{
    if (tahap == TahapWoRuvo::work)
        return warnaTahapDari(warna::jingga90, warna::peringatan, warna::jingga510);
    if (tahap == TahapWoRuvo::hold)
        return warnaTahapDari(warna::biru55, warna::biru556, warna::biru445);
    if (tahap == TahapWoRuvo::ready)
        return warnaTahapDari(warna::hijau90, warna::sukses, warna::hijau636);
    return warnaTahapDari(warna::abu85, warna::abu605, warna::samar);
}

std::optional<QColor> titikTab(const QString& tab)
{
    for (const TahapWoRuvo* t : {&TahapWoRuvo::queue, &TahapWoRuvo::work, &TahapWoRuvo::hold, &TahapWoRuvo::ready})
        if (t->label() == tab)
            return warnaTahap(*t).titik;
    return std::nullopt;
}

} // namespace tampilan_wo
