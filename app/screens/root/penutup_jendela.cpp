/*
 * Covers a top-level window with one screen. The screen becomes the window's child, sized to it,
 * raised and focused, and every other non-window child widget is disabled. An event filter keeps
 * the screen sized on resize and disables children added later. The destructor re-enables only the
 * widgets it disabled itself and deletes the screen.
 */
#include "screens/root/penutup_jendela.h"

#include <QChildEvent>
#include <QEvent>
#include <QWidget>

PenutupJendela::PenutupJendela(QWidget* di, QWidget* layar) : _jendela(di->window()), _layar(layar)
{
    // Reparenting hides the screen, which is why it is shown explicitly below.
    _layar->setParent(_jendela);
    for (QObject* anak : _jendela->children())
        if (auto* w = qobject_cast<QWidget*>(anak); w && w != _layar && !w->isWindow())
            halangi(w);
    _layar->setGeometry(_jendela->rect());
    _layar->show();
    _layar->raise();
    _layar->setFocus(Qt::OtherFocusReason);
    // Installed after the existing children are handled; later children arrive through ChildAdded.
    _jendela->installEventFilter(this);
}

PenutupJendela::~PenutupJendela()
{
    if (_jendela)
        _jendela->removeEventFilter(this);
    for (const auto& w : _dihalangi)
        if (w)
            w->setEnabled(true);
    // The screen is deleted even though the window owns it, so removing the cover also discards
    // it.
    delete _layar.data();
}

void PenutupJendela::halangi(QWidget* w)
{
    if (!w->isEnabled())
        return; // already off for a reason of its own; leave it so
    w->setEnabled(false);
    _dihalangi << w;
}

bool PenutupJendela::eventFilter(QObject* o, QEvent* e)
{
    if (o != _jendela || !_layar)
        return false;
    if (e->type() == QEvent::Resize) {
        _layar->setGeometry(_jendela->rect());
    } else if (e->type() == QEvent::ChildAdded) {
        auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child());
        if (w && w != _layar && !w->isWindow()) {
            halangi(w);
            // Raised again so the new child stays beneath the cover.
            _layar->raise();
        }
    }
    return false;
}
