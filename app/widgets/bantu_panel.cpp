/*
 * Builders for a panel's scrolling body, the column of a detail body, and a labelled form field.
 */
#include "widgets/bantu_panel.h"

#include <QScrollArea>
#include <QVBoxLayout>

QScrollArea* gulirPanel(QWidget* isi)
{
    auto* gulir = new QScrollArea;
    gulir->setFrameShape(QFrame::NoFrame);
    // Resizable, so the area sizes the content to its viewport.
    gulir->setWidgetResizable(true);
    gulir->setWidget(isi);
    return gulir;
}

QWidget* badanDetail(BagianDetail b)
{
    auto* isi = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(isi, {}, 0);
    l->addWidget(b.atas);
    // Only the middle part stretches; the top and the foot keep their own height.
    l->addWidget(b.tengah, 1);
    l->addWidget(b.kaki);
    return isi;
}

QWidget* bidangBerlabel(QWidget* label, QWidget* isian, std::initializer_list<QWidget*> bawah)
{
    auto* w = new QWidget;
    auto* l = tataKotak<QVBoxLayout>(w, {}, 3);
    l->addWidget(label);
    l->addWidget(isian);
    for (QWidget* b : bawah)
        l->addWidget(b);
    return w;
}
