#pragma once
// The left column of the printer settings page: the document kinds with
// their badges, and the printers of this computer with "Cari ulang".
#include "widgets/kit_fwd.h"

#include <QWidget>

class PrinterPageState;

class KolomDokumen : public QWidget {
    Q_OBJECT
public:
    KolomDokumen(PrinterPageState* state, QWidget* parent = nullptr);
    void segarkan();

private:
    QWidget* _isi();

    PrinterPageState* _state;
    QScrollArea* _area;
};
