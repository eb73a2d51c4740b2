#pragma once
// The printer settings page: per document kind, how it is printed on this
// computer. Three columns (the kinds and the installed printers, the
// settings of the selected kind, its preview) over a status bar; Ctrl+S
// saves the selected kind.
#include "widgets/kit_fwd.h"

#include <QWidget>

class FokusHalaman;
class KolomAtur;
class KolomDokumen;
class KolomPratinjau;
class PrinterPageState;

class PrinterPage : public QWidget {
    Q_OBJECT
public:
    explicit PrinterPage(FokusHalaman* fokus, QWidget* parent = nullptr);
    PrinterPageState* state() const { return _state; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void _segarkan();

    PrinterPageState* _state;
    KolomDokumen* _dokumen;
    KolomAtur* _atur;
    KolomPratinjau* _pratinjau;
    BarStatus* _bar;
    bool _pernahTampil = false;
};
