#pragma once
// The middle column of the printer settings page: the working copy of the
// selected kind (printer, paper, form, margin, mode, copies, font size,
// automatic printing, cut, cash drawer, content) with "Cetak Uji", "Reset"
// and "Simpan" at its foot.
#include "widgets/kit_fwd.h"

#include <QWidget>

class PrinterPageState;

class KolomAtur : public QWidget {
    Q_OBJECT
public:
    KolomAtur(PrinterPageState* state, QWidget* parent = nullptr);
    void segarkan();

private:
    QWidget* _kepala();
    QWidget* _isi();
    QWidget* _kaki();
    QWidget* _bagianPrinter();
    QWidget* _bagianKertas();
    QWidget* _bagianPencetakan();
    QWidget* _bagianIsi();

    PrinterPageState* _state;
    QVBoxLayout* _tata;
    QWidget* _kepalaW = nullptr;
    QScrollArea* _area;
    QWidget* _kakiW = nullptr;
};
