#pragma once
// Small layout helpers of the panels: swapping a rebuilt part in place, a
// box layout in one call, a white ground, a scrolling body.
#include "widgets/kit_fwd.h"
#include "widgets/tukar_widget.h"

#include <QLayout>
#include <QPalette>
#include <QWidget>

#include <initializer_list>

// Puts a freshly built part of a panel in the place of the old one. The old
// one goes later: the click that led here may still be running in it. The
// new one shows at once, so the panel is laid out once, with it, and not
// first without it.
template <typename W>
void gantiWidget(QLayout* l, W*& lama, W* baru)
{
    if (lama) {
        tukarWidget(l, lama, baru);
    } else {
        l->addWidget(baru);
    }
    if (QWidget* induk = l->parentWidget(); induk && induk->isVisible())
        baru->show();
    lama = baru;
}

// A box layout (QHBoxLayout, QVBoxLayout) on w with these margins and
// spacing.
template <typename L>
L* tataKotak(QWidget* w, QMargins tepi, int jarak)
{
    auto* l = new L(w);
    l->setContentsMargins(tepi);
    l->setSpacing(jarak);
    return l;
}

// A white ground under the whole widget.
inline void latarPutih(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
}

// A frameless scroll area that sizes `isi` to its width: the scrolling body
// of a panel between its header and its foot.
QScrollArea* gulirPanel(QWidget* isi);

// The parts of a detail panel's body, top to bottom.
struct BagianDetail {
    QWidget* atas;
    QWidget* tengah; // takes the free height
    QWidget* kaki;
};
// The body of a detail panel: its parts in a column without margins.
QWidget* badanDetail(BagianDetail b);

// A form field under its label, 3 apart, with the widgets that follow it
// (notes, warnings) below.
QWidget* bidangBerlabel(QWidget* label, QWidget* isian, std::initializer_list<QWidget*> bawah = {});
