#pragma once
// Lays one screen over the whole window: everything else in the window
// (the content and any dialog, also one opened later) takes no pointer
// input or keyboard focus while it is there.
#include "widgets/kit_fwd.h"

#include <QObject>
#include <QPointer>

class PenutupJendela : public QObject {
    Q_OBJECT
public:
    // Covers the window of `di` with `layar` (taken over).
    PenutupJendela(QWidget* di, QWidget* layar);
    // Gives the window back and discards the screen.
    ~PenutupJendela() override;
    QWidget* layar() const { return _layar; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void halangi(QWidget* w);

    QPointer<QWidget> _jendela;
    QPointer<QWidget> _layar;
    QList<QPointer<QWidget>> _dihalangi;
};
