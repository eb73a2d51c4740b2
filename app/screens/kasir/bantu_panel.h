#pragma once
// Small helpers the cashier's panels share.
#include <QLayout>
#include <QPalette>
#include <QWidget>

// Puts a freshly built part of a panel in the place of the old one. The old
// one goes later: the click that led here may still be running in it.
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

// A white ground under the whole widget.
inline void latarPutih(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
}
