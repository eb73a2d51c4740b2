#pragma once
// The cashier's work-order strip: one row over the panels with every work
// order of the branch (plate, vehicle, stage badge), scrolling sideways; a
// click takes one into the note. Hidden while the queue is refused (403).
#include "widgets/kit_fwd.h"

#include <QWidget>

#include <optional>

class KasirPageState;

class StripAntreanWo : public QWidget {
    Q_OBJECT

public:
    explicit StripAntreanWo(KasirPageState* state, QWidget* parent = nullptr);
    // Draws the queue as the state holds it.
    void segarkan();
    // The note changed: the strip is drawn again only when another work
    // order is being billed (its entry is marked).
    void segarkanNota();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    KasirPageState* _state;
    QHBoxLayout* _isi;
    std::optional<qint64> _woTampil;
};
