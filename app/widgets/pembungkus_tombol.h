#pragma once
// A wrapper around a search field that sees the field's key presses before
// the field does. It never takes the focus itself.
#include <QWidget>

class QKeyEvent;

class PembungkusTombol : public QWidget {
    Q_OBJECT
public:
    QWidget* anak() const { return _anak; }

protected:
    PembungkusTombol(QWidget* anak, QWidget* parent);

    // A key press (or repeat) reached the field. Returns true when the
    // wrapper takes it; the field then never sees it. With `uji` only tells,
    // without doing anything.
    virtual bool tangani(QKeyEvent* e, bool uji) = 0;

    bool eventFilter(QObject* objek, QEvent* e) override;

private:
    void _awasi(QWidget* w);

    QWidget* _anak;
};
