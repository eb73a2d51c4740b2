/*
 * Filters events on the wrapped widget and on all its descendants, passing each key press to the
 * subclass's tangani. A ShortcutOverride first asks tangani in test mode, and children added later
 * are filtered as well.
 */
#include "widgets/pembungkus_tombol.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QVBoxLayout>

PembungkusTombol::PembungkusTombol(QWidget* anak, QWidget* parent) : QWidget(parent), _anak(anak)
{
    setFocusPolicy(Qt::NoFocus);
    auto* tata = new QVBoxLayout(this);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(anak);
    _awasi(anak);
}

void PembungkusTombol::_awasi(QWidget* w)
{
    w->installEventFilter(this);
    // Children present now are filtered here; children added later arrive through ChildAdded.
    for (QWidget* c : w->findChildren<QWidget*>())
        c->installEventFilter(this);
}

bool PembungkusTombol::eventFilter(QObject* objek, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        // Returning true swallows the press before the field sees it.
        return tangani(static_cast<QKeyEvent*>(e), false);
    case QEvent::ShortcutOverride:
        // A key the wrapper takes must not trigger an enclosing shortcut
        // (for instance a dialog's Enter action) first.
        if (tangani(static_cast<QKeyEvent*>(e), true)) {
            e->accept();
            return true;
        }
        break;
    case QEvent::ChildAdded:
        if (auto* w = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()))
            _awasi(w);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objek, e);
}
