/*
 * Wraps a control in a widget that leaves a 2 px margin for a focus ring, takes the focus only by
 * Tab, and turns keys into the caller's actions. Focus in and out trigger a repaint, so the ring
 * appears and disappears.
 */
#include "widgets/kendali_fokus.h"

#include "widgets/bantu_panel.h"
#include "widgets/kit.h"

#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {
constexpr int ruangCincin = 2;
}

KendaliFokus::KendaliFokus(QWidget* anak, Aksi aksi, QWidget* parent)
    : QWidget(parent), _anak(anak), _aksi(std::move(aksi))
{
    // Tab only: a click works the control itself and draws no ring.
    setFocusPolicy(Qt::TabFocus);
    auto* l = tataKotak<QVBoxLayout>(this, {ruangCincin, ruangCincin, ruangCincin, ruangCincin}, 0);
    l->addWidget(anak);
}

void KendaliFokus::keyPressEvent(QKeyEvent* e)
{
    // Any modifier other than the keypad one passes the key on unhandled, so Ctrl+Enter or
    // Shift+Left keep their usual meaning.
    if (e->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(e);
        return;
    }
    std::function<void()> aksi;
    switch (e->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        aksi = _aksi.tekan;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        aksi = _aksi.mundur;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        aksi = _aksi.maju;
        break;
    default:
        break;
    }
    // A key with no action, or any key while the child is disabled, goes to QWidget, which ignores
    // it so it propagates to the parent.
    if (!aksi || !_anak->isEnabled()) {
        QWidget::keyPressEvent(e);
        return;
    }
    aksi();
}

void KendaliFokus::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kit::aksen(), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75), 4, 4);
}

void KendaliFokus::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    update();
}

void KendaliFokus::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    update();
}
