#pragma once
// The keyboard focus of one menu page. The shell makes one per menu entry
// and owns it; the page hands it to its frame (KerangkaHalaman), which
// attaches itself as the widget that takes the focus for the page.
#include <QObject>
#include <QPointer>
#include <QWidget>

class FokusHalaman : public QObject {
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

private:
    QPointer<QWidget> _w;
};
