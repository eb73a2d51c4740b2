#pragma once
// The right column of the printer settings page: the header bar with the
// paper, the printer and the copy choice, and the sample sheet under it.
#include "widgets/kit_fwd.h"

#include <QWidget>

class PrinterPageState;

class KolomPratinjau : public QWidget {
    Q_OBJECT
public:
    KolomPratinjau(PrinterPageState* state, QWidget* parent = nullptr);
    void segarkan();

private:
    QWidget* _bar();
    QWidget* _isi();

    PrinterPageState* _state;
    QVBoxLayout* _tata;
    QWidget* _barW = nullptr;
    QScrollArea* _area;
};
