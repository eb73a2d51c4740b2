/*
 * Builds one fact for the clock panel: a dimmed label over a row holding the value in white
 * monospace, with a left margin left free for a dot. atur sets the value and the dot colour, then
 * asks for a repaint.
 */
#include "screens/login/info_sistem.h"

#include "widgets/bantu_panel.h"
#include "widgets/kit.h"
#include "widgets/ringkas.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int jarakTitik = 14; // room for the dot before the value
}

InfoSistem::InfoSistem(const QString& label, QWidget* parent) : QWidget(parent)
{
    auto* kolom = tataKotak<QVBoxLayout>(this, {}, 4);
    kolom->addWidget(ringkas::tx(label, kit::t(10, 600, kit::redup(Qt::white, 0.7), 0.8)));
    auto* baris = new QHBoxLayout;
    baris->setContentsMargins(jarakTitik, 0, 0, 0);
    _nilai = ringkas::tx(QString(), kit::mono(12, 600, Qt::white));
    baris->addWidget(_nilai, 1);
    kolom->addLayout(baris);
}

void InfoSistem::atur(const QString& nilai, QColor warnaTitik)
{
    _nilai->aturTeks(nilai);
    _warnaTitik = warnaTitik;
    update();
}

QString InfoSistem::nilai() const { return _nilai->teks(); }

void InfoSistem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(_warnaTitik);
    const QRect r = _nilai->geometry();
    // The dot is drawn at x 4 with radius 3.5, so it spans x 0.5 to 7.5, inside the 14-pixel
    // margin. Its height comes from the value label's geometry after layout, so it stays centred
    // on the value's row.
    p.drawEllipse(QPointF(4, r.center().y() + 0.5), 3.5, 3.5);
}
