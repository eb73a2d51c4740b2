/*
 * Maps a work-order stage to its badge background, badge text and tab-dot colours from the fixed
 * theme palette. It also finds a tab's dot colour by matching the tab's label against four board
 * stages.
 */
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
    // Only work, hold and ready have their own colours; queue and every other stage fall through
    // to the greys.
    if (tahap == TahapWoRuvo::work)
        return warnaTahapDari(warna::isiPeringatan, warna::peringatan, warna::titikMenunggu);
    if (tahap == TahapWoRuvo::hold)
        return warnaTahapDari(warna::isiInfo, warna::teksProses, warna::titikProses);
    if (tahap == TahapWoRuvo::ready)
        return warnaTahapDari(warna::isiSukses, warna::sukses, warna::titikSiap);
    return warnaTahapDari(warna::isiRedup, warna::teksRedup, warna::samar);
}

std::optional<QColor> titikTab(const QString& tab)
{
    // Only labels of queue, work, hold and ready match, so any other tab text gets no dot; queue's
    // dot is the grey samar.
    for (const TahapWoRuvo* t : {&TahapWoRuvo::queue, &TahapWoRuvo::work, &TahapWoRuvo::hold, &TahapWoRuvo::ready})
        if (t->label() == tab)
            return warnaTahap(*t).titik;
    return std::nullopt;
}

} // namespace tampilan_wo
