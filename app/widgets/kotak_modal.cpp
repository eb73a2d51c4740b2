#include "widgets/kotak_modal.h"

#include "theme/warna_tetap.h"
#include "widgets/kit.h"

#include <QGraphicsDropShadowEffect>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

KotakModal::KotakModal(Param p, QWidget* parent) : QWidget(parent)
{
    auto* l = new QVBoxLayout(this);
    // The frame lines take their room outside the padding.
    l->setContentsMargins(p.pad + QMargins(1, 3, 1, 1));
    l->setSpacing(0);
    if (p.anak)
        l->addWidget(p.anak);
    setFixedWidth(p.lebar);
    if (p.tinggi)
        setFixedHeight(*p.tinggi);
    // Without a height the box is as high as its content.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    if (p.bayangan) {
        auto* bayang = new QGraphicsDropShadowEffect(this);
        bayang->setColor(kit::rgba(0x2E14161A));
        bayang->setOffset(0, 12);
        bayang->setBlurRadius(40);
        setGraphicsEffect(bayang);
    }
}

QSize KotakModal::sizeHint() const
{
    QSize s = QWidget::sizeHint();
    // Qt measures a wrapping content at its own preferred width; the box
    // is as wide as it was made.
    if (minimumHeight() != maximumHeight() && hasHeightForWidth())
        s.setHeight(heightForWidth(maximumWidth()));
    return s;
}

void KotakModal::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath bentuk;
    bentuk.addRoundedRect(QRectF(rect()), 4, 4);
    p.setClipPath(bentuk);
    p.fillRect(rect(), Qt::white);
    p.fillRect(QRect(0, 0, 1, height()), kit::rgba(warna::garis));
    p.fillRect(QRect(width() - 1, 0, 1, height()), kit::rgba(warna::garis));
    p.fillRect(QRect(0, height() - 1, width(), 1), kit::rgba(warna::garis));
    p.fillRect(QRect(0, 0, width(), 3), kit::aksen());
}
