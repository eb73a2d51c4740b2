#pragma once
// Small building blocks of the intake form's panels.
#include "widgets/kit.h"
#include "widgets/label.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include <initializer_list>

namespace form_bantu {

// "1 · KENDARAAN": a small bold grey title.
inline QWidget* judulSeksi(const QString& teks)
{
    auto* t = ringkas::txLepas(teks, kit::t(11, 700, kit::rgba(warna::sekunder), 0.6));
    t->setContentsMargins(0, 2, 0, 2);
    return t;
}

// A field under its label.
inline QWidget* kolomLabel(const QString& label, QWidget* isian, bool wajib = false)
{
    auto* w = new QWidget;
    auto* k = new QVBoxLayout(w);
    k->setContentsMargins(0, 0, 0, 0);
    k->setSpacing(0);
    k->addWidget(new LabelIsian(label, wajib));
    k->addWidget(isian);
    return w;
}

// Widgets side by side with their stretch factors, 8 px apart.
inline QWidget* baris(std::initializer_list<QWidget*> anak, std::initializer_list<int> regang, int jarak = 8)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(jarak);
    auto r = regang.begin();
    for (QWidget* a : anak)
        l->addWidget(a, r != regang.end() ? *r++ : 0);
    return w;
}

// A panel that scrolls vertically when the box is too low for it.
inline QScrollArea* gulir(QWidget* isi, QColor latar)
{
    auto* g = new QScrollArea;
    g->setWidget(isi);
    g->setWidgetResizable(true);
    g->setFrameShape(QFrame::NoFrame);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (isi->minimumWidth() == isi->maximumWidth())
        g->setFixedWidth(isi->minimumWidth());
    QPalette pal = g->palette();
    pal.setColor(QPalette::Window, latar);
    g->setPalette(pal);
    g->viewport()->setAutoFillBackground(true);
    g->viewport()->setPalette(pal);
    isi->setAutoFillBackground(true);
    isi->setPalette(pal);
    return g;
}

// The 1 px line between two panels.
class GarisTegak : public QWidget {
    Q_OBJECT
public:
    GarisTegak() { setFixedWidth(1); }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), kit::rgba(warna::garis)); }
};

} // namespace form_bantu
