/*
 * Holds one card at a time and animates its own fixed height toward the card's height. ganti swaps
 * a card in and calls ikuti, which runs a lamaMs OutCubic animation from the current height to
 * tinggiTujuan, or jumps straight there while hidden. A layout request from the card is caught by
 * the event filter and deferred to a later event-loop turn. Then susun lays out the card again and
 * calls ikuti.
 */
#include "screens/login/wadah_kartu.h"

#include <QEvent>
#include <QLayout>
#include <QVariantAnimation>

WadahKartu::WadahKartu(QWidget* parent) : QWidget(parent), _anim(new QVariantAnimation(this))
{
    _anim->setDuration(lamaMs);
    _anim->setEasingCurve(QEasingCurve::OutCubic);
    // Each animation step fixes the height, so the surrounding layout follows every intermediate
    // value.
    connect(_anim, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setFixedHeight(v.toInt()); });
    setFixedHeight(0);
}

void WadahKartu::ganti(QWidget* kartu)
{
    if (_kartu) {
        _kartu->removeEventFilter(this);
        _kartu->hide();
        // The old card disappears at once but is only freed once control returns to the event
        // loop.
        _kartu->deleteLater();
    }
    _kartu = kartu;
    _kartu->setParent(this);
    _kartu->setGeometry(0, 0, width(), _kartu->sizeHint().height());
    _kartu->installEventFilter(this);
    _kartu->show();
    ikuti();
}

int WadahKartu::tinggiTujuan() const
{
    if (!_kartu)
        return 0;
    // Before the first layout the width is 0, so the card's own preferred width stands in for
    // height-for-width.
    const int w = width() > 0 ? width() : _kartu->sizeHint().width();
    return _kartu->hasHeightForWidth() ? _kartu->heightForWidth(w) : _kartu->sizeHint().height();
}

void WadahKartu::ikuti()
{
    const int tujuan = tinggiTujuan();
    // Restarting toward the same end value would jerk the motion, so a running animation already
    // heading there is left alone.
    if (_anim->state() == QAbstractAnimation::Running && _anim->endValue().toInt() == tujuan)
        return;
    _anim->stop();
    if (height() == tujuan)
        return;
    // A hidden container has nothing to show, so it takes the height directly without animating.
    if (!isVisible()) {
        setFixedHeight(tujuan);
        return;
    }
    _anim->setStartValue(height());
    _anim->setEndValue(tujuan);
    _anim->start();
}

bool WadahKartu::eventFilter(QObject* o, QEvent* e)
{
    if (o == _kartu && e->type() == QEvent::LayoutRequest)
        QMetaObject::invokeMethod(this, [this] { susun(); }, Qt::QueuedConnection);
    return false;
}

bool WadahKartu::event(QEvent* e)
{
    if (e->type() == QEvent::LayoutRequest)
        susun();
    return QWidget::event(e);
}

void WadahKartu::susun()
{
    if (!_kartu)
        return;
    if (_kartu->layout())
        _kartu->layout()->activate();
    // While the container shrinks, the card keeps its larger height and is clipped, instead of
    // being squeezed frame by frame.
    _kartu->resize(width(), std::max(height(), tinggiTujuan()));
    ikuti();
}

void WadahKartu::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (_kartu)
        _kartu->setGeometry(0, 0, width(), std::max(height(), tinggiTujuan()));
}
