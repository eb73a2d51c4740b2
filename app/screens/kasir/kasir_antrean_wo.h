#pragma once
// The cashier's work-order strip: one row over the panels with every work
// order of the branch (plate, vehicle, stage badge), scrolling sideways; a
// click takes one into the note. Hidden while the queue is refused (403).
#include <QWidget>

class KasirPageState;
class QHBoxLayout;

class StripAntreanWo : public QWidget {
    Q_OBJECT

public:
    explicit StripAntreanWo(KasirPageState* state, QWidget* parent = nullptr);
    // Draws the queue as the state holds it.
    void segarkan();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    KasirPageState* _state;
    QHBoxLayout* _isi;
};
