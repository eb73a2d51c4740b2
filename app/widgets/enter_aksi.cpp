/*
 * Wraps one child and runs a callback on Return or keypad Enter while the focus is inside the
 * wrapper, optionally taking the focus on first show.
 */
#include "widgets/enter_aksi.h"

#include <QShortcut>
#include <QVBoxLayout>

EnterAksi::EnterAksi(std::function<void()> saatEnter, bool autofokus, QWidget* anak, QWidget* parent)
    : QWidget(parent), _autofokus(autofokus && saatEnter)
{
    auto* tata = new QVBoxLayout(this);
    tata->setContentsMargins(0, 0, 0, 0);
    tata->addWidget(anak);
    if (!saatEnter)
        return;
    for (QKeySequence k : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)}) {
        auto* s = new QShortcut(k, this);
        // The shortcuts fire only while the wrapper or one of its children has the focus.
        s->setContext(Qt::WidgetWithChildrenShortcut);
        s->setAutoRepeat(true);
        connect(s, &QShortcut::activated, this, saatEnter);
    }
    // A focus policy is needed for the wrapper to hold the focus that showEvent gives it.
    if (_autofokus)
        setFocusPolicy(Qt::ClickFocus);
}

void EnterAksi::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The focus is taken only on the first show, so showing the wrapper again does not move the
    // focus.
    if (_autofokus && !_pernahTampil)
        setFocus(Qt::OtherFocusReason);
    _pernahTampil = true;
}
