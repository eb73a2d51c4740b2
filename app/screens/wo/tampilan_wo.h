#pragma once
// How the board draws a work order's stage.
#include "data/work_order.h"

#include <QColor>
#include <QString>

#include <optional>

struct WarnaTahap {
    QColor latar;
    QColor teks;
    std::optional<QColor> titik; // the tab's dot
};

namespace tampilan_wo {

// The badge and dot colours of a stage; paid and cancelled work orders
// (which the board should never get) are drawn in the queue's greys.
WarnaTahap warnaTahap(const TahapWoRuvo& tahap);
// The dot of a tab by its label; none for "Aktif".
std::optional<QColor> titikTab(const QString& tab);

} // namespace tampilan_wo
