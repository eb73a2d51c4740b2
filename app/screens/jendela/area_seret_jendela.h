#pragma once
// Turns an area into a title-bar substitute for the frameless window:
// dragging it moves the window, a double click toggles maximise. Clicks on
// the child's own controls stay with those controls.
#include <QPoint>
#include <QWidget>

class AreaSeretJendela : public QWidget {
    Q_OBJECT
public:
    // anak: the element that forms the area (taken over); none for an empty strip.
    explicit AreaSeretJendela(QWidget* anak = nullptr, QWidget* parent = nullptr);
    QWidget* anak() const { return _anak; }

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    QWidget* _anak;
    QPoint _awalTekan;
    bool _ditekan = false;
};
