/*
 * Helpers for the printer pages: swapping a scroll area's content while keeping its position, a
 * frameless vertical-only scroll area, and a one-pixel divider line.
 */
#include "screens/printer/bantu_printer.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>

namespace bantu_printer {

void gantiIsi(QScrollArea* area, QWidget* baru)
{
    // Read before the old content leaves, so it can be put back on the new one.
    const int posisi = area->verticalScrollBar()->value();
    if (QWidget* lama = area->takeWidget()) {
        lama->hide();
        lama->deleteLater();
    }
    area->setWidget(baru);
    // A child added to an already visible area is not shown on its own.
    if (area->isVisible())
        baru->show();
    baru->adjustSize();
    area->verticalScrollBar()->setValue(posisi);
    // The scroll range follows the new content's layout a moment later.
    QTimer::singleShot(0, area, [a = QPointer<QScrollArea>(area), posisi] {
        if (a)
            a->verticalScrollBar()->setValue(posisi);
    });
}

QScrollArea* areaGulir(QWidget* parent)
{
    auto* area = new QScrollArea(parent);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

// One side is fixed at 1 px and the other stretches with the layout; auto-fill paints the Window
// colour over it.
QWidget* garis(bool tegak, QColor warna)
{
    auto* g = new QWidget;
    if (tegak)
        g->setFixedWidth(1);
    else
        g->setFixedHeight(1);
    g->setAutoFillBackground(true);
    QPalette p = g->palette();
    p.setColor(QPalette::Window, warna);
    g->setPalette(p);
    return g;
}

} // namespace bantu_printer
