#pragma once
// The keyboard focus of one menu page. The shell makes one per menu entry
// and owns it; the page hands it to its frame (KerangkaHalaman), which
// attaches itself as the widget that takes the focus for the page.
#include <QObject>
#include <QPointer>
#include "screens/shell/saklar_detak.h"

#include <QWidget>

class FokusHalaman : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Makes w the page's focus target; the frame calls this.
    void pasang(QWidget* w) { _w = w; }
    QWidget* widget() const { return _w; }

    // Attached to a shown, enabled widget.
    bool bisaFokus() const;
    bool punyaFokus() const;
    // Moves the keyboard focus to the page when it can take it.
    void mintaFokus();

    // The switch of the page's place in the shell (on while it is the
    // visible page); a page may bind its timers to it from its constructor.
    SaklarDetak* saklar() const { return _saklar; }
    void aturSaklar(SaklarDetak* s);

private:
    QPointer<QWidget> _w;
    QPointer<SaklarDetak> _saklar;
};
