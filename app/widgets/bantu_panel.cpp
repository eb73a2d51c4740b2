#include "widgets/bantu_panel.h"

#include <QScrollArea>

QScrollArea* gulirPanel(QWidget* isi)
{
    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    gulir->setWidgetResizable(true);
    gulir->setWidget(isi);
    return gulir;
}
