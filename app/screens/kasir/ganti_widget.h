#pragma once
// Puts a freshly built part of a panel in the place of the old one. The old
// one goes later: the click that led here may still be running in it.
#include <QLayout>
#include <QWidget>

template <typename W>
void gantiWidget(QLayout* l, W*& lama, W* baru)
{
    if (lama) {
        l->replaceWidget(lama, baru);
        lama->hide();
        lama->deleteLater();
    } else {
        l->addWidget(baru);
    }
    lama = baru;
}
