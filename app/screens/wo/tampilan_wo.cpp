#include "screens/wo/tampilan_wo.h"

namespace {

WarnaTahap warnaTampilanWo(QRgb latar, QRgb teks, QRgb titik)
{
    return {QColor::fromRgba(latar), QColor::fromRgba(teks), QColor::fromRgba(titik)};
}

} // namespace

namespace tampilan_wo {

WarnaTahap warnaTahap(const TahapWoRuvo& tahap)
{
    if (tahap == TahapWoRuvo::work)
        return warnaTampilanWo(0xFFFBF0D6, 0xFF946500, 0xFFD9A520);
    if (tahap == TahapWoRuvo::hold)
        return warnaTampilanWo(0xFFE4ECFA, 0xFF2F5FB3, 0xFF4A7BD0);
    if (tahap == TahapWoRuvo::ready)
        return warnaTampilanWo(0xFFDCF3E6, 0xFF1D8A52, 0xFF22995A);
    return warnaTampilanWo(0xFFE6E8EC, 0xFF5D636D, 0xFFA3A8B0);
}

std::optional<QColor> titikTab(const QString& tab)
{
    for (const TahapWoRuvo* t : {&TahapWoRuvo::queue, &TahapWoRuvo::work, &TahapWoRuvo::hold, &TahapWoRuvo::ready})
        if (t->label() == tab)
            return warnaTahap(*t).titik;
    return std::nullopt;
}

} // namespace tampilan_wo
